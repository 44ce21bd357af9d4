/*
 * Checks the tree of bodies a system builds and the text written from it. Generated systems of the
 * TIMPERIUM and TSYSGEN models are compared with lines rebuilt here from the bodies' own calls,
 * walking the tree with NEXT from SYSTEMROOT, while a hand-built tree is compared with literal
 * lines. The fixture sets up the shipped INI before a test body makes its universe. Held returns a
 * generated system when its scope ends, so the universe has to be declared before the Held that
 * uses it.
 */
#include "orbits/bodygiant.h"
#include "orbits/bodystar.h"
#include "orbits/bodyworld.h"
#include "core/record_io.h"
#include "universe/imperium.h"
#include "shipped_ini.h"
#include "universe/sysgen.h"
#include "universe/system.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class SystemTree : public ::testing::Test {
protected:
    void SetUp() override { useShippedIni(); }
};

// A system given back to its universe at the end.
struct Held {
    TUNIVERSE& universe;
    TSYSTEM* system;
    Held(TUNIVERSE& u, int32_t x, int32_t y, int32_t z) : universe(u), system(u.GENERATE(x, y, z)) {}
    ~Held() { universe.DELETE(system); }
};

// Splits at CR LF and drops the line ends: "a\r\nb\r\n" gives "a" and "b", with start ending at 6,
// the size of the text. Characters left after the last line end fail the check below and are not
// returned as a line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text ends with a line end";
    return lines;
}

template <typename Model>
void expectSameTextsTwice(int32_t places)
{
    // Two separate universes, so that equal texts come from the place alone and not from something
    // the first generation left behind in a shared one.
    Model first, second;
    int32_t found = 0;
    // The loop ends by the number of systems found, not by i. The pair x, y differs for each i, so
    // no place is tried twice: i = 100 gives x = 3, y = 1, z = 2.
    for (int32_t i = 0; found < places; ++i) {
        const int32_t x = i % 97, y = i / 97, z = i % 7;
        if (!first.SYSEXISTS(x, y, z))
            continue;
        ++found;
        Held a(first, x, y, z), b(second, x, y, z);
        const std::string textA = a.system->SEXTENDEDSYSTEM(nullptr);
        const std::string textB = b.system->SEXTENDEDSYSTEM(nullptr);
        // A failed ASSERT returns from this helper only, so the calling test still goes on to the
        // next model; both Held objects give their systems back on the way out.
        ASSERT_EQ(textA, textB) << x << "," << y << "," << z;
        ASSERT_FALSE(textA.empty());
    }
}

TEST_F(SystemTree, SamePlaceGivesTheSameTreeTextInBothModels)
{
    stelvane_test::MessageRecorder recorder;
    expectSameTextsTwice<TIMPERIUM>(200);
    expectSameTextsTwice<TSYSGEN>(200);
    // The streamed front() is evaluated only when the expectation fails, which is when there is a
    // text to show.
    EXPECT_TRUE(recorder.texts().empty()) << recorder.texts().front();
}

TEST_F(SystemTree, RootIsMadeOnceAndOwnedByTheSystem)
{
    TIMPERIUM universe;
    Held held(universe, 10, 12, 0);
    TBODYSTAR* root = held.system->SYSTEMROOT();
    // A second call has to return the same pointer, since callers keep pointers into the tree
    // between calls.
    EXPECT_EQ(held.system->SYSTEMROOT(), root);
    EXPECT_EQ(held.system->root, root);
    EXPECT_EQ(root->system, held.system);
    EXPECT_EQ(root->parent, nullptr);
    EXPECT_EQ(root->orbit, 0.0);
    EXPECT_EQ(root->radius, 0.0);
    for (TBODY* b = root; b; b = b->NEXT(root))
        EXPECT_EQ(b->system, held.system);
}

TEST_F(SystemTree, ExtendedTextLinesFollowTheWalk)
{
    TSYSGEN universe;
    int checked = 0;
    for (int32_t x = 0; x < 10 && checked < 20; ++x) {
        for (int32_t y = 0; y < 10 && checked < 20; ++y) {
            if (!universe.SYSEXISTS(x, y, 0))
                continue;
            Held held(universe, x, y, 0);
            const std::vector<std::string> lines = linesOf(held.system->SEXTENDEDSYSTEM(nullptr));
            TBODYSTAR* root = held.system->SYSTEMROOT();
            std::size_t i = 0;
            // Two buffers, because the orbit text and the body's own line are both needed while
            // one expected line is put together.
            char one[XRG_BODY_TEXT], orbit[XRG_BODY_TEXT];
            for (TBODY* b = root; b; b = b->NEXT(root), ++i) {
                ASSERT_LT(i, lines.size());
                const std::string& line = lines[i];
                const std::string full = b->SONELINE(one);
                // In the body's own line the name fills columns 0 to 13, column 14 is a blank and
                // the data starts at 15. The tree line puts indent and orbit before the name, then
                // pads or cuts that head to 20 characters, so a deep or long entry loses the end
                // of its name and the data stays aligned at column 21.
                std::string head = std::string(b->DEPTH(), ' ') + b->SORBIT(orbit) + ' ' + full.substr(0, 14);
                head.resize(20, ' ');
                EXPECT_EQ(line, head + ' ' + full.substr(15)) << i;
            }
            // The walk and the text must end together; a surplus line would pass the checks inside
            // the loop unnoticed.
            EXPECT_EQ(i, lines.size());
            // The primary's own line: no indent, no orbit.
            EXPECT_EQ(lines[0].substr(0, 1), " ");
            EXPECT_EQ(lines[0][20], ' ');
            ++checked;
        }
    }
    // Without this count the test would also pass if the 10 by 10 area held too few systems to
    // check.
    EXPECT_EQ(checked, 20);
}

// A world of the hand-made tree with its own name, profile and zone, and no
// trade codes.
TBODYWORLD* handMadeWorld(TSYSTEM* system, const char* name, const char* profile, char zone, int16_t multiplier)
{
    auto* w = new TBODYWORLD(system);
    w->world.SETNAME(name);
    TUPP& upp = w->world.upp;
    upp.por.ASSIGN(static_cast<int16_t>(profile[0]));
    TDIGIT* digits[] = {&upp.siz, &upp.atm, &upp.hyd, &upp.pop, &upp.gov, &upp.law};
    // The profile must have nine characters: the port at 0, six digits at 1 to 6, a dash at 7 that
    // is skipped, and the last digit at 8. In "B563100-5" the loop assigns 5, 6, 3, 1, 0, 0 and
    // upp.tec gets the final 5.
    for (int i = 0; i < 6; ++i)
        digits[i]->ASSIGN(profile[1 + i]);
    upp.tec.ASSIGN(profile[8]);
    upp.trade = 0;
    w->world.bases = 0;
    w->world.zone = zone;
    w->world.popMultiplier = multiplier;
    return w;
}

// A G2 V star with a world at orbit 3 and a large giant at orbit 5 (0.25 AU
// across) whose moons lie at 0.6 AU (2.4 diameters) and 1.0 AU (4): each line
// is the indent with the orbit, a blank, the name to column 20, a blank and the
// rest of the body's own line.
TEST_F(SystemTree, ExtendedTextOfAHandMadeTree)
{
    TIMPERIUM universe;
    int32_t x = 0;
    while (!universe.SYSEXISTS(x, 0, 0))
        ++x;
    Held held(universe, x, 0, 0);
    TSYSTEM* system = held.system;
    // The root must still be unset here, because the test puts its own star in that place before
    // anything asks for SYSTEMROOT.
    ASSERT_EQ(system->root, nullptr);
    auto* star = new TBODYSTAR(system);
    // The units digit of spectral is the number after the letter, so 42 is printed as G2.
    star->spectral = 42;
    star->sizeClass = STAR_V;
    star->name = xrg::record::heapCopy("Sol");
    system->root = star;
    star->DROPIN(handMadeWorld(system, "Terra", "B563100-5", 'G', 3), 3.0);
    auto* giant = new TBODYGIANT(system);
    giant->isLarge = 1;
    giant->diameter = 0.25;
    giant->name = xrg::record::heapCopy("Jove");
    star->DROPIN(giant, 5.0);
    // Io goes in first although it lies farther out. The expected text has Europa first, which
    // shows that DROPIN places satellites by orbit and not in the order of the calls.
    giant->DROPIN(handMadeWorld(system, "Io", "E100000-2", 'A', 1), 3.0);
    giant->DROPIN(handMadeWorld(system, "Europa", "X000000-0", 'G', 0), 2.0);

    // The last column is two zeros followed by the multiplier, so Terra's 3 is printed as 003.
    EXPECT_EQ(linesOf(system->SEXTENDEDSYSTEM(nullptr)), (std::vector<std::string>{
                                                             " Sol                 G2 V",
                                                             "  3   Terra          B563100-5      G 003",
                                                             "  5   Jove           LGG",
                                                             "   2.4 Europa        X000000-0      G 000",
                                                             "   4   Io            E100000-2      A 001",
                                                         }));
}

// Pads a name to the 15 columns in front of the data: "Sol" gets 12 blanks. The name may have at
// most 15 characters, since the subtraction is unsigned and would wrap to a huge count.
std::string padded(const char* name) { return std::string(name) + std::string(15 - std::strlen(name), ' '); }

TEST_F(SystemTree, StarAndGiantLines)
{
    TIMPERIUM universe;
    int giants = 0;
    for (int32_t x = 0; x < 32; ++x) {
        if (!universe.SYSEXISTS(x, 9, 0))
            continue;
        Held held(universe, x, 9, 0);
        TBODYSTAR* root = held.system->SYSTEMROOT();
        char size[4];
        const std::string star =
            std::string(1, root->CTYPE()) + std::to_string(root->spectral % 10) + ' ' + root->SCLASS(size);
        EXPECT_EQ(std::string(root->SONELINE(nullptr)), padded(root->SNAME()) + star);
        // Visits the star's direct satellites only; giants deeper in the tree are not looked at.
        for (TBODY* b = root->satellites; b; b = b->next) {
            if (b->kind != BODY_GIANT)
                continue;
            const char* giant = static_cast<TBODYGIANT*>(b)->isLarge ? "LGG" : "SGG";
            EXPECT_EQ(std::string(b->SONELINE(nullptr)), padded(b->SNAME()) + giant);
            ++giants;
        }
    }
    // Keeps the test from passing on systems without a giant, where the inner check would never
    // run.
    EXPECT_GT(giants, 0);
}

TEST_F(SystemTree, CallersBufferTakesWholeLines)
{
    TIMPERIUM universe;
    Held held(universe, 3, 4, 0);
    const std::string whole = held.system->SEXTENDEDSYSTEM(nullptr);
    // Filled with 'x' and without a zero, so the string read back ends in the right place only if
    // the call writes its own terminator.
    std::vector<char> buffer(TSYSTEM::EXTENDED_SIZE, 'x');
    EXPECT_EQ(std::string(held.system->SEXTENDEDSYSTEM(buffer.data())), whole);
}

TEST_F(SystemTree, NamingABodyReseedsTheMainWorldLanguage)
{
    TIMPERIUM universe;
    Held held(universe, 5, 5, 0);
    TBODYSTAR* root = held.system->SYSTEMROOT();
    TLANGUAGE& language = held.system->mainWorld.language;
    // A reference, not a copy: the test has to see what naming the root does to the system's own
    // generator state.
    const std::string name = root->SNAME();
    EXPECT_LE(name.size(), 14u);
    EXPECT_FALSE(name.empty());
    // The next name drawn is kept as a string, to be compared once the language has been seeded
    // again.
    const std::string after = language.GETNAME();
    // Drawn again from the same seed: the same name and the same next name.
    language.SEEDLANG(root->seed, 8691080, 8252215);
    // Room for 14 characters and the terminator, so a longer draw is cut to the same 14 that limit
    // a body's name.
    char drawn[15] = {};
    std::snprintf(drawn, sizeof drawn, "%s", language.GETNAME());
    EXPECT_EQ(name, drawn);
    EXPECT_EQ(after, language.GETNAME());
    // A second SNAME keeps the name and leaves the language alone.
    const char* kept = root->SNAME();
    EXPECT_EQ(kept, root->SNAME());
    // Had the second SNAME seeded the language again and drawn the name anew, this draw would give
    // `after` once more. A different name shows that the sequence simply moved on.
    EXPECT_NE(std::string(language.GETNAME()), after);
}

}  // namespace
