#pragma once
// The JSON text of the level record and of the old level record: one object whose keys are the record's
// field names, arrays of booleans and integers, each level's collectibles an object with the key
// "coleccionables". An absent part is written as null; on reading, null and a missing key both mean
// absent. Readers return nothing for text that is not such an object (bad syntax, nesting deeper than
// the format has, a part of the wrong type, an integer outside 32 bits); unknown keys are ignored.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "economy/Data3.h"
#include "economy/Niveles.h"

namespace Juego1 {

class FormatoJson {
  public:
    FormatoJson() = delete;

    // Largest level-record file the game reads (a thousand levels take well under 100 KB).
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

    static nlohmann::ordered_json Data3AJson(const Data3& data);
    static std::string EscribirData3(const Data3& data);
    static std::optional<Data3> LeerData3(std::string_view texto);
    // The old record is only ever read: the game that wrote it is gone.
    static std::optional<Niveles> LeerNiveles(std::string_view texto);
};

}  // namespace Juego1
