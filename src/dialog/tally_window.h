// The tally window: the labels of a selection counted in a table, drawn into the drawing or
// saved as a CSV for ordering.
#pragma once

#include <string>
#include <string_view>

#include "dialog/messages.h"
#include "dialog/selection_window.h"
#include "dialog/tally_form.h"
#include "tally/tally.h"
#include "tally/tally_source.h"

namespace brenvik::dialog {

class TallyWindow : public SelectionWindow {
public:
    explicit TallyWindow(app::Platform& platform);

    // "Brenvik スリーブ集計" and the label dialog's version.
    std::u16string_view Caption() const override { return kTallyCaption; }
    const tally::Tally& Result() const { return tally_; }
    // The line under the table that says how many labels were counted.
    std::u16string CountedText() const;
    // The line under it that says how many texts were sleeve numbers.
    std::u16string NumbersText() const;

    ui::TableView TallyList;           // 管径, 管長, 管種, 数量
    ui::Label TallyCounted;            // how many labels were counted
    ui::Label TallyNumbers;            // how many texts were sleeve numbers
    ui::Label TallyNotLabelsCount;     // how many texts were no label
    ui::TableView TallyNotLabels;      // the texts that were no label
    ui::CommandButton TallyDraw;       // "表を作図"
    ui::CommandButton TallySave;       // "CSV保存"
    ui::CommandButton TallyClose;      // "閉じる"

    void TallyDraw_Click();
    void TallySave_Click();
    void TallyClose_Click();

private:
    void ReadSelection(Work& work) override;
    NotLabels NotLabelsShown() override { return {tally_.not_labels, TallyNotLabels, TallyNotLabelsCount}; }
    void ShowSelection() override;

    tally::TallySource source_;
    tally::Tally tally_;
};

}  // namespace brenvik::dialog
