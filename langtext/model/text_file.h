#pragma once

#include "coded_text.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace langtext {

class CLangDef;

// Raised when a document's bytes are not a text of the language.
class BadTextFile : public std::runtime_error {
public:
    BadTextFile() : std::runtime_error("not a coded text") {}
};

// Whether the bytes are whole elements whose letters lie in the language's tables.
bool ValidCodes(std::span<const uint8_t> bytes, const CLangDef& language);

// The document file: the length of the coded text (32 bits, little-endian),
// then its bytes. The archive raises its own error at the end of the file or
// for a length that does not fit what is left.
template <class Archive>
void StoreText(Archive& ar, const CCodedText& text)
{
    ar.writeUInt32(text.length());
    ar.writeBytes(text.bytes().data(), text.length());
}

// Loads into `text` only when the whole file reads as a coded text.
template <class Archive>
void LoadText(Archive& ar, CCodedText& text)
{
    const uint32_t length = ar.readUInt32();
    ar.requireLeft(length);
    std::vector<uint8_t> bytes(length);
    ar.readBytes(bytes.data(), bytes.size());
    if (!ValidCodes(bytes, *text.language()))
        throw BadTextFile();
    text.Load(bytes);
}

}  // namespace langtext
