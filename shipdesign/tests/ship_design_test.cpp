/*
 * Tests the design record without any window. A table describes the fields by setter, getter,
 * starting value, accepted range and message, and one loop drives them all through the same steps.
 * The other tests cover what the table cannot show: the separate craft slots, and where refused
 * values are reported. CDocShipDesign gathers the messages in a list, while CShipDesign passes
 * them to a virtual ReportError that a subclass may override.
 */
#include "ship_design.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using shipdesign::CDocShipDesign;
using shipdesign::CShipDesign;

// One field's setter and getter (slot 1 for the craft fields), its accepted
// edges and its message.
struct Field {
    const char* name;
    // std::function takes plain member functions and the lambdas that fix a slot alike, so the
    // loop can treat both the same way.
    std::function<void(CShipDesign&, int16_t)> set;
    std::function<int16_t(const CShipDesign&)> get;
    // What a fresh record holds. It need not be the lowest value: jump starts at 1 but accepts 0,
    // and the maneuver hours start at 20.
    int16_t initial;
    int16_t lowest, highest;  // accepted edges
    const char* message;
};

// Adding a field to the record calls for a row here, or its range goes untested. The craft fields
// use slot 1, where the plant starts at 0; slot 0 starts with plant 1. Messages are compared
// letter for letter, spelling included.
const std::vector<Field>& fields()
{
    using D = CShipDesign;
    // As the upper edge this means no limit besides the type itself: 32767 is the largest value
    // that the setter can be given.
    constexpr int16_t kMax = INT16_MAX;
    // clang-format off
    static const std::vector<Field> table = {
        {"hull", &D::setHull, &D::hull, 1, 1, 25, "Illegal type of hull"},
        {"plant", [](D& d, int16_t v) { d.setPlant(1, v); }, [](const D& d) { return d.plant(1); }, 0, 0, 11, "Illegal type of power plant"},
        {"scientists", &D::setScientists, &D::scientists, 0, 0, kMax, "Illegal number of scientists"},
        {"emergencyBerths", &D::setEmergencyBerths, &D::emergencyBerths, 0, 0, kMax, "Illegal number of emergency low berths"},
        {"lowPassengers", &D::setLowPassengers, &D::lowPassengers, 0, 0, kMax, "Illegal number of low-passage passengers"},
        {"mediumPassengers", &D::setMediumPassengers, &D::mediumPassengers, 0, 0, kMax, "Illegal number of medium-passage passengers"},
        {"highPassengers", &D::setHighPassengers, &D::highPassengers, 0, 0, kMax, "Illegal number of high-passage passengers"},
        {"troops", &D::setTroops, &D::troops, 0, 0, kMax, "Illegal number of ship's troops"},
        {"hangarRoom", [](D& d, int16_t v) { d.setHangarRoom(1, v); }, [](const D& d) { return d.hangarRoom(1); }, 1, 1, 2, "Illegal size of hanger"},
        {"hangarCrew", [](D& d, int16_t v) { d.setHangarCrew(1, v); }, [](const D& d) { return d.hangarCrew(1); }, 0, 0, kMax, "Illegal number of crew for hangered craft"},
        {"hangarNumber", [](D& d, int16_t v) { d.setHangarNumber(1, v); }, [](const D& d) { return d.hangarNumber(1); }, 0, 0, kMax, "Illegal number of craft to be hangered"},
        {"hangarSize", [](D& d, int16_t v) { d.setHangarSize(1, v); }, [](const D& d) { return d.hangarSize(1); }, 1, 1, 90, "Illegal size of craft to be hangered"},
        {"grappleCrew", [](D& d, int16_t v) { d.setGrappleCrew(1, v); }, [](const D& d) { return d.grappleCrew(1); }, 0, 0, kMax, "Illegal numer of crew for grappled craft"},
        {"grappleNumber", [](D& d, int16_t v) { d.setGrappleNumber(1, v); }, [](const D& d) { return d.grappleNumber(1); }, 0, 0, kMax, "Illegal number of craft to be grappled"},
        {"grappleSize", [](D& d, int16_t v) { d.setGrappleSize(1, v); }, [](const D& d) { return d.grappleSize(1); }, 1, 1, 90, "Illegal size of grappled craft"},
        {"dampers", &D::setDampers, &D::dampers, 0, 0, kMax, "Illegal number of nuclear dampers"},
        {"mesonScreen", &D::setMesonScreen, &D::mesonScreen, 0, 0, 12, "Illegal type of meson screen"},
        {"sandcasters", &D::setSandcasters, &D::sandcasters, 0, 0, kMax, "Illegal number of sandcaster turrets"},
        {"mesonBays", &D::setMesonBays, &D::mesonBays, 0, 0, kMax, "Illegal number of meson bays"},
        {"laserBays", &D::setLaserBays, &D::laserBays, 0, 0, kMax, "Illegal number of laser bays"},
        {"paBays", &D::setPaBays, &D::paBays, 0, 0, kMax, "Illegal number of particle accelerator bays"},
        {"milLaserType", &D::setMilLaserType, &D::milLaserType, 1, 1, 16, "Illegal type of military laser"},
        {"milLasers", &D::setMilLasers, &D::milLasers, 0, 0, kMax, "Illegal Number of military lasers"},
        {"fireDirectors", &D::setFireDirectors, &D::fireDirectors, 0, 0, kMax, "Illegal number of Master Fire Directors"},
        {"missileType", &D::setMissileType, &D::missileType, 1, 1, 2, "Illegal Type of Missiles"},
        {"missiles", &D::setMissiles, &D::missiles, 0, 0, kMax, "Illegal number of Missile Turrets"},
        {"civLaserType", &D::setCivLaserType, &D::civLaserType, 1, 1, 2, "Illegal type of civilian lasers"},
        {"civLasers", &D::setCivLasers, &D::civLasers, 0, 0, kMax, "Illegal value for CivLasNum"},
        {"techLevel", &D::setTechLevel, &D::techLevel, 9, 9, 12, "Illegal Tech Level"},
        {"jump", &D::setJump, &D::jump, 1, 0, 6, "Illegal Jump Range"},
        {"jumps", &D::setJumps, &D::jumps, 1, 0, kMax, "Illegal Number of Jumps"},
        {"maneuver", &D::setManeuver, &D::maneuver, 1, 0, 6, "Illegal Maneuver Range"},
        {"maneuverHours", &D::setManeuverHours, &D::maneuverHours, 20, 0, kMax, "Illegal Maneuver Duration"},
        {"purification", &D::setPurification, &D::purification, 1, 0, 3, "Illegal Purefication Plant"},
        {"tankTons", &D::setTankTons, &D::tankTons, 0, 0, kMax, "Illegal Collapsable Tank Size"},
        {"avionics", &D::setAvionics, &D::avionics, 1, 1, 2, "Illegal type of Avionics"},
        {"sensors", &D::setSensors, &D::sensors, 1, 1, 4, "Illegal Sensor type"},
        {"commo", &D::setCommo, &D::commo, 1, 1, 3, "Illegal Commo type"},
    };
    // clang-format on
    return table;
}

// Tech level as an example: 9 and then 12 are accepted in silence, 8 and 13 are refused, the
// getter still gives 12, and the message stands in the list twice, joined by a comma. Setting the
// highest value last matters, because that is the value the refusals must leave in place.
TEST(ShipDesign, EverySetterKeepsItsRangeAndReportsItsMessage)
{
    for (const auto& f : fields()) {
        // A new record for each field, so that the list starts empty and holds this field's
        // messages alone.
        CDocShipDesign d;
        EXPECT_EQ(f.get(d), f.initial) << f.name;
        f.set(d, f.lowest);
        EXPECT_EQ(f.get(d), f.lowest) << f.name;
        f.set(d, f.highest);
        EXPECT_EQ(f.get(d), f.highest) << f.name;
        EXPECT_EQ(d.errors(), "") << f.name;

        f.set(d, static_cast<int16_t>(f.lowest - 1));
        // One above INT16_MAX does not exist in the type, so those fields get a second value from
        // below instead. The count of two refusals stays the same, and so does the expected text.
        if (f.highest < INT16_MAX) {
            f.set(d, static_cast<int16_t>(f.highest + 1));
        } else {
            f.set(d, INT16_MIN);  // 32768 typed into an edit
        }
        EXPECT_EQ(f.get(d), f.highest) << f.name;
        EXPECT_EQ(d.errors(), std::string(f.message) + ", " + f.message) << f.name;
    }
}

TEST(ShipDesign, DefaultsOfTheCraftSlots)
{
    const CShipDesign d;
    for (int slot = 0; slot < shipdesign::kCraftSlots; ++slot) {
        // A new ship has one plant, in the first slot; the other slots start with none.
        EXPECT_EQ(d.plant(slot), slot == 0 ? 1 : 0);
        EXPECT_EQ(d.hangarRoom(slot), 1);
        EXPECT_EQ(d.hangarSize(slot), 1);
        EXPECT_EQ(d.grappleSize(slot), 1);
        // One sum checks four counts. Sizes and rooms start at 1 instead, as 0 is outside their
        // range.
        EXPECT_EQ(d.hangarNumber(slot) + d.hangarCrew(slot) + d.grappleNumber(slot) + d.grappleCrew(slot), 0);
    }
}

// A slot out of range falls back on slot 0 for writing and for reading: the 3 written to slot 7 is
// read back from slot 0 and again through slot -1. Slot 2 keeps its own 4, and slot 1 stays
// untouched.
TEST(ShipDesign, SlotsAreSeparateAndAnUnknownSlotMeansSlotZero)
{
    CShipDesign d;
    d.setGrappleNumber(2, 4);
    d.setGrappleNumber(7, 3);
    EXPECT_EQ(d.grappleNumber(0), 3);
    EXPECT_EQ(d.grappleNumber(1), 0);
    EXPECT_EQ(d.grappleNumber(2), 4);
    EXPECT_EQ(d.grappleNumber(-1), 3);
}

TEST(ShipDesign, ThePlainRecordSwallowsItsReports)
{
    // Overrides the report to see what the base class hands out. A refusal gives one report and an
    // accepted value none, so 13, 12 and the hangar size 0 make two.
    struct Counting : CShipDesign {
        std::vector<std::string> reports;
        // Copies the text, because a string_view does not keep its characters alive after the
        // call.
        void ReportError(std::string_view m) override { reports.emplace_back(m); }
    } counting;
    counting.setTechLevel(13);
    counting.setTechLevel(12);
    counting.setHangarSize(0, 0);
    EXPECT_EQ(counting.reports,
              (std::vector<std::string>{"Illegal Tech Level", "Illegal size of craft to be hangered"}));
    EXPECT_EQ(counting.techLevel(), 12);

    // Without an override the refusal leaves no trace except that the default of 9 stays.
    CShipDesign plain;
    plain.setTechLevel(13);
    EXPECT_EQ(plain.techLevel(), 9);
}

TEST(ShipDesign, ClearErrorsEmptiesTheList)
{
    // Without the clearing, the meson screen's message would still stand in front of the jump's.
    // Both values lie one above their upper edge, 12 and 6.
    CDocShipDesign d;
    d.setMesonScreen(13);
    d.ClearErrors();
    d.setJump(7);
    EXPECT_EQ(d.errors(), "Illegal Jump Range");
}

}  // namespace
