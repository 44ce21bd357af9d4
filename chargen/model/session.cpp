/*
 * Passes changes to the attached view, draws dice and keeps the history; without a view the
 * notifications do nothing.
 */
#include "session.h"

#include "race_rules.h"

namespace chargen {

void Session::redraw(Region region)
{
    // The note is refreshed before the view draws, and even with no view attached.
    if (region == Region::Identity && character.race == Quessar)
        character.note1 = std::string(QuessarClassName(QuessarClass(*this)));
    if (view_)
        view_->redraw(region);
}

void Session::historyAdded()
{
    if (view_)
        view_->historyAdded();
}

void Session::historyCleared()
{
    if (view_)
        view_->historyCleared();
}

int D6(Session& s) { return s.dice().draw(6); }

int D3(Session& s) { return s.dice().draw(3); }

void AddHistoryLine(Session& s, std::string text)
{
    // The view hears only of lines actually stored.
    if (!s.history.add(std::move(text))) {
        s.answers().message("CRITICAL COCK-UP", "Er, no memory?", MessageKind::Info);
        return;
    }
    s.historyAdded();
}

void ClearHistory(Session& s)
{
    s.history.clear();
    s.historyCleared();
}

}  // namespace chargen
