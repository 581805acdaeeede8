// The Tab key's way through the dialog: the fixed focus order, passing over what cannot take the focus.
#include <gtest/gtest.h>

#include "support/dialog_fixture.h"

namespace brenvik {
namespace {

class FocusOrder : public testing::DialogTest {
protected:
    std::vector<std::string> TabRound() {
        std::vector<std::string> visited;
        for (int i = 0; i < 20; ++i) {
            dialog->Form().FocusNext();
            visited.push_back(dialog->Form().Focus()->Name());
            if (visited.back() == "Combo1") break;
        }
        return visited;
    }
};

TEST_F(FocusOrder, StartsAtTheDiameterAndFollowsTheFixedOrder) {
    EXPECT_EQ(dialog->Form().Focus(), &dialog->Combo1);
    // "作　図" is disabled and the colour list hidden before start-up: both are passed over.
    EXPECT_EQ(TabRound(), (std::vector<std::string>{"Combo2", "Text2", "Text3", "Command2", "Text4", "Text5", "Text6",
                                                    "Text7", "Text1", "Text8", "Text9", "Option7", "Combo3",
                                                    "Command3", "Combo1"}));
}

TEST_F(FocusOrder, TakesDrawAndTheColourListOnceTheyCanTakeTheFocus) {
    dialog->Command1.SetEnabled(true);
    dialog->Combo4.SetVisible(true);
    dialog->Option8.SetValue(true);  // the option group takes the focus at its selected button
    EXPECT_EQ(TabRound(), (std::vector<std::string>{"Combo2", "Text2", "Text3", "Command1", "Command2", "Text4",
                                                    "Text5", "Text6", "Text7", "Text1", "Text8", "Text9", "Option8",
                                                    "Combo3", "Command3", "Combo4", "Combo1"}));
}

}  // namespace
}  // namespace brenvik
