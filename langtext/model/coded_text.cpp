/*
 * Holds a text as one buffer of elements, each opened by a byte that tells its kind, and renders
 * it as English, Roman or script text. Rendering walks the buffer element by element and can note
 * in a map where each unit starts. Insertion uses such a map to turn a caret into a byte offset,
 * so the map must come from the bytes as they now stand.
 */
#include "coded_text.h"

#include "lang_def.h"

#include <algorithm>
#include <cstring>

namespace langtext {

uint32_t elementLength(uint8_t first)
{
    switch (first) {
    case SCRIPT_CHAR: return 2;
    case SYLLABLE_CVC: return 4;
    case SYLLABLE_VC: return 3;
    case SYLLABLE_CV: return 3;
    case SYLLABLE_V: return 2;
    case ENGLISH_LETTER: return 2;
    default: return 1;
    }
}

CCodedText::CCodedText(CLangDef* language) : language_(language), buffer_(INITIAL_CAPACITY) {}

void CCodedText::Load(std::span<const uint8_t> bytes)
{
    const auto n = static_cast<uint32_t>(bytes.size());
    if (n > capacity_) {
        capacity_ = n + 8;
        buffer_.assign(capacity_, 0);
    }
    std::copy(bytes.begin(), bytes.end(), buffer_.begin());
    length_ = n;
}

uint32_t CCodedText::ElementEnd(uint32_t p) const
{
    if (p >= length_)
        return length_;
    // An element cut short by the end of the text ends at length_, so a walk by ElementEnd stops
    // there.
    return std::min(p + elementLength(buffer_[p]), length_);
}

uint32_t CCodedText::ElementBefore(uint32_t p) const
{
    if (p <= 1)
        return 0;
    // Walks back to the nearest marker and accepts it if its element ends at p; otherwise the byte
    // before p is a plain character. In "\373AAA " p = 4 gives 0, while p = 5 finds the same
    // marker, whose element ends at 4, and gives 4.
    uint32_t q = p - 1;
    while (q > 0 && buffer_[q] < SCRIPT_CHAR)
        --q;
    return ElementEnd(q) == p ? q : p - 1;
}

bool CCodedText::IsSeparator(unsigned char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\t' || (c >= 33 && c <= 47) || (c >= 58 && c <= 64) ||
           (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
}

void CCodedText::Grow(uint32_t n)
{
    // Capacity stays above n, not just equal to it: 31 fits in 32, but 32 grows to 48.
    if (n < capacity_)
        return;
    capacity_ = n - n % 16 + 16;
    std::vector<uint8_t> grown(capacity_, 0);
    std::copy_n(buffer_.begin(), length_, grown.begin());
    buffer_.swap(grown);
}

std::string CCodedText::Render(Mode mode, PositionMap* map) const
{
    std::string out;
    if (map)
        map->clear();
    const bool script = mode == Mode::Script;
    uint32_t p = 0;
    while (p < length_) {
        const std::size_t start = out.size();
        const uint32_t element = p;
        const uint8_t first = buffer_[p];
        uint32_t end = ElementEnd(p);
        if (first < SCRIPT_CHAR) {
            out += static_cast<char>(first);
        } else if (first == SCRIPT_CHAR) {
            out += script ? static_cast<char>(buffer_[p + 1]) : '*';
        } else if (first == ENGLISH_LETTER) {
            if (mode == Mode::English) {
                out += static_cast<char>(buffer_[p + 1]);
            } else {
                // A run of English letters is translated as one word, so it forms a single unit in
                // the map. Translate reseeds the shared generator, so rendering such a run changes
                // the draws that follow.
                std::string word;
                for (; p < length_ && buffer_[p] == ENGLISH_LETTER; p = ElementEnd(p))
                    if (p + 1 < length_)
                        word += static_cast<char>(buffer_[p + 1]);
                end = p;
                out += language_->Translate(word, script ? Form::Script : Form::Roman);
            }
        } else {
            const bool initial = first == SYLLABLE_CVC || first == SYLLABLE_CV;
            const bool final = first == SYLLABLE_CVC || first == SYLLABLE_VC;
            const Table order[] = {Table::Initial, Table::Vowel, Table::Final};
            uint32_t letter = p + 1;
            for (Table t : order) {
                // Shapes without an initial or final skip that table without using up a letter,
                // and a truncated syllable stops at its end.
                if ((t == Table::Initial && !initial) || (t == Table::Final && !final) || letter >= end)
                    continue;
                if (const CPhoneme* ph = language_->phoneme(t, buffer_[letter]))
                    out += script ? ph->script : ph->roman;
                ++letter;
            }
        }
        // An element that renders to nothing gets no map entry, which keeps the map at one entry
        // per character.
        if (map && out.size() > start) {
            map->push_back(static_cast<int32_t>(element));
            map->insert(map->end(), out.size() - start - 1, -1);
        }
        p = end;
    }
    if (map)
        map->push_back(static_cast<int32_t>(length_));
    return out;
}

Rendering CCodedText::Rendered(Mode mode) const
{
    Rendering r{mode, {}, {}};
    r.text = Render(mode, &r.map);
    return r;
}

void CCodedText::replace(uint32_t from, uint32_t to, std::string_view coded)
{
    const auto size = static_cast<uint32_t>(coded.size());
    const uint32_t newLength = length_ - (to - from) + size;
    Grow(newLength);
    // Grow comes first because it may move the buffer, and the tail moves before the new bytes are
    // copied over its old place. The two ranges can overlap, hence memmove.
    std::memmove(buffer_.data() + from + size, buffer_.data() + to, length_ - to);
    std::memcpy(buffer_.data() + from, coded.data(), size);
    length_ = newLength;
}

void CCodedText::InsertCoded(const PositionMap& map, std::size_t caret, std::string_view coded)
{
    if (length_ == 0) {
        replace(0, 0, coded);
        return;
    }
    // The map needs at least its closing entry. A caret inside a unit falls back to its start: in
    // "karburku", translated from one word, caret 3 inserts before the whole word.
    std::size_t at = std::min(caret, map.size() - 1);
    while (at > 0 && map[at] < 0)
        --at;
    const auto p = static_cast<uint32_t>(std::max(map[at], 0));
    std::string spaced(coded);
    // A space goes in only beside a coded element; next to a plain character, such as a full stop,
    // none is added.
    if (p < length_ && buffer_[p] >= SCRIPT_CHAR)
        spaced += ' ';
    if (p > 0 && buffer_[ElementBefore(p)] >= SCRIPT_CHAR)
        spaced.insert(spaced.begin(), ' ');
    replace(p, p, spaced);
}

void CCodedText::AddWord(const PositionMap& map, std::size_t caret)
{
    InsertCoded(map, caret, language_->Word(Form::Code));
}

void CCodedText::AddSentence(const PositionMap& map, std::size_t caret)
{
    InsertCoded(map, caret, language_->Sentence());
}

void CCodedText::AddParagraph(const PositionMap& map, std::size_t caret)
{
    InsertCoded(map, caret, language_->Paragraph());
}

}  // namespace langtext
