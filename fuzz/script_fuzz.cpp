// Fuzzes the script parser: any bytes give actions or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dialog/forms.h"
#include "script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const brenvik::dialog::FormChoice& form : brenvik::dialog::Forms())
        brenvik::script::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), form.table);
    return 0;
}
