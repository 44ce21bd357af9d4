#pragma once

#include "core/xrgapi.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Capacity of each string table: pointers to the pieces of one INI value.
inline constexpr std::size_t XRG_LANG_STRINGS = 48;

// A language's tables as read from its XRG.INI section (or the built-in ones).
// The weights of Len, Initial and Final sum to 36, those of ofcon, ovowel and
// olcon to 216; a list's entries are its leading non-zero weights.
class XRGAPI TLANGUAGEBASE {
public:
    std::array<int16_t, 6> Len{};
    std::array<int16_t, 4> Initial{};
    std::array<int16_t, 4> Final{};
    std::array<int16_t, 48> ofcon{};
    std::array<int16_t, 12> ovowel{};
    std::array<int16_t, 48> olcon{};
    // Each: XRG_LANG_STRINGS pointers into one heap copy of the INI value, the
    // unused ones null; owned.
    char** afcon = nullptr;
    char** avowel = nullptr;
    char** alcon = nullptr;
    char name[4] = {};

    TLANGUAGEBASE() = default;
    ~TLANGUAGEBASE();
    TLANGUAGEBASE(const TLANGUAGEBASE&) = delete;
    TLANGUAGEBASE& operator=(const TLANGUAGEBASE&) = delete;

    // Reads the tables of `section` (cut to 3 characters); the empty name, a
    // missing key and a table that does not fit take the built-in tables.
    void SETUP(const char* section);

    // The comma-separated numbers of `text` into `weights` (as many as fit);
    // returns how many the text holds.
    static int16_t PARSENUM(std::span<int16_t> weights, const char* text);
    // A table of the comma-separated pieces of `text`; `count` is how many the
    // text holds (only the first XRG_LANG_STRINGS are kept).
    static char** PARSESTR(const char* text, int16_t& count);
};
