// The fixed layout of the dialog: control places, labels, and the beam section with its dimension lines.
#include "dialog/layout.h"

#include <algorithm>
#include <iterator>

namespace brenvik::dialog::layout {
namespace {

constexpr Font kTypeFont{u"ＭＳ Ｐゴシック", 975, true, 128};
constexpr Font kTypeLabelFont{u"ＭＳ Ｐゴシック", 975, false, 128};
constexpr Font kPreviewFont{u"ＭＳ Ｐゴシック", 1200, false, 128};
constexpr Font kErrorFont{u"ＭＳ Ｐゴシック", 900, true, 128};

constexpr ControlPlace kControls[] = {
    {"Combo1", Kind::PickList, {1425, 210, 975, 300}, 0, u"", nullptr, ""},
    {"Combo2", Kind::EditableList, {3105, 210, 975, 300}, 1, u"", nullptr, ""},
    {"Combo3", Kind::EditableList, {6045, 255, 735, 315}, 23, u"", &kTypeFont, ""},
    {"Combo4", Kind::PickList, {4800, 1005, 1965, 300}, 26, u"", nullptr, ""},
    {"Frame3", Kind::Frame, {6945, 210, 1080, 780}, 20, u"文字方向", nullptr, ""},
    {"Option7", Kind::OptionButton, {120, 210, 735, 255}, 22, u"水平", nullptr, "Frame3"},
    {"Option8", Kind::OptionButton, {120, 465, 735, 255}, 21, u"垂直", nullptr, "Frame3"},
    {"Text7", Kind::TextField, {465, 600, 4215, 360}, 11, u"", &kPreviewFont, ""},
    {"Command3", Kind::PushButton, {4800, 600, 1215, 315}, 25, u"色の変更", nullptr, ""},
    {"Text8", Kind::TextField, {1185, 1020, 3480, 330}, 13, u"", &kErrorFont, ""},
    {"Text5", Kind::TextField, {4815, 1320, 615, 270}, 9, u"", nullptr, "", true},
    {"Text1", Kind::TextField, {6495, 1920, 615, 270}, 12, u"", nullptr, ""},
    {"Text4", Kind::TextField, {2655, 2160, 495, 270}, 8, u"", nullptr, "", true},
    {"Command1", Kind::PushButton, {7245, 2250, 855, 375}, 4, u"作　図", nullptr, ""},
    {"Text3", Kind::TextField, {1695, 2640, 615, 270}, 3, u"", nullptr, "", true},
    {"Command2", Kind::PushButton, {7260, 2745, 855, 375}, 5, u"中　止", nullptr, ""},
    {"Text2", Kind::TextField, {6480, 3120, 615, 270}, 2, u"", nullptr, "", true},
    {"Text6", Kind::TextField, {4575, 3360, 495, 270}, 10, u"", nullptr, "", true},
    {"Text9", Kind::TextField, {5415, 3360, 510, 270}, 15, u"", nullptr, "", true},
};

constexpr Label kLabels[] = {
    {"Label6", u"スリーブ径", {450, 263, 900, 195}, 18, nullptr},
    {"Label7", u"管種", {2625, 255, 450, 210}, 19, nullptr},
    {"Label8", u"文字種", {5370, 315, 615, 255}, 24, &kTypeLabelFont},
    {"Label5", u"ERROR", {525, 1065, 615, 210}, 17, nullptr},
    {"Label1", u"ＦＬ", {1695, 1560, 255, 255}, 6, nullptr},  // upper floor level
    {"Label2", u"ＦＬ", {1695, 4080, 255, 255}, 7, nullptr},  // lower floor level
    {"Label3", u"スリーブ管長＝", {3210, 3420, 1245, 180}, 14, nullptr},
    {"Label4", u"－", {5130, 3390, 180, 225}, 16, nullptr},
};

// A section across a beam hanging under the upper slab, between two floor levels.
constexpr Line kLines[] = {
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

constexpr Dot kDots[] = {
    {"Shape1", 3225, 1755},  {"Shape2", 2370, 1605},  {"Shape3", 4890, 1605}, {"Shape4", 4890, 1740},
    {"Shape5", 3210, 2835},  {"Shape6", 2370, 4140},  {"Shape7", 6195, 1620}, {"Shape8", 6210, 2460},
    {"Shape9", 6210, 4125},  {"Shape10", 4395, 3165}, {"Shape11", 5130, 3165},
};

}  // namespace

std::span<const ControlPlace> Controls() { return kControls; }
std::span<const Label> Labels() { return kLabels; }
std::span<const Line> Lines() { return kLines; }
std::span<const Dot> Dots() { return kDots; }

const ControlPlace* Find(std::string_view name) {
    auto it = std::find_if(std::begin(kControls), std::end(kControls),
                           [&](const ControlPlace& c) { return c.name == name; });
    return it == std::end(kControls) ? nullptr : &*it;
}

}  // namespace brenvik::dialog::layout
