// The tally drawn into the drawing: the lines of temp.txt that put the table beside the selection.
#pragma once

#include <string>
#include <vector>

#include "tally/tally.h"
#include "tally/tally_source.h"

namespace brenvik::tally {

struct TableOutput {
    // Empty when the table could be built; else the message for the user, and no lines.
    std::u16string error;
    std::vector<std::u16string> lines;  // every line of temp.txt, the empty last one included
};

// The header captions and the total row's caption, as the table and the CSV write them.
inline constexpr std::u16string_view kColumnCaptions[] = {u"管径", u"管長", u"管種", u"数量"};
inline constexpr std::u16string_view kTotalCaption = u"合計";
// The line above the drawn table.
inline constexpr std::u16string_view kTableTitle = u"スリーブ集計表";
// Group rows in one block of the drawn table, so that a long tally stays within a sheet's height.
inline constexpr size_t kGroupsPerBlock = 20;

// The host's current text type line, then the table as line entities (" x1 y1 x2 y2") and
// horizontal texts: the title, then blocks side by side, one text height apart, each a header
// row and at most `kGroupsPerBlock` group rows; the total row closes the last block. Texts take
// the current text type's width, height and spacing at the current layer group's scale. The
// title's row stands one text height right of the selected range, level with its top. A text
// size or a range that cannot give a table (negative, of no size, or beyond what the host's
// numbers can tell apart) gives a message instead.
TableOutput BuildTallyTable(const TallySource& source, const Tally& tally);

}  // namespace brenvik::tally
