/*
 * Generates words, sentences and paragraphs from weighted tables, taking each choice from the
 * shared random generator. A word draws its syllable count, then for each syllable a shape and its
 * phonemes; sentences and paragraphs build on words in coded form. The same seed gives the same
 * text, so adding, dropping or reordering a draw changes the output. Translation relies on this by
 * seeding the generator from the English word.
 */
#include "lang_def.h"

#include "lang_random.h"

#include <numeric>

namespace langtext {
namespace {

struct DefaultPhoneme {
    const char* roman;
    const char* script;
    int16_t weight;
};

constexpr DefaultPhoneme INITIALS[] = {
    {"k", "a", 39}, {"g", "b", 39}, {"m", "c", 21}, {"d", "d", 21}, {"l", "e", 21}, {"sh", "f", 21}, {"kh", "g", 18},
    {"n", "h", 10}, {"s", "i", 10}, {"p", "j", 4},  {"b", "k", 4},  {"z", "l", 4},  {"r", "m", 4},
};
constexpr DefaultPhoneme VOWELS[] = {
    {"a", "n", 67}, {"e", "o", 17}, {"i", "p", 59}, {"u", "q", 41}, {"aa", "r", 8}, {"ii", "s", 16}, {"uu", "t", 8},
};
constexpr DefaultPhoneme FINALS[] = {
    {"r", "m", 39}, {"n", "h", 39}, {"m", "c", 21}, {"sh", "f", 21}, {"g", "b", 21},
    {"s", "i", 21}, {"d", "d", 18}, {"p", "j", 10}, {"k", "a", 10},
};

template <std::size_t N>
void fill(CPhonemeTable& table, const DefaultPhoneme (&from)[N])
{
    table.phonemes.clear();
    for (const DefaultPhoneme& p : from)
        table.phonemes.push_back(CPhoneme{p.roman, p.script, p.weight, {}, {}, false});
}

}  // namespace

int CPhonemeTable::totalWeight() const
{
    return std::accumulate(phonemes.begin(), phonemes.end(), 0,
                           [](int sum, const CPhoneme& p) { return sum + p.weight; });
}

void CLangDef::SetDefaults()
{
    fill(table(Table::Initial), INITIALS);
    fill(table(Table::Vowel), VOWELS);
    fill(table(Table::Final), FINALS);
    // Equal weights make one to six syllables about equally likely. The shape weights below follow
    // the order of Shape: V, CV, VC, CVC. The zeros for V and VC after a consonant make the next
    // syllable open with a consonant.
    countWeights_ = {6, 6, 6, 6, 6, 6};
    afterVowel_ = {6, 15, 8, 7};
    afterConsonant_ = {0, 21, 0, 15};
    scriptFont_ = platform::LogicalFont{-12, 0, 0, 0, 400, false, false, false, 0, 3, 2, 1, 0x12, "Zelvorith-NQA"};
}

const CPhoneme* CLangDef::phoneme(Table t, uint8_t letter) const
{
    const auto& phonemes = table(t).phonemes;
    if (letter < FIRST_LETTER || std::size_t(letter - FIRST_LETTER) >= phonemes.size())
        return nullptr;
    return &phonemes[letter - FIRST_LETTER];
}

std::string CLangDef::PickPhoneme(Table t, Form form)
{
    const CPhonemeTable& from = table(t);
    const int total = from.totalWeight();
    if (total <= 0)
        return {};
    int r = Random() % total;
    for (std::size_t i = 0; i < from.phonemes.size(); ++i) {
        // The first entry whose running remainder reaches zero or less is taken. Among the
        // initials r = 39 leaves 0 and picks "k", while r = 40 leaves 1 and goes on to "g".
        r -= from.phonemes[i].weight;
        if (r <= 0) {
            switch (form) {
            case Form::Roman: return from.phonemes[i].roman;
            case Form::Script: return from.phonemes[i].script;
            case Form::Code: return std::string(1, static_cast<char>(FIRST_LETTER + i));
            }
        }
    }
    return {};
}

std::string CLangDef::Syllable(Form form)
{
    const auto& w = endedInConsonant_ ? afterConsonant_ : afterVowel_;
    const int r = Random() % (w[V] + w[CV] + w[VC] + w[CVC]);
    // After a vowel the weights are 6, 15, 8 and 7: r = 22 is past V and CV, which cover 0 to 20,
    // and falls in VC.
    Shape shape = CVC;
    if (r < w[V])
        shape = V;
    else if (r - w[V] < w[CV])
        shape = CV;
    else if (r - w[V] - w[CV] < w[VC])
        shape = VC;
    endedInConsonant_ = shape == VC || shape == CVC;

    static constexpr char SHAPE_CODES[] = {char(254), char(253), char(252), char(251)};
    std::string out;
    if (form == Form::Code)
        out += SHAPE_CODES[shape];
    if (shape == CV || shape == CVC)
        out += PickPhoneme(Table::Initial, form);
    out += PickPhoneme(Table::Vowel, form);
    if (shape == VC || shape == CVC)
        out += PickPhoneme(Table::Final, form);
    return out;
}

std::string CLangDef::Word(Form form)
{
    // Clearing the flag lets a word open with a vowel, whatever the last word ended in.
    endedInConsonant_ = false;
    int r = Random() % std::accumulate(countWeights_.begin(), countWeights_.end(), 0);
    std::string out;
    for (int16_t weight : countWeights_) {
        out += Syllable(form);
        // With weights of 6, a draw of 13 goes to 7, 1 and -5, which gives three syllables.
        r -= weight;
        if (r < 0)
            break;
    }
    return out;
}

std::string CLangDef::Sentence()
{
    const int first = Random() % 6;
    // Two draws of 0 to 5 plus 2 give 2 to 12 words, with middling lengths the most frequent.
    const int words = first + Random() % 6 + 2;
    std::string out;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            out += Random() % 12 != 0 ? " " : ", ";
        out += Word(Form::Code);
    }
    switch (Random() % 12) {
    case 0: out += '!'; break;
    case 1: out += '?'; break;
    default: out += '.'; break;
    }
    return out;
}

std::string CLangDef::Paragraph()
{
    std::string out = "\r\n";
    const int first = Random() % 6;
    const int sentences = first + Random() % 6 + 2;
    for (int i = 0; i < sentences; ++i)
        out += Sentence() + " ";
    return out + "\r\n";
}

std::string CLangDef::Translate(std::string_view english, Form form)
{
    uint32_t h = 0;
    // Exactly four characters are left to the second loop. In "abcde" the first group gives
    // 0x64636261, and XOR with 'e' (0x65) makes the low half, the seed, 0x6204. The third and
    // fourth characters of a group reach only the upper half, which is dropped.
    while (english.size() > 4) {
        for (int i = 0; i < 4; ++i)
            h ^= uint32_t(static_cast<unsigned char>(english[std::size_t(i)])) << (8 * i);
        english.remove_prefix(4);
    }
    for (char c : english)
        h ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    SeedRandom(static_cast<uint16_t>(h & 0xffff));
    return Word(form);
}

}  // namespace langtext
