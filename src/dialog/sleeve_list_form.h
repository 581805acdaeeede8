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
// 位置: the numbers stand to the right.
inline constexpr ui::Column kSleeveColumns[] = {
    {kColumnCaptions[0], 800, false},  {kColumnCaptions[1], 800, false},  {kColumnCaptions[2], 700, true},
    {kColumnCaptions[3], 900, false},  {kColumnCaptions[4], 700, true},   {kColumnCaptions[5], 700, true},
    {kColumnCaptions[6], 1100, false}, {kColumnCaptions[7], 900, true},   {kColumnCaptions[8], 900, true},
    {kColumnCaptions[9], 1000, false}, {kColumnCaptions[10], 1000, false}, {kPlaceCaptions[0], 2200, false},
    {kPlaceCaptions[1], 700, false},
};
inline constexpr ui::Column kOtherTexts[] = {{u"注記でない文字"}};

inline constexpr ui::ControlRow SleeveList{.name = "SleeveList", .kind = Kind::Table, .box = {120, 120, 9960, 3600},
                                            .tab = 0, .columns = kSleeveColumns};
inline constexpr ui::ControlRow ListLabels{.name = "ListLabels", .kind = Kind::Label, .box = {120, 3840, 3240, 300},
                                            .dump_key = "Labels", .dump_into = "SleeveList"};
inline constexpr ui::ControlRow ListTooClose{.name = "ListTooClose", .kind = Kind::Label,
                                              .box = {3480, 3840, 3240, 300}, .dump_key = "TooClose",
                                              .dump_into = "SleeveList"};
inline constexpr ui::ControlRow ListNotLabelsCount{
    .name = "ListNotLabelsCount", .kind = Kind::Label, .box = {6840, 3840, 3240, 300}};
inline constexpr ui::ControlRow ListNotLabels{.name = "ListNotLabels", .kind = Kind::Table,
                                               .box = {120, 4260, 9960, 1320}, .tab = 1, .columns = kOtherTexts,
                                               .dump_key = "NotLabels", .dump_into = "SleeveList"};
inline constexpr ui::ControlRow ListStartCaption{
    .name = "ListStartCaption", .kind = Kind::Label, .box = {480, 5835, 1560, 270}, .caption = u"新しい番号の開始: S-"};
inline constexpr ui::ControlRow ListStart{.name = "ListStart", .kind = Kind::TextField, .box = {2040, 5805, 1500, 330},
                                          .tab = 2, .ime_off = true,
                                          .tip = u"空欄: 範囲の中のいちばん大きい番号の次から"};
inline constexpr ui::ControlRow ListNumber{
    .name = "ListNumber", .kind = Kind::PushButton, .box = {5340, 5760, 1500, 420}, .tab = 3, .caption = u"番号を作図"};
inline constexpr ui::ControlRow ListSave{
    .name = "ListSave", .kind = Kind::PushButton, .box = {6960, 5760, 1500, 420}, .tab = 4, .caption = u"CSV保存"};
inline constexpr ui::ControlRow ListClose{
    .name = "ListClose", .kind = Kind::PushButton, .box = {8580, 5760, 1500, 420}, .tab = 5, .caption = u"閉じる"};

// In the order the dump lists them.
inline constexpr const ui::ControlRow* kControls[] = {
    &SleeveList, &ListLabels, &ListTooClose, &ListNotLabelsCount, &ListNotLabels,
    &ListStartCaption, &ListStart, &ListNumber, &ListSave, &ListClose,
};

inline constexpr ui::FormTable kForm{
    .client_width = 10200,
    .client_height = 6300,
    .controls = kControls,
    .cancel = "ListClose",
};

}  // namespace brenvik::dialog::sleeve_list_form
