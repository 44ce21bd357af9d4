/*
 * Turns the end of a career into benefits and cash. EndCareer may first promote the character for
 * a decoration, then converts rank into extra rolls and hands over to MusterOut. MusterOut works
 * out how many rolls are due and which rows of the MusterRecord apply, then spends the rolls one
 * by one on the benefit or cash table. A Benefits object lives for one such call and remembers
 * what was already taken, because a repeated benefit can mean something else or be refused. A
 * refused benefit may give its roll back, so the loop can run longer than the starting count.
 */
#include "muster.h"

#include "career.h"
#include "choice.h"
#include "race_rules.h"
#include "skill_roll.h"
#include "skills.h"
#include "text_helpers.h"

#include <algorithm>

namespace chargen {
namespace {

// The position in this list is the benefit code that muster records carry. The constants,
// onceOnly, ship, the offset of 30 into kGains, the size of counts_ and the clamp in BenefitName
// all depend on this order, so a new name can't be inserted in the middle without changing them
// too.
constexpr std::array<std::string_view, 42> kBenefitNames = {"Low Passage",
                                                            "Middle Passage",
                                                            "High Passage",
                                                            "High Passage x 2",
                                                            "High Passage x 4",
                                                            "Weapon",
                                                            "Stelvanes Aid",
                                                            "Letter of Marque",
                                                            "Engraved Watch",
                                                            "Medallion",
                                                            "Hand Computer",
                                                            "Medical Instruments",
                                                            "Forensic Kit",
                                                            "Voucher",
                                                            "Land",
                                                            "Corporation",
                                                            "Tolerance",
                                                            "Independence",
                                                            "Personal Weapon",
                                                            "Legion of Merit",
                                                            "Scout ship",
                                                            "Trader ship",
                                                            "Seeker ship",
                                                            "Corsair",
                                                            "Lab ship",
                                                            "Yacht",
                                                            "Safari ship",
                                                            "Any Starship",
                                                            "Escort ship",
                                                            "Courier ship",
                                                            "+1 Int",
                                                            "+2 Int",
                                                            "+1 Edu",
                                                            "+2 Edu",
                                                            "+1 Soc",
                                                            "+2 Soc",
                                                            "-1 Soc",
                                                            "Soc 6",
                                                            "+1 End",
                                                            "+1 Dex",
                                                            "+1 Psi",
                                                            "None"};

constexpr int kLand = 14, kCorporation = 15, kWeapon = 5, kScoutShip = 20, kTraderShip = 21;

// Codes whose second take is refused. The scout ship (20) is here and not in ship(), so it has no
// mortgage to pay off.
bool onceOnly(int code) { return code == 6 || code == 19 || code == 20 || code == 23 || code == 28 || code == 29; }

// Ships that may be taken up to five times: the first take brings the ship, and the later ones pay
// off its mortgage.
bool ship(int code) { return code == 21 || code == 22 || code == 24 || code == 25 || code == 26; }

// The benefits taken in one mustering out.
class Benefits {
public:
    explicit Benefits(Session& s) : s_(s) {}

    // Takes the benefit of `code`; answers the rolls it gives back.
    int take(int code)
    {
        // The count includes the present take, so 1 means first time. Paths that grant nothing
        // under this code must lower it again, as refused and the weapon skill case do.
        const int count = ++counts_[static_cast<std::size_t>(code)];
        // Code 37 is left to the switch because it sets Social to a fixed value instead of adding
        // to it.
        if (code >= 30 && code != 37) {
            gainCharacteristic(code);
            return 0;
        }
        switch (code) {
        case 37:
            // Social 4 becomes 6, while a Social of 6 or more is refused so that the benefit never
            // lowers it. The stat is written directly, hence the explicit redraw.
            if (s_.character.stat(SOC) < 6) {
                named(code);
                s_.character.stat(SOC) = 6;
                s_.redraw(Region::Characteristics);
                return 0;
            }
            return refused(code, "You already have Social 6+. Re-roll?");
        case 16:
            named(code);
            GainSkill(s_, SkillCode("Tolerance"), 1);
            return 0;
        case 17:
            named(code);
            GainSkill(s_, SkillCode("Independence"), 1);
            return 0;
        case kLand: land(count); return 0;
        case kCorporation: corporation(count); return 0;
        case kWeapon:
            // From the second weapon on, the player may take a skill level instead. The count then
            // drops back, so it tracks weapons actually received and the offer returns with the
            // next one.
            if (count > 1 && OfferOption(s_, "Take benefit as skill in acquired weapon")) {
                --counts_[kWeapon];
                weaponSkill();
                return 0;
            }
            named(code);
            return 0;
        default: break;
        }
        if (onceOnly(code) && count > 1)
            return refused(code, "You cannot gain that benefit again. Re-roll?");
        // The sixth take is refused, since the fifth has already cleared the mortgage.
        if (ship(code) && count > 5)
            return refused(code, "You cannot gain that benefit again. Re-roll?");
        named(code);
        // Takes two, three and four each report 25% paid, and the fifth reports the ship as paid
        // for.
        if (ship(code) && count > 1)
            AddHistoryLine(s_, count < 5 ? "25% (10 years) of ship mortgage paid" : "Ship has been totally paid for");
        return 0;
    }

private:
    void named(int code) { AddHistoryLine(s_, std::string(BenefitName(code))); }

    int refused(int code, const std::string& question)
    {
        // Undoes the increment made in take, so a refused benefit leaves no trace in the counts.
        // The answer of BendRules decides whether the roll comes back (1) or is lost (0).
        --counts_[static_cast<std::size_t>(code)];
        return BendRules(s_, question) ? 1 : 0;
    }

    void gainCharacteristic(int code)
    {
        named(code);
        struct Gain {
            const char* skill;
            int amount;
        };
        // Rows follow the benefit codes from 30 up. The empty row stands at code 37, which never
        // gets here, and keeps the later rows aligned: code 38 reads index 8, Endurance.
        static constexpr std::array<Gain, 11> kGains = {{{"Intelligence", 1},
                                                         {"Intelligence", 2},
                                                         {"Education", 1},
                                                         {"Education", 2},
                                                         {"Social", 1},
                                                         {"Social", 2},
                                                         {"Social", -1},
                                                         {"", 0},
                                                         {"Endurance", 1},
                                                         {"Dexterity", 1},
                                                         {"Psi", 1}}};
        const Gain& g = kGains[static_cast<std::size_t>(code - 30)];
        GainSkill(s_, SkillCode(g.skill), g.amount);
    }

    void land(int count)
    {
        named(kLand);
        if (count == 1) {
            std::string area = "1";
            // Adds one zero for each point of Social above 9: Social 9 or less gives 1 sq. km,
            // Social 12 gives 1000. The max keeps the length from going negative.
            area.append(static_cast<std::size_t>(std::max(s_.character.stat(SOC) - 9, 0)), '0');
            landYears_ = D6(s_) + 4;
            AddHistoryLine(s_, area + " sq. km of land available in " + NumberText(landYears_, 0) + " ftahea");
        } else {
            // A repeated land benefit brings no more area but shortens the wait rolled the first
            // time by one.
            --landYears_;
            AddHistoryLine(s_, "Your land is now available in " + NumberText(landYears_, 0) + " ftahea");
        }
    }

    int fourDiceLessThree()
    {
        // Four rolls less 3: 2, 5, 3 and 6 give 13.
        int total = -3;
        for (int i = 0; i < 4; ++i)
            total += D6(s_);
        return total;
    }

    void corporation(int count)
    {
        named(kCorporation);
        if (count == 1) {
            assets_ = fourDiceLessThree();
            AddHistoryLine(s_, "Ownership of corporation (MCR" + NumberText(assets_, 0) + " assets)");
        } else {
            // Later takes add a fresh roll to the same corporation, so assets of 13 and a roll of
            // 8 are reported as 21.
            assets_ += fourDiceLessThree();
            AddHistoryLine(s_, "Corporation assets increased to MCR" + NumberText(assets_, 0));
        }
    }

    void weaponSkill()
    {
        const SkillTables tables = {
            {"Weapon Skill",
             {SkillCode("Archaic Weapon"), SkillCode("Blade Combat"), SkillCode("Combat Rifleman"),
              SkillCode("Gun Combat"), SkillCode("Hand Combat"), SkillCode("Heavy Weapons")}}};
        GainSkill(s_, RollSkill(s_, tables), 1);
    }

    Session& s_;
    // Takes so far, indexed by benefit code. The automatic ship counts as well, so rolling the
    // same ship later is a repeat.
    std::array<int, 42> counts_{};
    int landYears_ = 0;
    int assets_ = 0;
};

}  // namespace

// Out-of-range codes are clamped instead of failing: -1 gives "Low Passage" and 99 gives "None".
std::string_view BenefitName(int code) { return kBenefitNames[static_cast<std::size_t>(std::clamp(code, 0, 41))]; }

std::int32_t MusterOut(Session& s, int state, int service, int extra, const MusterRecord& record)
{
    const Character& c = s.character;
    // A shift of 1 moves the six-row window one entry down the record, so rows 1 to 6 read entries
    // 1 to 6 instead of 0 to 5. The record therefore needs seven entries in both lists.
    int benefitShift = 0, cashShift = 0, cashLimit = 3;
    if (c.race == Rhassi) {
        const int independence = c.skill(SkillCode("Independence"));
        benefitShift = c.stat(SOC) >= 9 ? 1 : 0;
        cashShift = independence >= 3 ? 1 : 0;
        // For sex 0 the Independence level is the limit, so level 0 means the cash table is never
        // offered. Otherwise 100 stands in for no practical limit.
        cashLimit = c.sex == 0 ? independence : 100;
    } else {
        benefitShift = extra == 3 ? 1 : 0;
        cashShift = c.term >= 5 || c.skill(SkillCode("Prospecting")) > 0 || c.skill(SkillCode("Gambling")) > 0;
    }
    // Four terms with 2 extra rolls make 6, or 3 when jailed. The result can fall below 1, which
    // ends in a dishonourable discharge below.
    int rolls = c.term + extra - (state == career::Jailed ? 3 : 0);
    const int quessar = QuessarClass(s);
    rolls += quessar == 2 ? 1 : quessar == 3 ? 2 : 0;
    const int cashFactor = quessar == 3 ? 2 : 1;

    std::int32_t total = 0;
    // The first match wins, so a dead character is reported as dead even when no rolls are left.
    const char* reason = state == career::Dead      ? "Dead"
                         : state == career::Escaped ? "Jail escapee"
                         : rolls < 1                ? "Dishonourable Discharge"
                                                    : nullptr;
    if (reason) {
        AddHistoryLine(s, std::string("No Mustering Out Benefits (") + reason + ")");
    } else {
        AddHistoryLine(s, "Mustering Out Benefits:");
        Benefits benefits(s);
        if (record.automatic) {
            AddHistoryLine(s, "Automatic muster benefit:");
            // This doesn't use up a roll. The result can be ignored because a first take of either
            // ship is never refused.
            benefits.take(service == kScoutService ? kScoutShip : kTraderShip);
        }
        NamedTable benefitTable{"Benefit", {}};
        NamedTable cashTable{"Cash", {}};
        for (std::size_t i = 0; i < 6; ++i) {
            benefitTable.rows[i] =
                std::string(BenefitName(record.benefits[i + static_cast<std::size_t>(benefitShift)]));
            // Cash is stored in hundreds, so the two zeros are appended as text: an entry of 50
            // with factor 2 shows 10000, the same sum the loop adds to total.
            cashTable.rows[i] = NumberText(record.cash[i + static_cast<std::size_t>(cashShift)] * cashFactor, 3) + "00";
        }
        if (s.options.benefits == Options::BenefitTable) {
            SetChoice(s, 1, "Select Benefits");
            Choose(s,
                   "You have " + NumberText(rolls, 0) + " benefits (Maximum of " + NumberText(cashLimit, 0) +
                       " rolls for cash)",
                   1, 1);
        }
        int cashRolls = 0;
        while (rolls > 0) {
            NamedTables tables = {benefitTable};
            // Cash must stay second in the list, because the loop recognises it by table number 2.
            // Once the limit is reached it is left out and only benefits can be rolled.
            if (cashRolls < cashLimit)
                tables.push_back(cashTable);
            int table = 0, row = 0;
            RollBenefit(s, tables, table, row);
            --rolls;
            if (table == 2) {
                ++cashRolls;
                total += record.cash[static_cast<std::size_t>(row - 1 + cashShift)] * cashFactor * 100;
            } else {
                // Row numbers start at 1, and the shift must match the one used to fill the table,
                // or the character would receive something other than the row shown.
                rolls += benefits.take(record.benefits[static_cast<std::size_t>(row - 1 + benefitShift)]);
            }
        }
        AddHistoryLine(s, "CR" + NumberText(total, 7));
    }
    if (c.term >= 5 && c.race != Rhassi && state != career::Dead) {
        // Six terms give 12000 for class 3, 6000 for any other nonzero class and 12000 for class
        // 0. The pension is only reported, not added to total.
        const int pension = quessar == 3 ? (c.term - 3) * 4000 : quessar != 0 ? (c.term - 3) * 2000 : c.term * 2000;
        AddHistoryLine(s, "Retired; pension CR" + NumberText(pension, 0) + " per year");
    }
    return total;
}

void EndCareer(Session& s, const MusterRecord& record, int& rank, int service, int state, const RankScale& scale)
{
    if (s.side.decorations[4] > 0 && state != career::Jailed && state != career::Escaped) {
        AddHistoryLine(s, "In honour of your bravery during service (SEH)...");
        // Has to come before the rank is counted, so that a promotion can still earn an extra
        // roll.
        Promote(s, 1, scale, rank);
    }
    // Merchant ranks count one up: their O1 is rank 10.
    const int counted = service == kMerchantService ? rank + 1 : rank;
    const std::array<int, 3> steps =
        service == kMerchantService ? std::array<int, 3>{9, 11, 13} : std::array<int, 3>{9, 12, 14};
    // One extra roll for each step reached. A merchant of rank 10 counts as 11 and passes 9 and
    // 11, giving 2, while rank 10 in another service passes only 9, giving 1. All three steps also
    // shift the benefit table for races other than Rhassi.
    int extra = 0;
    for (int step : steps)
        extra += counted >= step;
    MusterOut(s, state, service, extra, record);
}

}  // namespace chargen
