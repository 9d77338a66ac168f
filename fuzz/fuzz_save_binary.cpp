// The binary save readers (wallet, progress, old all-in-one record) on arbitrary bytes: they must never
// crash or allocate beyond the input's size, and whatever they accept must re-encode stably.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "economy/FormatoBinario.h"

using Juego1::FormatoBinario;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto wallet = FormatoBinario::LeerData1(bytes)) {
        if (FormatoBinario::EscribirData1(*wallet) != bytes) __builtin_trap();
    }
    if (const auto progress = FormatoBinario::LeerData2(bytes)) {
        const std::string once = FormatoBinario::EscribirData2(*progress);
        const auto again = FormatoBinario::LeerData2(once);
        if (!again || FormatoBinario::EscribirData2(*again) != once) __builtin_trap();
    }
    if (const auto old = FormatoBinario::LeerDatosManager(bytes)) {
        // Every array element took at least one input byte.
        if (old->nivelesPersonajes.size() + old->articulosReclamados.size() + old->misionesReclamadas.size() >
            size) {
            __builtin_trap();
        }
    }
    return 0;
}
