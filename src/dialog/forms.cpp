// The table of forms: each with its command-line word, its description and how it is made.
#include "dialog/forms.h"

#include <algorithm>

#include "dialog/brenvik.h"
#include "dialog/sleeve_list_window.h"
#include "dialog/tally_window.h"

namespace brenvik::dialog {
namespace {

// Each instantiation is an ordinary function with the signature of FormChoice::make, so the table
// can hold its address.
template <class Model>
std::unique_ptr<ui::FormModel> Make(app::Platform& platform) {
    return std::make_unique<Model>(platform);
}

// The label dialog must stay first, because LabelDialog takes entry 0 without searching.
const FormChoice kForms[] = {
    {"", brenvik_form::kForm, Make<Brenvik>},
    {"tally", tally_form::kForm, Make<TallyWindow>},
    {"list", sleeve_list_form::kForm, Make<SleeveListWindow>},
};

}  // namespace

std::span<const FormChoice> Forms() { return kForms; }

const FormChoice& LabelDialog() { return kForms[0]; }

// An empty word matches the label dialog's entry, so it yields that form and not nullptr. The
// pointer leads into the constant table and stays valid.
const FormChoice* FindForm(std::string_view word) {
    auto it = std::find_if(std::begin(kForms), std::end(kForms), [&](const FormChoice& f) { return f.word == word; });
    return it == std::end(kForms) ? nullptr : &*it;
}

std::string FormWords(std::string_view prefix) {
    std::string words;
    for (const FormChoice& f : kForms) {
        if (f.word.empty()) continue;
        // The bar goes in only once a word is there, so none leads or trails: "/" gives
        // "/tally|/list".
        if (!words.empty()) words += '|';
        words.append(prefix).append(f.word);
    }
    return words;
}

}  // namespace brenvik::dialog
