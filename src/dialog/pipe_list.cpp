// The pipe-type list: picks that re-run the check, Enter that confirms a type, Shift+Delete.
#include "dialog/brenvik.h"

namespace brenvik::dialog {

void Brenvik::Combo1_Click() {
    if (Combo1.ListIndex() != -1 && Combo2.ListIndex() != -1) Sleeve_Check();
}

void Brenvik::Combo2_Click() {
    if (!Text7.Text().empty()) Sleeve_Check();
    if (Combo2.ListIndex() != -1 && Combo1.ListIndex() != -1) Sleeve_Check();
}

void Brenvik::Combo2_KeyDown(int&, int&) {}

void Brenvik::Combo2_KeyPress(int&) {}

}  // namespace brenvik::dialog
