// The host's files for the windows that work on a selection.
#include "dialog/form_files.h"

#include <exception>
#include <filesystem>
#include <new>
#include <system_error>

#include "app/end_program.h"
#include "dialog/messages.h"
#include "text/file.h"

namespace brenvik::dialog {

std::u16string WorkingFolder() {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::current_path(ec);
    if (ec) return {};
    // The conversion to UTF-16 can throw even though the folder was found; that gives the same
    // empty result as a folder that cannot be told.
    try {
        return folder.u16string();
    } catch (const std::exception&) {
        return {};
    }
}

void FormFiles::EndOutOfMemory(std::u16string_view what) const {
    Show(u"メモリが足りないので、" + std::u16string(what) + u"を作れませんでした。\r\n\r\n" + std::u16string(kSelectSmaller));
    app::EndProgram();
}

void FormFiles::Show(std::u16string_view text, app::Icon icon) const { platform_.ShowMessage(text, caption_, icon); }

// Comes back only when the error is neither of these two, so a caller may use what was read as
// soon as this returns.
void FormFiles::EndUnlessRead(exchange::JwcTempError error) const {
    if (error == exchange::JwcTempError::CannotOpen) {
        Show(kCannotOpenHostFile);
        app::EndProgram();
    }
    if (error == exchange::JwcTempError::NotFromHost) {
        Show(kHostFileBroken);
        app::EndProgram();
    }
}

void FormFiles::WriteTempAndEnd(const text::NextLine& lines) const {
    bool written = false;
    // The lines are made while the file is being written, so running out of memory while making
    // one surfaces here too and gets its own message.
    try {
        written = text::ReplaceFileLines("temp.txt", lines);
    } catch (const std::bad_alloc&) {
        Show(kOutOfMemoryTemp);
        app::EndProgram();
    }
    // A failed write only adds a message; both outcomes then end the program, since the method
    // must not return.
    if (!written) Show(kCannotWriteTemp);
    app::EndProgram();
}

void FormFiles::SaveCsv(const std::u16string& path, bool in_working_folder, const text::NextLine& lines,
                        std::u16string_view what) const {
    bool saved = false;
    // The path is built inside the try because converting the text can throw as well. bad_alloc
    // has to be caught first: it is itself a std::exception, and the general handler would report
    // it as an ordinary failed save.
    try {
        saved = text::ReplaceFileLines(std::filesystem::path(path), lines);
    } catch (const std::bad_alloc&) {
        Show(u"メモリが足りないので、｢" + path + u"｣を保存できませんでした。");
        return;
    } catch (const std::exception&) {
        saved = false;  // a path that names no file
    }
    if (!saved) {
        Show(u"｢" + path + u"｣を保存できませんでした。\r\n\r\nフォルダに書き込めるか、ファイルを開いていないか確かめてください。");
        return;
    }
    // The flag changes only the wording; the caller has already put the folder into the path.
    if (in_working_folder)
        Show(u"図面が保存されていないので、" + std::u16string(what) + u"を作業フォルダに保存しました。\r\n\r\n" + path,
             app::Icon::None);
    else
        Show(std::u16string(what) + u"を保存しました。\r\n\r\n" + path, app::Icon::None);
}

}  // namespace brenvik::dialog
