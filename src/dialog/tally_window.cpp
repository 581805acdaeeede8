// The tally window's start-up and its three buttons.
#include "dialog/tally_window.h"

#include <filesystem>

#include "app/end_program.h"
#include "dialog/form_files.h"
#include "tally/tally_csv.h"
#include "tally/tally_table.h"
#include "text/number.h"

namespace brenvik::dialog {

TallyWindow::TallyWindow(app::Platform& platform)
    : TallyList(form_, tally_form::TallyList),
      TallyCounted(form_, tally_form::TallyCounted),
      TallyNotLabelsCount(form_, tally_form::TallyNotLabelsCount),
      TallyNotLabels(form_, tally_form::TallyNotLabels),
      TallyDraw(form_, tally_form::TallyDraw, false),
      TallySave(form_, tally_form::TallySave, false),
      TallyClose(form_, tally_form::TallyClose, true),
      platform_(platform) {
    TallyDraw.on_click = [this] { TallyDraw_Click(); };
    TallySave.on_click = [this] { TallySave_Click(); };
    TallyClose.on_click = [this] { TallyClose_Click(); };
    form_.SetFocus(TallyList);
}

std::u16string TallyWindow::CountedText() const {
    return u"集計した注記: " + text::IntText(tally_.counted) + u" 件";
}

std::u16string TallyWindow::NotLabelsText() const {
    return u"注記でない文字: " + text::IntText(static_cast<long long>(tally_.not_labels.size())) + u" 件";
}

void TallyWindow::ShowMessage(std::u16string_view text, app::Icon icon) {
    platform_.ShowMessage(text, Caption(), icon);
}

void TallyWindow::Form_Load() {
    platform_.ShowDialog();
    tally::SourceResult read = tally::ReadTallySourceFile();
    FormFiles(platform_, Caption()).EndUnlessRead(read.error);
    source_ = std::move(read.source);
    tally_ = tally::CountLabels(source_.selection);
    // The tally holds what the window shows; the source keeps only what the table needs.
    source_.selection.DropTexts();

    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(tally_.rows.size());
    for (const tally::TallyRow& r : tally_.rows) rows.push_back({r.diameter, r.length, r.type, text::IntText(r.count)});
    TallyList.SetRows(std::move(rows));
    std::vector<std::vector<std::u16string>> others;
    others.reserve(tally_.not_labels.size());
    for (const std::u16string& t : tally_.not_labels) others.push_back({t});
    TallyNotLabels.SetRows(std::move(others));
    TallyCounted.SetCaption(CountedText());
    TallyNotLabelsCount.SetCaption(NotLabelsText());
    // Nothing to draw or save without a label.
    TallyDraw.SetEnabled(!tally_.rows.empty());
    TallySave.SetEnabled(!tally_.rows.empty());
}

void TallyWindow::TallyDraw_Click() {
    if (tally_.rows.empty()) return;
    tally::TableOutput table = tally::BuildTallyTable(source_, tally_);
    if (!table.error.empty()) {
        ShowMessage(table.error);
        return;
    }
    FormFiles(platform_, Caption()).WriteTempAndEnd(table.lines);
}

void TallyWindow::TallySave_Click() {
    if (tally_.rows.empty()) return;
    tally::CsvPlace place = tally::PlaceCsv(source_.host.DrawingPath, WorkingFolder(),
                                            static_cast<char16_t>(std::filesystem::path::preferred_separator));
    FormFiles(platform_, Caption()).SaveCsv(place.path, place.in_working_folder, tally::TallyCsvLines(tally_),
                                            u"スリーブ集計");
}

void TallyWindow::TallyClose_Click() { app::EndProgram(); }

}  // namespace brenvik::dialog
