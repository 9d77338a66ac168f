// The JSON save readers (level record, old level record) on arbitrary text: they must never crash, and
// whatever they accept as a level record must re-encode stably.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "economy/FormatoJson.h"

using Juego1::FormatoJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto levels = FormatoJson::LeerData3(text)) {
        const std::string once = FormatoJson::EscribirData3(*levels);
        const auto again = FormatoJson::LeerData3(once);
        if (!again || FormatoJson::EscribirData3(*again) != once) __builtin_trap();
    }
    (void)FormatoJson::LeerNiveles(text);
    return 0;
}
