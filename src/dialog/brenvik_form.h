// The dialog's form: every control with its place, caption and font, the labels, and the
// cross-section figure of a beam with its sleeve, in twips. The one place that names the controls.
#pragma once

#include "ui/form_table.h"

namespace brenvik::dialog::brenvik_form {

using ui::Kind;

inline constexpr ui::Font kTypeFont{u"ＭＳ Ｐゴシック", 975, true, 128};
inline constexpr ui::Font kTypeLabelFont{u"ＭＳ Ｐゴシック", 975, false, 128};
inline constexpr ui::Font kPreviewFont{u"ＭＳ Ｐゴシック", 1200, false, 128};
inline constexpr ui::Font kErrorFont{u"ＭＳ Ｐゴシック", 900, true, 128};

// What a dimension field holds at its longest: as many characters as its length limit lets the
// user type, a minus sign first or none. The centre depth is the floor-to-floor height less the
// centre height, both of four characters.
inline constexpr ui::Widest kFourDigits{u"-999", u"9999"};

inline constexpr ui::ControlRow Combo1{.name = "Combo1", .kind = Kind::PickList, .box = {1425, 210, 975, 300}, .tab = 0};
inline constexpr ui::ControlRow Combo2{.name = "Combo2", .kind = Kind::EditableList, .box = {3105, 210, 975, 300}, .tab = 1};
inline constexpr ui::ControlRow Combo3{
    .name = "Combo3", .kind = Kind::EditableList, .box = {6045, 255, 735, 315}, .tab = 23, .font = &kTypeFont};
// The colour list shows each entry in its drawing colour, as a swatch before its name.
inline constexpr ui::ControlRow Combo4{
    .name = "Combo4", .kind = Kind::PickList, .box = {4800, 1005, 1965, 300}, .tab = 26, .window = {.swatches = true}};
inline constexpr ui::ControlRow Option7{.name = "Option7", .kind = Kind::OptionButton, .box = {120, 210, 735, 255},
                                         .tab = 22, .caption = u"水平", .frame = "Frame3"};
inline constexpr ui::ControlRow Option8{.name = "Option8", .kind = Kind::OptionButton, .box = {120, 465, 735, 255},
                                         .tab = 21, .caption = u"垂直", .frame = "Frame3"};
inline constexpr ui::ControlRow Command1{
    .name = "Command1", .kind = Kind::PushButton, .box = {7245, 2250, 855, 375}, .tab = 4, .caption = u"作　図"};
inline constexpr ui::ControlRow Command2{
    .name = "Command2", .kind = Kind::PushButton, .box = {7260, 2745, 855, 375}, .tab = 5, .caption = u"中　止"};
inline constexpr ui::ControlRow Command3{
    .name = "Command3", .kind = Kind::PushButton, .box = {4800, 600, 1215, 315}, .tab = 25, .caption = u"色の変更"};
inline constexpr ui::ControlRow Text1{.name = "Text1", .kind = Kind::TextField, .box = {6495, 1920, 615, 270}, .tab = 12,
                                       .window = {.tip = u"スリーブ芯の深さ (自動計算)", .widest = {u"10998", u"-10998"}}};
inline constexpr ui::ControlRow Text2{.name = "Text2", .kind = Kind::TextField, .box = {6480, 3120, 615, 270}, .tab = 2,
                                       .window = {.ime_off = true, .tip = u"スリーブ芯の高さ", .widest = kFourDigits}};
inline constexpr ui::ControlRow Text3{.name = "Text3", .kind = Kind::TextField, .box = {1695, 2640, 615, 270}, .tab = 3,
                                       .window = {.ime_off = true, .tip = u"階高", .widest = kFourDigits}};
inline constexpr ui::ControlRow Text4{.name = "Text4", .kind = Kind::TextField, .box = {2655, 2160, 495, 270}, .tab = 8,
                                       .window = {.ime_off = true, .tip = u"梁成", .widest = kFourDigits}};
inline constexpr ui::ControlRow Text5{.name = "Text5", .kind = Kind::TextField, .box = {4815, 1320, 615, 270}, .tab = 9,
                                       .window = {.ime_off = true, .tip = u"梁天端の下がり", .widest = {u"-99", u"999"}}};
inline constexpr ui::ControlRow Text6{.name = "Text6", .kind = Kind::TextField, .box = {4575, 3360, 495, 270}, .tab = 10,
                                       .window = {.ime_off = true, .tip = u"梁巾", .widest = kFourDigits}};
inline constexpr ui::ControlRow Text7{.name = "Text7", .kind = Kind::TextField, .box = {465, 600, 4215, 360}, .tab = 11,
                                       .font = &kPreviewFont, .window = {.clipped_tip = true}};
inline constexpr ui::ControlRow Text8{
    .name = "Text8", .kind = Kind::TextField, .box = {1185, 1020, 3480, 330}, .tab = 13, .font = &kErrorFont};
inline constexpr ui::ControlRow Text9{.name = "Text9", .kind = Kind::TextField, .box = {5415, 3360, 510, 270}, .tab = 15,
                                       .window = {.ime_off = true, .tip = u"控除", .widest = {u"-9", u"99"}}};

inline constexpr ui::ControlRow Frame3{
    .name = "Frame3", .kind = Kind::Frame, .box = {6945, 210, 1080, 780}, .tab = 20, .caption = u"文字方向"};
inline constexpr ui::ControlRow Label6{
    .name = "Label6", .kind = Kind::Label, .box = {450, 263, 900, 195}, .tab = 18, .caption = u"スリーブ径"};
inline constexpr ui::ControlRow Label7{
    .name = "Label7", .kind = Kind::Label, .box = {2625, 255, 450, 210}, .tab = 19, .caption = u"管種"};
inline constexpr ui::ControlRow Label8{.name = "Label8", .kind = Kind::Label, .box = {5370, 315, 615, 255}, .tab = 24,
                                        .caption = u"文字種", .font = &kTypeLabelFont};
inline constexpr ui::ControlRow Label5{
    .name = "Label5", .kind = Kind::Label, .box = {525, 1065, 615, 210}, .tab = 17, .caption = u"ERROR"};
// The upper and the lower floor level.
inline constexpr ui::ControlRow Label1{
    .name = "Label1", .kind = Kind::Label, .box = {1695, 1560, 255, 255}, .tab = 6, .caption = u"ＦＬ"};
inline constexpr ui::ControlRow Label2{
    .name = "Label2", .kind = Kind::Label, .box = {1695, 4080, 255, 255}, .tab = 7, .caption = u"ＦＬ"};
inline constexpr ui::ControlRow Label3{
    .name = "Label3", .kind = Kind::Label, .box = {3210, 3420, 1245, 180}, .tab = 14, .caption = u"スリーブ管長＝"};
inline constexpr ui::ControlRow Label4{
    .name = "Label4", .kind = Kind::Label, .box = {5130, 3390, 180, 225}, .tab = 16, .caption = u"－"};

// In the order the dump lists them.
inline constexpr const ui::ControlRow* kControls[] = {
    &Combo1, &Combo2, &Combo3, &Combo4, &Option7, &Option8, &Command1, &Command2, &Command3, &Text1,  &Text2,
    &Text3,  &Text4,  &Text5,  &Text6,  &Text7,   &Text8,   &Text9,    &Frame3,   &Label6,   &Label7, &Label8,
    &Label5, &Label1, &Label2, &Label3, &Label4,
};

// A section across a beam hanging under the upper slab, between two floor levels.
inline constexpr ui::Line kLines[] = {
    {"Line1", 1935, 1680, 6375, 1680},   // upper floor level
    {"Line2", 1935, 4200, 6375, 4200},   // lower floor level
    {"Line3", 2415, 1680, 2415, 4200},   // floor-to-floor height
    {"Line4", 3615, 1800, 6015, 1800},   // top of the slab and the beam
    {"Line5", 3615, 2040, 4455, 2040},   // slab underside, left of the beam
    {"Line6", 4455, 2880, 4455, 2040},   // beam, left face
    {"Line7", 5175, 2880, 4455, 2880},   // beam bottom
    {"Line8", 5175, 2040, 5175, 2880},   // beam, right face
    {"Line9", 6015, 2040, 5175, 2040},   // slab underside, right of the beam
    {"Line10", 4335, 2520, 6375, 2520},  // sleeve centre line, on across the right dimension
    {"Line11", 6255, 1680, 6255, 4200},  // floor level to sleeve centre to floor level
    {"Line12", 4455, 2400, 5175, 2400},  // sleeve pipe, upper edge
    {"Line13", 4455, 2640, 5175, 2640},  // sleeve pipe, lower edge
    {"Line14", 3615, 2880, 3105, 2880},  // extension of the beam bottom
    {"Line15", 3270, 1815, 3270, 2895},  // beam depth
    {"Line16", 4935, 1800, 4935, 1680},  // floor level to beam top
    {"Line17", 4455, 3000, 4455, 3360},  // extension of the left face
    {"Line18", 5175, 3000, 5175, 3360},  // extension of the right face
    {"Line19", 4455, 3240, 5175, 3240},  // beam width
    {"Line20", 3495, 1800, 3150, 1815},  // extension of the slab top
};

inline constexpr ui::Dot kDots[] = {
    {"Shape1", 3225, 1755},  {"Shape2", 2370, 1605},  {"Shape3", 4890, 1605}, {"Shape4", 4890, 1740},
    {"Shape5", 3210, 2835},  {"Shape6", 2370, 4140},  {"Shape7", 6195, 1620}, {"Shape8", 6210, 2460},
    {"Shape9", 6210, 4125},  {"Shape10", 4395, 3165}, {"Shape11", 5130, 3165},
};

inline constexpr ui::FormTable kForm{
    .client_width = 8280,
    .client_height = 4650,
    .controls = kControls,
    .lines = kLines,
    .dots = kDots,
    .cancel = "Command2",
};

}  // namespace brenvik::dialog::brenvik_form
