// The program's forms, as both front ends start them: the label dialog, and the windows that the
// host's other BAT files ask for by a word on the command line.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/platform.h"
#include "ui/form.h"

namespace brenvik::dialog {

struct FormChoice {
    // The command-line word: brenvik.exe /tally, brenvik-script --tally. Empty for the label dialog.
    std::string_view word;
    const ui::FormTable& table;
    std::unique_ptr<ui::FormModel> (*make)(app::Platform& platform);
};

std::span<const FormChoice> Forms();
// The label dialog: what runs without a word.
const FormChoice& LabelDialog();
// The form of that word; nullptr for a word that names none.
const FormChoice* FindForm(std::string_view word);
// The words of the forms that have one, each after `prefix`, joined by "|": "--tally|--list".
std::string FormWords(std::string_view prefix);

}  // namespace brenvik::dialog
