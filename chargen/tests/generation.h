/*
 * Provides the shared fixture for the chargen tests. A test queues faces, choices and replies,
 * runs the code on the session, reads back the recorded questions and ends by checking that
 * nothing queued is left over.
 */
#pragma once

#include "scripted.h"
#include "session.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace chargen_test {

// A session on scripted dice and answers, with a character of known values
// and no skills.
class Generation : public ::testing::Test {
protected:
    // The values run STR, DEX, END, INT, EDU, SOC, CHR. A skill at -1 is not learned, while 0 is
    // already a level.
    Generation()
    {
        s.character.characteristics = {7, 8, 9, 10, 11, 9, 6};
        s.character.race = chargen::MixedHuman;
        s.character.skills.fill(-1);
        s.character.service = chargen::kNoService;
        s.character.apparentAge = s.character.actualAge = 18;
        chargen::InitHomeworld(s.homeworld);
    }

    // New entries go behind those still waiting, so a test can script its steps one after another.
    void throwFaces(std::initializer_list<int> faces) { dice.faces.insert(dice.faces.end(), faces); }
    void answer(std::initializer_list<int> choices) { answers.choices.insert(answers.choices.end(), choices); }
    void reply(std::initializer_list<bool> replies) { answers.replies.insert(answers.replies.end(), replies); }
    // Questions count from 0. Asking for one that was never put throws from at() and fails the
    // test.
    std::vector<std::string> items(std::size_t question) const
    {
        std::vector<std::string> texts;
        for (const auto& item : answers.questions.at(question).items)
            texts.push_back(item.text);
        return texts;
    }
    // Every script used up.
    void expectScriptDone() const
    {
        EXPECT_TRUE(dice.faces.empty()) << dice.faces.size() << " faces left";
        EXPECT_TRUE(answers.choices.empty()) << answers.choices.size() << " answers left";
        EXPECT_TRUE(answers.replies.empty()) << answers.replies.size() << " replies left";
    }

    // Declared before the session, which is constructed from both.
    ScriptedDice dice;
    ScriptedAnswers answers;
    chargen::Session s{dice, answers};
};

}  // namespace chargen_test
