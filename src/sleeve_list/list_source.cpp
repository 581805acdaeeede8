// The sleeve list's reading: the interchange reader with a selection.
#include "sleeve_list/list_source.h"

#include "exchange/text_type.h"

namespace brenvik::sleeve_list {
namespace {

SourceResult FromReader(exchange::JwcTempResult header, exchange::Selection selection) {
    SourceResult result;
    result.error = header.error;
    if (result.error != exchange::JwcTempError::None) return result;
    result.source.host = std::move(header.data);
    result.source.selection = std::move(selection);
    return result;
}

}  // namespace

SourceResult ReadListSource(std::string_view bytes) {
    text::LineReader lines(bytes);
    exchange::Selection selection;
    exchange::JwcTempResult header = exchange::ParseJwcTemp(lines, &selection);
    return FromReader(std::move(header), std::move(selection));
}

SourceResult ReadListSourceFile() {
    exchange::Selection selection;
    exchange::JwcTempResult header = exchange::ReadJwcTempFile(&selection);
    return FromReader(std::move(header), std::move(selection));
}

double TextHeight(const ListSource& source) {
    exchange::TextType type = exchange::CurrentTextType(source.host, source.selection.heights);
    return type.error.empty() ? type.size.height : 0;
}

}  // namespace brenvik::sleeve_list
