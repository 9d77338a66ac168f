/*
 * Formats a content fault as one line, omitting an empty location.
 */
#include "content/LoadError.h"

namespace content {

std::string LoadError::Line() const {
    if (where.empty()) return file + ": " + message;
    return file + ": " + where + ": " + message;
}

}  // namespace content
