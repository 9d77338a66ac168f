#pragma once
// Turns untrusted JSON text into a document without throwing. Beyond plain JSON syntax it rejects what
// would silently lose data or exhaust the stack: a key repeated in one object, and deep nesting.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "content/LoadError.h"

namespace content {

inline constexpr std::size_t kProfundidadMaximaJson = 16;

// `archivo` only names the file in the error.
std::variant<nlohmann::json, LoadError> ParseJson(std::string_view texto, const std::string& archivo);

// Escapes one JSON pointer segment ('~' and '/').
std::string SegmentoRuta(std::string_view clave);

// Untrusted text made fit for a one-line message: control and non-ASCII bytes become '?', long text is cut.
std::string TextoSeguro(std::string_view texto, std::size_t maximo = 40);

}  // namespace content
