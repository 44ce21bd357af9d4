/*
 * Builds the long text the language benchmarks share; its seeds count up from 1, so a language's
 * text comes out the same each time.
 */
#pragma once

#include <coded_text.h>
#include <lang_def.h>
#include <lang_random.h>

#include <cstdint>
#include <string>

namespace bench {

// Counts the elements of a text.
inline std::size_t elementCount(const langtext::CCodedText& text)
{
    std::size_t n = 0;
    for (uint32_t p = 0; p < text.length(); p = text.ElementEnd(p))
        ++n;
    return n;
}

// Generated paragraphs with a typed English word after every sentence, cut
// at 10,000 elements.
inline void loadLongText(langtext::CCodedText& text)
{
    using namespace langtext;
    // The text must already have a language.
    CLangDef& lang = *text.language();
    const char* words[] = {"the", "ship", "lands", "at", "dawn"};
    std::string bytes;
    std::size_t elements = 0;
    for (uint16_t seed = 1; elements < 10000; ++seed) {
        SeedRandom(seed);
        std::string piece = lang.Sentence() + " ";
        // Each letter is written as a marker byte and the letter, so "ship" adds eight bytes.
        for (const char* c = words[seed % 5]; *c; ++c)
            piece += {char(ENGLISH_LETTER), *c};
        piece += seed % 8 == 0 ? "\r\n" : " ";
        for (std::size_t p = 0; p < piece.size() && elements < 10000; ++elements) {
            // The first byte gives an element's length, so the cut falls between elements.
            const uint32_t n = elementLength(static_cast<uint8_t>(piece[p]));
            bytes.append(piece, p, n);
            p += n;
        }
    }
    text.Load({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace bench
