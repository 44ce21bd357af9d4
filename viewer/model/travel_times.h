#pragma once

#include <array>
#include <string>
#include <vector>

class TBODY;
class TLANGUAGE;

namespace viewer {

// The journey times of the Travel Times dialog: between the two bodies, and
// from the first out to one, ten and a hundred of its diameters.
struct TravelTimes {
    std::string time, toOrbit, to10Diameters, to100Diameters;
};

// Times at an acceleration of `gravities`; a gravity of 0 or less gives empty texts.
TravelTimes travelTimes(const TBODY& from, const TBODY& to, double gravities);

// The acceleration after "^" and after "v": down by one above 1, else halved.
double gravityUp(double gravities);
double gravityDown(double gravities);

// The root of the body's tree.
TBODY* rootOf(TBODY& body);

// `count` names drawn on from the language's current dice state.
std::vector<std::string> sampleWords(TLANGUAGE& language, int count = 100);

}  // namespace viewer
