// The sleeve list window's start-up and its three buttons.
#include "dialog/sleeve_list_window.h"

#include <filesystem>

#include "sleeve_list/list_output.h"

namespace brenvik::dialog {

SleeveListWindow::SleeveListWindow(app::Platform& platform)
    : SelectionWindow(platform, sleeve_list_form::kForm, u"スリーブ一覧"),
      SleeveList(form_, sleeve_list_form::SleeveList),
      ListLabels(form_, sleeve_list_form::ListLabels),
      ListTooClose(form_, sleeve_list_form::ListTooClose),
      ListNotLabelsCount(form_, sleeve_list_form::ListNotLabelsCount),
      ListNotLabels(form_, sleeve_list_form::ListNotLabels),
      ListStartCaption(form_, sleeve_list_form::ListStartCaption),
      ListStart(form_, sleeve_list_form::ListStart, {.alignment = ui::Align::Right, .max_length = 15}, u""),
      ListNumber(form_, sleeve_list_form::ListNumber, false),
      ListSave(form_, sleeve_list_form::ListSave, false),
      ListClose(form_, sleeve_list_form::ListClose, true) {
    ListStart.on_change = [this] { ListStart_Change(); };
    ListNumber.on_click = [this] { ListNumber_Click(); };
    ListSave.on_click = [this] { ListSave_Click(); };
    ListClose.on_click = [this] { ListClose_Click(); };
    form_.SetFocus(SleeveList);
}

std::u16string SleeveListWindow::LabelsText() const { return CountText(u"スリーブ", list_.rows.size()); }

std::u16string SleeveListWindow::TooCloseText() const {
    return CountText(u"間隔不足", static_cast<size_t>(list_.too_close));
}

void SleeveListWindow::ReadSelection(Work& work) {
    source_ = ReadHostFile(work, sleeve_list::ReadListSourceFile);
    const text::Steps steps = work.Part(u"スリーブと間隔を調べています");
    // Once the texts' characters are read, the places need only their boxes.
    list_ = sleeve_list::ReadSleeveList(source_.selection, steps, [this] {
        std::string().swap(source_.selection.bytes);
        std::u16string().swap(source_.selection.characters);
    });
    // The texts live on in the list and their boxes in the places; placing and numbering need
    // only the header, the heights and the states. They go before the neighbours are looked for,
    // which holds the most.
    places_.emplace(source_.selection, list_, [this] { source_.selection.DropTexts(); });
    sleeve_list::NumberNewLabels(list_, std::nullopt);
    if (steps) steps(1);
    places_->Place(list_, source_.host, source_.selection);
}

void SleeveListWindow::ShowSelection() {
    ShowRows();
    // A first number typed while the selection was read counts from now on.
    ListStart_Change();
    ListLabels.SetCaption(LabelsText());
    // Nothing to number once every label has its number, nothing to save without a label.
    ListNumber.SetEnabled(list_.CanNumber());
    ListSave.SetEnabled(!list_.rows.empty());
}

void SleeveListWindow::ShowRows() {
    // The list makes a row's cells when the table shows the row.
    SleeveList.SetRows(list_.rows.size(), [this](size_t r, std::vector<std::u16string>& cells) {
        const sleeve_list::Sleeve& shown = list_.rows[r];
        std::array<std::u16string, sleeve_list::kColumns> row = sleeve_list::RowCells(list_, shown);
        std::array<std::u16string, 2> place = sleeve_list::PlaceCells(list_, shown);
        cells.assign(std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
        cells.insert(cells.end(), std::make_move_iterator(place.begin()), std::make_move_iterator(place.end()));
    });
    ListTooClose.SetCaption(TooCloseText());
}
// The list shows the new numbers from the start typed, while the list can give them from there.
void SleeveListWindow::ListStart_Change() {
    if (!places_) return;
    std::optional<int64_t> first = sleeve_list::ReadStartNumber(ListStart.Text()).first;
    if (first && !sleeve_list::StartRefused(list_, *first).empty()) first.reset();
    if (first == first_) return;
    first_ = first;
    sleeve_list::NumberNewLabels(list_, first_);
    places_->Place(list_, source_.host, source_.selection);
    ShowRows();
}

void SleeveListWindow::ListNumber_Click() {
    if (!list_.CanNumber()) return;
    const sleeve_list::StartNumber start = sleeve_list::ReadStartNumber(ListStart.Text());
    if (!start.error.empty()) {
        Files().Show(start.error);
        return;
    }
    if (start.first) {
        std::u16string refused = sleeve_list::StartRefused(list_, *start.first);
        if (!refused.empty()) {
            Files().Show(refused);
            return;
        }
    }
    sleeve_list::NumberingLines out = sleeve_list::PlanNumbering(source_, list_);
    if (!out.error.empty()) {
        Files().Show(out.error);
        return;
    }
    if (!out.notice.empty()) Files().Show(out.notice, app::Icon::Warning);
    Files().WriteTempAndEnd(out.next);
}

void SleeveListWindow::ListSave_Click() {
    if (list_.rows.empty()) return;
    exchange::CsvFilePlace place = sleeve_list::PlaceListCsv(
        source_.host.DrawingPath, WorkingFolder(), static_cast<char16_t>(std::filesystem::path::preferred_separator));
    Files().SaveCsv(place.path, place.in_working_folder, sleeve_list::ListCsv(list_), what_);
}

void SleeveListWindow::ListClose_Click() { Close(); }

}  // namespace brenvik::dialog
