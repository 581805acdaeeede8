// A platform for unit tests: records message boxes and beeps in order, answers the library probe.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/platform.h"

namespace brenvik::testing {

struct ShownMessage {
    std::u16string text;
    std::u16string title;
    app::Icon icon;
};

class FakePlatform : public app::Platform {
public:
    void ShowDialog() override { ++shown; }
    void ShowMessage(std::u16string_view text, std::u16string_view title, app::Icon icon) override {
        messages.push_back({std::u16string(text), std::u16string(title), icon});
        events.push_back("message");
    }
    void Beep() override {
        ++beeps;
        events.push_back("beep");
    }
    void DoEvents() override {
        events.push_back("doevents");
        if (on_events) on_events();
    }
    int32_t ProbeArchiver() override {
        events.push_back("probe");
        return archiver;
    }

    int shown = 0;
    int beeps = 0;
    int32_t archiver = 1;  // 53: library missing, 0: call failed
    std::vector<ShownMessage> messages;
    std::vector<std::string> events;
    // What the user does while the program lets the events through.
    std::function<void()> on_events;
};

}  // namespace brenvik::testing
