#pragma once

#include "language/tlanguagebase.h"
#include "core/trand.h"
#include "core/xrgapi.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// A working copy of a cached language with its own dice: the weights drift by
// a place's seeds, and names are drawn from them.
class XRGAPI TLANGUAGE {
public:
    std::array<int16_t, 6> Len{};
    std::array<int16_t, 4> Initial{};
    std::array<int16_t, 4> Final{};
    std::array<int16_t, 48> ofcon{};
    std::array<int16_t, 12> ovowel{};
    std::array<int16_t, 48> olcon{};
    // Shared with the cached language, never owned.
    const char* const* afcon = nullptr;
    const char* const* avowel = nullptr;
    const char* const* alcon = nullptr;
    // The owner's text naming the XRG.INI section (a main world's allegiance
    // field); null for the default language.
    const char* name = nullptr;
    TRAND dice;

    // A non-null `section` becomes the language's name; then the tables are
    // copied afresh from the cached language of that name. The dice are kept.
    void SETUPLANG(const char* section);
    // The undrifted tables drifted by the sector's (s2), the subsector's (s1)
    // and the system's (s0) seeds, in that order.
    void SEEDLANG(int32_t s0, int32_t s1, int32_t s2);
    // A new name in a static buffer that the next call overwrites.
    char* GETNAME();

private:
    void DRIFT();
    // Moves a unit of weight `moves` times among the list's leading non-zero entries.
    void SCATTER(std::span<int16_t> weights, int16_t moves);
    // The same among the first `n` entries.
    void SCATTER(std::span<int16_t> weights, int16_t n, int16_t moves);
    // The index at which the running sum of the weights first exceeds `r`
    // (the list's size when it never does).
    static int16_t SYSLOOKUP(std::span<const int16_t> weights, int r);
    // A name as it is drawn: what does not fit is cut.
    struct NameBuffer {
        char text[256];
        std::size_t size = 0;
        void append(const char* piece);
    };
    // Appends the piece that a draw picks from `strings`.
    static void APPENDSYLLABLE(NameBuffer& buffer, TRAND& random, std::span<const int16_t> weights,
                               const char* const* strings);
};
