/*
 * Runs the Route Calculator dialog and drives its search. UpdateRoute reads the controls, stops a
 * running search and hands the centres of both maps to calculator_, which works on the list box's
 * list. While the calculator is running, timer_ calls SearchStep until Step reports the end, and
 * the route and its jump text are then shown. The running timer is what searching() tests, so
 * showSearch switches it together with the Searching label. RunRouteCalculator chooses the two
 * places and opens the dialog.
 */
#include "route_dlg.h"

#include "focus_commands.h"
#include "map_flags.h"
#include "system_list_box.h"
#include "universe_map_wnd.h"

#include "data_exchange.h"
#include "dialog_units.h"
#include "message_box.h"

#include "universe/universe.h"

#include <wx/weakref.h>

namespace viewer {
namespace {

using platform::ui::ControlKind;
using platform::ui::kNoId;

platform::ui::DialogTemplate routeTemplate()
{
    return {"Route Calculator",
            234,
            162,
            false,
            {
                {ControlKind::Label, CRouteDlg::FROM_LABEL, 6, 7, 102, 7, "From:"},
                {ControlKind::Label, CRouteDlg::TO_LABEL, 120, 7, 102, 7, "To:"},
                {ControlKind::CheckBox, CRouteDlg::NULL_POINTS, 174, 84, 54, 10, "Null Points"},
                {ControlKind::Label, kNoId, 174, 98, 54, 8, "Jump:"},
                {ControlKind::Edit, CRouteDlg::JUMP_EDIT, 174, 112, 54, 12, {}},
                {ControlKind::Label, CRouteDlg::JUMP_COUNT, 174, 126, 54, 7, {}},
                {ControlKind::Label, CRouteDlg::SEARCHING, 6, 70, 162, 7, "Searching...",
                 platform::ui::kHidden | platform::ui::kCentred},
                {ControlKind::DefaultPushButton, platform::ui::kOkButton, 174, 140, 50, 14, "OK"},
            }};
}

// List box 1130 of the template: the route's system list in its place.
const wxRect LIST_PLACE = platform::ui::unitsToPixels(6, 84, 162, 70);

void startAtHome(UniverseMap& map, TUNIVERSE& universe)
{
    map.setUniverse(&universe);
    map.setFlags(MAP_ZOOM_LOCKED);
    map.SetRadius(0, 0);
    int32_t x = 0, y = 0, z = 0;
    universe.HOMESYSTEM(x, y, z);
    map.Goto(x, y, z);
}

}  // namespace

CRouteDlg::CRouteDlg(TUNIVERSE& universe, wxWindow* parent)
    : Dialog(parent, routeTemplate(), platform::ui::programResources("stelview")),
      calculator_(universe),
      timer_(this, TIMER_ID)
{
    startAtHome(from_, universe);
    startAtHome(to_, universe);
    list_ = new CSystemListBox(this, ROUTE_LIST, LIST_PLACE.GetPosition(), LIST_PLACE.GetSize());
    // Under a library message the search waits for the next tick after it.
    Bind(
        wxEVT_TIMER,
        [this](wxTimerEvent&) {
            if (!platform::ui::libraryMessageShowing())
                SearchStep();
        },
        TIMER_ID);
    onChange(JUMP_EDIT, [this] { UpdateRoute(); });
    onCommand(NULL_POINTS, [this] { UpdateRoute(); });
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            // A weak reference, since the dialog may be gone when the library is free again.
            platform::ui::whenLibraryFree([self = wxWeakRef<CRouteDlg>(this)] {
                if (self)
                    self->UpdateRoute();
            });
        },
        ID_MAP_MOVED);
}

// The map windows are children, which the base class would destroy only after from_ and to_ are
// gone. If onInitDialog never ran, both pointers are null and the deletes do nothing.
CRouteDlg::~CRouteDlg()
{
    EndSearch();
    list_->list().Clear();
    // The map windows show maps that die with this object.
    delete fromWnd_;
    delete toWnd_;
}

CUniverseMapWnd* CRouteDlg::makeMapWindow(UniverseMap& map, int label)
{
    const wxRect place = platform::ui::unitsToPixels(label == FROM_LABEL ? 6 : 120, 7, 102, 7);
    const Extent full = map.fullExtent();
    // GetBottom is the label's last row, so the window starts one label height below the label: at
    // y 12 and 12 high, GetBottom is 23 and the window goes to y 36.
    return new CUniverseMapWnd(map, this, wxPoint(place.x, place.GetBottom() + 1 + place.height),
                               wxSize(full.width, full.height));
}

void CRouteDlg::onInitDialog()
{
    // The controls must hold the start values first, because UpdateRoute reads them back.
    updateData(false);
    fromWnd_ = makeMapWindow(from_, FROM_LABEL);
    toWnd_ = makeMapWindow(to_, TO_LABEL);
    UpdateRoute();
}

void CRouteDlg::doDataExchange(platform::ui::DataExchange& dx)
{
    dx.check(NULL_POINTS, nullPoints_);
    dx.number(JUMP_EDIT, jump_);
    dx.range(JUMP_EDIT, jump_, 1, 6);
    dx.text(JUMP_COUNT, jumpText_);
}

void CRouteDlg::showSearch(bool running)
{
    if (running)
        timer_.Start(TICK_MS);
    else
        timer_.Stop();
    item(SEARCHING)->Show(running);
}

void CRouteDlg::UpdateRoute()
{
    // A jump outside 1 to 6 fails the check in doDataExchange and leaves a running search as it
    // was.
    if (!updateData(true))
        return;
    EndSearch();
    const Position from{from_.centreX(), from_.centreY(), from_.centreZ()};
    const Position to{to_.centreX(), to_.centreY(), to_.centreZ()};
    calculator_.Update(list_->list(), from, to, static_cast<int16_t>(jump_), nullPoints_ != 0);
    list_->Refill();
    // Update may already have finished the route, in which case the timer stays off and the jump
    // text is taken at once; otherwise the old text stays until SearchStep ends.
    showSearch(calculator_.running());
    if (!calculator_.running())
        jumpText_ = calculator_.jumpText();
    updateData(false);
}

void CRouteDlg::SearchStep()
{
    if (!calculator_.Step(list_->list()))
        return;
    showSearch(false);
    list_->Refill();
    jumpText_ = calculator_.jumpText();
    // Writes just the count; updateData(false) would also overwrite a jump the user is typing.
    setItemText(JUMP_COUNT, jumpText_);
}

void CRouteDlg::EndSearch()
{
    if (!searching())
        return;
    showSearch(false);
    calculator_.End();
}

void CRouteDlg::EndModal(int code)
{
    EndSearch();
    Dialog::EndModal(code);
}

void RunRouteCalculator(wxWindow* parent, TUNIVERSE& universe, CFocusTarget& focus)
{
    if (RouteCalculator::SearchRunning()) {
        platform::ui::messageBox(parent, "A route search is running: wait for its route before opening another.",
                                 platform::ui::MB_OK);
        return;
    }
    int32_t x = 0, y = 0, z = 0;
    Position home;
    universe.HOMESYSTEM(home.x, home.y, home.z);
    const bool focused = focus.FocusCoordinates(x, y, z);
    const Position to = focused ? Position{x, y, z} : home;
    // The start is preset to the destination and stays there if no coordinates are pasted: with
    // the focus at 3, 4, 0 both maps then open at 3, 4, 0.
    Position from = to;
    PasteCoordinates(from.x, from.y, from.z);
    CRouteDlg dlg(universe, parent);
    // Goto comes before ShowModal, so the first UpdateRoute, run from onInitDialog, already takes
    // these places.
    dlg.fromMap().Goto(from.x, from.y, from.z);
    dlg.toMap().Goto(to.x, to.y, to.z);
    dlg.ShowModal();
}

}  // namespace viewer
