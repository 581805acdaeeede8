// The parts that the tally and the sleeve list share.
#include "dialog/selection_window.h"

#include <new>
#include <stdexcept>

#include "app/end_program.h"
#include "text/number.h"

namespace brenvik::dialog {

std::u16string SelectionWindow::CountText(std::u16string_view what, size_t n) {
    return std::u16string(what) + u": " + text::IntText(static_cast<long long>(n)) + u" 件";
}

void SelectionWindow::Form_Load() {
    platform_.ShowDialog();
    std::vector<ui::CommandButton*> waiting;
    for (ui::Control* c : form_.Controls())
        if (auto* button = ui::As<ui::CommandButton>(c); button && button->Enabled()) {
            button->SetEnabled(false);
            waiting.push_back(button);
        }
    bool out_of_memory = false;
    try {
        Work work(platform_, form_.progress);
        ReadSelection(work);
    } catch (const std::bad_alloc&) {
        out_of_memory = true;
    } catch (const std::length_error&) {
        out_of_memory = true;  // more than a container can hold, which no memory would either
    }
    if (out_of_memory) Files().EndOutOfMemory(what_);
    for (ui::CommandButton* button : waiting) button->SetEnabled(true);
    // The list shows the texts from where the window keeps them.
    const NotLabels not_labels = NotLabelsShown();
    const std::vector<std::u16string>& texts = not_labels.texts;
    not_labels.list.SetRows(texts.size(),
                            [&texts](size_t row, std::vector<std::u16string>& cells) { cells.assign(1, texts[row]); });
    not_labels.count.SetCaption(CountText(u"注記でない文字", texts.size()));
    ShowSelection();
}

void SelectionWindow::Close() { app::EndProgram(); }

}  // namespace brenvik::dialog
