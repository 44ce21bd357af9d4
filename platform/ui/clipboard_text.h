#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::ui {

// Puts the text on the clipboard in text form, replacing what was there; an
// empty text copies nothing. False when the clipboard cannot be opened.
bool copyText(std::string_view text);

// The clipboard's text, at most `size` - 1 characters; empty when it holds none.
std::string pasteText(std::size_t size);

}  // namespace platform::ui
