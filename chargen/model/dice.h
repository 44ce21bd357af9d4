#pragma once

#include <random>

namespace chargen {

// Where every throw of the generator comes from.
class Dice {
public:
    virtual ~Dice() = default;
    // A uniform whole number from 1 to `sides`.
    virtual int draw(int sides) = 0;
};

// Dice seeded from the clock.
class RandomDice : public Dice {
public:
    RandomDice();
    int draw(int sides) override;

private:
    std::mt19937 engine_;
};

}  // namespace chargen
