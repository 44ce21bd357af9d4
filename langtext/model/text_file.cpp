#include "text_file.h"

#include "lang_def.h"

namespace langtext {

bool ValidCodes(std::span<const uint8_t> bytes, const CLangDef& language)
{
    std::size_t p = 0;
    while (p < bytes.size()) {
        const uint8_t first = bytes[p];
        const std::size_t end = p + elementLength(first);
        if (end > bytes.size())
            return false;
        const bool initial = first == SYLLABLE_CVC || first == SYLLABLE_CV;
        const bool final = first == SYLLABLE_CVC || first == SYLLABLE_VC;
        if (first > SCRIPT_CHAR && first < ENGLISH_LETTER) {
            std::size_t letter = p + 1;
            if (initial && !language.phoneme(Table::Initial, bytes[letter++]))
                return false;
            if (!language.phoneme(Table::Vowel, bytes[letter++]))
                return false;
            if (final && !language.phoneme(Table::Final, bytes[letter]))
                return false;
        }
        p = end;
    }
    return true;
}

}  // namespace langtext
