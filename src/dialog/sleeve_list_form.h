// The sleeve list window's form: one row per sleeve, the counts and the texts that were no label
// under it, the first new number along the bottom left and three buttons along the bottom right,
// in twips. The one place that names its controls.
#pragma once

#include "sleeve_list/list_output.h"
#include "ui/form_table.h"

namespace brenvik::dialog::sleeve_list_form {

using ui::Kind;
using sleeve_list::kColumnCaptions;
using sleeve_list::kPlaceCaptions;

// 番号, 管径, 管長, 管種, FL+, 芯深さ, 近いスリーブ, 芯々距離, 必要間隔, 判定, 番号作図, then 通り芯 and
// 位置: the numbers stand to the right; 番号 has room for a row's mark before it.
inline constexpr ui::Column kSleeveColumns[] = {
    {kColumnCaptions[0], 1000, false}, {kColumnCaptions[1], 800, false},  {kColumnCaptions[2], 700, true},
    {kColumnCaptions[3], 1100, false}, {kColumnCaptions[4], 800, true},   {kColumnCaptions[5], 800, true},
    {kColumnCaptions[6], 1200, false}, {kColumnCaptions[7], 1000, true},  {kColumnCaptions[8], 1000, true},
    {kColumnCaptions[9], 1100, false}, {kColumnCaptions[10], 900, false}, {kPlaceCaptions[0], 2200, false},
    {kPlaceCaptions[1], 700, false},
};
inline constexpr ui::Column kOtherTexts[] = {{u"注記でない文字"}};
// 間隔不足 on light red, 番号重複 on light yellow, both with the warning mark.
inline constexpr ui::RowMark kVerdictMarks[] = {
    {kColumnCaptions[9], sleeve_list::kTooCloseText, 0x00C8C8FF},
    {kColumnCaptions[9], sleeve_list::kDuplicateNumberText, 0x00A0F0FF},
};
// The list takes the room of a larger window; the counts, the other texts and the buttons follow.
inline constexpr ui::Follow kUnder{.down = true, .wide = true};
inline constexpr ui::Follow kButton{.right = true, .down = true};

inline constexpr ui::ControlRow SleeveList{.name = "SleeveList", .kind = Kind::Table, .box = {120, 120, 9960, 3600},
                                            .tab = 0, .columns = kSleeveColumns, .marks = kVerdictMarks,
                                            .follow = {.wide = true, .tall = true}};
inline constexpr ui::ControlRow ListLabels{.name = "ListLabels", .kind = Kind::Label, .box = {120, 3840, 3240, 300},
                                            .follow = {.down = true}, .dump = {.key = "Labels", .into = "SleeveList"}};
inline constexpr ui::ControlRow ListTooClose{.name = "ListTooClose", .kind = Kind::Label,
                                              .box = {3480, 3840, 3240, 300}, .follow = {.down = true},
                                              .dump = {.key = "TooClose", .into = "SleeveList"}};
inline constexpr ui::ControlRow ListNotLabelsCount{
    .name = "ListNotLabelsCount", .kind = Kind::Label, .box = {6840, 3840, 3240, 300}, .follow = {.down = true}};
inline constexpr ui::ControlRow ListNotLabels{.name = "ListNotLabels", .kind = Kind::Table,
                                               .box = {120, 4260, 9960, 1320}, .tab = 1, .columns = kOtherTexts,
                                               .follow = kUnder, .dump = {.key = "NotLabels", .into = "SleeveList"}};
inline constexpr ui::ControlRow ListStartCaption{.name = "ListStartCaption", .kind = Kind::Label,
                                                  .box = {480, 5865, 2040, 270}, .caption = u"新しい番号の開始: S-",
                                                  .follow = {.down = true}};
inline constexpr ui::ControlRow ListStart{.name = "ListStart", .kind = Kind::TextField, .box = {2520, 5805, 1320, 330},
                                          .tab = 2,
                                          .window = {.ime_off = true, .tip = u"空欄: 範囲の中のいちばん大きい番号の次から"},
                                          .follow = {.down = true}};
inline constexpr ui::ControlRow ListNumber{
    .name = "ListNumber", .kind = Kind::PushButton, .box = {5340, 5760, 1500, 420}, .tab = 3, .caption = u"番号を作図",
    .follow = kButton};
inline constexpr ui::ControlRow ListSave{
    .name = "ListSave", .kind = Kind::PushButton, .box = {6960, 5760, 1500, 420}, .tab = 4, .caption = u"CSV保存",
    .follow = kButton};
inline constexpr ui::ControlRow ListClose{
    .name = "ListClose", .kind = Kind::PushButton, .box = {8580, 5760, 1500, 420}, .tab = 5, .caption = u"閉じる",
    .follow = kButton};

// In the order the dump lists them.
inline constexpr const ui::ControlRow* kControls[] = {
    &SleeveList, &ListLabels, &ListTooClose, &ListNotLabelsCount, &ListNotLabels,
    &ListStartCaption, &ListStart, &ListNumber, &ListSave, &ListClose,
};

inline constexpr ui::FormTable kForm{
    .client_width = 10200,
    .client_height = 6300,
    .sizable = true,
    .controls = kControls,
    .cancel = "ListClose",
};

}  // namespace brenvik::dialog::sleeve_list_form
