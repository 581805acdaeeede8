// The tally window's start-up and its three buttons.
#include "dialog/tally_window.h"

#include <filesystem>

#include "tally/tally_csv.h"
#include "tally/tally_table.h"
#include "text/number.h"

namespace brenvik::dialog {

// Shows a selection's labels as counted groups and passes the result on as a drawn table or a CSV
// file. ReadSelection fills source_ and tally_, the state that everything else here works from.
// ShowSelection puts tally_ into the table and captions and enables the two output buttons, whose
// handlers build their output from the same two members.
TallyWindow::TallyWindow(app::Platform& platform)
    : SelectionWindow(platform, tally_form::kForm, u"スリーブ集計"),
      TallyList(form_, tally_form::TallyList),
      TallyCounted(form_, tally_form::TallyCounted),
      TallyNumbers(form_, tally_form::TallyNumbers),
      TallyNotLabelsCount(form_, tally_form::TallyNotLabelsCount),
      TallyNotLabels(form_, tally_form::TallyNotLabels),
      TallyDraw(form_, tally_form::TallyDraw, false),
      TallySave(form_, tally_form::TallySave, false),
      TallyClose(form_, tally_form::TallyClose, true) {
    TallyDraw.on_click = [this] { TallyDraw_Click(); };
    TallySave.on_click = [this] { TallySave_Click(); };
    TallyClose.on_click = [this] { TallyClose_Click(); };
    form_.SetFocus(TallyList);
}

std::u16string TallyWindow::CountedText() const {
    return CountText(u"集計した注記", static_cast<size_t>(tally_.counted));
}

std::u16string TallyWindow::NumbersText() const {
    return CountText(u"スリーブ番号", static_cast<size_t>(tally_.numbers));
}

void TallyWindow::ReadSelection(Work& work) {
    // Each text counted as it is read: the tally holds what the window shows, the source only
    // what the table needs.
    tally::CountedSource read = ReadHostFile(work, tally::CountTallySourceFile);
    // Source and tally come from one read and are replaced together, so a table built from both
    // describes a single selection.
    source_ = std::move(read.source);
    tally_ = std::move(read.tally);
}

void TallyWindow::ShowSelection() {
    // The callback reads tally_ through this whenever it is called, so tally_.rows must not shrink
    // without a new SetRows call.
    TallyList.SetRows(tally_.rows.size(), [this](size_t row, std::vector<std::u16string>& cells) {
        const tally::TallyRow& r = tally_.rows[row];
        cells = {r.diameter, r.length, r.type, text::IntText(r.count)};
    });
    TallyCounted.SetCaption(CountedText());
    TallyNumbers.SetCaption(NumbersText());
    // Nothing to draw or save without a label.
    TallyDraw.SetEnabled(!tally_.rows.empty());
    TallySave.SetEnabled(!tally_.rows.empty());
}

void TallyWindow::TallyDraw_Click() {
    // The handler is public and can be called without the button, so it checks for rows itself.
    if (tally_.rows.empty()) return;
    tally::TableOutput table = tally::BuildTallyTable(source_, tally_);
    // An error ends the click here, before WriteTempAndEnd, so no partial table is written.
    if (!table.error.empty()) {
        Files().Show(table.error);
        return;
    }
    Files().WriteTempAndEnd(text::LinesOf(table.lines));
}

void TallyWindow::TallySave_Click() {
    if (tally_.rows.empty()) return;
    // The drawing's path decides folder and file name, with the working folder as fallback;
    // place.in_working_folder tells SaveCsv which case applied.
    tally::CsvPlace place = tally::PlaceCsv(source_.host.DrawingPath, WorkingFolder(),
                                            static_cast<char16_t>(std::filesystem::path::preferred_separator));
    const std::vector<std::u16string> lines = tally::TallyCsvLines(tally_);
    Files().SaveCsv(place.path, place.in_working_folder, text::LinesOf(lines), what_);
}

void TallyWindow::TallyClose_Click() { Close(); }

}  // namespace brenvik::dialog
