#pragma once

#include <string>
#include <vector>

namespace chargen_test {

// The sheet of a character of the Generation fixture (no name, descriptions or
// homeworld name) at `age`, with its characteristics line, decoration lines and history.
inline std::string CareerSheet(int age, const std::string& characteristics, const std::vector<std::string>& decorations,
                               const std::vector<std::string>& history, const std::string& profile = "X 000 000 0")
{
    const std::string end = "\r\n";
    std::string sheet = "Name: " + end + "Race: Mixed Human" + end + "Homeworld: - (" + profile + ")" + end +
                        "Apparent Age:  " + std::to_string(age) + " years" + end +
                        "Actual Age:  " + std::to_string(age) + " years" + end + "Height: 0' 0\"" + end +
                        "Weight:  0st 0lb" + end + characteristics + end;
    for (const std::string& line : decorations)
        sheet += line + end;
    sheet += end + "History:" + end;
    for (const std::string& line : history)
        sheet += line + end;
    return sheet;
}

}  // namespace chargen_test
