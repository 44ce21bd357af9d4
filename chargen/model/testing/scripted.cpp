/*
 * Plays the dice and the dialogs for a test from queues and handlers. A draw or question takes the
 * front entry of its queue, so a test must queue entries in the order in which the code under test
 * will ask. Running out throws std::logic_error with the die or prompt in its text, which shows up
 * an unexpected question at once; only the purity queue may run dry.
 */
#include "scripted.h"

#include "assignment.h"
#include "dialogs.h"
#include "roll.h"
#include "skill_roll.h"

#include <stdexcept>

namespace chargen_test {

int ScriptedDice::draw(int sides)
{
    if (faces.empty())
        throw std::logic_error("out of scripted dice (d" + std::to_string(sides) + ")");
    const int face = faces.front();
    // The face is checked before it is popped, so a bad face stays in the queue and is not counted
    // in drawn.
    if (face < 1 || face > sides)
        throw std::logic_error("scripted face " + std::to_string(face) + " on a d" + std::to_string(sides));
    faces.pop_front();
    ++drawn;
    return face;
}

int ScriptedAnswers::choose(const std::string& title, const std::vector<chargen::ChoiceItem>& items, int defaultItem)
{
    questions.push_back({title, items, defaultItem});
    if (choices.empty())
        throw std::logic_error("no scripted answer for \"" + title + "\"");
    const int answer = choices.front();
    choices.pop_front();
    return answer;
}

bool ScriptedAnswers::message(const std::string& text, const std::string& caption, chargen::MessageKind kind)
{
    messages.push_back({text, caption, kind});
    // These kinds take no reply; one queued for them would go to the next yes/no box instead.
    if (kind == chargen::MessageKind::Info || kind == chargen::MessageKind::Exclamation)
        return true;
    if (replies.empty())
        throw std::logic_error("no scripted reply for \"" + text + "\"");
    const bool reply = replies.front();
    replies.pop_front();
    return reply;
}

bool ScriptedAnswers::enterText(const std::string& prompt, std::string& text, std::size_t)
{
    if (texts.empty())
        throw std::logic_error("no scripted text for \"" + prompt + "\"");
    const auto entered = texts.front();
    texts.pop_front();
    // Cancel leaves the caller's text as it was.
    if (!entered)
        return false;
    text = *entered;
    return true;
}

bool ScriptedAnswers::editCharacteristics(chargen::CharacteristicsForm& form)
{
    return onCharacteristics ? onCharacteristics(form) : true;
}

std::array<bool, 4> ScriptedAnswers::purityFactors()
{
    if (purity.empty())
        return {};
    const auto factors = purity.front();
    purity.pop_front();
    return factors;
}

bool ScriptedAnswers::chooseAssignment(chargen::AssignmentForm& form)
{
    return onAssignment ? onAssignment(form) : true;
}

void ScriptedAnswers::rollSkill(chargen::SkillRollForm& form)
{
    if (onSkillRoll)
        onSkillRoll(form);
    else
        form.ok();
}

bool ScriptedAnswers::rollDice(chargen::DiceForm& form)
{
    diceTexts.push_back(form.text());
    return onDice ? onDice(form) : true;
}

// Without a handler this form gives false, where the other forms that return a bool give true.
bool ScriptedAnswers::editOptions(chargen::OptionsForm& form) { return onOptions ? onOptions(form) : false; }

}  // namespace chargen_test
