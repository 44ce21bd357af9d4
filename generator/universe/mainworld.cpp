#include "universe/mainworld.h"

#include "core/build_variant.h"
#include "core/record_io.h"
#include "core/template_texts.h"
#include "core/text_line.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The icon texts of one placeholder are gathered in this many characters.
constexpr std::size_t kIconText = 256;

char* scoutText = nullptr;
char* navalText = nullptr;
char* localText = nullptr;

int16_t gasGiantCount(int16_t roll)
{
    if (roll <= 3)
        return 1;
    if (roll <= 5)
        return 2;
    if (roll <= 7)
        return 3;
    if (roll <= 10)
        return 4;
    return 5;
}

int16_t beltCount(int16_t roll)
{
    if (roll <= 6)
        return 1;
    if (roll <= 11)
        return 2;
    return 3;
}

bool hasTrade(const TUPP& upp, TTRADECLASS c) { return (upp.trade >> static_cast<int>(c)) & 1u; }

// Appends an HT Image text to the icons gathered so far, cut to their buffer.
void appendIcon(std::string& icons, const char* key)
{
    icons += xrg::templateText("HT Image", key);
    if (icons.size() > kIconText - 1)
        icons.resize(kIconText - 1);
}

}  // namespace

TMAINWORLD::TMAINWORLD()
    : name(nullptr), bases(0), s0(0), s1(0), s2(0), gasGiants(0), belts(0), popMultiplier(0), zone('G'), allegiance{}
{
    INIT();
}

TMAINWORLD::TMAINWORLD(const TMAINWORLD& other)
    : TOBJECT(other),
      name(xrg::record::heapCopy(other.name)),
      bases(other.bases),
      s0(other.s0),
      s1(other.s1),
      s2(other.s2),
      upp(other.upp),
      language(other.language),
      gasGiants(other.gasGiants),
      belts(other.belts),
      popMultiplier(other.popMultiplier),
      zone(other.zone),
      stars{other.stars[0], other.stars[1], other.stars[2]}
{
    std::memcpy(allegiance, other.allegiance, sizeof allegiance);
    rebindLanguage(other);
}

TMAINWORLD& TMAINWORLD::operator=(const TMAINWORLD& other)
{
    if (this != &other) {
        TOBJECT::operator=(other);
        SETNAME(other.name);
        bases = other.bases;
        s0 = other.s0;
        s1 = other.s1;
        s2 = other.s2;
        upp = other.upp;
        language = other.language;
        gasGiants = other.gasGiants;
        belts = other.belts;
        popMultiplier = other.popMultiplier;
        zone = other.zone;
        for (int i = 0; i < 3; ++i)
            stars[i] = other.stars[i];
        std::memcpy(allegiance, other.allegiance, sizeof allegiance);
        rebindLanguage(other);
    }
    return *this;
}

TMAINWORLD::~TMAINWORLD() { freeName(); }

void TMAINWORLD::INIT() { type = 9; }

// A copied language that named the other world's allegiance names this one's.
void TMAINWORLD::rebindLanguage(const TMAINWORLD& other)
{
    if (language.name == other.allegiance)
        language.name = allegiance;
}

void TMAINWORLD::freeName()
{
    xrg::record::heapFree(name);
    name = nullptr;
}

int16_t TMAINWORLD::WRITE(int file)
{
    using namespace xrg::record;
    if (!(TOBJECT::WRITE(file) && writeString(file, name) && writeLong(file, bases) && writeLong(file, s0) &&
          writeLong(file, s1) && writeLong(file, s2) && upp.WRITE(file) && writeShort(file, gasGiants) &&
          writeShort(file, belts) && writeShort(file, popMultiplier) && writeBytes(file, &zone, 1)))
        return 0;
    for (TSTAR& star : stars)
        if (!star.WRITE(file))
            return 0;
    if constexpr (!xrg::build::allegiances)
        return 1;
    return writeBytes(file, allegiance, sizeof allegiance);
}

int16_t TMAINWORLD::READ(int file)
{
    using namespace xrg::record;
    if (!TOBJECT::READ(file))
        return 0;
    freeName();
    if (!(readString(file, name) && readLong(file, bases) && readLong(file, s0) && readLong(file, s1) &&
          readLong(file, s2)))
        return 0;
    language.SEEDLANG(s0, s1, s2);
    if (!(upp.READ(file) && readShort(file, gasGiants) && readShort(file, belts) && readShort(file, popMultiplier) &&
          readBytes(file, &zone, 1)))
        return 0;
    for (TSTAR& star : stars)
        if (!star.READ(file))
            return 0;
    if constexpr (!xrg::build::allegiances)
        return 1;
    const bool whole = readBytes(file, allegiance, sizeof allegiance);
    allegiance[sizeof allegiance - 1] = '\0';
    if (!whole)
        return 0;
    language.SETUPLANG(allegiance);
    return 1;
}

void TMAINWORLD::GENERATE(int16_t maturity, int32_t seed0, int32_t seed1, int32_t seed2)
{
    s0 = seed0;
    s1 = seed1;
    s2 = seed2;
    TRAND dice;
    dice.MAGIC(seed0, 2);
    dice.RAND();
    GENERATE(dice, maturity);
}

void TMAINWORLD::GENERATE(TRAND& dice, int16_t maturity)
{
    upp.GENERATE(dice, maturity);
    bases = 0;
    gasGiants = 0;
    belts = 0;
    if (maturity >= 0) {
        GENERATEBASES(dice);
        if (dice.D(2) >= 5)
            gasGiants = gasGiantCount(dice.D(2));
        if (dice.D(2) >= 8)
            belts = beltCount(dice.D(2));
    }
    GENERATEZONE(dice);
    popMultiplier = static_cast<int16_t>(dice.RAND() % 10);
    freeName();
    if (maturity >= 0) {
        const int16_t r = dice.D(2);
        stars[0].GENERATE(dice, upp);
        if (r >= 8)
            stars[1].GENERATE(dice, stars[0]);
        if (r >= 12)
            stars[2].GENERATE(dice, stars[0]);
    }
    std::memset(allegiance, 0, sizeof allegiance);
}

void TMAINWORLD::GENERATEBASES(TRAND& dice)
{
    const char port = upp.por.CVAL();
    if ((port == 'A' || port == 'B') && dice.D(2) >= 8)
        bases |= BASE_NAVAL;
    const int scoutNeed = port == 'A' ? 10 : port == 'B' ? 9 : port == 'C' ? 8 : port == 'D' ? 7 : 0;
    if (scoutNeed && dice.D(2) >= scoutNeed)
        bases |= BASE_SCOUT;
    const int localNeed = port == 'A' ? 10 : port == 'B' ? 9 : port == 'C' ? 8 : 0;
    if (localNeed && dice.D(2) >= localNeed)
        bases |= BASE_LOCAL;
}

void TMAINWORLD::GENERATEBASES(TRAND& dice, char orbitZone, const TMAINWORLD& main)
{
    const TUPP& m = main.upp;
    const int atm = upp.atm.IVAL();
    const int pop = upp.pop.IVAL();
    const int mainTech = m.tec.IVAL();
    const int mainPop = m.pop.IVAL();
    if (orbitZone == 'H' && atm >= 4 && atm <= 9 && pop >= 2)
        bases |= BASE_FARMING;
    if (hasTrade(m, TTRADECLASS::In) && pop >= 2)
        bases |= BASE_MINING;
    if (upp.gov.IVAL() == 6 && pop >= 5)
        bases |= BASE_COLONY;
    if (mainTech >= 9 && mainPop > 0 && dice.D(2) + (mainTech >= 10 ? 2 : 0) >= 11)
        bases |= BASE_LAB;
    if (mainPop >= 8 && !hasTrade(m, TTRADECLASS::Po) &&
        dice.D(2) + (mainPop >= 9 ? 1 : 0) + (atm == m.atm.IVAL() ? 1 : 0) >= 12)
        bases |= BASE_LOCAL;
    if (main.INAVALBASE() && pop >= 3)
        bases |= BASE_NAVAL;
    if (main.ISCOUTBASE() && pop >= 2)
        bases |= BASE_SCOUT;
}

void TMAINWORLD::GENERATEZONE(TRAND&)
{
    const int sum = upp.gov.IVAL() + upp.law.IVAL();
    zone = sum < 30 ? 'G' : sum <= 32 ? 'A' : 'R';
}

void TMAINWORLD::GENERATEASWORLD(TRAND& dice, double orbit, int16_t spectral, char orbitZone, const TMAINWORLD& main)
{
    upp.GENERATE(dice, orbit, spectral, orbitZone, main.upp);
    generateAsOther(dice, orbitZone, main);
}

void TMAINWORLD::GENERATEASSATELITE(TRAND& dice, char orbitZone, const TMAINWORLD& main, int16_t s)
{
    upp.GENERATE(dice, orbitZone, main.upp, s);
    generateAsOther(dice, orbitZone, main);
}

void TMAINWORLD::generateAsOther(TRAND& dice, char orbitZone, const TMAINWORLD& main)
{
    bases = 0;
    gasGiants = 0;
    belts = 0;
    GENERATEBASES(dice, orbitZone, main);
    upp.tec.GENERATE(main.upp.tec, bases);
    upp.por.GENERATE(dice, upp.pop);
    upp.SETTRADE();
    GENERATEZONE(dice);
    popMultiplier = static_cast<int16_t>(dice.RAND() % 10);
    freeName();
    std::memcpy(allegiance, main.allegiance, sizeof allegiance);
    language.SETUPLANG(allegiance);
}

const char* TMAINWORLD::SSCOUTBASE() { return ISCOUTBASE() ? DOCONST("Scout", scoutText) : ""; }

const char* TMAINWORLD::SNAVALBASE() { return INAVALBASE() ? DOCONST("Naval", navalText) : ""; }

const char* TMAINWORLD::SLOCALBASE() { return ILOCALBASE() ? DOCONST("Local", localText) : ""; }

const char* TMAINWORLD::SBASES() const
{
    static char text[4];
    text[0] = CSCOUTBASE();
    text[1] = CNAVALBASE();
    text[2] = CLOCALBASE();
    text[3] = '\0';
    return text;
}

const char* TMAINWORLD::SEXTRA() const
{
    static char text[24];
    std::snprintf(text, sizeof text, "%c%d%d%d", zone == 'G' ? ' ' : zone, gasGiants, belts, popMultiplier);
    return text;
}

const char* TMAINWORLD::SSTARS() const
{
    static char text[3 * XRG_STAR_DESC];
    std::string joined;
    for (const TSTAR& star : stars) {
        if (!star.present())
            break;
        char desc[XRG_STAR_DESC];
        if (!joined.empty())
            joined += ' ';
        joined += star.SDESC(desc);
    }
    std::snprintf(text, sizeof text, "%s", joined.c_str());
    return text;
}

const char* TMAINWORLD::SNAME()
{
    if (!name) {
        language.SEEDLANG(s0, s1, s2);
        const std::string drawn(language.GETNAME(), 0, 14);
        name = xrg::record::heapCopy(drawn.c_str());
    }
    return name;
}

void TMAINWORLD::SETNAME(const char* text)
{
    char* copy = xrg::record::heapCopy(text);
    freeName();
    name = copy;
}

const char* TMAINWORLD::SPOPNAME()
{
    static char text[XRG_POPNAME_MAX + 1];
    std::snprintf(text, sizeof text, "%s", SNAME());
    if (hasTrade(upp, TTRADECLASS::Lo)) {
        if (text[0] >= 'A' && text[0] <= 'Z')
            text[0] = static_cast<char>(text[0] - 'A' + 'a');
    } else if (hasTrade(upp, TTRADECLASS::Hi)) {
        for (char* c = text + (text[0] ? 1 : 0); *c; ++c)
            if (*c >= 'a' && *c <= 'z')
                *c = static_cast<char>(*c - 'a' + 'A');
    }
    return text;
}

char* TMAINWORLD::SONELINE(char* buffer)
{
    static char own[XRG_MAINWORLD_LINE];
    char* out = buffer && !xrg::build::mainWorldLineInStatic ? buffer : own;
    xrg::TextLine line(out, XRG_MAINWORLD_LINE);
    line.left(SNAME(), 14).ch(' ').text(upp.SUPP()).ch(' ').text(SBASES()).ch(' ').text(upp.STRADECODES()).ch(' ');
    line.ch(zone).ch(' ').number(gasGiants).number(belts).number(popMultiplier);
    if constexpr (xrg::build::allegiances)
        line.ch(' ').text(std::string_view(allegiance, ::strnlen(allegiance, sizeof allegiance)));
    for (const TSTAR& star : stars) {
        if (star.present()) {
            char desc[XRG_STAR_DESC];
            line.ch(' ').text(star.SDESC(desc));
        }
    }
    return out;
}

void TMAINWORLD::addPagePlaceholders(xrg::TemplateFill& fill)
{
    const auto add = [&](std::string_view key, auto make) { fill.add(key, make); };
    add("{{name}}", [&] { return SPOPNAME(); });
    add("{{upp}}", [&] { return upp.SUPP(); });
    add("{{data}}", [&] { return upp.SUPP(); });
    add("{{bases}}", [&] { return SBASES(); });
    add("{{tradecodes}}", [&] { return upp.STRADECODES(); });
    add("{{extra}}", [&] { return SEXTRA(); });
    add("{{all}}", [&] { return allegiance; });
    add("{{stars}}", [&] { return SSTARS(); });
    add("{{worldicon}}", [&] {
        std::string icon;
        appendIcon(icon, upp.siz.IVAL() == 0 ? "WorldToid" : upp.hyd.IVAL() == 0 ? "WorldDry" : "WorldWet");
        return icon;
    });
    add("{{baseicon}}", [&] {
        std::string icons;
        if (ISCOUTBASE())
            appendIcon(icons, "BaseS");
        if (INAVALBASE())
            appendIcon(icons, "BaseN");
        if (ILOCALBASE())
            appendIcon(icons, "BaseM");
        return icons;
    });
    add("{{staricon}}", [&] {
        std::string icons;
        for (const TSTAR& star : stars) {
            if (star.present()) {
                char key[16];
                std::snprintf(key, sizeof key, "WorldSun%c", star.STYPE()[0]);
                appendIcon(icons, key);
            }
        }
        return icons;
    });
}

void TMAINWORLD::HYPERTEXTSUBSTITUTE(char* text)
{
    const std::string copy = text;
    xrg::TemplateFill fill(copy);
    addPagePlaceholders(fill);
    fill.resultInto(text, XRG_INI_EXTENDED);
}
