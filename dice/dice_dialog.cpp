/*
 * Connects a DiceRoller to the dialog's controls. A difficulty button or Roll leads to RollDice,
 * which rolls, copies the texts into total_ and message_, sets the slot icons and lets updateData
 * carry the texts to the labels through doDataExchange. The first roll is made in onInitDialog, so
 * a dialog that is only constructed still shows its template texts.
 */
#include "dice_dialog.h"

#include "about_dialog.h"
#include "data_exchange.h"
#include "icon_static.h"

#include <cstdlib>
#include <ctime>

namespace {

using platform::ui::ControlKind;
using platform::ui::kGroup;
using platform::ui::kHidden;
using platform::ui::kNoId;

// The radio button ids are the ones DiceRoller::setDifficulty knows. Slot ids run on from
// kFirstSlotItem, 1014 to 1020, one for each of kSlots; the last three are hidden, as no
// difficulty uses more than four dice.
platform::ui::DialogTemplate diceTemplate()
{
    return {"Stelvane Dice Roller",
            126,
            113,
            true,
            {
                {ControlKind::AutoRadioButton, 1002, 4, 4, 64, 10, "Easy (1½)", kGroup},
                {ControlKind::AutoRadioButton, 1003, 4, 16, 64, 10, "Average (2)"},
                {ControlKind::AutoRadioButton, 1004, 4, 28, 64, 10, "Difficult (2½)"},
                {ControlKind::AutoRadioButton, 1005, 4, 40, 64, 10, "Formidable (3)"},
                {ControlKind::AutoRadioButton, 1006, 4, 52, 76, 10, "Staggering (3½)"},
                {ControlKind::AutoRadioButton, 1007, 4, 64, 64, 10, "Impossible (4)"},
                {ControlKind::PushButton, CDiceDlg::kRollButton, 4, 76, 50, 14, "&Roll"},
                {ControlKind::Label, kNoId, 64, 80, 8, 8, "="},
                {ControlKind::Label, CDiceDlg::kTotalItem, 76, 80, 40, 8, "Total"},
                {ControlKind::Icon, 1014, 68, 4, 20, 20, {}},
                {ControlKind::Icon, 1015, 88, 4, 20, 20, {}},
                {ControlKind::Icon, 1016, 68, 28, 20, 20, {}},
                {ControlKind::Icon, 1017, 88, 28, 20, 20, {}},
                {ControlKind::Icon, 1018, 0, 0, 20, 20, {}, kHidden},
                {ControlKind::Icon, 1019, 0, 0, 20, 20, {}, kHidden},
                {ControlKind::Icon, 1020, 0, 0, 20, 20, {}, kHidden},
                {ControlKind::Label, CDiceDlg::kMessageItem, 4, 96, 118, 8, "..."},
            }};
}

}  // namespace

// roller_ is declared before total_ and message_, so it is already built when they read their
// starting texts from it.
CDiceDlg::CDiceDlg(dice::DiceRoller::Draw draw)
    : Dialog(nullptr, diceTemplate(), platform::ui::programResources("steldice")),
      roller_(std::move(draw)),
      total_(roller_.total()),
      message_(roller_.message())
{
    // Index i holds resource 128 + i, so the blank die, 141, is at index 13.
    for (std::size_t i = 0; i < icons_.size(); ++i)
        icons_[i] = resources().bitmap(dice::kAppIcon + static_cast<int>(i));
    setApplicationIcon(icons_[0]);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // Choosing a difficulty rolls at once; Roll repeats the dice last set, or the starting two if
    // none was chosen.
    for (int id = 1002; id <= 1007; ++id)
        onCommand(id, [this, id] {
            roller_.setDifficulty(id);
            RollDice();
        });
    onCommand(kRollButton, [this] { RollDice(); });
}

void CDiceDlg::onInitDialog()
{
    systemMenu().appendSeparator();
    systemMenu().append(kAboutCommand, "&About steldice...");
    RollDice();
}

void CDiceDlg::RollDice()
{
    roller_.RollDice();
    total_ = roller_.total();
    message_ = roller_.message();
    for (int k = 0; k < dice::kSlots; ++k) {
        const int icon = roller_.icons()[static_cast<std::size_t>(k)];
        iconItem(kFirstSlotItem + k)->setIcon(icon, icons_[static_cast<std::size_t>(icon - dice::kAppIcon)]);
    }
    updateData(false);
    Refresh();
}

void CDiceDlg::doDataExchange(platform::ui::DataExchange& dx)
{
    dx.text(kTotalItem, total_);
    dx.text(kMessageItem, message_);
}

// Ids 16 to 31 are those that give 16 when the low four bits are masked off, as Windows does with
// system commands. So 31 opens the box, while 32 is left to others by returning false.
bool CDiceDlg::onSysCommand(int id)
{
    if (id < 16 || id > 31)
        return false;
    platform::ui::AboutDialog about(this, resources(), dice::kAppIcon, "About steldice", "steldice Version 1.0");
    about.ShowModal();
    return true;
}
