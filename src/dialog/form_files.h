// What the windows do alike with the host's files: end with the interchange file's message,
// hand temp.txt to the host, save a CSV and say where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/platform.h"
#include "exchange/jwc_temp.h"
#include "text/file.h"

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
    // The lines are written as they are made.
    [[noreturn]] void WriteTempAndEnd(const text::NextLine& lines) const;
    // Replaces the CSV at `path` with the lines, written as they are made, and tells the user
    // where it went (`what` names it: "スリーブ集計"); or that it could not be saved. The window
    // stays open either way.
    void SaveCsv(const std::u16string& path, bool in_working_folder, const text::NextLine& lines,
                 std::u16string_view what) const;
    // Ends the program, telling the user that memory ran out before `what` ("スリーブ一覧") was made.
    [[noreturn]] void EndOutOfMemory(std::u16string_view what) const;

private:
    app::Platform& platform_;
    std::u16string caption_;
};

}  // namespace brenvik::dialog
