/*
 * Reads and writes a coded text through an archive, and checks codes against a language's tables.
 * Loading takes the length, makes sure that many bytes are left, reads them and checks them, and
 * only then hands them to the text, so an error at any step leaves the old text in place.
 */
#include "text_file.h"

#include "archive.h"
#include "coded_text.h"
#include "lang_def.h"

#include <vector>

namespace langtext {

bool ValidCodes(std::span<const uint8_t> bytes, const CLangDef& language)
{
    std::size_t p = 0;
    while (p < bytes.size()) {
        const uint8_t first = bytes[p];
        const std::size_t end = p + elementLength(first);
        // Comes before the letters are read, so the indexing below stays inside the bytes.
        if (end > bytes.size())
            return false;
        const bool initial = first == SYLLABLE_CVC || first == SYLLABLE_CV;
        const bool final = first == SYLLABLE_CVC || first == SYLLABLE_VC;
        // Only syllables have letters to look up; the other elements pass whatever they hold.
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

void StoreText(platform::Archive& ar, const CCodedText& text)
{
    ar.writeUInt32(text.length());
    ar.writeBytes(text.bytes().data(), text.length());
}

void LoadText(platform::Archive& ar, CCodedText& text)
{
    const uint32_t length = ar.readUInt32();
    // Must precede the allocation, or a damaged length could ask for up to 4 GB.
    ar.requireLeft(length);
    std::vector<uint8_t> bytes(length);
    ar.readBytes(bytes.data(), bytes.size());
    if (!ValidCodes(bytes, *text.language()))
        throw platform::ArchiveError(platform::ArchiveError::Kind::BadValue, "not a coded text of the language");
    text.Load(bytes);
}

}  // namespace langtext
