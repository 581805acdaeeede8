// What the windows that work on a range selection of texts share (the tally, the sleeve list):
// their form, the host's files, and the texts that were no label listed under the table with
// their count.
#pragma once

#include <functional>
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
    // The window is closed; nothing is written.
    void Form_Unload() override {}

protected:
    SelectionWindow(app::Platform& platform, const ui::FormTable& table) : form_(table), platform_(platform) {}

    // Runs `load`, start-up's reading and checking of the selection, as long work: the buttons
    // wait for it (as they were, after it), the progress window shows it once it takes long, and
    // Esc ends the program. When memory runs out the user is told so (`what` names what could
    // not be made: "スリーブ一覧") and the program ends; nothing has been written.
    void LoadSelection(std::u16string_view what, const std::function<void(Work&)>& load);
    // "WHAT: N 件", as the lines under the table count.
    static std::u16string CountText(std::u16string_view what, size_t n);
    // Fills the list of texts that were no label, one to a row, and the line that counts them; the
    // list shows them from `texts`, which must stay as long.
    static void ShowNotLabels(const std::vector<std::u16string>& texts, ui::TableView& list, ui::Label& count);
    FormFiles Files() const { return FormFiles(platform_, Caption()); }
    // The window's "閉じる": nothing is written.
    [[noreturn]] static void Close();

    ui::Form form_;  // first: the derived window's controls register with it
    app::Platform& platform_;
};

}  // namespace brenvik::dialog
