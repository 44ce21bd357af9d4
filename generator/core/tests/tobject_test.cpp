/*
 * Exercises TOBJECT's INI reads, text substitution and messages, then the record byte layouts.
 * Tests that read settings write their own XRG.INI first, and a MessageRecorder or a custom sink
 * takes the messages so that reports can be counted and answered. Probe supplies the type code
 * that picks the section. Record tests write through a RecordFile's descriptor, rewind it and read
 * back in the same order.
 */
#include "record_file.h"
#include "core/record_io.h"
#include "test_support.h"
#include "core/tobject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stelvane_test::RecordFile;

// A concrete object of a given type code, to reach the protected reads.
class Probe : public TOBJECT {
public:
    explicit Probe(int16_t code) { type = code; }
    void INIT() override {}
    using TOBJECT::GETINIPARAMETER;
};

TEST(TOBJECT, ReportedReadOfAMissingKeyGivesItsNameAndIsReportedOncePerCache)
{
    stelvane_test::writeHomeFile("XRG.INI", "[UwpSiz]\nShortName=Size\n");
    stelvane_test::MessageRecorder recorder;
    Probe size(1);
    EXPECT_STREQ(size.GETINIPARAMETER("ShortName"), "Size");
    EXPECT_STREQ(size.GETINIPARAMETER("LongName"), "LongName");
    ASSERT_EQ(recorder.texts(),
              std::vector<std::string>{"Failed to read INI parameter: [1->UwpSiz], LongName= in XRG.INI"});
    EXPECT_EQ(recorder.messages()[0].buttons, platform::MessageButtons::OkCancel);

    static char* cache = nullptr;
    recorder.clear();
    // The first call stores the key's name as the cached text, so the second finds the cache
    // filled and neither reads nor reports again.
    EXPECT_STREQ(size.DOCONST("Missing", cache), "Missing");
    EXPECT_STREQ(size.DOCONST("Missing", cache), "Missing");
    EXPECT_EQ(recorder.messages().size(), 1u);
}

TEST(TOBJECT, ACacheIsFilledBeforeItsMissingKeyIsReported)
{
    stelvane_test::writeHomeFile("XRG.INI", "[UwpSiz]\n");
    static char* cache = nullptr;
    Probe size(1);
    int shown = 0;
    std::string seenUnderTheMessage;
    // The report's event loop asks for the same text again.
    const auto previous = platform::setMessageSink([&](std::string_view, platform::MessageButtons) {
        // The sink runs while the outer DOCONST is still inside INITVAL. The nested call must find
        // the cache filled; if the report came before the store, it would report again and shown
        // would pass 1.
        if (++shown == 1)
            seenUnderTheMessage = size.DOCONST("Lo", cache);
        return platform::MessageAnswer::Ok;
    });
    EXPECT_STREQ(size.DOCONST("Lo", cache), "Lo");
    // The sink captures locals by reference, so the previous one goes back before they leave
    // scope.
    platform::setMessageSink(previous);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(seenUnderTheMessage, "Lo");
}

TEST(TOBJECT, SectionNamesFollowTheTypeCode)
{
    stelvane_test::writeHomeFile("XRG.INI", "[Goods]\nK=goods\n[]\nK=nameless\n[Imperium]\nK=imp\n");
    stelvane_test::MessageRecorder recorder;
    EXPECT_STREQ(Probe(21).GETSAFEINIPARAMETER("K"), "goods");
    EXPECT_STREQ(Probe(14).GETSAFEINIPARAMETER("K"), "imp");
    // Code 11 has an empty name in the table and 99 lies outside it; both read the section with no
    // name.
    EXPECT_STREQ(Probe(11).GETSAFEINIPARAMETER("K"), "nameless");
    EXPECT_STREQ(Probe(99).GETSAFEINIPARAMETER("K"), "nameless");
    EXPECT_EQ(Probe(14).GETSAFEINIPARAMETER("None"), nullptr);
    EXPECT_STREQ(TOBJECT::GETSAFEINIPARAMETER("Goods", "None", "dflt"), "dflt");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(TOBJECT, ShortAndCharacterValues)
{
    stelvane_test::writeHomeFile("XRG.INI", "[UPP]\nN=  -42abc\nW=word\nE=\n");
    Probe upp(8);
    int16_t n = 0;
    char c = 0;
    // strtol skips leading blanks and stops at the first letter, so -42 is left.
    upp.INITVAL("N", n);
    EXPECT_EQ(n, -42);
    upp.INITVAL("W", c);
    EXPECT_EQ(c, 'w');
    // E is present but empty, which differs from a missing key: it reads as 0 and as the NUL,
    // whereas a missing E would give the character 'E'.
    upp.INITVAL("E", n);
    EXPECT_EQ(n, 0);
    upp.INITVAL("E", c);
    EXPECT_EQ(c, '\0');
}

TEST(TOBJECT, ExtendedReadJoinsNumberedKeysAndReplacesEscapes)
{
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[HT General]\n"
                                 "Body1=<p>\\tone\n"
                                 "Body2=two\\n\n"
                                 "Body3=three\n"
                                 "Body5=never\n"
                                 "Whole=a\\rb\\bc\n"
                                 "Link=<a href=\"{{file}}\">{{text}}</a>\n"
                                 "Long1=" +
                                     std::string(300, 'x') + "\nLong2=" + std::string(300, 'y') + "\n");
    stelvane_test::MessageRecorder recorder;
    char buf[XRG_INI_EXTENDED];
    // Body4 is missing, so joining stops before Body5. The escapes in Body1 and Body2 are replaced
    // after the joining.
    EXPECT_STREQ(TOBJECT::GETEXTENDEDINIPARAMETER("HT General", "Body", buf), "<p>\tonetwo\nthree");
    EXPECT_STREQ(TOBJECT::GETEXTENDEDINIPARAMETER("HT General", "Whole", nullptr), "a\rb\bc");
    const std::string joined = TOBJECT::GETEXTENDEDINIPARAMETER("HT General", "Long", buf);
    // Two parts of 300 characters exceed the 511 that fit beside the NUL, so 211 of the second
    // remain.
    EXPECT_EQ(joined, std::string(300, 'x') + std::string(211, 'y'));
    EXPECT_TRUE(recorder.messages().empty());

    EXPECT_STREQ(TOBJECT::GETEXTENDEDINIPARAMETER("HT General", "Nothing", buf), "Nothing");
    EXPECT_EQ(recorder.texts(),
              std::vector<std::string>{"Failed to read INI parameter: [HT General], Nothing= in XRG.INI"});

    EXPECT_STREQ(Probe(9).HYPERTEXTMAKELINK("s0101.htm", "Home", nullptr), "<a href=\"s0101.htm\">Home</a>");
}

TEST(TOBJECT, Substitute)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        std::size_t size;
        const char* expected;
    } cases[] = {
        {"a-b-c", "-", "+", 32, "a+b+c"},
        {"aaab", "ab", "b", 32, "b"},  // restarts from the start
        {"x", "x", "xx", 32, "xx"},    // replacement holds the pattern: one pass
        {"xyx", "x", "xyx", 32, "xyxyxyx"},
        {"abc", "", "z", 32, "abc"},              // empty pattern changes nothing
        {"ab", "b", "0123456789", 8, "a012345"},  // cut to the buffer
    };
    // In the "xyx" row the search resumes after the inserted text: xyx, xyxyx, xyxyxyx. The last
    // row grows to a0123456789, of which seven characters and the NUL are kept.
    for (const Case& c : cases) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s", c.text);
        TOBJECT::SUBSTITUTE(buf, c.size, c.pattern, c.replacement);
        EXPECT_STREQ(buf, c.expected) << c.text << " " << c.pattern << " " << c.replacement;
    }
}

TEST(TOBJECT, MessagesAreBoundedAndAssertNamesItsPlace)
{
    stelvane_test::MessageRecorder recorder;
    TOBJECT::MESSAGE("%s", std::string(1000, 'm').c_str());
    TOBJECT::ASSERT(1, "never", "x.cpp", 1);
    TOBJECT::ASSERT(0, "FCon", "language.cpp", 42);
    ASSERT_EQ(recorder.messages().size(), 2u);
    // The 256-character format buffer keeps 255 characters. ASSERT with a non-zero condition sends
    // nothing, which is why there are two messages.
    EXPECT_EQ(recorder.messages()[0].text, std::string(255, 'm'));
    EXPECT_EQ(recorder.messages()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(recorder.messages()[1].text, "Assertion failed: language.cpp:42 FCon");
}

TEST(TOBJECT, CancelEndsTheProgram)
{
    // The death test runs the block in a child process, where Cancel makes ABORT leave with code 3
    // after its line on stderr.
    EXPECT_EXIT(
        {
            stelvane_test::MessageRecorder recorder(platform::MessageAnswer::Cancel);
            TOBJECT::ABORT("stop");
        },
        ::testing::ExitedWithCode(3), "ABNORMAL PROGRAM TERMINATION");
}

TEST(Records, ByteLayouts)
{
    RecordFile f;
    ASSERT_TRUE(TOBJECT::WRITEENUM(f.fd(), -2));
    ASSERT_TRUE(xrg::record::writeString(f.fd(), ""));
    ASSERT_TRUE(xrg::record::writeString(f.fd(), nullptr));
    ASSERT_TRUE(xrg::record::writeString(f.fd(), "Ab"));
    ASSERT_TRUE(xrg::record::writeShort(f.fd(), 0x1234));
    ASSERT_TRUE(xrg::record::writeLong(f.fd(), 0x01020304));
    // The enum takes four bytes with its sign extended: -2 is FE FF FF FF. Then "" is 1 0 0, the
    // null string 0 0, and "Ab" 3 0 A b 0.
    EXPECT_EQ(f.bytes(), (std::vector<unsigned char>{0xFE, 0xFF, 0xFF, 0xFF, 1,    0,    0, 0, 0, 3,
                                                     0,    'A',  'b',  0,    0x34, 0x12, 4, 3, 2, 1}));
    f.rewind();
    int16_t e = 0, s = 0;
    int32_t l = 0;
    char *empty = nullptr, *none = nullptr, *ab = nullptr;
    ASSERT_TRUE(TOBJECT::READENUM(f.fd(), &e));
    ASSERT_TRUE(xrg::record::readString(f.fd(), empty));
    ASSERT_TRUE(xrg::record::readString(f.fd(), none));
    ASSERT_TRUE(xrg::record::readString(f.fd(), ab));
    ASSERT_TRUE(xrg::record::readShort(f.fd(), s));
    ASSERT_TRUE(xrg::record::readLong(f.fd(), l));
    EXPECT_EQ(e, -2);
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(none, nullptr);
    EXPECT_STREQ(ab, "Ab");
    EXPECT_EQ(s, 0x1234);
    EXPECT_EQ(l, 0x01020304);
    xrg::record::heapFree(empty);
    xrg::record::heapFree(ab);
}

TEST(Records, StringsAreTerminatedByForceAndShortReadsLeaveNull)
{
    RecordFile f;
    // The first string claims three bytes, none of them a NUL; the second claims five and has one.
    const unsigned char unterminated[] = {3, 0, 'a', 'b', 'c', 5, 0, 'x'};
    ASSERT_TRUE(xrg::record::writeBytes(f.fd(), unterminated, sizeof unterminated));
    f.rewind();
    char* text = nullptr;
    ASSERT_TRUE(xrg::record::readString(f.fd(), text));
    EXPECT_STREQ(text, "ab");
    xrg::record::heapFree(text);
    EXPECT_FALSE(xrg::record::readString(f.fd(), text));
    EXPECT_EQ(text, nullptr);
    // The file is used up by now, so READENUM fails and leaves the 7 in place.
    int16_t e = 7;
    EXPECT_FALSE(TOBJECT::READENUM(f.fd(), &e));
    EXPECT_EQ(e, 7);
}

}  // namespace
