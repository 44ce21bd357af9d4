/*
 * Holds the inputs of a starship design and the list of complaints about them. Values enter
 * through range-checked setters and are read back through plain getters, so the calculations can
 * work from fields that are in range one by one, though not necessarily consistent with each
 * other. Refusals leave through a virtual function: the base class ignores them and the derived
 * record collects them as text. That list grows until it is cleared, so whoever starts a new round
 * of storing or checking must clear it first.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shipdesign {

// Number of small craft slots of each kind, grappled and hangared.
inline constexpr int kCraftSlots = 3;

// Every input of one starship design. A setter stores a value in its accepted
// range; any other value is reported through ReportError and changes nothing.
// The craft accessors take the slot (0 to 2) first; another slot means slot 0.
class CShipDesign {
public:
    // The copy operations are spelled out beside the virtual destructor. Copying a CDocShipDesign
    // into a plain CShipDesign takes the inputs along but not the error list.
    CShipDesign() = default;
    CShipDesign(const CShipDesign&) = default;
    CShipDesign& operator=(const CShipDesign&) = default;
    virtual ~CShipDesign() = default;

    // The single outlet for refused values. Code that holds a CShipDesign reference still reaches
    // the derived version, so a document's list fills even when a function knows just the base
    // class.
    virtual void ReportError(std::string_view message);

    int16_t hull() const { return hull_; }
    void setHull(int16_t value);
    int16_t plant(int slot) const { return plant_[index(slot)]; }
    // The slot is not part of the range check: a slot outside 0 to 2 is turned into 0 without a
    // report, and an accepted value then lands in slot 0.
    void setPlant(int slot, int16_t value);
    int16_t scientists() const { return scientists_; }
    void setScientists(int16_t value);
    int16_t emergencyBerths() const { return emergencyBerths_; }
    void setEmergencyBerths(int16_t value);
    int16_t lowPassengers() const { return lowPassengers_; }
    void setLowPassengers(int16_t value);
    int16_t mediumPassengers() const { return mediumPassengers_; }
    void setMediumPassengers(int16_t value);
    int16_t highPassengers() const { return highPassengers_; }
    void setHighPassengers(int16_t value);
    int16_t troops() const { return troops_; }
    void setTroops(int16_t value);
    int16_t hangarRoom(int slot) const { return hangarRoom_[index(slot)]; }
    void setHangarRoom(int slot, int16_t value);
    int16_t hangarCrew(int slot) const { return hangarCrew_[index(slot)]; }
    void setHangarCrew(int slot, int16_t value);
    int16_t hangarNumber(int slot) const { return hangarNumber_[index(slot)]; }
    void setHangarNumber(int slot, int16_t value);
    int16_t hangarSize(int slot) const { return hangarSize_[index(slot)]; }
    void setHangarSize(int slot, int16_t value);
    int16_t grappleCrew(int slot) const { return grappleCrew_[index(slot)]; }
    void setGrappleCrew(int slot, int16_t value);
    int16_t grappleNumber(int slot) const { return grappleNumber_[index(slot)]; }
    void setGrappleNumber(int slot, int16_t value);
    int16_t grappleSize(int slot) const { return grappleSize_[index(slot)]; }
    void setGrappleSize(int slot, int16_t value);
    int16_t dampers() const { return dampers_; }
    void setDampers(int16_t value);
    int16_t mesonScreen() const { return mesonScreen_; }
    void setMesonScreen(int16_t value);
    int16_t sandcasters() const { return sandcasters_; }
    void setSandcasters(int16_t value);
    int16_t mesonBays() const { return mesonBays_; }
    void setMesonBays(int16_t value);
    int16_t laserBays() const { return laserBays_; }
    void setLaserBays(int16_t value);
    int16_t paBays() const { return paBays_; }
    void setPaBays(int16_t value);
    int16_t milLaserType() const { return milLaserType_; }
    void setMilLaserType(int16_t value);
    int16_t milLasers() const { return milLasers_; }
    void setMilLasers(int16_t value);
    int16_t fireDirectors() const { return fireDirectors_; }
    void setFireDirectors(int16_t value);
    int16_t missileType() const { return missileType_; }
    void setMissileType(int16_t value);
    int16_t missiles() const { return missiles_; }
    void setMissiles(int16_t value);
    int16_t civLaserType() const { return civLaserType_; }
    void setCivLaserType(int16_t value);
    int16_t civLasers() const { return civLasers_; }
    void setCivLasers(int16_t value);
    int16_t techLevel() const { return techLevel_; }
    void setTechLevel(int16_t value);
    int16_t jump() const { return jump_; }
    void setJump(int16_t value);
    int16_t jumps() const { return jumps_; }
    void setJumps(int16_t value);
    int16_t maneuver() const { return maneuver_; }
    void setManeuver(int16_t value);
    int16_t maneuverHours() const { return maneuverHours_; }
    void setManeuverHours(int16_t value);
    int16_t purification() const { return purification_; }
    void setPurification(int16_t value);
    int16_t tankTons() const { return tankTons_; }
    void setTankTons(int16_t value);
    int16_t avionics() const { return avionics_; }
    void setAvionics(int16_t value);
    int16_t sensors() const { return sensors_; }
    void setSensors(int16_t value);
    int16_t commo() const { return commo_; }
    void setCommo(int16_t value);

private:
    using Slots = std::array<int16_t, kCraftSlots>;

    // Keeps each array access in bounds: 2 stays 2, while 3 and -1 both become 0.
    static int index(int slot) { return slot >= 0 && slot < kCraftSlots ? slot : 0; }
    // Stores `value` in `field` when it lies in [min, max], else reports `message`.
    void set(int16_t& field, int16_t value, int min, int max, std::string_view message);

    // These initial values bypass the setters, so each must lie in the range its setter accepts;
    // otherwise a form that writes an untouched value back would have it refused.
    int16_t hull_ = 1;
    // A new design has a plant in the first slot, and the other two are empty.
    Slots plant_ = {1, 0, 0};
    int16_t scientists_ = 0;
    int16_t emergencyBerths_ = 0;
    int16_t lowPassengers_ = 0;
    int16_t mediumPassengers_ = 0;
    int16_t highPassengers_ = 0;
    int16_t troops_ = 0;
    Slots hangarRoom_ = {1, 1, 1};
    Slots hangarCrew_ = {0, 0, 0};
    // With no craft in a slot, its room, crew and size have no effect on the figures multiplied by
    // this number.
    Slots hangarNumber_ = {0, 0, 0};
    // Sizes start at 1 because their setter refuses 0.
    Slots hangarSize_ = {1, 1, 1};
    Slots grappleCrew_ = {0, 0, 0};
    Slots grappleNumber_ = {0, 0, 0};
    Slots grappleSize_ = {1, 1, 1};
    int16_t dampers_ = 0;
    int16_t mesonScreen_ = 0;
    int16_t sandcasters_ = 0;
    int16_t mesonBays_ = 0;
    int16_t laserBays_ = 0;
    int16_t paBays_ = 0;
    int16_t milLaserType_ = 1;
    int16_t milLasers_ = 0;
    int16_t fireDirectors_ = 0;
    int16_t missileType_ = 1;
    int16_t missiles_ = 0;
    int16_t civLaserType_ = 1;
    int16_t civLasers_ = 0;
    // 9 is the lowest level the setter accepts, so a new design starts at the bottom of the range.
    int16_t techLevel_ = 9;
    int16_t jump_ = 1;
    int16_t jumps_ = 1;
    int16_t maneuver_ = 1;
    int16_t maneuverHours_ = 20;
    int16_t purification_ = 1;
    int16_t tankTons_ = 0;
    int16_t avionics_ = 1;
    int16_t sensors_ = 1;
    int16_t commo_ = 1;
};

// The document's record: every report joins its error list, ", " between two.
class CDocShipDesign : public CShipDesign {
public:
    // Appends and never replaces, so messages keep the order in which they were raised: refusals
    // from setters first, then whatever a later check adds.
    void ReportError(std::string_view message) override;
    // Drops the messages without touching the inputs; a value that was refused earlier is still
    // absent from its field afterwards.
    void ClearErrors() { errors_.clear(); }
    // Returns a view of the live list, not a snapshot: a later report or clear changes what the
    // reference shows. Copy the string to keep an earlier state.
    const std::string& errors() const { return errors_; }

private:
    // Empty means nothing has been reported since the last clear, not that the design has passed
    // its checks, since those must be run first.
    std::string errors_;
};

}  // namespace shipdesign
