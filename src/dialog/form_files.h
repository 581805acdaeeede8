// What the windows do alike with the host's files: end with the interchange file's message,
// hand temp.txt to the host, save a CSV and say where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/platform.h"
#include "exchange/jwc_temp.h"

namespace brenvik::dialog {

// The working folder as the user would read it; empty when it cannot be told.
std::u16string WorkingFolder();

// The messages go to `platform`, titled `caption`.
class FormFiles {
public:
    FormFiles(app::Platform& platform, std::u16string_view caption) : platform_(platform), caption_(caption) {}

    void Show(std::u16string_view text, app::Icon icon = app::Icon::Error) const;
    // Ends the program with the message for an interchange file that could not be read.
    void EndUnlessRead(exchange::JwcTempError error) const;
    // Puts the lines in place as temp.txt, whole, and ends; the host copies whatever stands there.
    [[noreturn]] void WriteTempAndEnd(const std::vector<std::u16string>& lines) const;
    // Replaces the CSV at `path` and tells the user where it went (`what` names it: "スリーブ
    // 集計"); or that it could not be saved. The window stays open either way.
    void SaveCsv(const std::u16string& path, bool in_working_folder, const std::vector<std::u16string>& lines,
                 std::u16string_view what) const;

private:
    app::Platform& platform_;
    std::u16string caption_;
};

}  // namespace brenvik::dialog
