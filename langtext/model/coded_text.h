#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace langtext {

class CLangDef;

// How a text is shown: English, the language in Roman letters, or the
// language in its script.
enum class Mode { English = 0, Roman = 1, Script = 2 };

// The first byte of an element decides its kind; below SCRIPT_CHAR a byte is a
// plain character on its own.
inline constexpr uint8_t SCRIPT_CHAR = 250;     // then the character typed in the script view
inline constexpr uint8_t SYLLABLE_CVC = 251;    // then initial, vowel, final letters
inline constexpr uint8_t SYLLABLE_VC = 252;     // then vowel, final
inline constexpr uint8_t SYLLABLE_CV = 253;     // then initial, vowel
inline constexpr uint8_t SYLLABLE_V = 254;      // then vowel
inline constexpr uint8_t ENGLISH_LETTER = 255;  // then the letter; a run of them is one word

// One entry per character of a rendering, plus one: where an element's
// rendering starts, that element's byte offset; elsewhere -1. The last entry
// holds the text's length. The mapped entries cut the rendering and the
// bytes alike into units.
using PositionMap = std::vector<int32_t>;

// A rendering as a view shows it. The view's own edits keep it in step with
// the bytes, unit by unit.
struct Rendering {
    Mode mode = Mode::English;
    std::string text;
    PositionMap map;
};

struct Selection {
    std::size_t start = 0;
    std::size_t end = 0;
};

// A text in the alien language as one byte buffer: generated words by the
// letters of their phonemes, typed English words by their letters.
class CCodedText {
public:
    static constexpr uint32_t INITIAL_CAPACITY = 32;

    explicit CCodedText(CLangDef* language);

    CLangDef* language() const { return language_; }
    void setLanguage(CLangDef* language) { language_ = language; }

    uint32_t length() const { return length_; }
    uint32_t capacity() const { return capacity_; }
    std::span<const uint8_t> bytes() const { return {buffer_.data(), length_}; }

    void clear() { length_ = 0; }
    // Takes the bytes of an opened file; the buffer is replaced by a
    // zero-filled one of the bytes' size plus 8 when they do not fit.
    void Load(std::span<const uint8_t> bytes);

    std::string Render(Mode mode, PositionMap* map = nullptr) const;
    Rendering Rendered(Mode mode) const;

    uint32_t ElementEnd(uint32_t p) const;
    uint32_t ElementBefore(uint32_t p) const;
    static bool IsSeparator(unsigned char c);
    void Grow(uint32_t n);

    // Carries an edit of the shown rendering into the bytes: the units the
    // edit touches are replaced by the characters now shown in their place,
    // each stored as a typed character. `shown` becomes the edited text with
    // its map. False when the text is what it was.
    bool ApplyEdit(Selection selection, std::string_view edited, Rendering& shown);

    // Inserts coded bytes before the unit of `map` in which the caret lies,
    // spaced off any neighbouring word.
    void InsertCoded(const PositionMap& map, std::size_t caret, std::string_view coded);
    void AddWord(const PositionMap& map, std::size_t caret);
    void AddSentence(const PositionMap& map, std::size_t caret);
    void AddParagraph(const PositionMap& map, std::size_t caret);

private:
    void replace(uint32_t from, uint32_t to, std::string_view coded);

    CLangDef* language_;
    uint32_t length_ = 0;
    uint32_t capacity_ = INITIAL_CAPACITY;
    std::vector<uint8_t> buffer_;
};

// The bytes each element's first byte calls for.
uint32_t elementLength(uint8_t first);

}  // namespace langtext
