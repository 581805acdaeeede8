// The sleeve list window: every label of a selection numbered and checked against its nearest
// neighbour, the new numbers drawn into the drawing or the list saved as a CSV for approval.
#pragma once

#include <string>
#include <string_view>

#include "dialog/messages.h"
#include "dialog/selection_window.h"
#include "dialog/sleeve_list_form.h"
#include "sleeve_list/list_source.h"
#include "sleeve_list/number_places.h"
#include "sleeve_list/sleeve_list.h"
#include "ui/text_box.h"

namespace brenvik::dialog {

class SleeveListWindow : public SelectionWindow {
public:
    explicit SleeveListWindow(app::Platform& platform);

    // "Brenvik スリーブ一覧" and the label dialog's version.
    std::u16string_view Caption() const override { return kListCaption; }
    const sleeve_list::SleeveList& Result() const { return list_; }
    // The lines under the list that say how many labels there are and how many stand too close.
    std::u16string LabelsText() const;
    std::u16string TooCloseText() const;

    ui::TableView SleeveList;      // 番号, 管径, 管長, 管種, FL+, 芯深さ, 近いスリーブ, 芯々距離, 必要間隔, 判定, 番号作図
    ui::Label ListLabels;          // how many labels
    ui::Label ListTooClose;        // how many stand too close to their neighbour
    ui::Label ListNotLabelsCount;  // how many texts were no label
    ui::TableView ListNotLabels;   // the texts that were no label
    ui::Label ListStartCaption;    // "新しい番号の開始: S-"
    ui::TextBox ListStart;         // the first new number; empty: after the highest of the selection
    ui::CommandButton ListNumber;  // "番号を作図"
    ui::CommandButton ListSave;    // "CSV保存"
    ui::CommandButton ListClose;   // "閉じる"

    void ListStart_Change();
    void ListNumber_Click();
    void ListSave_Click();
    void ListClose_Click();

private:
    void ReadSelection(Work& work) override;
    NotLabels NotLabelsShown() override { return {list_.not_labels, ListNotLabels, ListNotLabelsCount}; }
    void ShowSelection() override;
    // The rows as the list shows them now.
    void ShowRows();

    sleeve_list::ListSource source_;
    sleeve_list::SleeveList list_;
    std::optional<sleeve_list::NumberPlaces> places_;
    std::optional<int64_t> first_;  // the first new number the list shows; nothing: after the highest
};

}  // namespace brenvik::dialog
