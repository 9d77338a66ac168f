#pragma once
// The binary encoding of the wallet, the progress record and the old all-in-one record (layouts in
// docs/save-format.md). Readers accept only a complete, well-formed record of the expected kind: any
// truncation, bad count, bad flag or trailing byte makes them return nothing. Stored counts are checked
// against the bytes left before anything is allocated.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "economy/Data1.h"
#include "economy/Data2.h"
#include "economy/DatosManager.h"

namespace Juego1 {

class FormatoBinario {
  public:
    FormatoBinario() = delete;

    // Largest binary record file the game reads; real ones are well under a few kilobytes.
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    static std::string EscribirData1(const Data1& data);
    static std::string EscribirData2(const Data2& data);

    static std::optional<Data1> LeerData1(std::string_view bytes);
    static std::optional<Data2> LeerData2(std::string_view bytes);
    // The old record is only ever read: the game that wrote it is gone.
    static std::optional<DatosManager> LeerDatosManager(std::string_view bytes);
};

}  // namespace Juego1
