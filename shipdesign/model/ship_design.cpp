/*
 * Guards the design record's inputs: each setter hands its field, the accepted range and a message
 * to one shared routine, which stores the value or reports the message. The ranges stand alone, so
 * setters may be called in whatever order; rules that join several inputs are not tested here.
 * What becomes of a refusal depends on the object: the base class drops the message, while the
 * document's record adds it to a text list.
 */
#include "ship_design.h"

namespace shipdesign {

namespace {

// As an upper bound this can't be exceeded by an int16_t, so for fields that use it just the lower
// bound can refuse a value.
constexpr int kAny = INT16_MAX;
// The craft tables end at 90 tons.
constexpr int kLargestCraft = 90;

}  // namespace

// A plain design refuses bad values silently; a caller that must know of a refusal needs a derived
// class that overrides this.
void CShipDesign::ReportError(std::string_view) {}

// Takes the field by reference so that one routine serves single members and slot elements alike.
// Both bounds are inclusive: with 9 to 12, the value 12 is stored and 13 is reported.
void CShipDesign::set(int16_t& field, int16_t value, int min, int max, std::string_view message)
{
    if (value < min || value > max) {
        ReportError(message);
        // Leaving before the assignment keeps the old value, so a field that began in range stays
        // in range.
        return;
    }
    field = value;
}

void CShipDesign::setHull(int16_t v) { set(hull_, v, 1, 25, "Illegal type of hull"); }
// Plant 0 is accepted and is how a slot is left without a plant.
void CShipDesign::setPlant(int s, int16_t v) { set(plant_[index(s)], v, 0, 11, "Illegal type of power plant"); }
void CShipDesign::setScientists(int16_t v) { set(scientists_, v, 0, kAny, "Illegal number of scientists"); }
void CShipDesign::setEmergencyBerths(int16_t v)
{
    set(emergencyBerths_, v, 0, kAny, "Illegal number of emergency low berths");
}
void CShipDesign::setLowPassengers(int16_t v)
{
    set(lowPassengers_, v, 0, kAny, "Illegal number of low-passage passengers");
}
void CShipDesign::setMediumPassengers(int16_t v)
{
    set(mediumPassengers_, v, 0, kAny, "Illegal number of medium-passage passengers");
}
void CShipDesign::setHighPassengers(int16_t v)
{
    set(highPassengers_, v, 0, kAny, "Illegal number of high-passage passengers");
}
void CShipDesign::setTroops(int16_t v) { set(troops_, v, 0, kAny, "Illegal number of ship's troops"); }
void CShipDesign::setHangarRoom(int s, int16_t v) { set(hangarRoom_[index(s)], v, 1, 2, "Illegal size of hanger"); }
void CShipDesign::setHangarCrew(int s, int16_t v)
{
    set(hangarCrew_[index(s)], v, 0, kAny, "Illegal number of crew for hangered craft");
}
void CShipDesign::setHangarNumber(int s, int16_t v)
{
    set(hangarNumber_[index(s)], v, 0, kAny, "Illegal number of craft to be hangered");
}
// The size starts at 1 even for an unused slot; having no craft is expressed by a number of 0.
// Size 90 passes and 91 is refused, which keeps the later table lookup within its rows.
void CShipDesign::setHangarSize(int s, int16_t v)
{
    set(hangarSize_[index(s)], v, 1, kLargestCraft, "Illegal size of craft to be hangered");
}
void CShipDesign::setGrappleCrew(int s, int16_t v)
{
    set(grappleCrew_[index(s)], v, 0, kAny, "Illegal numer of crew for grappled craft");
}
void CShipDesign::setGrappleNumber(int s, int16_t v)
{
    set(grappleNumber_[index(s)], v, 0, kAny, "Illegal number of craft to be grappled");
}
void CShipDesign::setGrappleSize(int s, int16_t v)
{
    set(grappleSize_[index(s)], v, 1, kLargestCraft, "Illegal size of grappled craft");
}
void CShipDesign::setDampers(int16_t v) { set(dampers_, v, 0, kAny, "Illegal number of nuclear dampers"); }
void CShipDesign::setMesonScreen(int16_t v) { set(mesonScreen_, v, 0, 12, "Illegal type of meson screen"); }
void CShipDesign::setSandcasters(int16_t v) { set(sandcasters_, v, 0, kAny, "Illegal number of sandcaster turrets"); }
void CShipDesign::setMesonBays(int16_t v) { set(mesonBays_, v, 0, kAny, "Illegal number of meson bays"); }
void CShipDesign::setLaserBays(int16_t v) { set(laserBays_, v, 0, kAny, "Illegal number of laser bays"); }
void CShipDesign::setPaBays(int16_t v) { set(paBays_, v, 0, kAny, "Illegal number of particle accelerator bays"); }
void CShipDesign::setMilLaserType(int16_t v) { set(milLaserType_, v, 1, 16, "Illegal type of military laser"); }
void CShipDesign::setMilLasers(int16_t v) { set(milLasers_, v, 0, kAny, "Illegal Number of military lasers"); }
void CShipDesign::setFireDirectors(int16_t v)
{
    set(fireDirectors_, v, 0, kAny, "Illegal number of Master Fire Directors");
}
void CShipDesign::setMissileType(int16_t v) { set(missileType_, v, 1, 2, "Illegal Type of Missiles"); }
void CShipDesign::setMissiles(int16_t v) { set(missiles_, v, 0, kAny, "Illegal number of Missile Turrets"); }
void CShipDesign::setCivLaserType(int16_t v) { set(civLaserType_, v, 1, 2, "Illegal type of civilian lasers"); }
void CShipDesign::setCivLasers(int16_t v) { set(civLasers_, v, 0, kAny, "Illegal value for CivLasNum"); }
// Tech levels below 9 or above 12 never enter the record, so the calculations can count on these
// four.
void CShipDesign::setTechLevel(int16_t v) { set(techLevel_, v, 9, 12, "Illegal Tech Level"); }
void CShipDesign::setJump(int16_t v) { set(jump_, v, 0, 6, "Illegal Jump Range"); }
void CShipDesign::setJumps(int16_t v) { set(jumps_, v, 0, kAny, "Illegal Number of Jumps"); }
void CShipDesign::setManeuver(int16_t v) { set(maneuver_, v, 0, 6, "Illegal Maneuver Range"); }
void CShipDesign::setManeuverHours(int16_t v) { set(maneuverHours_, v, 0, kAny, "Illegal Maneuver Duration"); }
void CShipDesign::setPurification(int16_t v) { set(purification_, v, 0, 3, "Illegal Purefication Plant"); }
void CShipDesign::setTankTons(int16_t v) { set(tankTons_, v, 0, kAny, "Illegal Collapsable Tank Size"); }
void CShipDesign::setAvionics(int16_t v) { set(avionics_, v, 1, 2, "Illegal type of Avionics"); }
void CShipDesign::setSensors(int16_t v) { set(sensors_, v, 1, 4, "Illegal Sensor type"); }
void CShipDesign::setCommo(int16_t v) { set(commo_, v, 1, 3, "Illegal Commo type"); }

// Copies the text into the list, so the view need not outlive the call. Equal messages are not
// merged: the same refusal twice appears twice.
void CDocShipDesign::ReportError(std::string_view message)
{
    // The separator goes in front of a message when one is already there, so the list neither
    // starts nor ends with a comma.
    if (!errors_.empty()) {
        errors_ += ", ";
    }
    errors_ += message;
}

}  // namespace shipdesign
