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

void Brenvik::Combo2_KeyDown(int& key_code, int& shift) {
    if (key_code == ui::kKeyDelete) {
        // Shift alone: with Ctrl or Alt held too the key is not the delete gesture.
        int picked = Combo2.ListIndex();
        if (shift != ui::kShift || picked == -1) return;
        Combo2.RemoveItem(picked);
        Combo2.Refresh();
        Text7.SetText(u"");
        return;
    }
    if (key_code == ui::kKeyEnter) {
        int enter = ui::kKeyEnter;
        Combo2_KeyPress(enter);
        Sleeve_Check();
    }
}

void Brenvik::Combo2_KeyPress(int& char_code) {
    // The full stop is typed into the edit field like any other character.
    if (char_code != ui::kKeyEnter) {
        Combo2.Refresh();
        return;
    }

    // Enter: the typed type goes to the top, carrying the colour picked in the colour list.
    // While that list has no pick the type keeps the colour it had (a new type has none, 0).
    const std::u16string typed = Combo2.Text();
    const int colour_entry = Combo4.ListIndex();
    bool found = false;
    for (int p = 0, n = Combo2.ListCount(); p < n; ++p) {
        if (Combo2.List(p) != typed) continue;
        int32_t colour = colour_entry != -1 ? Combo4.ItemData(colour_entry) : Combo2.ItemData(p);
        Combo2.RemoveItem(p);
        Combo2.AddItem(typed, 0);
        Combo2.SetItemData(0, colour);
        Combo2.SetListIndex(0);
        found = true;
        break;
    }
    if (!found) {
        int before = Combo2.ListCount();
        Combo2.AddItem(typed, 0);
        // A list that is full takes no new entry; the entry now first must keep its colour.
        if (Combo2.ListCount() > before && colour_entry != -1) Combo2.SetItemData(0, Combo4.ItemData(colour_entry));
    }
    Sleeve_Check();
    Combo2.Refresh();
}

}  // namespace brenvik::dialog
