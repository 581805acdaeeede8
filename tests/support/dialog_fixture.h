// A dialog started in a fresh working folder, as the host would start it, for tests of its handlers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/end_program.h"
#include "dialog/brenvik.h"
#include "support/fake_platform.h"
#include "support/work_dir.h"

namespace brenvik::testing {

// A real drawing saved by the host, for the "file=" line (tests that use one skip without it:
// support/samples.h).
inline std::u16string SampleDrawing(std::string_view name = "sample-v700-b.jww") {
    return text::FromUtf8(std::string(BRENVIK_SAMPLES_DIR) + "/" + std::string(name));
}

// The project's own drawing, packaging/sample/demo.jww: a saved drawing for tests that need one
// but none of its colours in particular.
inline std::u16string DemoDrawing() {
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return (root / "packaging" / "sample" / "demo.jww").u16string();
}

// The header lines of a typical interchange file (a saved drawing, scales, text sizes, layer,
// text type 3).
inline std::vector<std::u16string> HostHeader() {
    return {u"hq",
            u"file=" + DemoDrawing(),
            u"hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
            u"hcw 2 2.5 3 4 5 6 7 8 9 10",
            u"hch 2 2.5 3 4 5 6 7 8 9 10",
            u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1",
            u"lg0",
            u"ly0",
            u"cn3"};
}

class DialogTest : public ::testing::Test {
protected:
    // Writes jwc_temp.txt from the lines and runs start-up; true when start-up ended the program.
    bool Start(const std::vector<std::u16string>& lines) {
        std::string bytes;
        for (const auto& line : lines) bytes += text::ToCp932(line) + "\r\n";
        dir.Write("jwc_temp.txt", bytes);
        return Run([&] { dialog->Form_Load(); });
    }

    // Runs an action of the dialog; true when it ended the program.
    template <typename F>
    bool Run(F&& action) {
        try {
            action();
            return false;
        } catch (const app::ProgramEnded&) {
            return true;
        }
    }

    // Sets the dimension fields from code, as the settings or the parser set them.
    void SetFields(std::u16string_view floor_height, std::u16string_view centre_height, std::u16string_view depth,
                   std::u16string_view top, std::u16string_view width, std::u16string_view deduction = u"5") {
        dialog->Text3.SetText(floor_height);
        dialog->Text2.SetText(centre_height);
        dialog->Text4.SetText(depth);
        dialog->Text5.SetText(top);
        dialog->Text6.SetText(width);
        dialog->Text9.SetText(deduction);
    }

    WorkDir dir;
    FakePlatform platform;
    std::unique_ptr<dialog::Brenvik> dialog = std::make_unique<dialog::Brenvik>(platform);
};

}  // namespace brenvik::testing
