#pragma once

#include "orbits/body.h"
#include "universe/mainworld.h"
#include "core/xrgapi.h"

class TRAND;

// A planetoid belt: a world profile of its own and the belt's bodies.
// `diameter` is the predominant body's (AU), `density` the bodies' and `mass`
// one body's.
class XRGAPI TBODYTOIDS : public TBODY {
public:
    double maxDiameter = 0.0;
    double shareN = 0.0;
    double shareM = 0.0;
    double shareC = 0.0;
    double width = 0.0;
    TMAINWORLD world;

    explicit TBODYTOIDS(TSYSTEM* owner);

    void INIT() override;
    char* SNAME() override;
    char* SONELINE(char* buffer) override;
    void addPagePlaceholders(xrg::TemplateFill& fill) override;

    // The belt's physical figures.
    void GENERATE(TRAND& dice);
    // The belt that is the system's main world.
    void GENERATE(TRAND& dice, TMAINWORLD& mainWorld);
    // Any other belt: a profile, and no physical figures.
    void GENERATE(TRAND& dice, char zone, TMAINWORLD& mainWorld);

    void GENERATEZONES(TRAND& dice, double& n, double& m, double& c);
    static double GENERATEDIAMETER(TRAND& dice);
    static double GENERATEMAXDIAMETER(TRAND& dice);
    double GENERATEWIDTH(TRAND& dice) const;
    static double GENERATEDENSITY(TRAND& dice);

    char* SMAXDIAM(char* buffer) const;
    char* SZONES(char* buffer) const;
    char* SWIDTH(char* buffer) const;
    char* SDETAILS(char* buffer);
};
