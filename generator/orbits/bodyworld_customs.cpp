/*
 * Turns one of a world's six stored customs into an English sentence. A custom holds only indexes,
 * so SCUSTOMS looks up a format and two subjects, puts the subjects in place of the markers from
 * left to right, and copies the result, cut to fit, into the caller's buffer or a static one.
 * Indexes outside the tables give empty text instead of failing, so absent customs need no special
 * case.
 */
#include "orbits/bodyworld.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// A custom's format is a position in this table, so inserting, removing or reordering entries
// changes the meaning of stored numbers; new texts belong at the end. An entry may hold no marker,
// one or two. Entry 0 uses no subject, entry 3 uses one, and entry 41, "%s eats %s leftovers",
// uses both. SCUSTOMS fills at most two, so a third marker would be printed as it stands.
const char* const kFormats[] = {
    "Same clothes for all sexes",
    "Unusual clothes for %s",
    "Unusual headgear for %s",
    "Shaved heads for %s",
    "Hair never cut for %s",
    "Unusual hair colour for %s",
    "Unusual hairdos for %s",
    "Unusual eyebrows for %s",
    "Unusual facial alterations for %s",
    "Unusual body alterations for %s",
    "Unusual fingernails for %s",
    "Unusual toenails for %s",
    "Unusual cosmetics for %s",
    "Unusual jewellery for %s",
    "Unusual accessories for %s",
    "Unusual handgear for %s",
    "Tattooing on face of %s",
    "Tattooing on body of %s",
    "Hidden tatooing of %s",
    "Unusual foods for %s",
    "Unusual beverages for %s",
    "Unusual food preparation for %s",
    "%s segregated during meals",
    "%s are vegetarians",
    "%s are carnivorous",
    "%s are omnivorous",
    "Certain coloured food is taboo for %s",
    "Certain shaped food is taboo for %s",
    "Certain food sources are taboo for %s",
    "%s eat in special location",
    "%s eat only in private",
    "%s eat in special orientation",
    "%s eat with unusual utensils",
    "%s eat only at home",
    "%s eat at unusual times",
    "%s eat at only certain times",
    "%s eat only in certain ways",
    "Rituals before eating for %s",
    "Rituals after eating for %s",
    "One sex eats other's leftovers",
    "One age eats other's leftovers",
    "%s eats %s leftovers",
    "One class eats other's leftovers",
    "One race eats others leftovers",
    "%s are cannibalistic",
    "%s live privately",
    "%s live apart in groups",
    "%s live in special locations",
    "%s live at place of work",
    "%s live under special conditions",
    "%s are confined to quarters",
    "%s live under special care",
    "%s have extravagant quarters",
    "%s have minimal quarters",
    "%s have unusual quarters",
    "%s quarters are taboo for %s",
    "%s must visit %s quarters",
    "%s live with extended families",
    "%s live with groom's family",
    "%s live with bride's family",
    "%s live with children's family",
    "%s live with relatives",
    "%s live in communal housing",
    "%s live only in certain terrain",
    "%s must move around",
    "Child named by %s",
    "Child named for living relative",
    "Child named for dead relative",
    "Child named for hero",
    "Child named for %s",
    "Child named for object",
    "Child renamed at adulthood",
    "Child renamed when married",
    "Marriage arranged by %s",
    "Marriage performed by %s",
    "Marriage arranged by parents",
    "Marriage performed by parents",
    "Marriage only within %s",
    "Remarriage prohibited for %s",
    "Remarriage required for %s",
    "Groom's family pays dowery for %s",
    "Bride's family pays dowery for %s",
    "Dowery paid by outsider for %s",
    "Very short marriages the rule for %s",
    "Very long marriages the rule for %s",
    "Non-marriage the rule for %s",
    "Very short marriages prohibited for %s",
    "Very long marriages prohibited for %s",
    "Non-marriage prohibited for %s",
    "Divorce and remarriage required for %s",
    "%s's widow must marry husband's relative",
    "%s's widow/widower must commit suicide",
    "%s's widower must marry wife's relative",
    "Onerous prerequisite to marriage for %s",
    "Marriage only at certain times for %s",
    "Marriage must be blessed by %s",
    "Polyandry practiced amongst %s",
    "Polygyny practiced amongst %s",
    "Communal polygamy practices amongst %s",
    "Unusual sleeping location for %s",
    "Unusual sleeping time for %s",
    "Unusual sleep duration for %s",
    "Unusual sleep orientation for %s",
    "Special language for %s",
    "Sacred symbols for %s",
    "Unusual duties for %s",
    "Anonymity required for %s",
    "Drinking/drugs prohibited for %s",
    "Drinking/drugs required for %s",
    "Bodily abuse prohibited for %s",
    "Bodily abuse required for %s",
    "Special privilleges for %s",
    "Special privilliges prohibited for %s",
    "Unusual greetings for %s",
    "Unusual mannerisms for %s",
    "Unusual leavetakings for %s",
    "Unusual secret societies amongst %s",
    "Closed meetings taboo for %s",
    "Psionics allowed for %s",
    "Psionics mean instant death for %s",
    "Cloning allowed for %s",
    "Cloning required for %s",
    "Cloning prohibited for %s",
    "Robots allowed for %s",
    "Robots required for %s",
    "Robots prohibited for %s",
    "High-tech allowed for %s",
    "High-tech prohibited for %s",
    "Offworld contact allowed for %s",
    "Offworld contact required for %s",
    "Offworld contact prohibited for %s",
    "Unusual gift-giving customs by %s",
    "Free food/clothing required for %s",
    "Free food/clothing prohibited for %s",
    "Free education required for %s",
    "Free education prohibited for %s",
    "Unusual punishment required for %s",
    "Unusual punishment prohibited for %s",
    "Unusual training required for %s",
    "Unusual training prohibited for %s",
    "Unusual responsibilities for %s",
    "Fixed times for visiting %s",
    "Bargaining/haggling required for %s",
    "Bargaining/haggling prohibited for %s",
    "Travelling far away required for %s",
    "Travelling far away prohibited for %s",
    "Unusual holidays for %s",
    "No holidays for %s",
    "Unusual leisure/recreation for %s",
    "Regimented leisure/recreation for %s",
    "Unusual maturity ceremony for %s",
    "Unusual attitudes toward %s",
    "Unusual significance of flora for %s",
    "Unusual significance of fauna for %s",
    "Unusual significance of smell for %s",
    "Unusual significance of sound for %s",
    "Unusual significance of colour for %s",
    "Unusual significance of air for %s",
    "Unusual significance of water for %s",
    "Unusual significance of light for %s",
    "Unusual significance of clothing for %s",
    "Unusual significance of computers for %s",
    "Unusual significance of technology for %s",
    "Unusual significance of robots for %s",
    "Unusual significance of art for %s",
    "Unusual significance of superstition for %s",
    "Daytime siesta required for %s",
    "Daytime siesta prohibited for %s",
};

// Also addressed by position, from 0 to 18, by both subject fields. The texts are inserted
// unchanged, capitals included, so they read the same at the start of a sentence and in its
// middle: format 3 with subject 5 gives "Shaved heads for Heroic Figures".
const char* const kSubjects[] = {
    "Certain political figures",
    "Certain geographical regions",
    "Certain sex",
    "Enforcement figures",
    "Entertainment figures",
    "Heroic Figures",
    "Athletic Figures",
    "Certain races",
    "Religious figures",
    "Military figures",
    "Certain occupations",
    "Political figures",
    "Medical figures",
    "Certain age groups",
    "Scientific figures",
    "Academic figures",
    "Low social class",
    "High social class",
    "Convicted criminals",
};

// The table length is deduced from the array, so the bounds follow when a table grows.
template <std::size_t N>
std::string_view entry(const char* const (&texts)[N], int16_t index)
{
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. A format below 0, which marks an absent custom, ends here as empty text. Zero does not
    // mean absent, since it names the first entry.
    return index >= 0 && static_cast<std::size_t>(index) < N ? texts[index] : "";
}

}  // namespace

char* TBODYWORLD::SCUSTOMS(int16_t index, char* buffer)
{
    // Used when the caller passes null. All such calls share this array, so a result must be used
    // or copied before the next one; two customs in one expression need separate buffers.
    static char own[XRG_BODY_TEXT];
    char* out = buffer ? buffer : own;
    std::string text;
    // An index outside the six customs skips the lookup, leaving the text empty, so the caller
    // still gets a valid, terminated string.
    if (index >= 0 && static_cast<std::size_t>(index) < std::size(customs)) {
        const TCUSTOM& custom = customs[index];
        // Both subjects are looked up whether or not the format uses them; a surplus one is simply
        // never inserted. An index out of range still uses up its marker, with nothing in its
        // place.
        const std::string_view subjects[] = {entry(kSubjects, custom.subject1), entry(kSubjects, custom.subject2)};
        const std::string_view format = entry(kFormats, custom.format);
        std::size_t filled = 0;
        for (std::size_t at = 0; at < format.size(); ++at) {
            // The markers are replaced by hand, so the number of subjects need not match the
            // format as it would have to with printf. At the last character compare sees just one
            // character, which cannot equal "%s", so there is no read past the end. With format 41
            // and subjects 16 and 17 the result is "Low social class eats High social class
            // leftovers".
            if (format.compare(at, 2, "%s") == 0 && filled < std::size(subjects)) {
                text += subjects[filled++];
                // Skips the "s" of the marker; the loop's own step has only the "%" to pass.
                ++at;
            } else {
                text += format[at];
            }
        }
    }
    // Leaves one character for the terminator. The minimum is never above the current length, so
    // resize can only shorten the text, never pad it.
    text.resize(std::min(text.size(), XRG_BODY_TEXT - 1));
    text.copy(out, text.size());
    // string::copy writes no terminator, so it is added here; for an empty text this is the only
    // character written.
    out[text.size()] = '\0';
    return out;
}
