// The runners' transcript: JSON Lines of what the program showed, and the dump of the dialog's state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/platform.h"
#include "ui/form_table.h"

namespace brenvik::script {

struct TextFieldState {
    std::u16string text;
    uint32_t fore_color = 0;
    int sel_start = 0;
    int sel_length = 0;
    bool locked = false;
};

struct ListState {
    std::u16string text;
    int list_index = -1;
    std::vector<std::u16string> entries;
    std::vector<int32_t> item_data;
    bool visible = true;
    std::u16string tooltip;
};

struct OptionState {
    bool value = false;
};

struct ButtonState {
    bool enabled = true;
};

// A line of text that the program sets; dumped only into its table, as the number it shows.
struct LabelState {
    std::u16string text;
};

// A table with what stands under it: counts as numbers, other tables as their first column.
struct TableState {
    std::vector<std::vector<std::u16string>> rows;
    int number_column = -1;  // a column whose cells are written as numbers when they hold one
    std::vector<std::pair<std::string, std::variant<long long, std::vector<std::u16string>>>> parts;
};

// One state per kind of control. A kind added here does not build until the dump writes it.
using ControlState = std::variant<TextFieldState, ListState, OptionState, ButtonState, LabelState, TableState>;

struct DialogState {
    // In the order of the form's table.
    std::vector<std::pair<std::string, ControlState>> controls;
    std::string focus;
};

// What a runner reads of each control for a dump: the model (headless) or the windows (Windows).
class StateReader {
public:
    virtual ~StateReader() = default;
    // The control's state by its kind; a label without a model object shows its caption.
    virtual ControlState Read(const ui::ControlRow& control) const = 0;
    // The name of the control with the focus; empty when none has it.
    virtual std::string Focus() const = 0;
};

// The dump of a form: every control that the user works, in the order of the form's table, each
// table with the controls dumped into it; labels and frames are not listed.
DialogState CaptureForm(const ui::FormTable& form, const StateReader& reader);

// The first whole number in a text (a count that a line under a table shows); 0 when it has none.
long long NumberIn(std::u16string_view text);

std::string JsonString(std::u16string_view text);
std::string MessageEvent(app::Icon icon, std::u16string_view title, std::u16string_view text);
std::string BeepEvent();
std::string EndEvent();
std::string DumpEvent(const DialogState& state);

}  // namespace brenvik::script
