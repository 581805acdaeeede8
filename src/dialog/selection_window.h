// What the windows that work on a range selection of texts share (the tally, the sleeve list):
// their form, the host's files, and the texts that were no label listed under the table with
// their count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/platform.h"
#include "dialog/form_files.h"
#include "dialog/work.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/table_view.h"

namespace brenvik::dialog {

// What the progress window says while the host's file is read.
inline constexpr std::u16string_view kReadingHostFile = u"｢JWC_TEMP.TXT｣を読んでいます";

class SelectionWindow : public ui::FormModel {
public:
    SelectionWindow(const SelectionWindow&) = delete;
    SelectionWindow& operator=(const SelectionWindow&) = delete;

    ui::Form& Form() override { return form_; }
    // Start-up, alike for every window on a selection: the window shows; the host's file and the
    // selection are read and worked on as long work (ReadSelection): the buttons wait for it (as
    // they were, after it), the progress window shows it once it takes long, and Esc ends the
    // program. When memory runs out the user is told so and the program ends; nothing has been
    // written. Then the texts that were no label fill their list and the line that counts them,
    // and the window shows the rest of what it made (ShowSelection).
    void Form_Load() final;
    // The window is closed; nothing is written.
    void Form_Unload() override {}

protected:
    // `what` names what the window makes of the selection, in its messages: "スリーブ一覧".
    SelectionWindow(app::Platform& platform, const ui::FormTable& table, std::u16string_view what)
        : form_(table), platform_(platform), what_(what) {}

    // The texts that were no label, and the list and the line that show them.
    struct NotLabels {
        const std::vector<std::u16string>& texts;
        ui::TableView& list;
        ui::Label& count;
    };
    // Start-up's long work: the host's file read (ReadHostFile) and the selection worked on.
    virtual void ReadSelection(Work& work) = 0;
    virtual NotLabels NotLabelsShown() = 0;
    // Fills the window's table, its counts and its buttons from what ReadSelection made.
    virtual void ShowSelection() = 0;

    // The host's file read by `read` (a CountTallySourceFile) as the work's first part: its
    // source, or the end of the program with the message of a file that could not be read.
    template <class Read>
    auto ReadHostFile(Work& work, Read read) {
        auto result = read(work.Part(kReadingHostFile));
        Files().EndUnlessRead(result.error);
        return std::move(result.source);
    }
    // "WHAT: N 件", as the lines under the table count.
    static std::u16string CountText(std::u16string_view what, size_t n);
    FormFiles Files() const { return FormFiles(platform_, Caption()); }
    // The window's "閉じる": nothing is written.
    [[noreturn]] static void Close();

    ui::Form form_;  // first: the derived window's controls register with it
    app::Platform& platform_;
    const std::u16string_view what_;
};

}  // namespace brenvik::dialog
