#pragma once

#include "answers.h"
#include "career_records.h"
#include "character.h"
#include "dice.h"
#include "history.h"
#include "homeworld.h"
#include "simple_state.h"

#include <string>
#include <vector>

namespace chargen {

// Parts of the character panel that a change redraws.
enum class Region { Service, Identity, AgeLine, Characteristics, Skills, Decorations };

// What shows the session: the character panel and the history window.
class View {
public:
    virtual ~View() = default;
    virtual void redraw(Region region) = 0;
    virtual void historyAdded() = 0;
    virtual void historyCleared() = 0;
};

// The one character being generated with everything that goes with it. Every
// rule works on a session: it throws through dice(), asks through answers()
// and tells the view what changed.
class Session {
public:
    Session(Dice& dice, Answers& answers) : dice_(&dice), answers_(&answers) {}

    Character character;
    SideValues side;
    Options options;
    Homeworld homeworld;
    History history;
    // Choice items, slot 1 first (slot 0 unused); filled before each question.
    std::vector<ChoiceItem> choices;
    // The character's education, and the flags of the term being served.
    CollegeRecords college;
    TermFlags termFlags;
    SimpleState simple;

    Dice& dice() { return *dice_; }
    Answers& answers() { return *answers_; }

    void setView(View* view) { view_ = view; }
    // Tells the view to redraw a region; the identity box first takes the
    // Quessar class as its first note line.
    void redraw(Region region);
    void historyAdded();
    void historyCleared();

private:
    Dice* dice_;
    Answers* answers_;
    View* view_ = nullptr;
};

// A uniform 1 to 6, and 1 to 3.
int D6(Session& s);
int D3(Session& s);

// Appends a line to the history; a line that cannot be stored is refused
// with a message.
void AddHistoryLine(Session& s, std::string text);
void ClearHistory(Session& s);

}  // namespace chargen
