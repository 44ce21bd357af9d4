#pragma once

#include "orbits/body.h"
#include "core/xrgapi.h"

#include <cstdint>

class TMAINWORLD;
class TRAND;

// A large or small gas giant with its satellite worlds.
class XRGAPI TBODYGIANT : public TBODY {
public:
    int16_t isLarge = 0;

    explicit TBODYGIANT(TSYSTEM* owner);

    void INIT() override;
    char* SONELINE(char* buffer) override;
    void addPagePlaceholders(xrg::TemplateFill& fill) override;

    void GENERATE(TRAND& dice, char zone, TMAINWORLD& mainWorld);
    void GENERATESATELITES(TRAND& dice, char zone, TMAINWORLD& mainWorld);
    // One more satellite: the system's main world.
    void GENERATEMAINWORLD(TRAND& dice, TMAINWORLD& mainWorld);
};
