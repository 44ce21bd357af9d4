/*
 * Checks how a main world is filled from a sector line and written back for other tools. The star
 * tests call the two static readers directly; the others start from preset(), whose values differ
 * from those in the lines, so that a field left alone can be told from a field that was read.
 * Lines come either in the fixed columns of the export or in looser forms where the profile has to
 * be searched for. The fixture writes the trade code texts first, because descriptions of a
 * profile depend on them.
 */
#include "orbits/bodystar.h"
#include "universe/mainworld.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Each code carries its own trailing blank, which separates it from the next when several are
// joined.
constexpr const char* kIni =
    "[UPP]\nAg=\"Ag \"\nAs=\"As \"\nBa=\"Ba \"\nDe=\"De \"\nFl=\"Fl \"\nHi=\"Hi \"\nIc=\"Ic \"\nIn=\"In \"\n"
    "Lo=\"Lo \"\nNa=\"Na \"\nNi=\"Ni \"\nPo=\"Po \"\nRi=\"Ri \"\nVa=\"Va \"\nWa=\"Wa \"\n";

// The recorder is a member, so it lives through the whole test body and is made before SetUp runs.
class MainWorldText : public ::testing::Test {
protected:
    void SetUp() override { stelvane_test::writeHomeFile("XRG.INI", kIni); }
    stelvane_test::MessageRecorder messages;
};

// A line in the layout export writes.
std::string exportStyle(const char* name, const char* number, const char* profile, const char* bases, const char* trade,
                        const char* zoneAndCounts, const char* stars)
{
    char line[256];
    std::snprintf(line, sizeof line, "%-14.14s%s %s %s %-16s %s Zh %s\n", name, number, profile, bases, trade,
                  zoneAndCounts, stars);
    return line;
}

// A world with values that no test line holds.
TMAINWORLD preset()
{
    // The stars are B1 Ib: spectral 11 is type 1 of the second letter, B. All three are present,
    // so a line with fewer stars must also clear the rest.
    TMAINWORLD w;
    w.SETNAME("Before");
    w.bases = BASE_NAVAL | BASE_FARMING;
    w.zone = 'R';
    w.popMultiplier = 7;
    w.belts = 7;
    w.gasGiants = 7;
    std::strcpy(w.allegiance, "Qq");
    for (TSTAR& s : w.stars) {
        s.spectral = 11;
        s.sizeClass = STAR_IB;
    }
    return w;
}

// A code is ten times the letter's place in O B A F G K M plus the digit: G2 is 4 * 10 + 2 = 42.
// Without a digit 5 is taken, so "B V" gives 15, and an unknown letter counts as M, so "x1" gives
// 61. Prefixes as in "dM3" or "gsdk7" are passed over.
TEST(StarText, TypesReadAsThePartsTableGives)
{
    const struct {
        const char* text;
        int code;
        std::size_t consumed;
    } cases[] = {{"G2 V", 42, 2}, {"  dM3 V", 63, 5}, {" d ", 65, 3},   {"B V", 15, 1}, {"K2", 52, 2}, {"o9", 9, 2},
                 {"a", 25, 1},    {"f0", 30, 2},      {"gsdk7", 57, 5}, {"x1", 61, 2},  {"M", 65, 1}};
    for (const auto& c : cases) {
        int16_t code = -7;
        const char* rest = TSTAR::IMPORTTYPE(c.text, code);
        ASSERT_NE(rest, nullptr) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
        // The returned pointer lies within the text, so the difference of the two lengths is the
        // number of characters read, leading blanks included.
        EXPECT_EQ(std::strlen(c.text) - std::strlen(rest), c.consumed) << c.text;
    }
    // With no type left to read the result is null and the code keeps its starting value; "dgs"
    // consists of prefixes alone.
    for (const char* end : {"", "   ", "dgs", " \t\n"}) {
        int16_t code = -7;
        EXPECT_EQ(TSTAR::IMPORTTYPE(end, code), nullptr) << '"' << end << '"';
        EXPECT_EQ(code, -7);
    }
}

// "III" must not be taken for "II" with a rest, nor "IV" for "I". An unknown word such as "Q7"
// gives class V and is passed over whole.
TEST(StarText, ClassesComparedInTheirOrder)
{
    const struct {
        const char* text;
        TSTARCLASS cls;
    } cases[] = {{"Ia x", STAR_IA}, {"Ib", STAR_IB}, {"III", STAR_III}, {"II", STAR_II}, {"IV", STAR_IV},
                 {" V", STAR_V},    {"VI", STAR_V},  {"D", STAR_D},     {"Q7", STAR_V}};
    for (const auto& c : cases) {
        TSTARCLASS cls = STAR_NONE;
        const char* rest = TSTAR::IMPORTCLASS(c.text, cls);
        ASSERT_NE(rest, nullptr) << c.text;
        EXPECT_EQ(cls, c.cls) << c.text;
        EXPECT_TRUE(*rest == '\0' || *rest == ' ') << c.text;
    }
    // A blank text returns null but still sets class V, unlike IMPORTTYPE, which leaves its output
    // alone.
    TSTARCLASS cls = STAR_D;
    EXPECT_EQ(TSTAR::IMPORTCLASS("  ", cls), nullptr);
    EXPECT_EQ(cls, STAR_V);
}

// Searched lines over a world that holds values no line gives (bases naval
// and farming, zone R, counts 777, allegiance Qq, stars B1 Ib). Zone and counts
// read as zone, multiplier, belts, giants; an absent star as "-".
TEST_F(MainWorldText, SearchedLinesFillWhatTheyHold)
{
    // In the first line the digits 1910 belong to the name, since the searched form takes the text
    // before the profile. A123 is zone A, multiplier 1, 2 belts, 3 giants. In the second, 453 has
    // no letter before it, so the zone becomes G. In the last, A123 is used up as bases and the
    // counts stay at 777.
    const struct {
        const char* line;
        const char* name;
        const char* profile;  // null: as it was
        int32_t bases;
        const char* zoneAndCounts;
        const char* allegiance;
        const char* stars;
    } cases[] = {
        // Every field.
        {"Regina 1910   A788899-C NS Ri Ag A123 Im G2 V M3 D\r\n", "Regina 1910", "A788899-C", BASE_NAVAL | BASE_SCOUT,
         "A123", "Im", "G2 V, M3 D, -"},
        // A small letter is no starport, digits are held to their ranges (atmosphere
        // 15, hydrographics 10), B is naval and way station; no star follows.
        {"Xx            a7zz899-c B 453 Im", "Xx", "X7FA899-C", BASE_NAVAL | BASE_WAYSTATION, "G453", "Im",
         "B1 Ib, B1 Ib, B1 Ib"},
        // Without a profile only the name changes.
        {"Nowhere        no profile here 123 Im G2 V", "Nowhere", nullptr, BASE_NAVAL | BASE_FARMING, "R777", "Qq",
         "B1 Ib, B1 Ib, B1 Ib"},
        // Positions 1-13 blank: the name stays.
        {"X             B788899-C", "Before", "B788899-C", BASE_NAVAL | BASE_FARMING, "R777", "Qq",
         "B1 Ib, B1 Ib, B1 Ib"},
        // Small letters behind the profile: no bases field, the flags stay.
        {"Ag World       A788899-C Ag Ni G456 Im G2 V", "Ag World", "A788899-C", BASE_NAVAL | BASE_FARMING, "G456",
         "Im", "G2 V, -, -"},
        // Neither bases nor codes: the zone field is taken for bases, nothing follows.
        {"Bare World     A788899-C A123 Im G2 V", "Bare World", "A788899-C", BASE_NAVAL | BASE_SCOUT, "R777", "Qq",
         "B1 Ib, B1 Ib, B1 Ib"},
    };
    for (const auto& c : cases) {
        // A fresh world for each line, since fields that a line lacks must show the preset and not
        // the line before.
        TMAINWORLD w = preset();
        const std::string before = w.upp.SUPP();
        w.IMPORTLINE(c.line);
        EXPECT_STREQ(w.SNAME(), c.name) << c.line;
        EXPECT_EQ(std::string(w.upp.SUPP()), c.profile ? c.profile : before) << c.line;
        EXPECT_EQ(w.bases, c.bases) << c.line;
        EXPECT_EQ(std::string(1, w.zone) + std::to_string(w.popMultiplier) + std::to_string(w.belts) +
                      std::to_string(w.gasGiants),
                  c.zoneAndCounts)
            << c.line;
        EXPECT_STREQ(w.allegiance, c.allegiance) << c.line;
        std::string stars;
        // An absent star becomes "-", so the comparison also covers the places behind the last
        // star.
        for (const TSTAR& star : w.stars)
            stars += (stars.empty() ? "" : ", ") + (star.present() ? std::string(star.SDESC(nullptr)) : "-");
        EXPECT_EQ(stars, c.stars) << c.line;
    }
}

// With fixed columns, three blank base columns mean no bases and clear the preset flags, where a
// searched line without the field keeps them. A full name, digits within a name and a six-digit
// number, which moves the rest by two, must not disturb the other fields.
TEST_F(MainWorldText, ExportLayoutReadsItsColumns)
{
    const struct {
        std::string line;
        const char* name;
        int32_t bases;
        char zone;
        int16_t pop;
    } cases[] = {
        {exportStyle("Abcdefghijklmn", "0102", "B564321-7", "S M", "", "G456", "G2 V"), "Abcdefghijklmn",
         BASE_SCOUT | BASE_LOCAL, 'G', 4},
        {exportStyle("Blank Bases", "3240", "C564321-7", "   ", "Ag Ni", "G456", "G2 V"), "Blank Bases", 0, 'G', 4},
        {exportStyle("Amber", "0101", "C564321-7", "   ", "", "A789", "G2 V"), "Amber", 0, 'A', 7},
        {exportStyle("Red", "0101", "C564321-7", "   ", "", "R012", "G2 V"), "Red", 0, 'R', 0},
        {exportStyle("Port 1234 Z", "0101", "C564321-7", " N ", "Ri", "G333", "G2 V"), "Port 1234 Z", BASE_NAVAL, 'G',
         3},
        {exportStyle("Q", "010203", "C564321-7", "S  ", "", "A333", "G2 V"), "Q", BASE_SCOUT, 'A', 3},
    };
    for (const auto& c : cases) {
        TMAINWORLD w = preset();
        w.IMPORTLINE(c.line.c_str());
        EXPECT_STREQ(w.SNAME(), c.name) << c.line;
        EXPECT_EQ(w.bases, c.bases) << c.line;
        EXPECT_EQ(w.zone, c.zone) << c.line;
        EXPECT_EQ(w.popMultiplier, c.pop) << c.line;
        EXPECT_STREQ(w.allegiance, "Zh") << c.line;
        EXPECT_STREQ(w.stars[0].SDESC(nullptr), "G2 V") << c.line;
        // The line has one star, so the preset star in the second place must be gone.
        EXPECT_FALSE(w.stars[1].present()) << c.line;
    }
}

// The allegiance has two columns: in "A F6 V" the second is blank, and the letter must not be
// joined to the star or taken for its type.
TEST_F(MainWorldText, OneLetterAllegiancesAndSmallSizesComeBackWhole)
{
    // Lines as export writes them: a one-letter code stands before the blank
    // of the stars; sizes -1 and -2 show as 'R' and 'S'.
    const struct {
        const char* line;
        int16_t size;
        const char* allegiance;
        const char* firstStar;
    } cases[] = {
        {"Dintdurru     0231 AR00830-C     AsNa             G302 A F6 V    \n", -1, "A", "F6 V"},
        {"Hesta         0107 DS878CA-4 S                    G010 2 M5 V F5 V G5 V\n", -2, "2", "M5 V"},
        {"Cetat         0202 A73A558-H S   NiWa             G320 Ma M2 V    \n", 7, "Ma", "M2 V"},
    };
    for (const auto& c : cases) {
        TMAINWORLD w = preset();
        w.IMPORTLINE(c.line);
        EXPECT_EQ(w.upp.siz.value, c.size) << c.line;
        EXPECT_STREQ(w.allegiance, c.allegiance) << c.line;
        EXPECT_STREQ(w.stars[0].SDESC(nullptr), c.firstStar) << c.line;
        // Column 20 is the size: 14 for the name, 4 for the number, a blank and the starport come
        // before it. The profile must show the same character again.
        EXPECT_EQ(std::string(w.upp.SUPP()).substr(1, 1), std::string(1, c.line[20])) << c.line;
    }
}

// Each star is a type and a class, so the six words have to be divided into pairs without a
// separator between stars.
TEST_F(MainWorldText, ThreeStarsAndTheirDescriptions)
{
    TMAINWORLD w = preset();
    w.IMPORTLINE(exportStyle("Trio", "0101", "A788899-C", "N  ", "", "G123", "F7 IV K2 III M9 D").c_str());
    EXPECT_STREQ(w.stars[0].SDESC(nullptr), "F7 IV");
    EXPECT_STREQ(w.stars[1].SDESC(nullptr), "K2 III");
    EXPECT_STREQ(w.stars[2].SDESC(nullptr), "M9 D");
}

// This line has no cell number and no stars. Trade codes come from the profile: the input's field
// is blank, yet the result shows Ri. The naval base given in the third column is written in the
// middle one.
TEST_F(MainWorldText, LineForOtherTools)
{
    TMAINWORLD w;
    w.SETNAME("Mora");
    w.IMPORTLINE(exportStyle("Mora", "0101", "A788899-C", "  N", "", "A512", "G2 V").c_str());
    char line[XRG_MAINWORLD_LINE];
    EXPECT_EQ(w.EXPORTLINE(line), 0);
    EXPECT_STREQ(line, "Mora              A788899-C  N  Ri              A  512 Zh");
    // Zone G is written as a blank, and the counts behind it keep their column.
    w.zone = 'G';
    w.EXPORTLINE(line);
    EXPECT_STREQ(line, "Mora              A788899-C  N  Ri                 512 Zh");
}

// A place is free when either its type or its class is missing, so one star is emptied in each way
// and both must be filled in order.
TEST_F(MainWorldText, AddedStarsFillTheFirstAbsentPlace)
{
    TMAINWORLD w = preset();
    w.stars[1].spectral = -1;
    w.stars[2].sizeClass = STAR_NONE;
    // A value other than 0, so that its reset by ADDSTAR can be seen.
    w.stars[1].typeRoll = 4;
    w.ADDSTAR(" K2", 0.8, "Tor");
    EXPECT_EQ(w.stars[1].spectral, 52);
    EXPECT_EQ(w.stars[1].typeRoll, 0);
    // The class is not part of the given text; it follows from the type and the mass.
    EXPECT_EQ(w.stars[1].sizeClass, TBODYSTAR::CLASSFROMTYPEANDMASS(52, 0.8));
    EXPECT_STREQ(w.stars[1].name, "Tor");
    w.ADDSTAR("M5", 0.2, nullptr);
    EXPECT_EQ(w.stars[2].spectral, 65);
    EXPECT_EQ(w.stars[2].name, nullptr);
    // With three stars present a further one is dropped and none is overwritten.
    const TSTAR before = w.stars[0];
    w.ADDSTAR("G2", 1.0, nullptr);
    EXPECT_EQ(w.stars[0].spectral, before.spectral);
    EXPECT_EQ(w.stars[2].spectral, 65);
}

}  // namespace
