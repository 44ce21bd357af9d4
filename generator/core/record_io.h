#pragma once

#include "core/xrgapi.h"

#include <cstddef>
#include <cstdint>

// The byte conventions of every record the library writes to and reads from an
// open file handle: little-endian shorts (2 bytes), longs (4 bytes), characters
// (1 byte), and strings as a 2-byte length that counts the NUL followed by that
// many bytes (a missing string is the length 0 alone). Each call returns true
// when every byte moved.
namespace xrg::record {

XRGAPI bool writeBytes(int file, const void* data, std::size_t size);
XRGAPI bool readBytes(int file, void* data, std::size_t size);

XRGAPI bool writeShort(int file, int16_t value);
XRGAPI bool readShort(int file, int16_t& value);
XRGAPI bool writeLong(int file, int32_t value);
XRGAPI bool readLong(int file, int32_t& value);

// Writes `text` (null: the length 0 alone).
XRGAPI bool writeString(int file, const char* text);
// Reads a string into a new heap copy (see heapFree), NUL-terminated by force;
// the length 0 gives null. A short read frees the copy and leaves `text` null.
// `text` is replaced without being freed: the caller frees the old value first.
XRGAPI bool readString(int file, char*& text);

// The library's own heap: copies and frees of texts it hands across.
XRGAPI char* heapCopy(const char* text);
XRGAPI void heapFree(char* text);

}  // namespace xrg::record
