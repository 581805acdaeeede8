// What the windows on a selection do alike with the host's files.
#include "dialog/form_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/end_program.h"
#include "dialog/forms.h"
#include "dialog/messages.h"
#include "support/fake_platform.h"
#include "support/work_dir.h"
#include "text/file.h"
#include "ui/buttons.h"

namespace brenvik::dialog {
namespace {

// A temp.txt that cannot be written (a folder stands there): the window that draws into it says
// so under its caption, ends, and leaves the folder as it was.
TEST(FormFiles, ATempTxtThatCannotBeWrittenEndsTheWindowWithItsMessage) {
    struct Case {
        std::string_view form, button;
        std::u16string_view caption;
    } cases[] = {{"tally", "TallyDraw", kTallyCaption}, {"list", "ListNumber", kListCaption}};
    for (const Case& c : cases) {
        testing::WorkDir dir;
        dir.Write("jwc_temp.txt", text::EncodeLines({u"hq", u"hs 100 100", u"hcw 2 2.5 3", u"hch 2 2.5 3",
                                                     u"hcd 0 0 0.5", u"hn 0 0 1000 1000", u"lg0", u"cn2",
                                                     u"ch 10 20 4785 0 \"φ100x245(R)FL+2500芯(-600)"}));
        std::filesystem::create_directory(dir.path() / "temp.txt");
        testing::FakePlatform platform;
        std::unique_ptr<ui::FormModel> window = FindForm(c.form)->make(platform);
        window->Form_Load();
        auto* button = ui::As<ui::CommandButton>(window->Form().Find(c.button));
        ASSERT_TRUE(button) << c.form;
        EXPECT_THROW(button->UserClick(), app::ProgramEnded) << c.form;
        ASSERT_EQ(platform.messages.size(), 1u) << c.form;
        EXPECT_EQ(platform.messages[0].text, kCannotWriteTemp) << c.form;
        EXPECT_EQ(platform.messages[0].title, c.caption) << c.form;
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "temp.txt")) << c.form;
    }
}

}  // namespace
}  // namespace brenvik::dialog
