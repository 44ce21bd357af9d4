#pragma once

#include "route_calculator.h"
#include "universe_map.h"

#include "dialog.h"

#include <wx/timer.h>

#include <string>

class TUNIVERSE;

namespace viewer {

class CFocusTarget;
class CSystemListBox;
class CUniverseMapWnd;

// The Route Calculator: a one-cell map for the start and one for the
// destination, the jump range and the Null Points switch, and the route
// found, searched one step every 10 ms so that the dialog stays responsive.
// Any change of the places, the jump or the switch starts the search again.
class CRouteDlg : public platform::ui::Dialog {
public:
    static constexpr int NULL_POINTS = 1129, ROUTE_LIST = 1130, FROM_LABEL = 1131, TO_LABEL = 1132;
    static constexpr int JUMP_EDIT = 1001, JUMP_COUNT = 1134, SEARCHING = 1140;
    static constexpr int TIMER_ID = 1, TICK_MS = 10;

    // Both maps start at the universe's home system.
    CRouteDlg(TUNIVERSE& universe, wxWindow* parent);
    ~CRouteDlg() override;

    UniverseMap& fromMap() { return from_; }
    UniverseMap& toMap() { return to_; }
    CUniverseMapWnd* fromWindow() const { return fromWnd_; }
    CUniverseMapWnd* toWindow() const { return toWnd_; }
    CSystemListBox& routeList() const { return *list_; }
    bool searching() const { return timer_.IsRunning(); }

    // Takes the jump and the switch from the controls and starts the search anew.
    void UpdateRoute();
    // One step of the running search; the route is listed when it ends.
    void SearchStep();
    void EndSearch();
    // Closing the dialog ends its search.
    void EndModal(int code) override;

private:
    void onInitDialog() override;
    void doDataExchange(platform::ui::DataExchange& dx) override;
    CUniverseMapWnd* makeMapWindow(UniverseMap& map, int label);
    void showSearch(bool running);

    UniverseMap from_, to_;
    CUniverseMapWnd* fromWnd_ = nullptr;
    CUniverseMapWnd* toWnd_ = nullptr;
    CSystemListBox* list_ = nullptr;
    RouteCalculator calculator_;
    wxTimer timer_;
    int nullPoints_ = 0;
    int jump_ = 2;
    std::string jumpText_;
};

// The shared Route command: the calculator from the clipboard's place (else
// the focus, else home) to the focus (else home). Refused while a search of
// another calculator runs, since the program has one search.
void RunRouteCalculator(wxWindow* parent, TUNIVERSE& universe, CFocusTarget& focus);

}  // namespace viewer
