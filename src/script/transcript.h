// The runners' transcript: JSON Lines of what the program showed, and the dump of the dialog's state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/platform.h"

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

// The tally window's table with what stands under it.
struct TallyState {
    std::vector<std::vector<std::u16string>> rows;  // diameter, pipe length, pipe type, count
    long long counted = 0;
    std::vector<std::u16string> not_labels;
};

using ControlState = std::variant<TextFieldState, ListState, OptionState, ButtonState, TallyState>;

struct DialogState {
    // In the order the dump lists them: see kDumpOrder.
    std::vector<std::pair<std::string, ControlState>> controls;
    std::string focus;
};

// The controls of a dump, in the order both runners list them.
inline constexpr std::string_view kDumpOrder[] = {
    "Combo1", "Combo2", "Combo3", "Combo4", "Option7", "Option8", "Command1", "Command2", "Command3",
    "Text1",  "Text2",  "Text3",  "Text4",  "Text5",   "Text6",   "Text7",    "Text8",    "Text9"};

// The controls of the tally window's dump.
inline constexpr std::string_view kTallyDumpOrder[] = {"TallyList", "TallyDraw", "TallySave", "TallyClose"};

std::string JsonString(std::u16string_view text);
std::string MessageEvent(app::Icon icon, std::u16string_view title, std::u16string_view text);
std::string BeepEvent();
std::string EndEvent();
std::string DumpEvent(const DialogState& state);

}  // namespace brenvik::script
