/*
 * Checks the reset of a character, its text sheet, saving and opening sheet files, the menu
 * commands and the layout of the skill list. Several tests start from reset(), whose fixed faces
 * give one known character, so that a whole sheet can be compared as text. A reset keeps the name,
 * so a test may set it before or after. The file tests write real files under the test home
 * folder.
 */
#include "character_sheet.h"
#include "commands.h"
#include "generation.h"
#include "reset.h"
#include "skill_list.h"
#include "test_support.h"

#include <fstream>
#include <sstream>

namespace chargen {
namespace {

using chargen_test::Generation;

// Characteristics 7 8 4 12 2 9 10, then a homeworld A 665 603 9.
constexpr std::initializer_list<int> kResetFaces = {3, 4, 5, 3, 2, 2, 6, 6, 1, 1, 4, 5, 6, 4,  // characteristics
                                                    3, 3, 4, 4, 3, 4, 5, 2, 4, 3, 2, 3, 4, 2};

// A description of "-" is printed like a real one, and characteristics above 9 become letters: 12
// is C and 10 is A.
const std::string kFreshSheet =
    "Name: Ayla\r\n"
    "Race: Mixed Human\r\n"
    "Homeworld: - (A 665 603 9)\r\n"
    "Apparent Age:  18 years\r\n"
    "Actual Age:  18 years\r\n"
    "Height: 0' 0\"\r\n"
    "Weight:  0st 0lb\r\n"
    "Skin: -\r\n"
    "Eyes: -\r\n"
    "Hair: -\r\n"
    "\r\n"
    "STR: 7   DEX: 8   END: 4   INT: C   EDU: 2   SOC: 9   CHR: A   \r\n"
    "\r\n"
    "History:\r\n";

// Binary mode keeps the CR LF line ends as they are on disk, so a comparison with a sheet is byte
// for byte. A file that cannot be opened reads as empty text.
std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CharacterTest : public Generation {
protected:
    void reset()
    {
        // Of the 28 faces, 14 go in pairs to the seven characteristics, 3+4 for STR 7 and so on;
        // the other 14 make the homeworld.
        throwFaces(kResetFaces);
        ResetCharacter(s);
    }
    CommandTable commands;
};

TEST_F(CharacterTest, ResetMakesAFreshCharacterAndKeepsTheName)
{
    // Leaves traces of an earlier career, so that the checks below show the reset clearing them
    // rather than finding defaults.
    s.character.name = "Ayla";
    s.character.skill(130) = 3;
    s.side.decorations[2] = 1;
    s.side.specialistSkill = 130;
    AddHistoryLine(s, "old line");
    s.college[College].honours = true;
    s.termFlags.promoted = true;
    reset();
    const Character& c = s.character;
    EXPECT_EQ(c.name, "Ayla");
    EXPECT_EQ(c.characteristics, (std::array<int, 7>{7, 8, 4, 12, 2, 9, 10}));
    EXPECT_EQ(c.service, kNoService);
    EXPECT_EQ(ServiceName(c.service), "-");
    EXPECT_EQ(RaceName(c.race), "Mixed Human");
    EXPECT_EQ(SexName(c.sex), "Male");
    EXPECT_EQ(c.term, 0);
    EXPECT_EQ(c.year, 0);
    EXPECT_EQ(c.apparentAge, 18);
    EXPECT_EQ(c.actualAge, 18);
    EXPECT_EQ(c.rank, "-");
    EXPECT_EQ(c.note2, "-");
    EXPECT_EQ(s.homeworld.profile, "A 665 603 9");
    EXPECT_EQ(c.skill(130), -1);
    EXPECT_EQ(c.skill(kWheeldVehicle), 0) << "background skills of TL 9";
    EXPECT_EQ(c.skill(kComputer), 0);
    EXPECT_EQ(s.side.decorations[2], 0);
    EXPECT_EQ(s.side.specialistSkill, kNoSkill);
    EXPECT_FALSE(s.college[College].honours) << "a fresh character inherits no education";
    EXPECT_FALSE(s.termFlags.promoted);
    EXPECT_EQ(CharacterSheet(s), kFreshSheet);
    expectScriptDone();
}

TEST_F(CharacterTest, NewAsksFirst)
{
    s.character.name = "Ayla";
    // No faces are queued for the refused command, so a reset in spite of the No would throw.
    reply({false});
    commands.run(s, command::New);
    EXPECT_EQ(s.character.stat(STR), 7);
    EXPECT_EQ(answers.messages.at(0).caption, "Reset character");
    EXPECT_EQ(answers.messages.at(0).text, "Are you sure?");
    reply({true});
    throwFaces(kResetFaces);
    commands.run(s, command::New);
    EXPECT_EQ(CharacterSheet(s), kFreshSheet);
    expectScriptDone();
}

TEST_F(CharacterTest, SheetShowsDecorationsHistoryAndOnlyTheDescriptionsGiven)
{
    reset();
    s.character.name = "Ayla";
    // An empty description drops its line. The blank line before the characteristics goes with the
    // hair and is absent from this sheet as well.
    s.character.skin = "";
    s.character.eyes = "Green";
    s.character.hair = "";
    s.character.stat(STR) = 16;
    s.character.stat(DEX) = 15;
    s.side.decorations[3] = 3;
    s.side.decorations[6] = 1;
    AddHistoryLine(s, "18 Enlisting in Navy");
    AddHistoryLine(s, "");
    AddHistoryLine(s, "+Gained 1 level(s) of Pilot");
    const std::string expected =
        "Name: Ayla\r\n"
        "Race: Mixed Human\r\n"
        "Homeworld: - (A 665 603 9)\r\n"
        "Apparent Age:  18 years\r\n"
        "Actual Age:  18 years\r\n"
        "Height: 0' 0\"\r\n"
        "Weight:  0st 0lb\r\n"
        "Eyes: Green\r\n"
        "STR: X   DEX: F   END: 4   INT: C   EDU: 2   SOC: 9   CHR: A   \r\n"
        "MCG: 3\r\n"
        "Cmd Clus: 1\r\n"
        "\r\n"
        "History:\r\n"
        "18 Enlisting in Navy\r\n"
        "\r\n"
        "+Gained 1 level(s) of Pilot\r\n";
    EXPECT_EQ(CharacterSheet(s), expected);
}

TEST_F(CharacterTest, SaveWritesTheSheetAndAFailedWriteSaysSo)
{
    reset();
    s.character.name = "Ayla";
    const auto dir = stelvane_test::home() / "sheets";
    std::filesystem::create_directories(dir);
    SheetFile file;
    file.name = (dir / "CHAR.TXT").string();
    EXPECT_TRUE(SaveSheetFile(s, file));
    EXPECT_EQ(readFile(file.name), kFreshSheet);
    EXPECT_TRUE(answers.messages.empty());

    // The folder does not exist and is not created, so the write fails; the failure is told in a
    // message box as well as returned.
    EXPECT_FALSE(WriteCharacterSheet(s, dir / "missing" / "CHAR.TXT"));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Writing Character History");
    EXPECT_EQ(answers.messages[0].caption, "FILE ERROR");

    // A folder in the file's place cannot be replaced.
    file.name = dir.string();
    EXPECT_FALSE(SaveSheetFile(s, file));
    EXPECT_EQ(answers.messages.size(), 2u);
}

TEST_F(CharacterTest, OpenPicksTheFileAndSaveAsksBeforeOverwritingAForeignOne)
{
    reset();
    AddHistoryLine(s, "kept until Open");
    const auto foreign = stelvane_test::home() / "notes.ZEB";
    // The temporary stream closes at the end of the statement, so the text is on disk before Open
    // and Save look at the file.
    std::ofstream(foreign) << "my own notes\n";
    SheetFile file;
    // Open loads no history: it empties the current one and sets the file that the next save will
    // write.
    OpenSheetFile(s, file, foreign.string());
    EXPECT_EQ(s.history.size(), 0u);
    EXPECT_EQ(answers.messages.back().caption, "Open the file:");
    EXPECT_EQ(answers.messages.back().text, foreign.string());

    reply({false});
    EXPECT_FALSE(SaveSheetFile(s, file));
    EXPECT_EQ(readFile(foreign), "my own notes\n");
    reply({true});
    EXPECT_TRUE(SaveSheetFile(s, file));
    EXPECT_EQ(readFile(foreign), CharacterSheet(s));

    // A sheet of this program, or no file at all, is written without asking.
    OpenSheetFile(s, file, foreign.string());
    // No reply is queued, so a question about overwriting would throw.
    EXPECT_TRUE(SaveSheetFile(s, file));
    OpenSheetFile(s, file, (stelvane_test::home() / "new.ZEB").string());
    EXPECT_TRUE(SaveSheetFile(s, file));
    expectScriptDone();
}

TEST(CharacterSheetCheck, OnlyTheOpeningLinesOfASheetPass)
{
    EXPECT_TRUE(LooksLikeCharacterSheet(kFreshSheet));
    // The first 140 characters end exactly after the Weight line, while 40 stop inside the
    // Homeworld line. Bare line feeds, or a Weight line straight after Homeworld, are refused too.
    EXPECT_TRUE(LooksLikeCharacterSheet(kFreshSheet.substr(0, 140)));
    EXPECT_FALSE(LooksLikeCharacterSheet(""));
    EXPECT_FALSE(LooksLikeCharacterSheet("Name: Ayla\nRace: Mixed Human\n"));
    EXPECT_FALSE(LooksLikeCharacterSheet(kFreshSheet.substr(0, 40)));
    EXPECT_FALSE(LooksLikeCharacterSheet("Name: x\r\nRace: y\r\nHomeworld: z\r\nWeight: 1\r\n"));
}

TEST_F(CharacterTest, MenuCommandsReachTheirHandlersByNumber)
{
    reset();
    // Scripted texts ignore the length limit of the dialog, so the cuts to 28 and 18 characters
    // come from the code behind the commands.
    answers.texts = {std::string(30, 'N'), std::string(25, 'H'), std::string("Scaly")};
    EXPECT_TRUE(commands.run(s, command::Name));
    EXPECT_TRUE(commands.run(s, command::HomeworldName));
    EXPECT_TRUE(commands.run(s, command::Skin));
    EXPECT_EQ(s.character.name, std::string(28, 'N'));
    EXPECT_EQ(s.homeworld.name, std::string(18, 'H'));
    EXPECT_EQ(s.character.skin, "Scaly");
    EXPECT_TRUE(commands.run(s, command::Female));
    EXPECT_EQ(SexName(s.character.sex), "Female");
    EXPECT_TRUE(commands.run(s, command::Gharrok));
    EXPECT_EQ(RaceName(s.character.race), "Lupar (Gharrok)");
    EXPECT_TRUE(commands.run(s, command::OtherRace));
    EXPECT_EQ(RaceName(s.character.race), "-");
    // These ids have no entry in the table, so they must be handled outside it.
    for (int id : {command::Open, command::Quit, command::Age, command::About})
        EXPECT_FALSE(commands.has(id)) << id;
    EXPECT_FALSE(commands.run(s, 9999));
}

TEST_F(CharacterTest, TheHistoryKeepsAnyNumberOfLines)
{
    for (int i = 0; i < 6000; ++i)
        AddHistoryLine(s, std::to_string(i));
    ASSERT_EQ(s.history.size(), 6000u);
    EXPECT_EQ(s.history.line(5999), "5999");
}

TEST(SkillListLayout, ListsKnownSkillsOnlyAndShrinksToFit)
{
    Character c;
    // Level -1 means unknown. Level 0 is known and gets listed, as 130 shows, while codes 17 and
    // 182 stay out even with a level.
    c.skills.fill(-1);
    EXPECT_TRUE(LayoutSkillList(c, 250, 16).codes.empty());
    c.skill(17) = 2;   // a cascade
    c.skill(182) = 1;  // a characteristic
    c.skill(130) = 0;
    c.skill(kPsi) = 5;
    auto list = LayoutSkillList(c, 250, 16);
    EXPECT_EQ(list.codes, (std::vector<int>{130, kPsi}));
    EXPECT_EQ(list.rowHeight, 16);
    EXPECT_EQ(list.fontHeight, 14);
    // Adds 40 codes to the two already listed. At height 16 the 42 rows would need 672 of the 250
    // available, so they shrink to 246 / 42 = 5 and the font to 4.
    for (int code = 30; code < 70; ++code)
        c.skill(code) = 1;
    list = LayoutSkillList(c, 250, 16);
    EXPECT_EQ(list.codes.size(), 42u);
    EXPECT_EQ(list.rowHeight, 246 / 42);
    EXPECT_EQ(list.fontHeight, 4);
}

}  // namespace
}  // namespace chargen
