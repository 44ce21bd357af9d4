/*
 * Drives the form without a window, through its maps of edits, lists and results. A test shows a
 * new design, changes members by control id, stores them and compares the results or the record.
 * Storing clears the error list and gathers refusals, and showing the results then adds the design
 * checks, so the two must run in that order. The tests also hold the form to a full round trip and
 * to a fixed set of controls.
 */
#include "design_form.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace shipdesign;

// A form over a new design, shown once.
struct Form {
    CDocShipDesign design;
    DesignForm form;
    Form() { ShowFirstDisplay(design, form); }
    // Acts as one user update. Showing without storing first would append the check messages to
    // those of the previous round.
    void store()
    {
        StoreDesign(form, design);
        ShowResults(design, form);
    }
    // Uses at() so that a form without an error result fails loudly instead of gaining an empty
    // entry.
    const std::string& errors() { return form.results.at(kErrorField); }
};

TEST(DesignForm, ANewDesignShowsItsDefaults)
{
    Form f;
    // Lists hold positions, not values. Tech level 9 is position 0 in 1010, while jump 1 is
    // position 1 in 1011, whose list starts at 0.
    const std::map<int, int16_t> lists = {
        {1010, 0}, {1011, 1}, {1012, 1}, {1013, 0}, {1019, 0}, {1020, 0}, {1021, 0}, {1024, 0}, {1026, 0},
        {1029, 0}, {1042, 0}, {1051, 0}, {1072, 0}, {1073, 0}, {1086, 1}, {1087, 0}, {1088, 0}, {1089, 0},
    };
    EXPECT_EQ(f.form.lists, lists);
    // Building the expected edits from the exchange order ties the two together: an edit that is
    // in one and not in the other makes the maps differ.
    std::map<int, uint16_t> edits;
    for (const auto& field : ExchangeOrder()) {
        if (field.kind == FieldKind::Edit) {
            edits[field.id] = 0;
        }
    }
    EXPECT_EQ(edits.size(), 36u);
    edits[1002] = 1;   // jumps
    edits[1004] = 20;  // maneuver hours
    // Craft sizes start at 1, unlike the craft numbers and crews, which start at 0.
    for (int size : {1048, 1057, 1060, 1063, 1066, 1069}) {
        edits[size] = 1;
    }
    EXPECT_EQ(f.form.edits, edits);

    const std::map<int, std::string> results = {
        {1014, "Fuel:10"},
        {1015, "Fuel:7.2"},
        {1016, "Total:17.2"},
        {1017, "Pure 10/hr"},
        {1018, "Pure all in 1.72"},
        {1022, "A0 P2 J0"},
        {1033, ""},
        {1034, "2 ready"},
        {1036, ""},
        {1037, ""},
        {1038, ""},
        {1039, ""},
        {1041, "0 volleys"},
        {1043, "PV 0"},
        {1053, "2"},  // engineers
        {1054, "3"},  // electronics
        {1055, "1"},  // astrogator
        {1056, "1"},  // pilot
        {1079, "0"},  // gunners
        {1080, "0"},  // screens
        {1081, "0"},  // small craft
        {1082, "1"},  // command
        {1083, "0"},  // stewards
        {1084, "0"},  // medics
        {1085, "8"},  // total
        {1090, "Wedge"},
        {1091, "S"},
        {1092, "100"},
        {1093, "10"},
        {1094, "2"},
        {1095, "-65.7"},
        {1096, "Hull too small"},
    };
    EXPECT_EQ(f.form.results, results);

    // Storing unchanged members must change nothing; in particular, the single message must not
    // appear twice.
    f.store();
    EXPECT_EQ(f.form.results, results);
}

// Gives controls values away from their defaults and reads the record directly, so swapped ids or
// a wrong offset show up.
TEST(DesignForm, EachListAndEditReachesItsField)
{
    Form f;
    f.form.lists[1010] = 3;   // "12"
    // Position 24 becomes hull 25, since hull types start at 1; the plant list below starts at 0,
    // so its position 11 is plant 11.
    f.form.lists[1089] = 24;  // "25"
    f.form.lists[1086] = 11;  // "B"
    f.form.lists[1029] = 14;  // "F"
    f.form.lists[1026] = 1;
    f.form.lists[1024] = 1;
    f.form.lists[1073] = 1;  // "Spacious"
    f.form.lists[1020] = 3;  // "Med Military"
    f.form.edits[1077] = 30;
    f.form.edits[1069] = 90;
    f.form.edits[1062] = 4;
    f.store();
    const CShipDesign& d = f.design;
    EXPECT_EQ(d.techLevel(), 12);
    EXPECT_EQ(d.hull(), 25);
    EXPECT_EQ(d.plant(0), 11);
    EXPECT_EQ(d.milLaserType(), 15);
    EXPECT_EQ(d.missileType(), 2);
    EXPECT_EQ(d.civLaserType(), 2);
    EXPECT_EQ(d.hangarRoom(2), 2);
    EXPECT_EQ(d.sensors(), 4);
    EXPECT_EQ(d.troops(), 30);
    EXPECT_EQ(d.hangarSize(2), 90);
    EXPECT_EQ(d.grappleCrew(2), 4);
    EXPECT_EQ(f.errors(), "");
    EXPECT_EQ(f.form.results.at(1092), "5000");
    EXPECT_EQ(f.form.results.at(1090), "Wedge");
    EXPECT_EQ(f.form.results.at(1091), "U");

    DesignForm again;
    // The new form starts empty, so equal maps prove that loading fills each edit and list and
    // reverses the offsets used by storing.
    LoadDesign(d, again);
    EXPECT_EQ(again.lists, f.form.lists);
    EXPECT_EQ(again.edits, f.form.edits);
}

TEST(DesignForm, JumpTwoNeedsTechLevelTwelve)
{
    Form f;
    f.form.lists[1011] = 2;
    f.store();
    EXPECT_EQ(f.errors(), "Jump to high for tech, Hull too small");
    // Raising the level clears the jump and hull messages but cuts the default plant from 2000 to
    // 10, so a different rule now fails.
    f.form.lists[1010] = 3;
    f.store();
    EXPECT_EQ(f.errors(), "Need more power");  // the plant of 1 gives 10 at 12
}

TEST(DesignForm, RefusalsComeFirstAndKeepTheirFields)
{
    Form f;
    // 40000 does not fit in an int16_t and wraps to 40000 - 65536 = -25536, which the lower bound
    // of 0 refuses.
    f.form.edits[1077] = 40000;  // troops: -25536 to the setter
    f.form.edits[1063] = 91;     // hangared craft larger than its table
    f.form.lists[1010] = -1;     // nothing chosen
    f.store();
    // Refusals stand in the order in which the form stores its fields, not the order of the
    // assignments above, and the check's message follows them.
    EXPECT_EQ(
        f.errors(),
        "Illegal Tech Level, Illegal size of craft to be hangered, Illegal number of ship's troops, Hull too small");
    EXPECT_EQ(f.design.troops(), 0);
    EXPECT_EQ(f.design.techLevel(), 9);
    EXPECT_EQ(f.design.hangarSize(0), 1);
    // The form keeps what was typed although the record refused it, so the user can correct the
    // entry.
    EXPECT_EQ(f.form.edits.at(1077), 40000);

    f.form.edits[1077] = 3;
    f.form.edits[1063] = 90;
    f.form.lists[1010] = 0;
    // Once the entries are valid the old refusals vanish, because each store begins with an empty
    // list.
    f.store();
    EXPECT_EQ(f.errors(), "Hull too small");
    EXPECT_EQ(f.design.troops(), 3);
}

TEST(DesignForm, ASecondViewShowsTheSameList)
{
    Form f;
    f.form.lists[1011] = 2;
    f.store();
    DesignForm second;
    // The record already carries messages from the first view; without clearing them, this display
    // would show each check twice.
    ShowFirstDisplay(f.design, second);
    EXPECT_EQ(second.results, f.form.results);
    EXPECT_EQ(second.results.at(kErrorField), "Jump to high for tech, Hull too small");
}

TEST(DesignForm, ExchangeOrderNamesEveryControlOnce)
{
    std::map<FieldKind, int> kinds;
    std::map<int, int> seen;
    for (const auto& field : ExchangeOrder()) {
        ++kinds[field.kind];
        // The count is raised before the comparison, so the first sighting gives 1 and a repeated
        // id gives 2 and fails.
        EXPECT_EQ(++seen[field.id], 1) << field.id;
    }
    EXPECT_EQ(kinds[FieldKind::Edit], 36);
    EXPECT_EQ(kinds[FieldKind::List], 18);
    EXPECT_EQ(ExchangeOrder().front().id, 1015);
    // The error field comes last in the order.
    EXPECT_EQ(ExchangeOrder().back().id, kErrorField);
}

}  // namespace
