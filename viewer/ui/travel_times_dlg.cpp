/*
 * Lets the user pick two bodies and an acceleration, and shows the travel times between them. The
 * edit field and gravities_ mirror each other through updateData: Compute and step read the field
 * first and write it back afterwards. A selection in either list leads straight to Compute, while
 * the two buttons reach it through step. onInitDialog fills the field and both lists before its
 * own Compute, which reads all three.
 */
#include "travel_times_dlg.h"

#include "body_list_box.h"
#include "library_wait.h"
#include "travel_times.h"

#include "data_exchange.h"
#include "dialog_units.h"

namespace viewer {
namespace {

using platform::ui::ControlKind;
using platform::ui::kNoId;

platform::ui::DialogTemplate travelTemplate()
{
    return {"Travel Times",
            347,
            186,
            false,
            {
                {ControlKind::Label, kNoId, 5, 5, 60, 10, "From:"},
                {ControlKind::Label, kNoId, 177, 5, 60, 10, "To:"},
                {ControlKind::Label, kNoId, 5, 152, 38, 10, "Maneuver:"},
                {ControlKind::PushButton, CTravelTimesDlg::UP, 88, 150, 24, 12, "^"},
                {ControlKind::PushButton, CTravelTimesDlg::DOWN, 114, 150, 24, 12, "v"},
                {ControlKind::Label, kNoId, 142, 152, 22, 10, "Time:"},
                {ControlKind::Label, kNoId, 5, 170, 38, 10, "To Orbit:"},
                {ControlKind::Label, kNoId, 112, 170, 44, 10, "To 10 Diam:"},
                {ControlKind::Label, kNoId, 222, 170, 50, 10, "To 100 Diam:"},
                {ControlKind::DefaultPushButton, wxID_OK, 292, 150, 50, 14, "OK"},
                // As high as GTK draws an edit field.
                {ControlKind::Edit, CTravelTimesDlg::MANEUVER, 45, 148, 40, 17, {}},
                {ControlKind::Label, CTravelTimesDlg::TIME, 164, 152, 80, 10, {}, platform::ui::kCentred},
                {ControlKind::Label, CTravelTimesDlg::TO_ORBIT, 45, 170, 62, 10, {}},
                {ControlKind::Label, CTravelTimesDlg::TO_10_DIAMETERS, 158, 170, 60, 10, {}},
                {ControlKind::Label, CTravelTimesDlg::TO_100_DIAMETERS, 274, 170, 68, 10, {}},
            }};
}

}  // namespace

CTravelTimesDlg::CTravelTimesDlg(TBODY& body, wxWindow* parent)
    : Dialog(parent, travelTemplate(), platform::ui::programResources("stelview")), body_(body), root_(*rootOf(body))
{
    // In dialog units the lists span 5 to 170 and 177 to 342 across, and both end at 145, just
    // above the edit field at 148.
    from_ = new CBodyListBox(this, FROM_LIST, platform::ui::unitsToPixels(5, 15, 165, 130));
    to_ = new CBodyListBox(this, TO_LIST, platform::ui::unitsToPixels(177, 15, 165, 130));
    // Tab takes the lists before the acceleration; the From list has the focus first.
    from_->MoveBeforeInTabOrder(item(MANEUVER));
    to_->MoveBeforeInTabOrder(item(MANEUVER));
    for (CBodyListBox* list : {from_, to_})
        list->setOnSelect([this] { Compute(); });
    onCommand(UP, whenLibraryFreeFor(this, [this] { step(gravityUp); }));
    onCommand(DOWN, whenLibraryFreeFor(this, [this] { step(gravityDown); }));
}

void CTravelTimesDlg::onInitDialog()
{
    // Puts the starting 1.0 into the field, because Compute begins by reading the number back from
    // there.
    updateData(false);
    for (CBodyListBox* list : {from_, to_}) {
        list->Fill(&root_);
        list->ExpandAll();
        // Both lists start on the body the dialog was opened for, so Compute has a selection to
        // dereference in each.
        list->SelectBody(&body_);
    }
    Compute();
}

void CTravelTimesDlg::doDataExchange(platform::ui::DataExchange& exchange)
{
    exchange.number(MANEUVER, gravities_);
    exchange.range(MANEUVER, gravities_, 0.0, 100.0);
}

void CTravelTimesDlg::Compute()
{
    updateData(true);
    const TravelTimes times = travelTimes(*from_->SelectedBody(), *to_->SelectedBody(), gravities_);
    setItemText(TIME, times.time);
    setItemText(TO_ORBIT, times.toOrbit);
    setItemText(TO_10_DIAMETERS, times.to10Diameters);
    setItemText(TO_100_DIAMETERS, times.to100Diameters);
    updateData(false);
}

void CTravelTimesDlg::step(double (*next)(double))
{
    // Takes over a typed number first, so that the step starts from what the user sees.
    updateData(true);
    gravities_ = next(gravities_);
    // The new value must be in the field before Compute, which reads the field again and would
    // bring back the old number.
    updateData(false);
    Compute();
}

}  // namespace viewer
