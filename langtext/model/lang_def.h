#pragma once

#include "band_canvas.h"
#include "geometry.h"
#include "logical_font.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace langtext {

// What a generator hands back: the Roman spelling, the letters of the script
// font, or the coded bytes of the text buffer.
enum class Form { Roman, Script, Code };

struct CPhoneme {
    std::string roman;
    std::string script;
    int16_t weight = 0;
    Rect romanCell;
    Rect scriptCell;
    bool selected = false;

    const Rect& cell(bool scriptLayout) const { return scriptLayout ? scriptCell : romanCell; }
    Rect& cell(bool scriptLayout) { return scriptLayout ? scriptCell : romanCell; }
};

// A weighted table of phonemes, with the bands they were last drawn in.
struct CPhonemeTable {
    std::vector<CPhoneme> phonemes;
    Rect romanBand;
    Rect scriptBand;

    int totalWeight() const;
    Rect& band(bool scriptLayout) { return scriptLayout ? scriptBand : romanBand; }
};

enum class Table { Initial, Vowel, Final };

// The alien language: three weighted phoneme tables and the weights of word
// lengths and syllable shapes, from which words, sentences and paragraphs are
// generated and English words translated.
class CLangDef {
public:
    // A phoneme's letter in the coded text is this plus its index.
    static constexpr char FIRST_LETTER = 'A';

    CLangDef() { SetDefaults(); }

    void SetDefaults();

    CPhonemeTable& table(Table t) { return tables_[static_cast<std::size_t>(t)]; }
    const CPhonemeTable& table(Table t) const { return tables_[static_cast<std::size_t>(t)]; }
    // The phoneme a letter of the coded text names; null beyond the table.
    const CPhoneme* phoneme(Table t, uint8_t letter) const;

    platform::LogicalFont& scriptFont() { return scriptFont_; }
    const platform::LogicalFont& scriptFont() const { return scriptFont_; }

    std::string PickPhoneme(Table t, Form form);
    std::string Syllable(Form form);
    std::string Word(Form form);
    std::string Sentence();
    std::string Paragraph();
    // The fixed alien word of an English word, in the Roman or script form.
    std::string Translate(std::string_view english, Form form);

    // Draws one band of cells with its title at (x, y); returns its height.
    int DrawTable(BandCanvas& canvas, Table t, int x, int y, bool scriptLayout);
    // Selects the cell under the point in the layout shown; returns the cells
    // whose look changed.
    std::vector<Rect> HitTest(Point point, bool scriptLayout);

private:
    enum Shape { V, CV, VC, CVC };

    platform::LogicalFont scriptFont_;
    std::array<int16_t, 6> countWeights_{};
    std::array<int16_t, 4> afterVowel_{};
    std::array<int16_t, 4> afterConsonant_{};
    std::array<CPhonemeTable, 3> tables_;
    bool endedInConsonant_ = false;
};

}  // namespace langtext
