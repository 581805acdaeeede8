// The tally window: the labels of a selection counted in a table, drawn into the drawing or
// saved as a CSV for ordering.
#pragma once

#include <string>
#include <string_view>

#include "app/platform.h"
#include "tally/tally.h"
#include "tally/tally_source.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/table_view.h"

namespace brenvik::dialog {

class TallyWindow {
public:
    explicit TallyWindow(app::Platform& platform);
    TallyWindow(const TallyWindow&) = delete;
    TallyWindow& operator=(const TallyWindow&) = delete;

    // "Brenvik スリーブ集計" and the label dialog's version.
    std::u16string_view Caption() const { return caption_; }
    ui::Form& Form() { return form_; }
    const tally::Tally& Result() const { return tally_; }
    // The lines under the table: how many labels were counted, how many texts were none.
    std::u16string CountedText() const;
    std::u16string NotLabelsText() const;

    // Reads the host's file and fills the table; may end the program.
    void Form_Load();
    // The window is closed; nothing is written.
    void Form_Unload() {}

private:
    ui::Form form_;
    std::u16string caption_;

public:
    ui::TableView TallyList;       // 管径, 管長, 管種, 数量
    ui::TableView TallyNotLabels;  // the texts that were no label
    ui::CommandButton TallyDraw;   // "表を作図"
    ui::CommandButton TallySave;   // "CSV保存"
    ui::CommandButton TallyClose;  // "閉じる"

    void TallyDraw_Click();
    void TallySave_Click();
    void TallyClose_Click();

private:
    void ShowMessage(std::u16string_view text, app::Icon icon = app::Icon::Error);

    app::Platform& platform_;
    tally::TallySource source_;
    tally::Tally tally_;
};

inline constexpr std::u16string_view kTallyDrawCaption = u"表を作図";
inline constexpr std::u16string_view kTallySaveCaption = u"CSV保存";
inline constexpr std::u16string_view kTallyCloseCaption = u"閉じる";

}  // namespace brenvik::dialog
