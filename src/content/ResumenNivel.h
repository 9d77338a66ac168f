#pragma once
// A quick look at a level file for what the menus and records need before the level is played: how
// many collectibles it lists. It walks the text's structure without building a document, so it is a
// small part of the cost of a full read, and it checks only that structure; the level is checked in
// full when it is first played.

#include <optional>
#include <string_view>

namespace content {

// The length of the top-level array "posicionesObjectosExtras" of a level file's text (0 when the
// field is absent). Nothing when the text is not a plain JSON object of that shape, or names a key
// with an escape or twice: the caller then reads the file in full, whose error says what is wrong.
std::optional<int> ContarColeccionables(std::string_view texto);

}  // namespace content
