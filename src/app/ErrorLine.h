#pragma once
// Error lines for stderr. Text in them is echoed from files, scripts and the command line, so every byte
// that could end the line or drive the terminal is written out as an escape: a message stays one line
// and cannot fake another.

#include <string>
#include <string_view>

namespace app {

// Control bytes, DEL, the C1 controls and bytes that are not UTF-8 become "\xNN" (newline "\n", tab
// "\t"); printable ASCII and other UTF-8 stay as they are.
std::string EscapeLine(std::string_view text);

// Writes "resortera: <text escaped>" and a newline to stderr.
void PrintError(std::string_view text);

}  // namespace app
