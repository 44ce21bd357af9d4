/*
 * Works out a ship design's components, crew, fuel and balances from the design record and the
 * lookup tables, keeping no results between calls. Crew figures build on the drives, plants,
 * electronics and screen; the rooms and the bridge are then sized from the crew, so a change to a
 * crew formula also moves the volume and power balances. The three totals walk one shared
 * component list, and CheckDesign tests them together with the tech and hull limits.
 */
#include "design_figures.h"

#include "design_tables.h"

#include <cmath>

namespace shipdesign {

namespace {

double techLevel(const CShipDesign& d) { return d.techLevel(); }
double size(const CShipDesign& d) { return LookupValue(d.hull(), hullTable, 3); }

// A component whose volume, power and surface are `count` times the columns
// of `table` at `key`.
Component times(double count, double key, const DesignTable& table, int volume, int power, int surface)
{
    return {count * LookupValue(key, table, volume), count * LookupValue(key, table, power),
            count * LookupValue(key, table, surface), 0};
}

// Keys of the tables that run over kind and tech level.
int plantKey(const CShipDesign& d, int slot)
{
    // Rows come in blocks of 11 kinds per tech level, starting at level 9: kind 1 gives 1 at level
    // 9 and 12 at level 10. An empty slot takes key 0.
    return d.plant(slot) >= 1 ? d.plant(slot) + 11 * d.techLevel() - 99 : 0;
}
int sensorKey(const CShipDesign& d) { return d.sensors() + 4 * d.techLevel() - 36; }
int commoKey(const CShipDesign& d) { return d.commo() + 3 * d.techLevel() - 27; }
// Two types a level, counted from tech level 11, so type 2 at level 10 gives 0. CheckDesign
// reports lasers fitted below level 11.
int civLaserKey(const CShipDesign& d) { return d.civLasers() >= 1 ? d.civLaserType() + 2 * d.techLevel() - 22 : 0; }
// Sixteen types a level, again from tech level 11: type 3 at level 12 gives 3 + 192 - 176 = 19.
int milLaserKey(const CShipDesign& d) { return d.milLasers() >= 1 ? d.milLaserType() + 16 * d.techLevel() - 176 : 0; }
int purificationKey(const CShipDesign& d)
{
    return d.purification() >= 1 ? d.purification() + 3 * d.techLevel() - 27 : 0;
}

double jumpTons(const CShipDesign& d) { return d.jump() >= 1 ? LookupValue(size(d), jumpTonsTable, d.jump()) : 0; }
double maneuverTons(const CShipDesign& d)
{
    // Up to tech level 11 the maneuver rating buys this drive, from 12 the grav drive, so the
    // balances can add both without counting one twice.
    return d.techLevel() <= 11 && d.maneuver() >= 1 ? LookupValue(size(d), maneuverTonsTable, d.maneuver()) : 0;
}
double gravTons(const CShipDesign& d)
{
    return d.techLevel() >= 12 && d.maneuver() >= 1 ? LookupValue(size(d), gravTonsTable, d.maneuver()) : 0;
}

Component plant(const CShipDesign& d, int slot)
{
    const int k = plantKey(d, slot);
    return {LookupValue(k, plantTable, 2), -LookupValue(k, plantTable, 3), LookupValue(k, plantTable, 5),
            LookupValue(k, plantTable, 7)};
}

Component grappled(const CShipDesign& d, int slot)
{
    const std::string_view frame = Frame(d);
    // Each frame has its own pair of columns, volume then surface: "U" uses 1 and 2, "S" 3 and 4,
    // other frames 5 and 6.
    const int first = frame == "U" ? 1 : frame == "S" ? 3 : 5;
    const double number = d.grappleNumber(slot);
    const int k = d.grappleSize(slot);
    return {number * LookupValue(k, grappleTable, first), 0, number * LookupValue(k, grappleTable, first + 1), 0};
}

Component hangared(const CShipDesign& d, int slot)
{
    const double number = d.hangarNumber(slot);
    const int k = d.hangarSize(slot);
    // Room setting 1 reads the volume from column 1, other settings from column 3; the surface
    // comes from column 5 either way.
    return {number * LookupValue(k, hangarTable, d.hangarRoom(slot) == 1 ? 1 : 3), 0,
            number * LookupValue(k, hangarTable, 5), 0};
}

int checkedSlot(CShipDesign& d, int slot)
{
    // Only the public per-slot functions need this check, and a non-const design to record the
    // error. The totals loop over valid slots and call the helpers directly.
    if (slot >= 0 && slot < kCraftSlots) {
        return slot;
    }
    d.ReportError("Parameter out of range");
    return 0;
}

// A room for `n` that takes `volume` and `power` for each.
Component rooms(double n, double volume, double power) { return {n * volume, n * power, 0, 0}; }

// Every component in the order of the balances.
template <typename Add>
void eachComponent(const CShipDesign& d, Add add)
{
    // The totals are floating-point sums that CheckDesign compares with 0, so reordering these
    // calls can tip a design that just balances. A component left out here is missing from all
    // three balances.
    add(JumpDrive(d));
    add(Component{JumpFuel(d)});
    add(ManeuverDrive(d));
    add(Component{DriveFuel(d)});
    add(GravDrive(d));
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        add(plant(d, slot));
    }
    add(Sensors(d));
    add(Commo(d));
    add(CivilianLasers(d));
    add(Missiles(d));
    add(FireDirectors(d));
    add(MilitaryLasers(d));
    add(PaBays(d));
    add(LaserBays(d));
    add(MesonBays(d));
    add(Sandcasters(d));
    add(MesonScreen(d));
    add(Dampers(d));
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        add(grappled(d, slot));
    }
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        add(hangared(d, slot));
    }
    add(Purification(d));
    add(CollapsibleTanks(d));
    add(Hull(d));
    add(Avionics(d));
    add(Bridge(d));
    add(CommandSpace(d));
    add(TroopSpace(d));
    add(MediumStaterooms(d));
    add(HighStaterooms(d));
    add(LowBerths(d));
    add(EmergencyBerths(d));
    add(EngineeringSpace(d));
    add(SmallCraftCrewSpace(d));
    add(ScienceSpace(d));
    add(CrewFacilitySpace(d));
}

}  // namespace

Component JumpDrive(const CShipDesign& d)
{
    const double tons = jumpTons(d);
    return {tons, 0, LookupValue(tons, jumpDriveTable, 2), LookupValue(tons, jumpDriveTable, 3)};
}

Component ManeuverDrive(const CShipDesign& d)
{
    const double tons = maneuverTons(d);
    return {tons, LookupValue(tons, maneuverDriveTable, 1), LookupValue(tons, maneuverDriveTable, 3),
            LookupValue(tons, maneuverDriveTable, 5)};
}

Component GravDrive(const CShipDesign& d)
{
    const double tons = gravTons(d);
    return {tons, LookupValue(tons, gravDriveTable, 1), LookupValue(tons, gravDriveTable, 3),
            LookupValue(tons, gravDriveTable, 4)};
}

Component PowerPlant(CShipDesign& d, int slot) { return plant(d, checkedSlot(d, slot)); }

Component Sensors(const CShipDesign& d)
{
    const int k = sensorKey(d);
    return {LookupValue(k, sensorTable, 4), LookupValue(k, sensorTable, 5), LookupValue(k, sensorTable, 7),
            LookupValue(k, sensorTable, 8)};
}

Component Commo(const CShipDesign& d)
{
    const int k = commoKey(d);
    return {LookupValue(k, commoTable, 3), LookupValue(k, commoTable, 4), LookupValue(k, commoTable, 6),
            LookupValue(k, commoTable, 7)};
}

Component CivilianLasers(const CShipDesign& d) { return times(d.civLasers(), civLaserKey(d), civLaserTable, 3, 4, 5); }
Component Missiles(const CShipDesign& d) { return times(d.missiles(), d.missileType(), missileTable, 3, 4, 6); }
Component FireDirectors(const CShipDesign& d)
{
    return times(d.fireDirectors(), techLevel(d), fireDirectorTable, 2, 3, 5);
}
Component MilitaryLasers(const CShipDesign& d) { return times(d.milLasers(), milLaserKey(d), milLaserTable, 3, 4, 6); }
Component PaBays(const CShipDesign& d) { return times(d.paBays(), techLevel(d), paBayTable, 2, 3, 5); }
Component LaserBays(const CShipDesign& d) { return times(d.laserBays(), techLevel(d), laserBayTable, 2, 3, 5); }
Component MesonBays(const CShipDesign& d) { return times(d.mesonBays(), techLevel(d), mesonBayTable, 2, 3, 5); }
Component Sandcasters(const CShipDesign& d) { return times(d.sandcasters(), techLevel(d), sandcasterTable, 1, 2, 4); }

Component MesonScreen(const CShipDesign& d)
{
    const int k = d.mesonScreen();
    return {LookupValue(k, mesonScreenTable, 1), LookupValue(k, mesonScreenTable, 2),
            LookupValue(k, mesonScreenTable, 4), LookupValue(k, mesonScreenTable, 5)};
}

Component Dampers(const CShipDesign& d) { return times(d.dampers(), techLevel(d), damperTable, 1, 2, 4); }
Component GrappledCraft(CShipDesign& d, int slot) { return grappled(d, checkedSlot(d, slot)); }
Component HangaredCraft(CShipDesign& d, int slot) { return hangared(d, checkedSlot(d, slot)); }

Component Purification(const CShipDesign& d)
{
    const int k = purificationKey(d);
    return {LookupValue(k, purificationTable, 3), LookupValue(k, purificationTable, 4), 0, 0};
}

// The division comes before the cast, so whole-number tons lose their remainder: 39 tons of tank
// take 1 ton, 40 take 2.
Component CollapsibleTanks(const CShipDesign& d) { return {static_cast<double>(d.tankTons() / 20)}; }

Component Hull(const CShipDesign& d)
{
    const int k = d.hull();
    return {-LookupValue(k, hullTable, 7), LookupValue(k, hullTable, 8), -LookupValue(k, hullTable, 10), 0};
}

Component Avionics(const CShipDesign& d)
{
    const DesignTable& table = d.avionics() == 1 ? civAvionicsTable : milAvionicsTable;
    return times(1, techLevel(d), table, 1, 2, 3);
}

Component Bridge(const CShipDesign& d) { return {BridgeCrew(d) * LookupValue(techLevel(d), bridgeTable, 1)}; }

Component CommandSpace(const CShipDesign& d)
{
    const double command = Command(d);
    // A command of 0 or 1 gets no space. Otherwise each head takes half a ton: pilot 1, gunners 4,
    // electronics 2, command 2 and astrogator 1 make 5 tons.
    if (command < 2) {
        return {};
    }
    return {(Pilot(d) + Gunners(d) + Electronics(d) + command + Astrogator(d)) * 0.5};
}

Component TroopSpace(const CShipDesign& d) { return {static_cast<double>(d.troops())}; }

Component MediumStaterooms(const CShipDesign& d)
{
    // Troops have TroopSpace and officers have high staterooms, so both come off the total. A crew
    // of 30 with 10 troops and 1 officer, plus 5 medium passengers, gives 24 places and 48 tons.
    return rooms(TotalCrew(d) - d.troops() - Officers(d) + d.mediumPassengers(), 2, 0.0005);
}

Component HighStaterooms(const CShipDesign& d) { return rooms(d.highPassengers() + Officers(d), 4, 0.001); }
Component LowBerths(const CShipDesign& d) { return rooms(d.lowPassengers(), 1, 0.001); }
Component EmergencyBerths(const CShipDesign& d) { return rooms(d.emergencyBerths(), 2, 0.002); }
// One room per 20 engineers, rounded to the nearest with halves going down: 10 engineers give
// none, 11 give one and 31 give two.
Component EngineeringSpace(const CShipDesign& d) { return rooms(std::ceil(Engineers(d) * 0.05 - 0.5), 6, 0.6); }
Component SmallCraftCrewSpace(const CShipDesign& d) { return rooms(std::ceil(SmallCraftCrew(d) * 0.05 - 0.5), 10, 1); }
Component ScienceSpace(const CShipDesign& d) { return rooms(std::ceil(d.scientists() * 0.5), 8, 0.8); }
// Adding 0.5 before rounding up leaves even a small crew one room: 60 people give 1, 61 give 2 and
// 181 give 3.
Component CrewFacilitySpace(const CShipDesign& d) { return rooms(std::ceil(TotalCrew(d) / 120 + 0.5), 8, 0.8); }

double VolumeTotal(const CShipDesign& d)
{
    double total = 0;
    eachComponent(d, [&](const Component& c) { total += c.volume; });
    return total;
}

double PowerTotal(const CShipDesign& d)
{
    double total = 0;
    eachComponent(d, [&](const Component& c) { total += c.power; });
    return total;
}

double SurfaceTotal(const CShipDesign& d)
{
    double total = 0;
    eachComponent(d, [&](const Component& c) { total += c.surface; });
    return total;
}

// The volume balance is use minus hull, so its negation is the space left; an overfull design
// shows negative cargo.
double Cargo(const CShipDesign& d) { return -VolumeTotal(d); }

double Pilot(const CShipDesign& d) { return d.maneuver() >= 1 ? 1 : 0; }
double Astrogator(const CShipDesign&) { return 1; }

double Gunners(const CShipDesign& d)
{
    // One gunner for each damper, sandcaster, laser and missile mount; bays and fire directors add
    // none here.
    return static_cast<double>(d.dampers()) + d.sandcasters() + d.milLasers() + d.missiles() + d.civLasers();
}

double Engineers(const CShipDesign& d)
{
    // Fractions are summed before rounding, and a remainder below 0.2 is dropped: 2.1 gives 2 and
    // 2.3 gives 3. These crews do not depend on TotalCrew, so the crew chain does not loop back.
    return std::ceil(JumpDrive(d).crew + ManeuverDrive(d).crew + GravDrive(d).crew + plant(d, 0).crew +
                     plant(d, 1).crew + plant(d, 2).crew - 0.2);
}

// Both crews are pooled before rounding: 0.5 and 0.5 need 1 person, where rounding each one up
// would give 2.
double Electronics(const CShipDesign& d) { return std::ceil(Commo(d).crew + Sensors(d).crew - 0.2); }
double Screens(const CShipDesign& d) { return std::ceil(MesonScreen(d).crew - 0.2); }

double SmallCraftCrew(const CShipDesign& d)
{
    double crew = 0;
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        crew += static_cast<double>(d.hangarCrew(slot)) * d.hangarNumber(slot) +
                static_cast<double>(d.grappleCrew(slot)) * d.grappleNumber(slot);
    }
    return crew;
}

double Command(const CShipDesign& d)
{
    // Stewards and Medics are left out because both call Command; including them would recurse
    // without end.
    const double crew = d.troops() + SmallCraftCrew(d) + Screens(d) + Pilot(d) + Gunners(d) + Engineers(d) +
                        Electronics(d) + Astrogator(d) + d.scientists();
    // One in command per six people, with halves going down: 9 people give 1 and 10 give 2.
    return std::ceil(crew * 1 / 6 - 0.5);
}

double Stewards(const CShipDesign& d)
{
    const double command = Command(d);
    const double passengers = static_cast<double>(d.lowPassengers()) + d.mediumPassengers() + d.highPassengers();
    const double crew = d.troops() + SmallCraftCrew(d) + Screens(d) + Pilot(d) + Gunners(d) + command + Engineers(d) +
                        Electronics(d) + Astrogator(d) + d.scientists();
    // A ship without passengers of any class and with a crew under 25 does without stewards.
    if (passengers <= 0 && crew < 25) {
        return 0;
    }
    // Command 4 with 16 high and 50 medium passengers gives 0.5 + 2 + 1, rounded up to 4. Low
    // passengers count in the test above but add nothing here.
    return std::ceil(command * 0.125 + d.highPassengers() / 8 + d.mediumPassengers() / 50);
}

double Medics(const CShipDesign& d)
{
    const double crew = static_cast<double>(d.mediumPassengers()) + d.highPassengers() + d.troops() + Stewards(d) +
                        SmallCraftCrew(d) + Screens(d) + Pilot(d) + Gunners(d) + Command(d) + Engineers(d) +
                        Electronics(d) + Astrogator(d) + d.scientists();
    // A low passenger weighs as much as six other people: 100 others and 40 low passengers give
    // 0.83 + 2 - 0.5, rounded up to 3.
    return std::ceil(crew * 1 / 120 + d.lowPassengers() / 20 - 0.5);
}

double TotalCrew(const CShipDesign& d)
{
    // The end of the chain Command, Stewards, Medics, in which each reads the ones before it.
    // Officers are a share of this total, not an addition to it.
    return d.troops() + Stewards(d) + SmallCraftCrew(d) + Screens(d) + Pilot(d) + Medics(d) + Gunners(d) + Command(d) +
           Engineers(d) + Electronics(d) + Astrogator(d) + d.scientists();
}

double Officers(const CShipDesign& d) { return std::ceil(TotalCrew(d) * 0.02); }

double BridgeCrew(const CShipDesign& d)
{
    return Pilot(d) + Gunners(d) + Engineers(d) + Electronics(d) + Command(d) + Astrogator(d);
}

// A tenth of the hull size per jump number, for each jump: size 400, jump 2 and one jump take 80.
double JumpFuel(const CShipDesign& d) { return d.jump() >= 1 ? size(d) * d.jump() * d.jumps() * 0.1 : 0; }

double DriveFuel(const CShipDesign& d)
{
    // A table figure of 10 over 40 hours gives 20. From tech level 12 maneuverTons is 0, so the
    // lookup then runs with key 0.
    return LookupValue(maneuverTons(d), maneuverDriveTable, 4) * d.maneuverHours() * 0.05;
}

double TotalFuel(const CShipDesign& d) { return JumpFuel(d) + DriveFuel(d); }
double PurificationRate(const CShipDesign& d) { return LookupValue(purificationKey(d), purificationTable, 2); }

double PurificationTime(const CShipDesign& d)
{
    // The test comes first so that a design without purification gets 0 and is not divided by
    // whatever key 0 yields.
    return d.purification() == 0 ? 0 : (JumpFuel(d) + DriveFuel(d)) / PurificationRate(d);
}

std::string_view SensorText(const CShipDesign& d) { return LookupCell(sensorKey(d), sensorTable, 9); }

std::string_view CivilianLaserText(const CShipDesign& d)
{
    // No lasers means an empty text, so the table is not read with key 0.
    return d.civLasers() == 0 ? std::string_view() : LookupCell(civLaserKey(d), civLaserTable, 7);
}

std::string_view MilitaryLaserText(const CShipDesign& d)
{
    return d.milLasers() == 0 ? std::string_view() : LookupCell(milLaserKey(d), milLaserTable, 7);
}

std::string_view LaserBayText(const CShipDesign& d)
{
    return d.laserBays() == 0 ? std::string_view() : LookupCell(techLevel(d), laserBayTable, 7);
}

std::string_view MesonBayText(const CShipDesign& d)
{
    return d.mesonBays() == 0 ? std::string_view() : LookupCell(techLevel(d), mesonBayTable, 7);
}

std::string_view PaBayText(const CShipDesign& d)
{
    return d.paBays() == 0 ? std::string_view() : LookupCell(techLevel(d), paBayTable, 7);
}

double MissilesReady(const CShipDesign& d) { return LookupValue(d.missileType(), missileTable, 2); }

double MesonScreenProtection(const CShipDesign& d)
{
    // The hull size picks the column: 999 reads column 6 and 1000 reads column 7.
    return LookupValue(d.mesonScreen(), mesonScreenTable, size(d) < 1000 ? 6 : 7);
}

double SandcasterVolleys(const CShipDesign& d)
{
    return d.sandcasters() * LookupValue(techLevel(d), sandcasterTable, 5);
}
double HullSize(const CShipDesign& d) { return size(d); }
double MaximumManeuver(const CShipDesign& d) { return LookupValue(d.hull(), hullTable, 4); }
double Armour(const CShipDesign& d) { return LookupValue(d.hull(), hullTable, 5); }
std::string_view Frame(const CShipDesign& d) { return LookupCell(d.hull(), hullTable, 2); }
std::string_view Configuration(const CShipDesign& d) { return LookupCell(d.hull(), hullTable, 1); }

void CheckDesign(CShipDesign& d)
{
    const int tl = d.techLevel();
    // Each rule is tested even if an earlier one failed, so one call can record several messages.
    // Older messages are not cleared here.
    const auto rule = [&](bool broken, std::string_view message) {
        if (broken) {
            d.ReportError(message);
        }
    };
    rule(d.jump() > 1 && tl < 12, "Jump to high for tech");
    rule(LookupValue(d.hull(), hullTable, 4) < d.maneuver(), "Maneuver more than hull can bear");
    rule(size(d) < LookupValue(sensorKey(d), sensorTable, 3), "Sensor array to big for hull");
    rule(d.civLasers() > 0 && tl < 11, "Can't have civilian lasers at this tech");
    rule(d.milLasers() > 0 && tl < 11, "Can't have military lasers at this tech");
    rule(d.laserBays() > 0 && tl < 11, "Can't have laser bays at this tech");
    rule(d.mesonBays() > 0 && tl < 12, "Can't have meson bays at this tech");
    rule(d.mesonScreen() > 0 && tl < 12, "Can't have meson screens at this tech");
    rule(d.dampers() > 0 && tl < 12, "Can't have nuclear dampers at this tech");
    // The balances are use minus supply, so a design that comes out at exactly 0 passes.
    rule(PowerTotal(d) > 0, "Need more power");
    rule(VolumeTotal(d) > 0, "Hull too small");
    rule(SurfaceTotal(d) > 0, "Hull surface area too small");
}

}  // namespace shipdesign
