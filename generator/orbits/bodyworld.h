#pragma once

#include "orbits/body.h"
#include "universe/mainworld.h"
#include "core/xrgapi.h"

#include <cstddef>
#include <cstdint>

class TRAND;
class TSYSTEM;

enum TWORLDCORE : int16_t { HEAVYCORE, MOLTENCORE, ROCKYBODY, ICYBODY };
inline constexpr int16_t XRG_RESOURCE_KINDS = 16;

// A custom of a world's people: a format and up to two subjects; absent when
// the format is below 0.
struct TCUSTOM {
    int16_t format;
    int16_t subject1;
    int16_t subject2;
};

// A world or satellite of an orbit tree with its physical and social details.
// The field order is read directly by the viewer.
class XRGAPI TBODYWORLD : public TBODY {
public:
    TMAINWORLD world;

    // Physical details.
    int16_t core = 0;
    double dayLength = 0.0;
    double seismicStress = 0.0;
    int16_t atmosphereType = 0;
    int16_t atmosphereTaint = 0;
    double temperature = 0.0;
    double pressure = 0.0;
    char nativeLife = 0;
    int16_t waterPercent = 0;
    int16_t plates = 0;
    // Oceans, seas, lakes, scattered lakes; on a mostly wet world minor
    // continents, major continents, islands, archipelagos.
    int16_t waterBodies[4] = {};
    int16_t hydroTaint = 0;
    int16_t volcanoes = 0;
    int16_t resources[XRG_RESOURCE_KINDS] = {};
    char weatherControl = 0;

    // Social details.
    double population = 0.0;
    int32_t cities[4] = {};
    int16_t progAttitude = 0;
    int16_t progAction = 0;
    int16_t aggrAttitude = 0;
    int16_t aggrAction = 0;
    int16_t globalExtent = 0;
    int16_t interstellarExtent = 0;
    TCUSTOM customs[6] = {};
    int16_t govOrgs[3] = {};
    int16_t govBranches[3] = {};
    int16_t godView = 0;
    int16_t spiritualAim = 0;
    int16_t devotionRequired = 0;
    int16_t religiousOrganisation = 0;
    int16_t liturgicalFormality = 0;
    int16_t missionaryFervour = 0;
    int16_t lawGrade = 0;
    int16_t lawWeapons = 0;
    int16_t lawTrade = 0;
    int16_t lawCriminal = 0;
    int16_t lawCivil = 0;
    int16_t lawFreedom = 0;
    int16_t techLowCommon = 0;
    int16_t techEnergy = 0;
    int16_t techComputers = 0;
    int16_t techCommunications = 0;
    int16_t techMedical = 0;
    int16_t techEnvironment = 0;
    int16_t techLand = 0;
    int16_t techWater = 0;
    int16_t techAir = 0;
    int16_t techSpace = 0;
    int16_t techPersonalMilitary = 0;
    int16_t techHeavyMilitary = 0;
    int16_t techNovelty = 0;

    explicit TBODYWORLD(TSYSTEM* owner);

    void INIT() override;

    // A planet in an orbit of its own, with its satellites.
    void GENERATEASWORLD(TRAND& dice, double atOrbit, int16_t spectral, char zone, const TMAINWORLD& mainWorld);
    // A satellite of a gas giant or of a world.
    void GENERATEASSATELITE(TRAND& dice, char zone, const TMAINWORLD& planet, int16_t size);
    // The system's main world as a body.
    void GENERATE(TRAND& dice, const TMAINWORLD& mainWorld);
    // A world on its own.
    void GENERATE(TRAND& dice, int16_t maturity);
    void GENERATEDETAILS(TRAND& dice, char zone);

    // Physical steps.
    void GENERATEBASEDETAILS(TRAND& dice, char zone);
    void GENERATESIZEDETAILS(TRAND& dice);
    void GENERATEATMOSDETAILS(TRAND& dice, char zone);
    void GENERATETAINT(TRAND& dice);
    void GENERATETEMP(TRAND& dice, char zone);
    void GENERATEHYDRODETAILS(TRAND& dice);
    void GENERATEMASSES(TRAND& dice);
    void GENERATERESOURCES(TRAND& dice);

    // Social steps.
    void GENERATEPOPDETAILS(TRAND& dice, char zone);
    void GENERATECITIES(TRAND& dice);
    void GENERATEATTITUDES(TRAND& dice);
    void GENERATEGOVDETAILS(TRAND& dice, char zone);
    void GENERATEREPRESENTATION(TRAND& dice);
    void GENERATERELIGION(TRAND& dice);
    void GENERATELAWDETAILS(TRAND& dice, char zone);
    void GENERATETECHDETAILS(TRAND& dice, char zone);
    static int16_t GENERATEGOVORG(TRAND& dice);
    static int16_t TECHLEVELMODIFIER(TRAND& dice);

    // More than half of the surface is water: the four water-body counts are
    // then continents, islands and archipelagos.
    bool ISMOSTLYWET() const { return waterPercent >= 50; }

    char* SNAME() override;
    // The population-styled name.
    const char* SPOPNAME();
    char* SONELINE(char* buffer) override;
    void addPagePlaceholders(xrg::TemplateFill& fill) override;

    char* STEMP(char* buffer);
    static char* SWATERPC(int16_t percent, char* buffer);
    char CRESOURCE(int16_t resource) const;
    char* SCUSTOMS(int16_t index, char* buffer);

    // Texts of single values; the empty text for a value without one.
    static const char* SCORE(int16_t value);
    static const char* SATTYPE(int16_t value);
    static const char* SATTAINT(int16_t value);
    static const char* SHYTAINT(int16_t value);
    static const char* SRESOURCES(int16_t value);
    static const char* SPROGATT(int16_t value);
    static const char* SPROGACT(int16_t value);
    static const char* SAGGRATT(int16_t value);
    static const char* SAGGRACT(int16_t value);
    static const char* SGLOBEXT(int16_t value);
    static const char* SINTREXT(int16_t value);
    static const char* SGOVORG(int16_t value);
    static const char* SGODVIEW(int16_t value);
    static const char* SSPIRITUALAIM(int16_t value);
    static const char* SDEVOTIONREQUIRED(int16_t value);
    static const char* SRELIGIOUSORGANISATION(int16_t value);
    static const char* SLITURGICALFORMALITY(int16_t value);
    static const char* SMISSIONARYFERVOUR(int16_t value);

    // Texts of pairs and sets; into `buffer` (XRG_BODY_TEXT characters) or a
    // static buffer of each formatter's own when it is null.
    static char* SPROGRESSIVENESS(int16_t attitude, int16_t action, char* buffer);
    static char* SAGGRESSIVENESS(int16_t attitude, int16_t action, char* buffer);
    static char* SEXTENSIVENESS(int16_t global, int16_t interstellar, char* buffer);
    static char* SGOVBRANCH(int16_t branches, char* buffer);
    static char* SGOVERNMENTBRANCH(int16_t organisation, int16_t branches, char* buffer);
    static char* SCITY(int16_t exponent, char* buffer);

private:
    // The star this world, or the planet it circles, orbits; null when none.
    TBODY* orbitedStar() const;
    void setNameSeeds(const TRAND& dice);
    // 'O', 'H' or 'I' by the temperature the parent gives this world.
    char zoneFromParent();
};
