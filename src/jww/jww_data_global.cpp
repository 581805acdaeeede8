// JwwDataGlobal: the one program-wide drawing header.
#include "jww/jww_data_global.h"

namespace brenvik::jww {

JwwHeader& GlobalJwwHeader() {
    static JwwHeader header;
    return header;
}

}  // namespace brenvik::jww
