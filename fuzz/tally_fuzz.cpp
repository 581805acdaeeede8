// Fuzzes the tally with arbitrary host files: reading the selection, counting (on the bytes as on
// the characters, and as the texts are read), the table, the CSV.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tally/tally.h"
#include "tally/tally_csv.h"
#include "tally/tally_source.h"
#include "tally/tally_table.h"
#include "text/file.h"
#include "text/split.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brenvik;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tally::SourceResult read = tally::ReadTallySource(bytes);
    tally::Tally t = tally::CountLabels(read.source.selection);
    int64_t sum = 0;
    for (const tally::TallyRow& r : t.rows) sum += r.count;
    // Every text is counted once, as a label, a sleeve number or neither.
    if (sum != t.counted || t.counted + t.numbers + static_cast<int64_t>(t.not_labels.size()) !=
                                static_cast<int64_t>(read.source.selection.TextCount()))
        __builtin_trap();
    // Reading the labels on their bytes counts as reading every text's characters.
    std::vector<std::u16string> texts;
    for (const exchange::TextRef& s : read.source.selection.refs) texts.push_back(read.source.selection.Text(s));
    tally::Tally by_characters = tally::CountLabels(texts);
    if (by_characters.rows != t.rows || by_characters.numbers != t.numbers || by_characters.not_labels != t.not_labels)
        __builtin_trap();
    // Counting each text as it is read counts as reading them all first.
    tally::CountResult counted = tally::CountTallySource(bytes);
    const tally::Tally& c = counted.source.tally;
    if (counted.error != read.error || c.rows != t.rows || c.counted != t.counted || c.numbers != t.numbers ||
        c.not_labels != t.not_labels || counted.source.source.text_extent.has_value() != read.source.text_extent.has_value())
        __builtin_trap();
    tally::TableOutput table = tally::BuildTallyTable(read.source, t);
    // No line of the table may break into two host commands, nor carry any control character.
    for (const std::u16string& line : table.lines)
        for (char16_t c : line)
            if (text::IsControl(c)) __builtin_trap();
    text::EncodeLines(table.lines);
    text::EncodeLines(tally::TallyCsvLines(t));
    return 0;
}
