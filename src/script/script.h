// The script format shared by both front ends' runners: user actions, one per line.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/form_table.h"

namespace brenvik::script {

enum class ActionKind { Pick, Type, Paste, Clear, Key, Click, Close, Dump };

struct Action {
    ActionKind kind;
    std::string control;  // empty for close and dump, and for type and key where the focus is
    int index = 0;        // pick
    std::u16string text;  // type, paste
    std::string key;      // key: Enter, Space, Escape, F4, Alt+Down, Alt+Up, Delete, Shift+Delete,
                          // Ctrl+Shift+Delete, Tab, Shift+Tab
    int line = 0;
};

struct ScriptError {
    int line;
    std::string message;
};

// Parses the whole script (UTF-8; blank lines and lines starting with "#" are skipped). Control
// names are checked against the form's controls, and each action against the control's kind.
std::variant<std::vector<Action>, ScriptError> ParseScript(std::string_view source, const ui::FormTable& form);

// The key code and shift state of a key name of the script.
struct KeyStroke {
    int key_code;
    int shift;
};
KeyStroke KeyOf(const std::string& key);

// A runner's count of milliseconds (--progress-after): up to nine digits; nothing for anything else.
std::optional<std::chrono::milliseconds> ReadMilliseconds(std::string_view digits);

// A script's actions played in turn, a piece at a time: the dumps before the next user action, and
// that action. While the form's long work shows its progress window, a runner plays one piece each
// time the work lets the events through, and the rest once start-up is done.
class ScriptPlayer {
public:
    explicit ScriptPlayer(const std::vector<Action>& actions) : actions_(actions) {}

    bool Done() const { return next_ == actions_.size(); }
    // Calls `dump()` for each dump of the next piece, then `perform(action)` for its user action.
    template <typename Dump, typename Perform>
    void PlayNext(Dump&& dump, Perform&& perform) {
        while (!Done()) {
            const Action& action = actions_[next_++];
            if (action.kind != ActionKind::Dump) {
                perform(action);
                return;
            }
            dump();
        }
    }

private:
    const std::vector<Action>& actions_;
    size_t next_ = 0;
};

}  // namespace brenvik::script
