#pragma once
// std::from_chars for integers and floating point everywhere. The browser build's library has only the
// integer overloads; there a double is read with strtod in the "C" locale, held to from_chars' grammar
// (no leading blank or '+', no hexadecimal prefix) so that both builds accept the same texts.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    if constexpr (std::is_integral_v<T>) {
        return std::from_chars(first, last, value);
    } else {
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
        return std::from_chars(first, last, value);
#else
        const bool prefixed = last - first >= 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
        const bool signedHex =
            last - first >= 3 && first[0] == '-' && first[1] == '0' && (first[2] == 'x' || first[2] == 'X');
        if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)) || prefixed ||
            signedHex)
            return {first, std::errc::invalid_argument};
        const std::string text(first, last);
        char* end = nullptr;
        errno = 0;
        const double parsed = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) return {first, std::errc::invalid_argument};
        if (errno == ERANGE) return {first + (end - text.c_str()), std::errc::result_out_of_range};
        value = static_cast<T>(parsed);
        return {first + (end - text.c_str()), std::errc()};
#endif
    }
}

}  // namespace engine
