#pragma once

#include <string>

namespace chargen {

// 0-9 and A-F for the low 8 bits of `value` up to 15, X for anything else.
char HexDigit(int value);
// The value of a profile or characteristic digit written by HexDigit (X and
// anything else unknown count as 0).
int DigitValue(char digit);

// Decimal, right-aligned in at least `width` characters (0 no fill, at most 18).
std::string NumberText(long value, int width);
// The same with a '+' straight before the first digit of a positive value.
std::string SignedNumberText(long value, int width);

}  // namespace chargen
