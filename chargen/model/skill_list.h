#pragma once

#include "character.h"

#include <vector>

namespace chargen {

// The panel's skill list: the known skills of codes 30 to 181 in code order,
// in rows that shrink so that all of them fit above `bottom`.
struct SkillList {
    std::vector<int> codes;
    int rowHeight = 0;
    int fontHeight = 0;  // pixels
};
SkillList LayoutSkillList(const Character& c, int bottom, int lineHeight);

}  // namespace chargen
