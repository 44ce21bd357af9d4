/*
 * Picks the skills at level 0 or above and derives row and font height from their count.
 */
#include "skill_list.h"

#include <algorithm>

namespace chargen {

SkillList LayoutSkillList(const Character& c, int bottom, int lineHeight)
{
    SkillList list;
    for (int code = kFirstSkill; code <= kLastTalent; ++code)
        if (c.skill(code) >= 0)
            list.codes.push_back(code);
    // Returning here keeps the division below from a zero divisor.
    if (list.codes.empty())
        return list;
    list.rowHeight = std::min((bottom - 4) / static_cast<int>(list.codes.size()), lineHeight);
    list.fontHeight = static_cast<int>(list.rowHeight * 0.93);
    return list;
}

}  // namespace chargen
