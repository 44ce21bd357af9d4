/*
 * Carries a ship design between the record and the form's numbered fields, and fills the result
 * fields from the computed figures. LoadDesign and StoreDesign mirror each other: an offset
 * subtracted from a list value in one must be added in the other, and a new input needs a line in
 * both. Once StoreDesign has copied the fields into the record, ShowResults works out the figures,
 * runs the design check and shows the errors. ShowFirstDisplay loads, clears and shows in one
 * call.
 */
#include "design_form.h"

#include "design_figures.h"
#include "figure_text.h"

#include <array>
#include <string_view>

namespace shipdesign {

namespace {

constexpr FieldKind E = FieldKind::Edit;
constexpr FieldKind L = FieldKind::List;
constexpr FieldKind R = FieldKind::Result;

// clang-format off
constexpr std::array<FormField, 85> kOrder = {{
    {1015, R}, {1014, R}, {1004, E}, {1006, E}, {1002, E}, {1018, R}, {1017, R}, {1022, R}, {1016, R}, {1023, E},
    {1033, R}, {1031, E}, {1038, R}, {1032, E}, {1039, R}, {1035, R}, {1027, E}, {1028, E}, {1036, R}, {1025, E},
    {1034, R}, {1030, E}, {1037, R}, {1044, E}, {1043, R}, {1040, E}, {1041, R}, {1050, E}, {1059, E}, {1062, E},
    {1049, E}, {1058, E}, {1061, E}, {1048, E}, {1057, E}, {1060, E}, {1065, E}, {1068, E}, {1064, E}, {1067, E},
    {1070, E}, {1063, E}, {1066, E}, {1069, E}, {1071, E}, {1082, R}, {1054, R}, {1076, E}, {1053, R}, {1079, R},
    {1052, E}, {1075, E}, {1084, R}, {1074, E}, {1056, R}, {1078, E}, {1081, R}, {1083, R}, {1085, R}, {1077, E},
    {1086, L}, {1087, L}, {1088, L}, {1089, L}, {1090, R}, {1092, R}, {1091, R}, {1093, R}, {1095, R}, {1094, R},
    {1019, L}, {1024, L}, {1021, L}, {1051, L}, {1072, L}, {1073, L}, {1011, L}, {1012, L}, {1042, L}, {1029, L},
    {1026, L}, {1013, L}, {1020, L}, {1010, L}, {1096, R},
}};
// clang-format on

// Edits of the grappled and hangared craft by slot: size, number, crew; and
// the hangar room lists.
constexpr std::array<std::array<int, 3>, kCraftSlots> kGrappleEdits = {
    {{1048, 1049, 1050}, {1057, 1058, 1059}, {1060, 1061, 1062}}};
constexpr std::array<std::array<int, 3>, kCraftSlots> kHangarEdits = {
    {{1063, 1064, 1065}, {1066, 1067, 1068}, {1069, 1070, 1071}}};
constexpr std::array<int, kCraftSlots> kHangarRooms = {1051, 1072, 1073};
// The plant lists reuse kCraftSlots, so one slot loop in LoadDesign covers both craft and plants.
constexpr std::array<int, kCraftSlots> kPlants = {1086, 1087, 1088};

// The form holds unsigned 16-bit values and the record signed ones, so 65535 is read back as -1.
// The id must already be in the form: at() on a standard container throws std::out_of_range
// otherwise.
int16_t edit(const DesignForm& form, int id) { return static_cast<int16_t>(form.edits.at(id)); }
// The offset undoes what LoadDesign subtracted: tech level 12 is loaded as position 3 and comes
// back as 3 + 9.
int16_t list(const DesignForm& form, int id, int offset) { return static_cast<int16_t>(form.lists.at(id) + offset); }

std::string text(std::string_view prefix, double value, std::string_view suffix = {})
{
    return std::string(prefix) + FigureText(value) + std::string(suffix);
}

}  // namespace

// The span views a static array and stays valid while the program runs. The array's size is
// written out, so it must follow the list: too few rows would leave zeroed entries at the end.
std::span<const FormField> ExchangeOrder() { return kOrder; }

void LoadDesign(const CShipDesign& d, DesignForm& form)
{
    // These two lambdas hide the file-level helpers of the same names and work the other way, from
    // record to form.
    const auto list = [&](int id, int position) { form.lists[id] = static_cast<int16_t>(position); };
    const auto edit = [&](int id, int16_t value) { form.edits[id] = static_cast<uint16_t>(value); };
    // Values that start at 1 shift down by 1, so a purification of 0 becomes position -1 and
    // StoreDesign turns it back into 0. Jump, maneuver, meson screen and plants go across
    // unshifted, 0 being their first position.
    list(1010, d.techLevel() - 9);
    list(1011, d.jump());
    list(1012, d.maneuver());
    list(1013, d.purification() - 1);
    list(1019, d.avionics() - 1);
    list(1020, d.sensors() - 1);
    list(1021, d.commo() - 1);
    list(1024, d.civLaserType() - 1);
    list(1026, d.missileType() - 1);
    list(1029, d.milLaserType() - 1);
    list(1042, d.mesonScreen());
    list(1089, d.hull() - 1);
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        list(kPlants[slot], d.plant(slot));
        list(kHangarRooms[slot], d.hangarRoom(slot) - 1);
        edit(kGrappleEdits[slot][0], d.grappleSize(slot));
        edit(kGrappleEdits[slot][1], d.grappleNumber(slot));
        edit(kGrappleEdits[slot][2], d.grappleCrew(slot));
        edit(kHangarEdits[slot][0], d.hangarSize(slot));
        edit(kHangarEdits[slot][1], d.hangarNumber(slot));
        edit(kHangarEdits[slot][2], d.hangarCrew(slot));
    }
    edit(1002, d.jumps());
    edit(1004, d.maneuverHours());
    edit(1006, d.tankTons());
    edit(1023, d.civLasers());
    edit(1025, d.missiles());
    edit(1027, d.fireDirectors());
    edit(1028, d.milLasers());
    edit(1030, d.paBays());
    edit(1031, d.laserBays());
    edit(1032, d.mesonBays());
    edit(1040, d.sandcasters());
    edit(1044, d.dampers());
    edit(1052, d.highPassengers());
    edit(1074, d.mediumPassengers());
    edit(1075, d.lowPassengers());
    edit(1076, d.emergencyBerths());
    edit(1077, d.troops());
    edit(1078, d.scientists());
}

void StoreDesign(const DesignForm& f, CDocShipDesign& d)
{
    // Clearing comes first, so messages recorded from here on belong to the values being stored.
    // The design rules run later, in ShowResults.
    d.ClearErrors();
    d.setTechLevel(list(f, 1010, 9));
    d.setSensors(list(f, 1020, 1));
    d.setPurification(list(f, 1013, 1));
    d.setManeuver(list(f, 1012, 0));
    d.setJump(list(f, 1011, 0));
    d.setCommo(list(f, 1021, 1));
    d.setAvionics(list(f, 1019, 1));
    d.setManeuverHours(edit(f, 1004));
    d.setTankTons(edit(f, 1006));
    d.setJumps(edit(f, 1002));
    d.setCivLasers(edit(f, 1023));
    d.setCivLaserType(list(f, 1024, 1));
    d.setLaserBays(edit(f, 1031));
    d.setMesonBays(edit(f, 1032));
    d.setFireDirectors(edit(f, 1027));
    d.setMilLasers(edit(f, 1028));
    d.setMilLaserType(list(f, 1029, 1));
    d.setMissiles(edit(f, 1025));
    d.setMissileType(list(f, 1026, 1));
    d.setPaBays(edit(f, 1030));
    d.setDampers(edit(f, 1044));
    d.setSandcasters(edit(f, 1040));
    d.setMesonScreen(list(f, 1042, 0));
    for (int slot = kCraftSlots - 1; slot >= 0; --slot) {
        d.setHangarRoom(slot, list(f, kHangarRooms[slot], 1));
    }
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        d.setGrappleCrew(slot, edit(f, kGrappleEdits[slot][2]));
    }
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        d.setGrappleNumber(slot, edit(f, kGrappleEdits[slot][1]));
    }
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        d.setGrappleSize(slot, edit(f, kGrappleEdits[slot][0]));
    }
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        d.setHangarCrew(slot, edit(f, kHangarEdits[slot][2]));
    }
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        d.setHangarNumber(slot, edit(f, kHangarEdits[slot][1]));
    }
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        d.setHangarSize(slot, edit(f, kHangarEdits[slot][0]));
    }
    d.setEmergencyBerths(edit(f, 1076));
    d.setHighPassengers(edit(f, 1052));
    d.setLowPassengers(edit(f, 1075));
    d.setMediumPassengers(edit(f, 1074));
    d.setScientists(edit(f, 1078));
    d.setTroops(edit(f, 1077));
    d.setHull(list(f, 1089, 1));
    for (int slot = 0; slot < kCraftSlots; ++slot) {
        // Position 0 is stored as 0, which the figures treat as an empty plant slot.
        d.setPlant(slot, list(f, kPlants[slot], 0));
    }
}

void ShowResults(CDocShipDesign& d, DesignForm& f)
{
    auto& r = f.results;
    // The figures come from the record, not from the form's edits, so after a change StoreDesign
    // has to run first.
    r[1015] = text("Fuel:", DriveFuel(d));
    r[1014] = text("Fuel:", JumpFuel(d));
    r[1018] = text("Pure all in ", PurificationTime(d));
    r[1017] = text("Pure ", PurificationRate(d), "/hr");
    r[1022] = SensorText(d);
    r[1016] = text("Total:", JumpFuel(d) + DriveFuel(d));
    // Assigned even when there are no lasers, so the empty text replaces one left from an earlier
    // pass.
    r[1033] = CivilianLaserText(d);
    r[1036] = MilitaryLaserText(d);
    r[1038] = LaserBayText(d);
    r[1039] = MesonBayText(d);
    r[1037] = PaBayText(d);
    r[1034] = text("", MissilesReady(d), " ready");
    r[1043] = text("PV ", MesonScreenProtection(d));
    r[1041] = text("", SandcasterVolleys(d), " volleys");
    r[1082] = FigureText(Command(d));
    r[1054] = FigureText(Electronics(d));
    r[1053] = FigureText(Engineers(d));
    r[1079] = FigureText(Gunners(d));
    r[1084] = FigureText(Medics(d));
    r[1056] = FigureText(Pilot(d));
    r[1081] = FigureText(SmallCraftCrew(d));
    r[1083] = FigureText(Stewards(d));
    r[1085] = FigureText(TotalCrew(d));
    r[1092] = FigureText(HullSize(d));
    r[1093] = FigureText(Armour(d));
    r[1091] = Frame(d);
    // Falls below 0 when the components outgrow the hull, the case CheckDesign reports as "Hull
    // too small".
    r[1095] = FigureText(Cargo(d));
    r[1094] = FigureText(MaximumManeuver(d));
    r[1055] = FigureText(Astrogator(d));
    r[1080] = FigureText(Screens(d));
    r[1090] = Configuration(d);
    // The check has to run before errors() is read, or the form would miss this pass's messages.
    // Older ones are not cleared here; StoreDesign and ShowFirstDisplay do that beforehand.
    CheckDesign(d);
    r[kErrorField] = d.errors();
}

void ShowFirstDisplay(CDocShipDesign& d, DesignForm& f)
{
    LoadDesign(d, f);
    // Drops messages already in the record, so the error field starts from the check that
    // ShowResults runs next.
    d.ClearErrors();
    ShowResults(d, f);
}

}  // namespace shipdesign
