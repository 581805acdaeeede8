// The description of a form: each control's name, kind, tab index, place, caption and font, in
// one table that the model, the windows, the script runners and the dump all read.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace brenvik::ui {

// Twips: 1/1440 inch, 15 to a pixel at 96 dots per inch.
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

enum class Kind {
    PickList,
    EditableList,
    TextField,
    PushButton,
    OptionButton,
    Frame,  // the box around option buttons; no model object
    Label,  // a caption, or a line of text that the model sets
    Table,  // rows of texts under column captions
};

// A column of a table: its caption, its width in twips, and whether its cells stand to the right.
struct Column {
    std::u16string_view caption;
    int width = 0;  // 0: the column fills the table beside its scroll bar
    bool right = false;
};

// How a control follows a window that the user makes larger than its form's size: whether it
// moves with the window's right or bottom edge, and whether it grows with its width or height.
struct Follow {
    bool right = false;
    bool down = false;
    bool wide = false;
    bool tall = false;
};

// The rows of a table that stand out: those whose cell under the column of this caption holds
// this text, on a background of this colour (0x00BBGGRR) and with a mark that shows without it.
struct RowMark {
    std::u16string_view column;
    std::u16string_view cell;
    uint32_t colour;
};

// A numeric field's widest values, which it must show whole (in a condensed font if need be).
struct Widest {
    std::u16string_view first, second;
};

// What only the Windows window does with a control; the model and the runners never read it.
struct WindowFlags {
    bool ime_off = false;           // the input method starts switched off here (numbers only)
    std::u16string_view tip = u"";  // a fixed tooltip naming what the control holds
    bool clipped_tip = false;       // while the text does not fit, the tooltip shows it whole
    Widest widest = {};             // numeric fields
    bool swatches = false;          // a list whose entries show their colour (item data) before their text
};

// How the runners' dump shows a control beyond its kind's state. A table's dump takes in the
// controls that name it in `into`, under their `key`: a label as the first number it shows, a
// table as its first column. Those controls are not dumped on their own.
struct DumpPlace {
    std::string_view key = "";
    std::string_view into = "";
    int number_column = -1;  // a table's column dumped as a number when it holds one
};

struct ControlRow {
    std::string_view name;
    Kind kind;
    Box box;       // an option button's box is measured from its frame's corner
    int tab = -1;  // the place in the focus order; labels and frames never take the focus
    std::u16string_view caption = u"";  // buttons, frames and fixed labels
    const Font* font = nullptr;         // nullptr: the form's default font
    std::string_view frame = "";        // option buttons: the frame that holds them
    WindowFlags window = {};
    std::span<const Column> columns = {};  // tables
    std::span<const RowMark> marks = {};  // tables
    Follow follow = {};                   // the controls of a sizable form
    DumpPlace dump = {};
};

// A line of a form's fixed figure, in twips.
struct Line {
    std::string_view name;
    int x1, y1, x2, y2;
};

// A filled dot of the figure: a circle of kDotDiameter centred in a box of kDotWidth by kDotHeight.
inline constexpr int kDotWidth = 120;
inline constexpr int kDotHeight = 150;
inline constexpr int kDotDiameter = 120;

struct Dot {
    std::string_view name;
    int left, top;
};

struct FormTable {
    int client_width = 0;  // twips
    int client_height = 0;
    // The user may resize and maximise the window, never below the client size above; the
    // controls follow as their rows say.
    bool sizable = false;
    // In the order the dump lists them; creation and focus go by tab index.
    std::span<const ControlRow* const> controls = {};
    std::span<const Line> lines = {};
    std::span<const Dot> dots = {};
    // The control that Esc clicks (中　止, 閉じる), unless a list is dropped down.
    std::string_view cancel = "";

    // The control of that name; nullptr for a name that has none.
    const ControlRow* Find(std::string_view name) const {
        for (const ControlRow* c : controls)
            if (c->name == name) return c;
        return nullptr;
    }
};

// Whether a control of this kind is a model object that the user works (not a frame or a label).
constexpr bool TakesInput(Kind kind) { return kind != Kind::Frame && kind != Kind::Label; }
constexpr bool IsList(Kind kind) { return kind == Kind::PickList || kind == Kind::EditableList; }
constexpr bool IsButton(Kind kind) { return kind == Kind::PushButton || kind == Kind::OptionButton; }

}  // namespace brenvik::ui
