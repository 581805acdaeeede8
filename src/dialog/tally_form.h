// The tally window's form: the table of groups, the counts of labels and sleeve numbers and the
// texts that were no label under it, and three buttons along the bottom right, in twips. The one
// place that names its controls.
#pragma once

#include "tally/tally_table.h"
#include "ui/form_table.h"

namespace brenvik::dialog::tally_form {

using ui::Kind;

// 管径, 管長, 管種, 数量: the numbers stand to the right.
inline constexpr ui::Column kGroupColumns[] = {
    {tally::kColumnCaptions[0], 1500, false},
    {tally::kColumnCaptions[1], 1500, true},
    {tally::kColumnCaptions[2], 1800, false},
    {tally::kColumnCaptions[3], 1500, true},
};
inline constexpr ui::Column kTextColumn[] = {{u"注記でない文字"}};
// The table takes the room of a larger window; the counts, the other texts and the buttons follow.
inline constexpr ui::Follow kUnder{.down = true, .wide = true};
inline constexpr ui::Follow kButton{.right = true, .down = true};

inline constexpr ui::ControlRow TallyList{.name = "TallyList", .kind = Kind::Table, .box = {120, 120, 6960, 2880},
                                           .tab = 0, .columns = kGroupColumns, .follow = {.wide = true, .tall = true},
                                           .dump = {.number_column = 3}};
inline constexpr ui::ControlRow TallyCounted{.name = "TallyCounted", .kind = Kind::Label, .box = {120, 3120, 6960, 300},
                                              .follow = kUnder, .dump = {.key = "Counted", .into = "TallyList"}};
// The sleeve numbers ("S-3") among the texts: neither labels nor texts to look at.
inline constexpr ui::ControlRow TallyNumbers{.name = "TallyNumbers", .kind = Kind::Label,
                                              .box = {120, 3480, 6960, 300}, .follow = kUnder,
                                              .dump = {.key = "Numbers", .into = "TallyList"}};
inline constexpr ui::ControlRow TallyNotLabelsCount{
    .name = "TallyNotLabelsCount", .kind = Kind::Label, .box = {120, 3840, 6960, 300}, .follow = kUnder};
inline constexpr ui::ControlRow TallyNotLabels{.name = "TallyNotLabels", .kind = Kind::Table,
                                                .box = {120, 4200, 6960, 1620}, .tab = 1, .columns = kTextColumn,
                                                .follow = kUnder, .dump = {.key = "NotLabels", .into = "TallyList"}};
inline constexpr ui::ControlRow TallyDraw{
    .name = "TallyDraw", .kind = Kind::PushButton, .box = {2340, 6000, 1500, 420}, .tab = 2, .caption = u"表を作図",
    .follow = kButton};
inline constexpr ui::ControlRow TallySave{
    .name = "TallySave", .kind = Kind::PushButton, .box = {3960, 6000, 1500, 420}, .tab = 3, .caption = u"CSV保存",
    .follow = kButton};
inline constexpr ui::ControlRow TallyClose{
    .name = "TallyClose", .kind = Kind::PushButton, .box = {5580, 6000, 1500, 420}, .tab = 4, .caption = u"閉じる",
    .follow = kButton};

// In the order the dump lists them.
inline constexpr const ui::ControlRow* kControls[] = {
    &TallyList, &TallyCounted, &TallyNumbers, &TallyNotLabelsCount, &TallyNotLabels, &TallyDraw, &TallySave, &TallyClose,
};

inline constexpr ui::FormTable kForm{
    .client_width = 7200,
    .client_height = 6540,
    .sizable = true,
    .controls = kControls,
    .cancel = "TallyClose",
};

}  // namespace brenvik::dialog::tally_form
