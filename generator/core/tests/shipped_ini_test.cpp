/*
 * Checks the XRG.INI of the suite's data folder against the classes that read it. Each test first
 * copies the file into the test home, then sets up a MessageRecorder before it asks for texts or
 * paths, so that a reported missing key shows up as a recorded message.
 */
#include "test_support.h"
#include "xrgobj.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The XRG.INI that ships with the suite, copied into the settings folder.
void installShippedIni()
{
    std::ifstream in(STELVANE_DATA_DIR "/XRG.INI", std::ios::binary);
    ASSERT_TRUE(in) << STELVANE_DATA_DIR "/XRG.INI";
    std::ostringstream text;
    text << in.rdbuf();
    stelvane_test::writeHomeFile("XRG.INI", text.str());
}

TEST(ShippedIni, HoldsEveryProfileText)
{
    installShippedIni();
    stelvane_test::MessageRecorder recorder;
    TUWPPOR por;
    TUWPSIZ siz;
    TUWPATM atm;
    TUWPHYD hyd;
    TUWPPOP pop;
    TUWPGOV gov;
    TUWPLAW law;
    TUWPTEC tec;
    // Each digit's values that have a description and a name.
    const struct {
        TDIGIT& digit;
        int16_t low;
        int16_t high;
    } spans[] = {{siz, -2, 10}, {atm, 0, 15}, {hyd, 0, 10}, {pop, 0, 10}, {gov, 0, 15}, {law, 0, 20}, {tec, 0, 20}};
    // d is bound to a TDIGIT reference, so one loop drives seven classes; por stands apart because
    // its values are letters.
    for (const auto& [d, low, high] : spans) {
        EXPECT_STRNE(d.SSHORTNAME(), "");
        EXPECT_STRNE(d.SLONGNAME(), "");
        for (int16_t v = low; v <= high; ++v) {
            EXPECT_STRNE(d.SVALDESC(v), "") << d.type << " " << v;
            EXPECT_STRNE(d.SVALNAME(v), "") << d.type << " " << v;
        }
    }
    EXPECT_STRNE(por.SSHORTNAME(), "");
    EXPECT_STRNE(por.SLONGNAME(), "");
    for (char letter : std::string("ABCDEFGHXY")) {
        EXPECT_STRNE(por.SVALDESC(letter), "") << letter;
        EXPECT_STRNE(por.SVALNAME(letter), "") << letter;
    }

    TUPP every;
    // All fifteen low bits are set, so the fifteen trade codes appear, each followed by a space.
    every.trade = 0x7FFF;
    EXPECT_STREQ(every.STRADECODES(), "Ag As Ba De Fl Hi Ic In Lo Na Ni Po Ri Va Wa ");
    // A reported read gives the key's name for a missing key, which would pass the non-empty
    // checks above; the empty message list rules that out.
    EXPECT_EQ(recorder.texts(), std::vector<std::string>{});
}

}  // namespace

namespace {

TEST(ShippedIni, SavesSectorsInsideTheSettingsFolder)
{
    installShippedIni();
    stelvane_test::MessageRecorder recorder;
    TIMPERIUM imperium;
    TSYSGEN sysgen;
    const std::string folder = (stelvane_test::home() / "Sectors").string();
    EXPECT_EQ(std::string(imperium.DISKNAME(0, 0, 0)), folder + "/S000000.SEC");
    EXPECT_EQ(std::string(sysgen.DISKNAME(-10, 0, 0)), folder + "/Sff0000.SEC");
    EXPECT_TRUE(recorder.texts().empty());
}

}  // namespace
