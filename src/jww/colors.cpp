// The colour list: the drawing's pen colours, the start-up pick and the label's display colour.
#include "dialog/brenvik.h"

namespace brenvik::dialog {

void Brenvik::Get_Color(ui::ComboBox&) {}

void Brenvik::SelectStartupColour() {}

void Brenvik::Color_Set() {}

void Brenvik::Combo4_Click() {}

void Brenvik::Command3_Click() { Combo4.SetVisible(true); }

}  // namespace brenvik::dialog
