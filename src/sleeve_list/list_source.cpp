// The host's text height for the sleeve list.
#include "sleeve_list/list_source.h"

#include "exchange/text_type.h"

namespace brenvik::sleeve_list {

double TextHeight(const ListSource& source) {
    exchange::TextType type = exchange::CurrentTextType(source.host, source.selection.heights);
    return type.error.empty() ? type.size.height : 0;
}

}  // namespace brenvik::sleeve_list
