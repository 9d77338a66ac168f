#pragma once
// A fault found in the authored content: one line naming the file, where in it, and what is wrong.

#include <string>

namespace content {

struct LoadError {
    std::string file;     // as reached from the content folder given to the loader
    std::string where;    // JSON pointer ("/posicionesBloques/4/tipoDeBloque"), "line L, column C" for
                          // malformed JSON, or empty when the fault concerns the whole file or folder
    std::string message;  // what is wrong, one line

    // "<file>: <where>: <message>", or "<file>: <message>" when where is empty. No trailing newline.
    std::string Line() const;
};

}  // namespace content
