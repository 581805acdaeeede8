// The script format of both runners: what parses, what is malformed, and how transcripts read.
#include "script/script.h"

#include <gtest/gtest.h>

#include "dialog/brenvik_form.h"
#include "script/transcript.h"

namespace brenvik::script {
namespace {

// Feeds script text to ParseScript together with the dialog's own form table, so control names and
// the actions each control allows are judged against the real form. The parser returns a variant:
// the list of actions, or a ScriptError with the line it stopped at. Each test asserts which of
// the two it holds before std::get, which would throw on the other. The last test covers the JSON
// escaping of transcript lines.
const ui::FormTable& kDialog = dialog::brenvik_form::kForm;

TEST(Script, ParsesEveryAction) {
    auto parsed = ParseScript(
        "# a comment\n"
        "pick Combo1 3\r\n"
        "type Combo2 \"(\\u0058)\\n\"\n"
        "\n"
        "paste Text3 \"3100\"\n"
        "clear Text2\n"
        "key Combo2 Shift+Delete\n"
        "click Option8\n"
        "dump\n"
        "close",
        kDialog);
    // Ten source lines give eight actions, because the comment and the blank line yield none.
    ASSERT_TRUE(std::holds_alternative<std::vector<Action>>(parsed));
    const auto& actions = std::get<std::vector<Action>>(parsed);
    ASSERT_EQ(actions.size(), 8u);
    EXPECT_EQ(actions[0].kind, ActionKind::Pick);
    EXPECT_EQ(actions[0].index, 3);
    EXPECT_EQ(actions[1].text, u"(X)\n");
    EXPECT_EQ(actions[1].line, 3);
    EXPECT_EQ(actions[4].key, "Shift+Delete");
    EXPECT_EQ(actions[7].kind, ActionKind::Close);
}

TEST(Script, TypeAndKeyWithoutAControlActWhereTheFocusIs) {
    auto parsed = ParseScript(
        "key Tab\n"
        "key Shift+Tab\n"
        "type \"25\"\n"
        "key Command1 Space\n",
        kDialog);
    ASSERT_TRUE(std::holds_alternative<std::vector<Action>>(parsed));
    const auto& actions = std::get<std::vector<Action>>(parsed);
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0].kind, ActionKind::Key);
    // An empty control name marks an action without a target.
    EXPECT_EQ(actions[0].control, "");
    EXPECT_EQ(actions[1].key, "Shift+Tab");
    EXPECT_EQ(KeyOf(actions[1].key).shift, 1);
    EXPECT_EQ(actions[2].kind, ActionKind::Type);
    EXPECT_EQ(actions[2].control, "");
    EXPECT_EQ(actions[2].text, u"25");
    EXPECT_EQ(actions[3].control, "Command1");
    EXPECT_EQ(KeyOf(actions[3].key).key_code, 32);
}

TEST(Script, RejectsMalformedLinesWithTheirNumber) {
    // Each pair holds a script and the line its error must name; a good line before the bad one
    // moves it to 2.
    const std::pair<const char*, int> cases[] = {
        {"pick Combo9 1", 1},             // no such control
        {"dump\npick Text2 1", 2},        // a field cannot be picked from
        {"pick Combo1 x", 1},
        {"type Text2 25", 1},             // the text is a JSON string
        {"type Text2 \"25", 1},
        {"type Command1 \"a\"", 1},
        {"key Combo2 Esc", 1},
        {"key Esc", 1},                   // no such key, and no such control
        {"type 25", 1},
        {"click Text2", 1},
        {"dump now", 1},
        {"jump Text2", 1},
    };
    for (auto [source, line] : cases) {
        auto parsed = ParseScript(source, kDialog);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << source;
        EXPECT_EQ(std::get<ScriptError>(parsed).line, line) << source;
    }
}

TEST(Transcript, EscapesTextsAsJson) {
    EXPECT_EQ(MessageEvent(app::Icon::Warning, u"t", u"a\"b\\c\r\n"),
              R"({"event":"message","icon":"warning","title":"t","text":"a\"b\\c\u000d\u000a"})");
    EXPECT_EQ(JsonString(u"φ"), "\"φ\"");
}

}  // namespace
}  // namespace brenvik::script
