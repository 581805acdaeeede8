// A list entry's line in the settings file holds no control character, whatever the entry holds.
#include <gtest/gtest.h>

#include "settings/settings_format.h"

namespace brenvik::settings {
namespace {

TEST(EntryLine, HoldsNoControlCharacter) {
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"(R)", u"(R)"},
        {u"(A)\r\n 1 \r\n(B)", u"(A) 1 (B)"},  // pasted lines would shift the file's lines
        {u"(汚)\n", u"(汚)"},                  // a lone line feed from a selected label
        {u"\t(SP)\x7F\x85", u"(SP)"},
        {u"φ100", u"φ100"},
        {u"", u""},
    };
    for (auto [entry, line] : cases) EXPECT_EQ(EntryLine(entry), line);
}

}  // namespace
}  // namespace brenvik::settings
