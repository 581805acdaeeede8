// The pipe-type order of the tally: the list the label dialog loads from brenvik_int.dat.
#include "tally/pipe_type_order.h"

#include <gtest/gtest.h>

#include "support/work_dir.h"
#include "text/file.h"

namespace brenvik::tally {
namespace {

// Saved types replace these entries position by position, so two saved types, (VP) and (R),
// overwrite (R) and (D) and leave the list from (SP) on as it stands.
const std::vector<std::u16string> kStandard = {u"(R)",  u"(D)",  u"(SP)", u"(汚)", u"(水)",
                                               u"(通)", u"(湯)", u"(OA)", u"(EA)", u"(空)"};

// A settings file with the nine standard diameters and these pipe types.
std::string Settings(std::vector<std::u16string> types, std::u16string_view mark = u"brenvik_int") {
    // The 9 must equal the number of diameters in the loop below, each of which adds two lines:
    // its name and its value.
    std::vector<std::u16string> lines = {std::u16string(mark), u" 9 "};
    for (int d : {50, 75, 90, 100, 125, 150, 175, 200, 250}) {
        lines.push_back(u"φ" + std::u16string(text::FromCp932(std::to_string(d))));
        lines.push_back(u" " + text::FromCp932(std::to_string(d)) + u" ");
    }
    // The count comes from the list itself, so eleven types give " 11 " followed by eleven pairs
    // of lines.
    lines.push_back(u" " + text::FromCp932(std::to_string(types.size())) + u" ");
    for (const std::u16string& t : types) {
        lines.push_back(t);
        lines.push_back(u" 0 ");
    }
    // Eight closing fields follow the last type's pair, in this fixed order.
    for (auto field : {u"0", u"0", u"0", u"0", u"0", u"5", u"True", u"False"}) lines.emplace_back(field);
    return text::EncodeLines(lines);
}

TEST(PipeTypeOrder, IsTheListTheDialogWouldShow) {
    std::vector<std::u16string> reordered = {u"(D)", u"(R)", u"(汚)", u"(SP)", u"(水)", u"(通)", u"(湯)", u"(OA)", u"(EA)",
                                             u"(空)", u"(VP)"};
    // An empty `file` means that no settings file is written at all, which differs from a file
    // without content.
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::vector<std::u16string> want;
    } cases[] = {
        {"no settings file: the standard list", std::nullopt, kStandard},
        {"a reordered, longer list", Settings(reordered), reordered},
        {"a shorter list keeps the standard entries after it", Settings({u"(VP)", u"(R)"}),
         {u"(VP)", u"(R)", u"(SP)", u"(汚)", u"(水)", u"(通)", u"(湯)", u"(OA)", u"(EA)", u"(空)"}},
        {"full-width entries load narrowed", Settings({u"（Ｒ）"}),
         {u"(R)", u"(D)", u"(SP)", u"(汚)", u"(水)", u"(通)", u"(湯)", u"(OA)", u"(EA)", u"(空)"}},
        {"another first line: nothing taken", Settings({u"(VP)"}, u"Brenvik_int"), kStandard},
        {"a file that ends inside the diameters", text::EncodeLines({u"brenvik_int", u" 9 ", u"φ50"}), kStandard},
    };
    // SavedPipeTypeOrder takes no path, so each case enters a fresh working folder that must
    // outlive the call; no case then sees the settings of the one before.
    for (const Case& c : cases) {
        testing::WorkDir dir;
        if (c.file) dir.Write("brenvik_int.dat", *c.file);
        EXPECT_EQ(SavedPipeTypeOrder(), c.want) << c.what;
    }
}

}  // namespace
}  // namespace brenvik::tally
