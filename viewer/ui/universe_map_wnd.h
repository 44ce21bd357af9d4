#pragma once

#include "universe_map.h"

#include <wx/window.h>

namespace viewer {

// The child window (id 99) that shows a universe map: paints it, moves its cursor by
// keys and clicks, opens its context menu and runs its commands. Posts
// ID_MAP_MOVED and ID_MAP_RESIZED to its parent as menu commands.
class CUniverseMapWnd : public wxWindow, private MapHost {
public:
    static constexpr int CHILD_ID = 99;

    // Shows `map`, which outlives the window.
    CUniverseMapWnd(UniverseMap& map, wxWindow* parent, const wxPoint& position, const wxSize& size);
    ~CUniverseMapWnd() override;

    UniverseMap& map() { return map_; }

    // A command of the map, the view or the focus; false when it is none of them.
    bool RunCommand(int id);
    void OpenContextMenu(const wxPoint& clientPoint);
    void DoubleClickAt(const wxPoint& point);

    // True while a library message is up: the map's work waits for its answer,
    // then the map fits its window, repaints and reports its cell again.
    bool deferWhileLibraryBusy();

private:
    void invalidateAll() override;
    void invalidate(const Rect& area) override;
    void notifyParent(int notification) override;
    Extent clientSize() const override;
    void resizeTo(const Extent& extent) override;

    void onPaint(wxPaintEvent& event);
    void onKeyDown(wxKeyEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onLeftDoubleClick(wxMouseEvent& event);
    void onRightDown(wxMouseEvent& event);
    void onSize(wxSizeEvent& event);
    void onMenu(wxCommandEvent& event);
    void askAndRun(const char* question, int16_t (TUNIVERSE::*operation)(int32_t, int32_t, int32_t));
    void paste();
    void catchUp();

    UniverseMap& map_;
    bool catchUpPending_ = false;
};

}  // namespace viewer
