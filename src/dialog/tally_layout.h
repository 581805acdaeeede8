// Where the tally window's controls stand, in twips (15 to a pixel at 96 dots per inch).
#pragma once

#include <array>
#include <string_view>

namespace brenvik::dialog::tally_layout {

struct Box {
    int left, top, width, height;
};

inline constexpr int kClientWidth = 7200;
inline constexpr int kClientHeight = 6180;

// The table of groups, and under it the two counts and the texts that were no label.
inline constexpr Box kTable{120, 120, 6960, 2880};
inline constexpr Box kCounted{120, 3120, 6960, 300};
inline constexpr Box kNotLabelsCount{120, 3480, 6960, 300};
inline constexpr Box kNotLabels{120, 3840, 6960, 1620};

// The buttons along the bottom right, in their focus order.
inline constexpr Box kDraw{2340, 5640, 1500, 420};
inline constexpr Box kSave{3960, 5640, 1500, 420};
inline constexpr Box kClose{5580, 5640, 1500, 420};

// The table's columns: 管径, 管長, 管種, 数量; the numbers stand to the right.
inline constexpr std::array<int, 4> kColumnWidths = {1500, 1500, 1800, 1500};
inline constexpr std::array<bool, 4> kColumnRight = {false, true, false, true};

}  // namespace brenvik::dialog::tally_layout
