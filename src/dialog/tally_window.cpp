// The tally window's start-up and its three buttons.
#include "dialog/tally_window.h"

#include <filesystem>

#include "tally/tally_csv.h"
#include "tally/tally_table.h"
#include "text/number.h"

namespace brenvik::dialog {

TallyWindow::TallyWindow(app::Platform& platform)
    : SelectionWindow(platform, tally_form::kForm),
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

void TallyWindow::Form_Load() {
    platform_.ShowDialog();
    tally::SourceResult read = tally::ReadTallySourceFile();
    Files().EndUnlessRead(read.error);
    source_ = std::move(read.source);
    tally_ = tally::CountLabels(source_.selection);
    // The tally holds what the window shows; the source keeps only what the table needs.
    source_.selection.DropTexts();

    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(tally_.rows.size());
    for (const tally::TallyRow& r : tally_.rows) rows.push_back({r.diameter, r.length, r.type, text::IntText(r.count)});
    TallyList.SetRows(std::move(rows));
    ShowNotLabels(tally_.not_labels, TallyNotLabels, TallyNotLabelsCount);
    TallyCounted.SetCaption(CountedText());
    TallyNumbers.SetCaption(NumbersText());
    // Nothing to draw or save without a label.
    TallyDraw.SetEnabled(!tally_.rows.empty());
    TallySave.SetEnabled(!tally_.rows.empty());
}

void TallyWindow::TallyDraw_Click() {
    if (tally_.rows.empty()) return;
    tally::TableOutput table = tally::BuildTallyTable(source_, tally_);
    if (!table.error.empty()) {
        Files().Show(table.error);
        return;
    }
    Files().WriteTempAndEnd(table.lines);
}

void TallyWindow::TallySave_Click() {
    if (tally_.rows.empty()) return;
    tally::CsvPlace place = tally::PlaceCsv(source_.host.DrawingPath, WorkingFolder(),
                                            static_cast<char16_t>(std::filesystem::path::preferred_separator));
    Files().SaveCsv(place.path, place.in_working_folder, tally::TallyCsvLines(tally_), u"スリーブ集計");
}

void TallyWindow::TallyClose_Click() { Close(); }

}  // namespace brenvik::dialog
