/*
 * Pins the figures computed from a design record: volumes, power, surface, crew, fuel, texts and
 * rule checks. Each test sets inputs on a new record and compares results with known numbers, many
 * of them exactly, so a changed table cell, rounding step or order of summing shows up. Volume,
 * power and surface use a sign: plants contribute negative power, and a total above zero means
 * that something is lacking. Where messages matter the tests use the document's record, because
 * the base class would discard them.
 */
#include "design_figures.h"

#include "figure_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace shipdesign;

// Covers an untouched record, so it also guards the initial values in the class: changing one of
// them moves several of the figures here.
TEST(DesignFigures, TheDefaultDesign)
{
    CDocShipDesign d;
    // Sums of the terms in their order, in doubles: 65.7, -1949.8955 and -648.3 to the last bit.
    EXPECT_EQ(VolumeTotal(d), 0x1.06cccccccccccp+6);
    // The plant supplies -2000, and the other terms add 50.1045, which leaves -1949.8955. The
    // hexadecimal literal fixes each bit, so adding the same terms in another order may fail.
    EXPECT_EQ(PowerTotal(d), -0x1.e7794fdf3b646p+10);
    EXPECT_EQ(SurfaceTotal(d), -0x1.4426666666666p+9);
    // Cargo is the volume total with its sign turned: 65.7 tons too much gives -65.7, and
    // CheckDesign reports that as a hull too small.
    EXPECT_EQ(FigureText(Cargo(d)), "-65.7");
    EXPECT_EQ(JumpFuel(d), 10);
    EXPECT_EQ(FigureText(DriveFuel(d)), "7.2");
    // Jump fuel 10 plus drive fuel 7.2.
    EXPECT_EQ(FigureText(TotalFuel(d)), "17.2");
    EXPECT_EQ(PurificationRate(d), 10);
    // 17.2 tons of fuel at 10 an hour take 1.72 hours.
    EXPECT_EQ(FigureText(PurificationTime(d)), "1.72");

    EXPECT_EQ(Pilot(d), 1);
    EXPECT_EQ(Astrogator(d), 1);
    EXPECT_EQ(Engineers(d), 2);
    EXPECT_EQ(Electronics(d), 3);
    EXPECT_EQ(Command(d), 1);
    EXPECT_EQ(Gunners(d), 0);
    EXPECT_EQ(Stewards(d), 0);
    // Minus zero equals 0 in this comparison, so the text check on the next line is needed to see
    // that no sign is shown.
    EXPECT_EQ(Medics(d), 0);
    EXPECT_EQ(FigureText(Medics(d)), "0");  // ceil(-0.43) is minus zero
    EXPECT_EQ(FigureText(Screens(d)), "0");
    // Pilot 1, astrogator 1, engineers 2, electronics 3 and command 1 make 8.
    EXPECT_EQ(TotalCrew(d), 8);
    EXPECT_EQ(Officers(d), 1);
    EXPECT_EQ(BridgeCrew(d), 8);

    EXPECT_EQ(HullSize(d), 100);
    EXPECT_EQ(Armour(d), 10);
    EXPECT_EQ(MaximumManeuver(d), 2);
    EXPECT_EQ(Frame(d), "S");
    EXPECT_EQ(Configuration(d), "Wedge");
    EXPECT_EQ(SensorText(d), "A0 P2 J0");
    EXPECT_EQ(CivilianLaserText(d), "");
    EXPECT_EQ(MilitaryLaserText(d), "");
    EXPECT_EQ(MissilesReady(d), 2);
    EXPECT_EQ(MesonScreenProtection(d), 0);
    EXPECT_EQ(SandcasterVolleys(d), 0);

    CheckDesign(d);
    EXPECT_EQ(d.errors(), "Hull too small");
}

// Follows a larger design with weapons, a screen and passengers through to its checks, where lack
// of power is the one complaint.
TEST(DesignFigures, TheWorkedExampleAtTechLevelTwelve)
{
    CDocShipDesign d;
    d.setTechLevel(12);
    d.setHull(12);
    d.setJump(2);
    d.setManeuver(2);
    d.setPlant(0, 5);
    d.setCivLasers(2);
    d.setMilLasers(1);
    d.setSandcasters(1);
    d.setMesonScreen(1);
    d.setHighPassengers(4);
    d.setMediumPassengers(6);
    d.setLowPassengers(8);
    EXPECT_EQ(Gunners(d), 4);
    // The steward comes from the command crew: 4 high passengers div 8 and 6 medium div 50 both
    // give 0, and the fraction left from command rounds up to 1.
    EXPECT_EQ(Stewards(d), 1);
    EXPECT_EQ(TotalCrew(d), 11);
    // Ten times the default design's 10: five times the tonnage and twice the jump number.
    EXPECT_EQ(JumpFuel(d), 100);
    // At this tech level the grav drive below takes the place of the maneuver drive, which then
    // has neither volume nor fuel.
    EXPECT_EQ(DriveFuel(d), 0);
    EXPECT_EQ(ManeuverDrive(d).volume, 0);
    EXPECT_EQ(GravDrive(d).volume, 18);  // gravTonsTable at 500 tons, 2G
    EXPECT_EQ(Cargo(d), 218);            // exactly, summed in order
    // The laser texts are empty in the default design, which has no lasers; fitting some makes
    // them appear.
    EXPECT_EQ(CivilianLaserText(d), "1 0 0 0");
    EXPECT_EQ(MilitaryLaserText(d), "2 0 0 0");
    EXPECT_EQ(MesonScreenProtection(d), 2);
    EXPECT_EQ(SandcasterVolleys(d), 30);
    CheckDesign(d);
    EXPECT_EQ(d.errors(), "Need more power");
}

// Compares whole lists, so a missing message, an extra one or a changed order fails. Cases with an
// empty list sit near ones that fail, to show that the rule lets go again.
TEST(DesignFigures, ChecksReportEveryBrokenRuleInOrder)
{
    using D = CShipDesign;
    const struct {
        const char* name;
        std::function<void(D&)> change;
        const char* errors;
    } cases[] = {
        // clang-format off
        {"tech level 12 with a plant of 1000",
         [](D& d) { d.setTechLevel(12); d.setHull(4); d.setPlant(0, 9); },
         ""},
        {"jump 2 at 11",
         [](D& d) { d.setTechLevel(11); d.setJump(2); d.setHull(8); d.setPlant(0, 3); },
         "Jump to high for tech"},
        {"jump 2 at 12",
         [](D& d) { d.setTechLevel(12); d.setJump(2); d.setHull(8); d.setPlant(0, 10); },
         ""},
        {"jump 0",
         [](D& d) { d.setJump(0); },
         "Hull too small"},
        {"3G on a 2G hull",
         [](D& d) { d.setTechLevel(12); d.setManeuver(3); d.setPlant(0, 9); },
         "Maneuver more than hull can bear, Hull too small"},
        {"military sensors on 200 tons",
         [](D& d) { d.setTechLevel(12); d.setHull(4); d.setSensors(3); d.setPlant(0, 9); },
         "Sensor array to big for hull"},
        {"no plant",
         [](D& d) { d.setTechLevel(12); d.setHull(4); d.setPlant(0, 0); },
         "Need more power"},
        {"meson screen 10 on a sphere",
         [](D& d) { d.setTechLevel(12); d.setHull(16); d.setMesonScreen(10); d.setPlant(0, 10); },
         "Hull surface area too small"},
        {"ten spacious hangars, no plant",
         [](D& d) { d.setPlant(0, 0); d.setHangarNumber(0, 10); d.setHangarSize(0, 90); d.setHangarRoom(0, 2); },
         "Need more power, Hull too small, Hull surface area too small"},
        // clang-format on
    };
    for (const auto& c : cases) {
        CDocShipDesign d;
        c.change(d);
        // The setters must have accepted each input; otherwise a refusal would mix with the
        // check's messages, or the case would test another design than it names. A failure here
        // ends the whole test, not just this case.
        ASSERT_EQ(d.errors(), "") << c.name;
        CheckDesign(d);
        EXPECT_EQ(d.errors(), c.errors) << c.name;
    }
}

// Equipment may be entered at a tech level that is too low for it: the setters accept it,
// CheckDesign reports it, and its figures still count.
TEST(DesignFigures, WeaponsBelowTheirTechLevelAreCountedAndReported)
{
    // The large hull and two strong plants leave room and power to spare, so the messages that
    // remain are about tech level alone.
    const auto fitted = [](CShipDesign& d) {
        d.setHull(22);
        d.setPlant(0, 11);
        d.setPlant(1, 11);
        d.setCivLasers(1);
        d.setMilLasers(1);
        d.setLaserBays(1);
        d.setMesonBays(1);
        d.setMesonScreen(1);
        d.setDampers(1);
    };
    const std::string all =
        "Can't have civilian lasers at this tech, Can't have military lasers at this tech, Can't have laser bays at "
        "this tech, Can't have meson bays at this tech, Can't have meson screens at this tech, Can't have nuclear "
        "dampers at this tech";
    const struct {
        int16_t techLevel;
        std::string errors;
    } cases[] = {
        {9, all},
        {10, all},
        {11,
         "Can't have meson bays at this tech, Can't have meson screens at this tech, Can't have nuclear dampers at "
         "this tech"},
        {12, ""},
    };
    for (const auto& c : cases) {
        CDocShipDesign d;
        // The level is set before the fittings, but either order gives the same record, since no
        // setter looks at another field.
        d.setTechLevel(c.techLevel);
        fitted(d);
        CheckDesign(d);
        EXPECT_EQ(d.errors(), c.errors) << c.techLevel;
    }

    CDocShipDesign low;
    fitted(low);
    EXPECT_EQ(CivilianLasers(low).volume, 0);  // key below 1: row 0
    EXPECT_EQ(MilitaryLasers(low).power, 0);
    // At tech level 9 the lookup takes the first row whose key is at least 9, and for laser bays
    // that is 11.
    EXPECT_EQ(LaserBays(low).power, 125);   // the row of 11
    EXPECT_EQ(MesonBays(low).volume, 125);  // the row of 12
    EXPECT_EQ(Dampers(low).surface, 20);
    low.setPaBays(1);
    EXPECT_EQ(PaBays(low).power, 1125);  // tech level 9 has its own row
    low.setTechLevel(10);
    EXPECT_EQ(PaBays(low).power, 2281.9);  // 10 takes the row of 11
}

// Without passengers a small crew has no steward. The two troop counts below step over the crew
// limit, and the command figure moves with them.
TEST(DesignFigures, StewardsWaitForPassengersOrTwentyFiveCrew)
{
    CShipDesign d;
    EXPECT_EQ(Stewards(d), 0);
    d.setLowPassengers(1);
    // One low passenger is enough to start the steward rule, although low passengers add no term
    // of their own to the sum.
    EXPECT_EQ(Stewards(d), 1);  // ceil(command 1 / 8)

    // 5000 tons at tech level 12: 6 engineers, 1 electronics, pilot and
    // astrogator; 12 troops make a command of 3 and 24 in all, 13 make 4 and 26.
    CShipDesign big;
    big.setTechLevel(12);
    big.setHull(25);
    big.setPlant(0, 11);
    EXPECT_EQ(Engineers(big), 6);
    EXPECT_EQ(Electronics(big), 1);
    big.setTroops(12);
    EXPECT_EQ(Command(big), 3);
    EXPECT_EQ(Stewards(big), 0);
    big.setTroops(13);
    EXPECT_EQ(Command(big), 4);
    // The crew is now 26, so the rule applies without passengers: ceil(4 / 8) is 1.
    EXPECT_EQ(Stewards(big), 1);
    big.setHighPassengers(16);
    big.setMediumPassengers(100);
    // 0.5 + 2 + 2 is 4.5, rounded up once at the end to 5.
    EXPECT_EQ(Stewards(big), 5);  // ceil(0.5 + 16 div 8 + 100 div 50)
}

// Checks that volume, power and surface all scale with the number fitted, using the highest laser
// type the setter accepts.
TEST(DesignFigures, CountsMultiplyTheirRows)
{
    CShipDesign d;
    d.setTechLevel(12);
    d.setMilLaserType(16);
    d.setMilLasers(1);
    const Component one = MilitaryLasers(d);
    EXPECT_EQ(one.volume, 62.3);
    EXPECT_EQ(one.power, 669.8);
    EXPECT_EQ(one.surface, 202.1);
    d.setMilLasers(2);
    const Component two = MilitaryLasers(d);
    // Exact comparison is sound here because doubling a double loses no bits.
    EXPECT_EQ(two.volume, 2 * 62.3);
    EXPECT_EQ(two.power, 2 * 669.8);
    EXPECT_EQ(two.surface, 2 * 202.1);
    EXPECT_EQ(MilitaryLaserText(d), "9 9 5 3");
}

// The same screen protects less on a bigger hull; 900 and 1000 tons are the neighbouring sizes on
// either side of the step.
TEST(DesignFigures, MesonScreenProtectionDependsOnTheHullSize)
{
    CShipDesign d;
    d.setMesonScreen(5);
    d.setHull(18);  // 900 tons
    EXPECT_EQ(MesonScreenProtection(d), 6);
    d.setHull(19);  // 1000 tons
    EXPECT_EQ(MesonScreenProtection(d), 5);
}

TEST(DesignFigures, SmallCraftByFrameAndRoom)
{
    CDocShipDesign d;
    d.setGrappleNumber(1, 2);
    d.setGrappleSize(1, 15);  // the row of 20
    d.setGrappleCrew(1, 2);
    d.setHangarNumber(2, 3);
    d.setHangarSize(2, 90);
    d.setHangarCrew(2, 3);
    const struct {
        int16_t hull;
        double grappleVolume, grappleSurface;
    } frames[] = {{11, 2 * 2.0, 2 * 0.0}, {1, 2 * 6.0, 2 * 0.2}, {3, 2 * 10.0, 2 * 0.4}};
    // One craft takes 2, 6 or 10 tons depending on the hull's frame, and two are grappled. The
    // loop leaves hull 3 set for the hangar figures after it.
    for (const auto& f : frames) {
        d.setHull(f.hull);
        EXPECT_EQ(GrappledCraft(d, 1).volume, f.grappleVolume) << f.hull;
        EXPECT_EQ(GrappledCraft(d, 1).surface, f.grappleSurface) << f.hull;
    }
    // A 90-ton craft takes twice its size with room 1 and four times with room 2: 180 and 360
    // tons.
    EXPECT_EQ(HangaredCraft(d, 2).volume, 3 * 180.0);
    d.setHangarRoom(2, 2);
    EXPECT_EQ(HangaredCraft(d, 2).volume, 3 * 360.0);
    EXPECT_EQ(HangaredCraft(d, 2).surface, 3 * 185.0);
    // Crew is entered per craft, so it is multiplied by the number: 2 craft of 2 and 3 craft of 3
    // make 13.
    EXPECT_EQ(SmallCraftCrew(d), 2 * 2 + 3 * 3);
    EXPECT_EQ(d.errors(), "");

    EXPECT_EQ(HangaredCraft(d, 3).volume, 0);  // slot 0 holds none
    // Slot -1 falls back to slot 0, whose default plant supplies 2000; the call still adds a
    // report, unlike the record's own accessors.
    EXPECT_EQ(PowerPlant(d, -1).power, -2000);
    EXPECT_EQ(d.errors(), "Parameter out of range, Parameter out of range");
}

// The drive's volume is looked up first and then serves as the key for its other figures. A volume
// of 0 lies below the first key, so surface and crew come from the 2-ton row even though nothing
// is carried.
TEST(DesignFigures, JumpZeroTakesTheFirstRowOfTheJumpDrives)
{
    CShipDesign d;
    d.setJump(0);
    const Component drive = JumpDrive(d);
    EXPECT_EQ(drive.volume, 0);
    EXPECT_EQ(drive.surface, 0.7);  // the row of 2 tons
    EXPECT_EQ(drive.crew, 0.1);
    EXPECT_EQ(JumpFuel(d), 0);
}

TEST(DesignFigures, FuelPurificationAndTanks)
{
    CShipDesign d;
    d.setPurification(0);
    EXPECT_EQ(PurificationRate(d), 0);
    // A rate of 0 gives a time of 0 instead of a division by zero.
    EXPECT_EQ(PurificationTime(d), 0);
    EXPECT_EQ(Purification(d).volume, 0);
    d.setPurification(3);
    d.setJumps(3);
    // Three jumps at 10 tons each.
    EXPECT_EQ(JumpFuel(d), 30);
    EXPECT_EQ(PurificationRate(d), 50);
    d.setTankTons(59);
    EXPECT_EQ(CollapsibleTanks(d).volume, 2);
}

// The values straddle the points where the notation changes: 123456 and 0.0001 stay plain, 1e6 and
// 0.00001 take an exponent. The last one rounds to six digits, which hides the summing error in
// 65.69999999999999.
TEST(DesignFigures, FigureTextIsPercentG)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},     {-0.0, "0"},        {1.72, "1.72"},     {-1949.8955, "-1949.9"}, {218.0, "218"},
        {1e6, "1e+06"}, {123456, "123456"}, {0.0001, "0.0001"}, {0.00001, "1e-05"},      {65.69999999999999, "65.7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FigureText(c.value), c.text) << c.value;
    }
}

}  // namespace
