// Where the dialog's controls stand, their captions and fonts, and the cross-section figure, in twips.
#pragma once

#include <span>
#include <string_view>

namespace brenvik::dialog::layout {

// Twips: 1/1440 inch, 15 to a pixel at 96 dots per inch.
inline constexpr int kClientWidth = 8280;
inline constexpr int kClientHeight = 4650;

struct Box {
    int left, top, width, height;
};

// A font of a control; size in hundredths of a point (9.75 pt is 975).
struct Font {
    std::u16string_view face;
    int size;
    bool bold;
    int charset;  // 128: Shift_JIS
};

enum class Kind { PickList, EditableList, TextField, PushButton, OptionButton, Frame };

struct ControlPlace {
    std::string_view name;
    Kind kind;
    Box box;  // an option button's box is measured from its frame's corner
    int tab;
    std::u16string_view caption;  // buttons and the frame
    const Font* font;             // nullptr: the dialog's default font
    std::string_view frame;       // option buttons: the frame that holds them
    bool ime_off = false;         // the input method starts switched off here (numbers only)
};

struct Label {
    std::string_view name;
    std::u16string_view caption;
    Box box;
    int tab;
    const Font* font;
};

struct Line {
    std::string_view name;
    int x1, y1, x2, y2;
};

// A dot is a circle of kDotDiameter centred in a box of kDotWidth by kDotHeight.
inline constexpr int kDotWidth = 120;
inline constexpr int kDotHeight = 150;
inline constexpr int kDotDiameter = 120;

struct Dot {
    std::string_view name;
    int left, top;
};

std::span<const ControlPlace> Controls();
std::span<const Label> Labels();
std::span<const Line> Lines();
std::span<const Dot> Dots();
// The place of a control by its name; nullptr for a name that has none.
const ControlPlace* Find(std::string_view name);

}  // namespace brenvik::dialog::layout
