// Seeds of text_file: documents written by the document file's own writer.
#include "fuzz_support.h"
#include "seed_corpus.h"

#include <archive.h>
#include <coded_text.h>
#include <lang_def.h>
#include <lang_random.h>
#include <text_file.h>

#include <unistd.h>

namespace stelvane_fuzz {

// Each text is loaded into a CCodedText and stored through an archive on a memory file, whose
// bytes become the seed. The empty text is among them.
std::vector<std::string> validSeeds()
{
    using namespace langtext;
    // An octal escape ends after three digits, so the letters behind it stay characters of their
    // own.
    const std::string mixed = "\373AAA \377a\377b,\372x\376B\r\n\375MG\374GI";
    CLangDef lang;
    std::vector<std::string> coded = {"", mixed};
    for (uint16_t seed : {uint16_t(1), uint16_t(7)}) {
        SeedRandom(seed);
        coded.push_back(lang.Sentence());
    }
    SeedRandom(3);
    coded.push_back(lang.Paragraph());

    std::vector<std::string> seeds;
    for (const std::string& bytes : coded) {
        CCodedText text(&lang);
        text.Load({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        const int file = memoryFile("");
        {
            // The block ends the archive before the file is read and closed.
            platform::Archive ar(file, platform::Archive::Mode::Store);
            StoreText(ar, text);
            ar.flush();
        }
        seeds.push_back(fileContents(file));
        ::close(file);
    }
    return seeds;
}

}  // namespace stelvane_fuzz
