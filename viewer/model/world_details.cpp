/*
 * Turns the fields of a world body into the texts of its detail dialogs, as pairs of control id
 * and string. Each dialog's function starts from the name row, then appends its own rows in a
 * fixed order, taking the wording from the body library and passing it through libraryText. An id
 * has a meaning within one dialog only: 1018 is a count of water bodies in one, the spiritual aim
 * in another and the law description in a third. Customs are the exception, a plain list of
 * strings without ids.
 */
#include "world_details.h"

#include "library_text.h"

#include "orbits/bodyworld.h"

#include <cstdio>

namespace viewer {
namespace {

constexpr double DAYS_PER_YEAR = 365.25;

std::string number(double v) { return libraryText(TBODY::SNUM(v, nullptr)); }
std::string number(int32_t v) { return libraryText(TBODY::SNUM(v, nullptr)); }
std::string hex(int16_t v) { return libraryText(TBODY::SHEX(v, nullptr)); }

DetailTexts withName(TBODYWORLD& world) { return {{1006, libraryText(world.SNAME())}}; }

// The digit's own code and description, then each sublevel's.
void codedRows(DetailTexts& texts, TDIGIT& digit, int codeId, int descriptionId,
               const std::vector<std::pair<int16_t, std::pair<int, int>>>& sublevels)
{
    // The sublevels have no digit object of their own: the main digit describes their values too,
    // so they share its table of descriptions. Each pair of ids holds the code's control first and
    // the description's second.
    texts.push_back({codeId, libraryText(digit.SVAL())});
    texts.push_back({descriptionId, libraryText(digit.SVALDESC(digit.value))});
    for (const auto& [value, ids] : sublevels) {
        texts.push_back({ids.first, hex(value)});
        texts.push_back({ids.second, libraryText(digit.SVALDESC(value))});
    }
}

}  // namespace

DetailTexts sizeDetails(TBODYWORLD& w)
{
    DetailTexts t = withName(w);
    t.push_back({1007, libraryText(TBODY::SDISTANCE(w.diameter, nullptr))});
    t.push_back({1008, libraryText(TBODY::SMASS(w.mass, nullptr))});
    t.push_back({1009, number(w.density)});
    t.push_back({1010, libraryText(TBODYWORLD::SCORE(w.core))});
    t.push_back({1011, libraryText(TBODY::SDAYS(w.dayLength, nullptr))});
    // The period is in years; the text wants days.
    t.push_back({1012, libraryText(TBODY::SDAYS(w.ORBITALPERIOD() * DAYS_PER_YEAR, nullptr))});
    t.push_back({1013, number(w.seismicStress)});
    return t;
}

DetailTexts atmosphereDetails(TBODYWORLD& w)
{
    DetailTexts t = withName(w);
    t.push_back({1014, libraryText(TBODYWORLD::SATTAINT(w.atmosphereTaint))});
    char pressure[48];
    // %g keeps six significant digits and drops trailing zeros, so 1013.0 shows as "1013mb".
    // snprintf cuts a long type name at 47 characters rather than overrun the buffer.
    std::snprintf(pressure, sizeof pressure, "%gmb (%s)", w.pressure,
                  libraryText(TBODYWORLD::SATTYPE(w.atmosphereType)).c_str());
    t.push_back({1015, pressure});
    t.push_back({1016, w.nativeLife == 'Y' ? "Present" : "Absent"});
    t.push_back({1017, libraryText(TBODY::STEMP(w.temperature, nullptr))});
    return t;
}

DetailTexts hydrosphereDetails(TBODYWORLD& w)
{
    DetailTexts t = withName(w);
    t.push_back({1014, libraryText(TBODYWORLD::SHYTAINT(w.hydroTaint))});
    // Exactly 50 percent still counts as land, so the captions change only above it.
    const bool wet = w.waterPercent > 50;
    const char* landLabels[4] = {"Oceans", "Seas", "Lakes", "SctrLakes"};
    const char* wetLabels[4] = {"MinCont", "MajCont", "Islands", "Arch"};
    const int labelIds[4] = {1019, 1020, 1021, 1022};
    const int valueIds[4] = {1023, 1024, 1025, 1018};
    // The captions depend on wet but the counts do not: the same four waterBodies slots are shown
    // either way. The ids are tabulated because the fourth value's control, 1018, lies outside the
    // run of the other three.
    for (int k = 0; k < 4; ++k) {
        t.push_back({labelIds[k], wet ? wetLabels[k] : landLabels[k]});
        t.push_back({valueIds[k], number(int32_t{w.waterBodies[k]})});
    }
    t.push_back({1027, number(int32_t{w.plates})});
    t.push_back({1026, number(int32_t{w.volcanoes})});
    for (int16_t r = 0; r < XRG_RESOURCE_KINDS; ++r) {
        // Each kind takes two neighbouring ids, the caption's and then the value's: kind 0 gets
        // 1028 and 1029, kind 7 gets 1042 and 1043, kind 8 gets 1044 and 1045. Up to 16 kinds end
        // at 1059, just before the weather control's 1060.
        const int label = r < 8 ? 1028 + 2 * r : 1044 + 2 * (r - 8);
        t.push_back({label, libraryText(TBODYWORLD::SRESOURCES(r))});
        t.push_back({label + 1, std::string(1, w.CRESOURCE(r))});
    }
    t.push_back({1060, w.weatherControl == 'Y' ? "Present" : "None"});
    return t;
}

DetailTexts populationDetails(TBODYWORLD& w)
{
    DetailTexts t = withName(w);
    t.push_back({1030, number(w.population)});
    // The city rows go down from two below the population digit: a digit of 8 asks for the
    // captions of 6, 5, 4 and 3. The value ids run downwards against the label ids, and the last
    // one breaks the run.
    const int p = w.world.upp.pop.IVAL();
    const int labelIds[4] = {1031, 1032, 1033, 1034};
    const int valueIds[4] = {1037, 1036, 1035, 1026};
    for (int k = 0; k < 4; ++k) {
        t.push_back({labelIds[k], libraryText(TBODYWORLD::SCITY(static_cast<int16_t>(p - 2 - k), nullptr))});
        t.push_back({valueIds[k], number(w.cities[k])});
    }
    t.push_back({1027, libraryText(TBODYWORLD::SPROGRESSIVENESS(w.progAttitude, w.progAction, nullptr))});
    t.push_back({1028, libraryText(TBODYWORLD::SAGGRESSIVENESS(w.aggrAttitude, w.aggrAction, nullptr))});
    t.push_back({1029, libraryText(TBODYWORLD::SEXTENSIVENESS(w.globalExtent, w.interstellarExtent, nullptr))});
    return t;
}

std::vector<std::string> customsOf(TBODYWORLD& w)
{
    std::vector<std::string> customs;
    // A negative format marks an empty slot. Such slots are skipped, so a position in the result
    // need not be the slot's number.
    for (int16_t i = 0; i < 6; ++i)
        if (w.customs[i].format >= 0)
            customs.push_back(libraryText(w.SCUSTOMS(i, nullptr)));
    return customs;
}

DetailTexts governmentDetails(TBODYWORLD& w)
{
    DetailTexts t = withName(w);
    TUWPGOV& gov = w.world.upp.gov;
    t.push_back({1016, libraryText(gov.SVALDESC(gov.value))});
    // An organisation of 0 still gets its row, with an empty text, so the controls 1039 to 1041
    // are present in every result.
    for (int i = 0; i < 3; ++i)
        t.push_back({1039 + i, w.govOrgs[i] != 0
                                   ? libraryText(TBODYWORLD::SGOVERNMENTBRANCH(w.govOrgs[i], w.govBranches[i], nullptr))
                                   : std::string()});
    t.push_back({1017, libraryText(TBODYWORLD::SGODVIEW(w.godView))});
    t.push_back({1018, libraryText(TBODYWORLD::SSPIRITUALAIM(w.spiritualAim))});
    t.push_back({1019, libraryText(TBODYWORLD::SDEVOTIONREQUIRED(w.devotionRequired))});
    t.push_back({1020, libraryText(TBODYWORLD::SRELIGIOUSORGANISATION(w.religiousOrganisation))});
    t.push_back({1021, libraryText(TBODYWORLD::SLITURGICALFORMALITY(w.liturgicalFormality))});
    t.push_back({1022, libraryText(TBODYWORLD::SMISSIONARYFERVOUR(w.missionaryFervour))});
    return t;
}

DetailTexts lawDetails(TBODYWORLD& w)
{
    DetailTexts t = withName(w);
    codedRows(t, w.world.upp.law, 1040, 1018,
              {{w.lawWeapons, {1041, 1019}},
               {w.lawTrade, {1042, 1020}},
               {w.lawCriminal, {1043, 1021}},
               {w.lawCivil, {1044, 1022}},
               {w.lawFreedom, {1045, 1023}}});
    return t;
}

DetailTexts techDetails(TBODYWORLD& w)
{
    DetailTexts t = withName(w);
    // The ids follow the dialog's layout, not a formula: after the medical row they jump from 1064
    // and 1065 back to 1046 and 1024, and from there both count up by one to 1053 and 1031.
    codedRows(t, w.world.upp.tec, 1054, 1055,
              {{w.techLowCommon, {1056, 1057}},
               {w.techEnergy, {1058, 1059}},
               {w.techComputers, {1060, 1061}},
               {w.techCommunications, {1062, 1063}},
               {w.techMedical, {1064, 1065}},
               {w.techEnvironment, {1046, 1024}},
               {w.techLand, {1047, 1025}},
               {w.techWater, {1048, 1026}},
               {w.techAir, {1049, 1027}},
               {w.techSpace, {1050, 1028}},
               {w.techPersonalMilitary, {1051, 1029}},
               {w.techHeavyMilitary, {1052, 1030}},
               {w.techNovelty, {1053, 1031}}});
    return t;
}

}  // namespace viewer
