// The platform of the script runner: message boxes and beeps go into the transcript.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/platform.h"

namespace brenvik::headless {

class HeadlessPlatform : public app::Platform {
public:
    // `emit` receives each transcript line; `archiver` is what the library probe returns.
    HeadlessPlatform(std::function<void(const std::string&)> emit, int32_t archiver)
        : emit_(std::move(emit)), archiver_(archiver) {}

    void ShowDialog() override {}
    void ShowMessage(std::u16string_view text, std::u16string_view title, app::Icon icon) override;
    void Beep() override;
    void DoEvents() override {
        if (on_events) on_events();
    }
    int32_t ProbeArchiver() override { return archiver_; }

    // Told when the program lets the waiting events through: the script's actions wait there.
    std::function<void()> on_events;

private:
    std::function<void(const std::string&)> emit_;
    int32_t archiver_;
};

}  // namespace brenvik::headless
