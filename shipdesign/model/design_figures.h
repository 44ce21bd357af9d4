#pragma once

#include "ship_design.h"

#include <string_view>

namespace shipdesign {

// What one component takes: tons of volume, power, hull surface and crew. The
// hull counts its volume and surface, a power plant its output, as negative.
struct Component {
    double volume = 0;
    double power = 0;
    double surface = 0;
    double crew = 0;
};

// The components, each recomputed from the record and the tables on every call.
// A per-slot figure given a slot outside 0 to 2 reports "Parameter out of
// range" and takes slot 0.
Component JumpDrive(const CShipDesign& design);
Component ManeuverDrive(const CShipDesign& design);
Component GravDrive(const CShipDesign& design);
Component PowerPlant(CShipDesign& design, int slot);
Component Sensors(const CShipDesign& design);
Component Commo(const CShipDesign& design);
Component CivilianLasers(const CShipDesign& design);
Component Missiles(const CShipDesign& design);
Component FireDirectors(const CShipDesign& design);
Component MilitaryLasers(const CShipDesign& design);
Component PaBays(const CShipDesign& design);
Component LaserBays(const CShipDesign& design);
Component MesonBays(const CShipDesign& design);
Component Sandcasters(const CShipDesign& design);
Component MesonScreen(const CShipDesign& design);
Component Dampers(const CShipDesign& design);
Component GrappledCraft(CShipDesign& design, int slot);
Component HangaredCraft(CShipDesign& design, int slot);
Component Purification(const CShipDesign& design);
Component CollapsibleTanks(const CShipDesign& design);
Component Hull(const CShipDesign& design);
Component Avionics(const CShipDesign& design);
Component Bridge(const CShipDesign& design);
Component CommandSpace(const CShipDesign& design);
Component TroopSpace(const CShipDesign& design);
Component MediumStaterooms(const CShipDesign& design);
Component HighStaterooms(const CShipDesign& design);
Component LowBerths(const CShipDesign& design);
Component EmergencyBerths(const CShipDesign& design);
Component EngineeringSpace(const CShipDesign& design);
Component SmallCraftCrewSpace(const CShipDesign& design);
Component ScienceSpace(const CShipDesign& design);
Component CrewFacilitySpace(const CShipDesign& design);

// The balances against the hull, each summed in the order of the components
// above, the jump fuel after the jump drive and the drive fuel after the
// maneuver drive; above 0 is a shortfall.
double VolumeTotal(const CShipDesign& design);
double PowerTotal(const CShipDesign& design);
double SurfaceTotal(const CShipDesign& design);
double Cargo(const CShipDesign& design);

// Crew, in whole numbers.
double Pilot(const CShipDesign& design);
double Astrogator(const CShipDesign& design);
double Gunners(const CShipDesign& design);
double Engineers(const CShipDesign& design);
double Electronics(const CShipDesign& design);
double Screens(const CShipDesign& design);
double SmallCraftCrew(const CShipDesign& design);
double Command(const CShipDesign& design);
double Stewards(const CShipDesign& design);
double Medics(const CShipDesign& design);
double TotalCrew(const CShipDesign& design);
double Officers(const CShipDesign& design);
double BridgeCrew(const CShipDesign& design);

// Fuel.
double JumpFuel(const CShipDesign& design);
double DriveFuel(const CShipDesign& design);
double TotalFuel(const CShipDesign& design);
double PurificationRate(const CShipDesign& design);
double PurificationTime(const CShipDesign& design);

// Weapons, screens and hull as the form shows them.
std::string_view SensorText(const CShipDesign& design);
std::string_view CivilianLaserText(const CShipDesign& design);
std::string_view MilitaryLaserText(const CShipDesign& design);
std::string_view LaserBayText(const CShipDesign& design);
std::string_view MesonBayText(const CShipDesign& design);
std::string_view PaBayText(const CShipDesign& design);
double MissilesReady(const CShipDesign& design);
double MesonScreenProtection(const CShipDesign& design);
double SandcasterVolleys(const CShipDesign& design);
double HullSize(const CShipDesign& design);
double MaximumManeuver(const CShipDesign& design);
double Armour(const CShipDesign& design);
std::string_view Frame(const CShipDesign& design);
std::string_view Configuration(const CShipDesign& design);

// Reports every broken design rule through the record's ReportError, in order.
void CheckDesign(CShipDesign& design);

}  // namespace shipdesign
