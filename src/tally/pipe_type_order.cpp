// Reading the pipe-type list out of the settings file, line for line as the dialog reads it.
#include "tally/pipe_type_order.h"

#include "settings/settings_file.h"
#include "settings/settings_format.h"
#include "sleeve/standard_lists.h"
#include "text/narrow.h"

namespace brenvik::tally {
namespace {

// Steps over `count` entries of a list of `size` entries, as the dialog's loader does (a text
// line and an item data line each): a position inside the list takes the text, the one right
// after its end appends it, one further out takes nothing. The texts land in `texts` when given.
void ReadEntries(settings::SettingsLines& in, size_t size, int count, std::vector<std::u16string>* texts) {
    for (int i = 0; i < count; ++i) {
        size_t at = static_cast<size_t>(i);
        bool read = in.Next();
        // A file that has ended adds no entries past the list's end.
        if (!read && at >= size) return;
        if (at < size) {
            if (texts) (*texts)[at] = text::Narrow(in.Line());
        } else if (at == size) {
            if (texts) texts->push_back(text::Narrow(in.Line()));
            ++size;
        }
        in.Next();
    }
}

}  // namespace

std::vector<std::u16string> SavedPipeTypeOrder() {
    std::vector<std::u16string> types(std::begin(sleeve::kStandardPipeTypes), std::end(sleeve::kStandardPipeTypes));
    settings::SettingsLines in;
    in.Next();
    if (in.Line() != settings::kSettingsMark) return types;
    in.Next();
    int16_t n1 = settings::CountValue(in.Line(), 0);
    ReadEntries(in, std::size(sleeve::kStandardDiameters), n1, nullptr);
    in.Next();
    int16_t n2 = settings::CountValue(in.Line(), n1);
    ReadEntries(in, types.size(), n2, &types);
    return types;
}

}  // namespace brenvik::tally
