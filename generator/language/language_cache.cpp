#include "language/language_cache.h"

#include "core/tobject.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kSlots = 12;
constexpr int kMaxSeeLinks = 12;

// Slot 0 is the default language; the others hold named languages in the
// order first asked for. Nothing is freed while the library is loaded.
std::array<TLANGUAGEBASE, kSlots> slots;
std::size_t slotsUsed = 0;

// What each section name asked for resolved to: XRG.INI is never written by
// the library, so each name reads its See and Name keys once.
std::vector<std::pair<std::string, const TLANGUAGEBASE*>> resolved;

std::string_view sectionName(const char* text)
{
    return text ? std::string_view(text, ::strnlen(text, sizeof TLANGUAGEBASE::name - 1)) : std::string_view();
}

std::string readValue(const std::string& section, const char* key)
{
    return TOBJECT::GETSAFEINIPARAMETER(section.c_str(), key, "");
}

// Follows the See links from `current` to the section that names a language,
// and finds or builds that language's slot.
const TLANGUAGEBASE* resolve(std::string current, const TLANGUAGEBASE* fallback)
{
    for (int links = 0;; ++links) {
        const std::string see(sectionName(readValue(current, "See").c_str()));
        if (see.empty())
            break;
        if (links == kMaxSeeLinks)
            return fallback;
        current = see;
    }
    if (readValue(current, "Name").empty())
        return fallback;

    for (std::size_t i = 1; i < slotsUsed; ++i)
        if (current == slots[i].name)
            return &slots[i];
    if (slotsUsed == kSlots)
        return fallback;
    slots[slotsUsed].SETUP(current.c_str());
    return &slots[slotsUsed++];
}

}  // namespace

const TLANGUAGEBASE* FINDLANGUAGE(const char* section)
{
    if (slotsUsed == 0) {
        slots[0].SETUP("");
        slotsUsed = 1;
    }
    const TLANGUAGEBASE* const fallback = &slots[0];

    const std::string_view asked = sectionName(section);
    if (asked.empty())
        return fallback;
    for (const auto& [name, language] : resolved)
        if (name == asked)
            return language;
    const TLANGUAGEBASE* const found = resolve(std::string(asked), fallback);
    resolved.emplace_back(asked, found);
    return found;
}
