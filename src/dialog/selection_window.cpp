// The parts that the tally and the sleeve list share.
#include "dialog/selection_window.h"

#include "app/end_program.h"
#include "text/number.h"

namespace brenvik::dialog {

std::u16string SelectionWindow::CountText(std::u16string_view what, size_t n) {
    return std::u16string(what) + u": " + text::IntText(static_cast<long long>(n)) + u" 件";
}

void SelectionWindow::ShowNotLabels(const std::vector<std::u16string>& texts, ui::TableView& list, ui::Label& count) {
    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(texts.size());
    for (const std::u16string& t : texts) rows.push_back({t});
    list.SetRows(std::move(rows));
    count.SetCaption(CountText(u"注記でない文字", texts.size()));
}

void SelectionWindow::Close() { app::EndProgram(); }

}  // namespace brenvik::dialog
