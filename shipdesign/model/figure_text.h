#pragma once

#include <string>

namespace shipdesign {

// `value` as printf's "%g" gives it in the C locale (six significant digits,
// trailing zeros dropped), except that minus zero reads "0".
std::string FigureText(double value);

}  // namespace shipdesign
