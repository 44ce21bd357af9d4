/*
 * Turns the stored social codes into display text. The single-value methods look a code up in a
 * table whose order is the meaning of the code, passing textOf a message for values that do not
 * fit. The composing methods join such texts in the caller's buffer or, if that is null, in a
 * static array of their own. Such a static result lasts until the same method is next called with
 * null, so two results from one method need separate buffers.
 */
#include "orbits/bodyworld.h"

#include "orbits/bodyworld_text.h"

#include <cmath>
#include <cstring>
#include <utility>

using xrg::world::formatText;
using xrg::world::textOf;

namespace {

// In the six attitude, action and extent tables, entry 0 is for worlds with a population of 0 or
// 1, and 1-4 are the bands the generator computes.
const char* const kProgAtt[] = {
    "None", "Radical", "Progressive", "Conservative", "Reactionary",
};

const char* const kProgAct[] = {
    "None", "Enterprising", "Advancing", "Indifferent", "Stagnant",
};

const char* const kAggrAtt[] = {
    "None", "Expansionistic", "Competitive", "Unaggressive", "Passive",
};

const char* const kAggrAct[] = {
    "None", "Militant", "Neutral", "Peaceable", "Conciliatory",
};

const char* const kGlobExt[] = {
    "None", "Monolithic", "Harmonious", "Discordant", "Fragmented",
};

const char* const kIntrExt[] = {
    "None", "Xenophilic", "Friendly", "Aloof", "Xenophobic",
};

// Entry 0 marks an unused slot in govOrgs or a world without a governing body.
const char* const kGovOrg[] = {
    "None", "Demos", "Elite Council", "Ruler", "Several Councils",
};

// This table and the next four have sixteen entries to match values clamped to 0-15. Entry 0 is an
// ordinary answer here, not "None" as in the attitude tables. A godView of 10 reads "Pantheism".
const char* const kGodView[] = {
    "Animism",
    "Polytheistic animism",
    "Polytheism",
    "Rational polytheism",
    "Dualism",
    "Interactive Monotheism",
    "Influential Monotheism",
    "Crisis Monotheism",
    "Remote Monotheism",
    "Deism",
    "Pantheism",
    "Agnosticism",
    "Rational Atheism",
    "Skeptical Atheism",
    "Atheism",
    "Philosophical Atheism",
};

const char* const kSpiritualAim[] = {
    "Worshipers are a chosen elite who deserve to dominate.",
    "Worshipers will be rewarded in this life.",
    "Worshipers will be saved from some imminent disaster.",
    "Reincarnation with a karma doctrine.",
    "Reincarnation is accomplished via personal choice for the next vessell.",
    "Statistical reincarnation causes a return in a merit awarded form.",
    "Worshippers will be received into paradise when they die.",
    "Worshippers will avoid being condemned to a place of eternal punishment.",
    "Ethical and moral standards are their own reward.",
    "Believers perform charitable acts to build a better society.",
    "Believers seek to promote peace and harmony for all.",
    "Believers seek to expand knowledge through inquiry and speculation.",
    "Believers seek to preserve the wisdom of the past.",
    "Believers seek to improve their own lives by by self-discipline.",
    "Hedonism is the only proper purpose in life.",
    "There is no purpose in life and nothing is to be gained by living.",
};

// Runs from most to least demanding, so a higher devotionRequired means less devotion.
const char* const kDevotionRequired[] = {
    "Constant",
    "Several times per hour",
    "Hourly",
    "Several times per day",
    "Daily",
    "Several days per week",
    "Weekly",
    "Semi-weekly",
    "Monthly",
    "Semi-monthly",
    "Quarterly",
    "Bi-annually",
    "Yearly",
    "Several times during life",
    "At least once before death",
    "None",
};

const char* const kReligiousOrganisation[] = {
    "Theocracy",
    "Rigid hierarchy with centralized authority",
    "Rigid hierarchy with regional authority",
    "Rigid hierarchy with planetary authority",
    "Rigid hierarchy with local authority",
    "Loose hierarchy with centrailzed authority",
    "Loose hierarchy with regional authority",
    "Loose hierarchy with planetary authority",
    "Loose hierarchy with local authority",
    "Loose hierarchy with individual authority",
    "No organization above regional level",
    "No organization above planetary level",
    "No organization above local level",
    "Local organization without regulations",
    "Loose highly informal organization",
    "No organization at all",
};

const char* const kLiturgicalFormality[] = {
    "Word of God is pronounced by living oracles",
    "Holy writings accessible by high clergy",
    "Holy writings accessibly by clergy",
    "Services conducted by rote in obscure religious language",
    "Services conducted by rote in common language",
    "Very formal church service",
    "Formal church service and limited teaching",
    "Rituals are combined with moderate teaching",
    "Rituals are combined with open teaching",
    "Communal teaching with limited ritual",
    "Formal study groups of church writings",
    "Formal study groups investigating wider applications of church writings",
    "Informal study groups on limited topics",
    "Informal liturgy with minor restraints",
    "Open exchange of ideas in conversational setting",
    "Religion not discussed",
};

// Eleven entries are enough because the generator stores two dice less 2, which is 0 to 10.
const char* const kMissionaryFervour[] = {
    "Zealous conversion of all",
    "Zealous conversion of limited races",
    "Zealous but racist",
    "Active conversion of all",
    "Active conversion of limited races",
    "Active conversion but racist",
    "Ordinary conversion of all",
    "Ordinary conversion of limited races",
    "Ordinary conversion but racist",
    "Occasional",
    "Highly infrequent",
};

}  // namespace

// The lookups are limited by the size of their table, so adding a code means adding its text at
// the matching position.
const char* TBODYWORLD::SPROGATT(int16_t value) { return textOf(kProgAtt, value, "Bad TProgAtt value!"); }
const char* TBODYWORLD::SPROGACT(int16_t value) { return textOf(kProgAct, value, "Bad TProgAct value!"); }
const char* TBODYWORLD::SAGGRATT(int16_t value) { return textOf(kAggrAtt, value, "Bad TAggrAtt value!"); }
const char* TBODYWORLD::SAGGRACT(int16_t value) { return textOf(kAggrAct, value, "Bad TAggrAct value!"); }
const char* TBODYWORLD::SGLOBEXT(int16_t value) { return textOf(kGlobExt, value, "Bad TGlobExt value!"); }
const char* TBODYWORLD::SINTREXT(int16_t value) { return textOf(kIntrExt, value, "Bad TIntrExt value!"); }
const char* TBODYWORLD::SGOVORG(int16_t value) { return textOf(kGovOrg, value, "Bad TGovOrg value!"); }
const char* TBODYWORLD::SGODVIEW(int16_t value) { return textOf(kGodView, value, "Bad TGodView value!"); }
const char* TBODYWORLD::SSPIRITUALAIM(int16_t value)
{
    return textOf(kSpiritualAim, value, "Bad TSpiritualAim value!");
}
const char* TBODYWORLD::SDEVOTIONREQUIRED(int16_t value)
{
    return textOf(kDevotionRequired, value, "Bad TDevotionRequired value!");
}
const char* TBODYWORLD::SRELIGIOUSORGANISATION(int16_t value)
{
    return textOf(kReligiousOrganisation, value, "Bad TReligiousOrganisation value!");
}
const char* TBODYWORLD::SLITURGICALFORMALITY(int16_t value)
{
    return textOf(kLiturgicalFormality, value, "Bad TLiturgicalFormality value!");
}
const char* TBODYWORLD::SMISSIONARYFERVOUR(int16_t value)
{
    return textOf(kMissionaryFervour, value, "Bad TMissionaryFervour value!");
}

// Joins the two texts with a slash: attitude 1 and action 1 give "Radical/Enterprising".
char* TBODYWORLD::SPROGRESSIVENESS(int16_t attitude, int16_t action, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    return formatText(buffer ? buffer : own, "%s/%s", SPROGATT(attitude), SPROGACT(action));
}

char* TBODYWORLD::SAGGRESSIVENESS(int16_t attitude, int16_t action, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    return formatText(buffer ? buffer : own, "%s/%s", SAGGRATT(attitude), SAGGRACT(action));
}

char* TBODYWORLD::SEXTENSIVENESS(int16_t global, int16_t interstellar, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    return formatText(buffer ? buffer : own, "%s/%s", SGLOBEXT(global), SINTREXT(interstellar));
}

// Lists the powers set in the mask, lowest bit first: 5 gives "Executive, Judicial", and 0 gives
// an empty string. The longest result, for 7, is 32 characters plus the terminator, so a caller's
// buffer must hold at least 33.
char* TBODYWORLD::SGOVBRANCH(int16_t branches, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = buffer ? buffer : own;
    // strcat appends at the first terminator, so the buffer has to be emptied before the loop; old
    // content would otherwise stay in front.
    out[0] = '\0';
    const char* separator = "";
    for (const auto& [bit, text] : {std::pair{1, "Executive"}, std::pair{2, "Legislative"}, std::pair{4, "Judicial"}}) {
        if (!(branches & bit))
            continue;
        std::strcat(out, separator);
        std::strcat(out, text);
        // The separator is empty until one name has been written, which avoids a leading comma.
        separator = ", ";
    }
    return out;
}

char* TBODYWORLD::SGOVERNMENTBRANCH(int16_t organisation, int16_t branches, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    // A local buffer keeps this call from overwriting the static text of SGOVBRANCH that a caller
    // may still hold. It lives until formatText has copied it into the result. Organisation 1 with
    // branches 3 gives "Executive, Legislative power by Demos".
    char branchText[XRG_BODY_TEXT];
    return formatText(buffer ? buffer : own, "%s power by %s", SGOVBRANCH(branches, branchText), SGOVORG(organisation));
}

// Shows half of the power of ten. Because %g keeps six significant digits, exponent 5 prints "~pop
// 50000", while exponent 7 switches to "~pop 5e+06".
char* TBODYWORLD::SCITY(int16_t exponent, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    return formatText(buffer ? buffer : own, "~pop %g", std::pow(10.0, exponent) * 0.5);
}
