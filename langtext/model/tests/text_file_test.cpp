/*
 * Checks the stored form of a coded text by sending it through a real file in the test home. One
 * helper stores a text and returns the file's raw bytes; another writes chosen bytes and loads
 * them, so both directions can be compared with literal contents. Both use the same path, and each
 * call replaces what the previous one left there.
 */
#include "text_file.h"

#include "archive_file.h"
#include "coded_text.h"
#include "lang_def.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace langtext {
namespace {

std::filesystem::path documentFile() { return stelvane_test::home() / "text.sxt"; }

std::string stored(const CCodedText& text)
{
    EXPECT_TRUE(platform::storeArchiveFile(documentFile(), [&](platform::Archive& ar) { StoreText(ar, text); }));
    std::ifstream in(documentFile(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

platform::ArchiveLoad loadFile(std::string_view file, CCodedText& text)
{
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(documentFile(), std::ios::binary | std::ios::trunc).write(file.data(), std::streamsize(file.size()));
    return platform::loadArchiveFile(documentFile(), [&](platform::Archive& ar) { LoadText(ar, text); });
}

std::string bytes(const CCodedText& text)
{
    return {reinterpret_cast<const char*>(text.bytes().data()), text.length()};
}

TEST(TextFile, EmptyDocumentIsFourZeroBytes)
{
    CLangDef lang;
    CCodedText text(&lang);
    EXPECT_EQ(stored(text), std::string(4, '\0'));
    EXPECT_EQ(loadFile(std::string(4, '\0'), text), platform::ArchiveLoad::Loaded);
    EXPECT_EQ(text.length(), 0u);
    EXPECT_EQ(text.capacity(), 32u);
}

TEST(TextFile, StoresTheLengthThenTheBytesAndReadsThemBack)
{
    CLangDef lang;
    CCodedText text(&lang);
    const std::string mixed = "\373AAA \377a\377b,\372x\376B";
    text.Load({reinterpret_cast<const uint8_t*>(mixed.data()), mixed.size()});
    // The explicit size keeps the zero bytes, at which a plain literal would end. The length is 4
    // + 1 + 2 + 2 + 1 + 2 + 2 = 14, or 0x0e.
    EXPECT_EQ(stored(text), std::string("\x0e\0\0\0", 4) + mixed);

    std::string hundred;
    for (int i = 0; i < 25; ++i)
        hundred += "\373ABC";
    text.Load({reinterpret_cast<const uint8_t*>(hundred.data()), hundred.size()});
    const std::string file = stored(text);
    // 4 bytes of length and 25 syllables of 4 bytes; the 100 shows up below as 0x64.
    ASSERT_EQ(file.size(), 104u);
    EXPECT_EQ(file.substr(0, 4), std::string("\x64\0\0\0", 4));

    CLangDef otherLang;
    CCodedText opened(&otherLang);
    EXPECT_EQ(loadFile(file, opened), platform::ArchiveLoad::Loaded);
    EXPECT_EQ(opened.capacity(), 108u);
    EXPECT_EQ(bytes(opened), hundred);
    EXPECT_EQ(opened.Render(Mode::Script), text.Render(Mode::Script));
    EXPECT_EQ(stored(opened), file);
}

TEST(TextFile, DamagedFilesAreRefusedAndLeaveTheTextAsItWas)
{
    // Sizes are given by hand because of the zero bytes. Apart from the first, each case has a
    // full 4-byte length, so the fault lies in the length's value or in the codes after it.
    const std::string cases[] = {
        std::string("\x01\0\0", 3),               // short length
        std::string("\x05\0\0\0\377a", 6),        // length past the end
        std::string("\xff\xff\xff\xff\377a", 6),  // length past the end, and huge
        std::string("\x02\0\0\0\373A", 6),        // truncated syllable
        std::string("\x01\0\0\0\377", 5),         // truncated letter
        std::string("\x03\0\0\0\375NA", 7),       // initial beyond its 13
        std::string("\x02\0\0\0\376H", 6),        // vowel beyond its 7
        std::string("\x03\0\0\0\374AJ", 7),       // final beyond its 9
        std::string("\x04\0\0\0\373A@A", 8),      // below 'A'
    };
    CLangDef lang;
    CCodedText text(&lang);
    // Loaded once, before the loop, so a refused file that touched the text would show in the
    // comparison below.
    text.Load({reinterpret_cast<const uint8_t*>("\377q"), 2});
    for (const std::string& file : cases) {
        EXPECT_EQ(loadFile(file, text), platform::ArchiveLoad::BadFormat) << ::testing::PrintToString(file);
        EXPECT_EQ(bytes(text), "\377q");
    }
}

TEST(TextFile, TrailingBytesAfterTheTextAreNotRead)
{
    CLangDef lang;
    CCodedText text(&lang);
    // The file has 4 + 2 + 4 bytes; the stored length of 2 decides where reading stops.
    EXPECT_EQ(loadFile(std::string("\x02\0\0\0\377zJUNK", 10), text), platform::ArchiveLoad::Loaded);
    EXPECT_EQ(bytes(text), "\377z");
}

}  // namespace
}  // namespace langtext
