#pragma once

#include <cstdint>
#include <span>

namespace platform {
class Archive;
}

namespace langtext {

class CCodedText;
class CLangDef;

// Whether the bytes are whole elements whose letters lie in the language's tables.
bool ValidCodes(std::span<const uint8_t> bytes, const CLangDef& language);

// The document file: the length of the coded text (32 bits, little-endian),
// then its bytes.
void StoreText(platform::Archive& ar, const CCodedText& text);
// Loads into `text` only when the whole length is there and its bytes are a
// coded text of the language; else raises the archive's error.
void LoadText(platform::Archive& ar, CCodedText& text);

}  // namespace langtext
