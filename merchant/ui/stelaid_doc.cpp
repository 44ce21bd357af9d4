#include "stelaid_doc.h"

#include "archive.h"
#include "cargo_list_dlg.h"
#include "mdi_frame.h"
#include "message_box.h"
#include "quick_dialogs.h"
#include "ship_dialogs.h"
#include "stelaid_ids.h"
#include "sve_file.h"

#include <chrono>

namespace stelaid {
namespace {

// The system's millisecond tick count.
int32_t tickCount()
{
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<int32_t>(ms.count());
}

}  // namespace

CStelAidDoc::CStelAidDoc() : ship_(*this) { addCommands(); }

wxWindow* CStelAidDoc::dialogParent() const { return mainFrame(); }

bool CStelAidDoc::OnNewDocument()
{
    if (!MdiDocument::OnNewDocument())
        return false;
    CShipStatsDlg stats(dialogParent(), ship_.shipName, ship_.figures);
    if (stats.ShowModal() == wxID_OK) {
        ship_.shipName = stats.name;
        ship_.figures = stats.figures;
    }
    CCrewSkillsDlg skills(dialogParent(), ship_.figures);
    if (skills.ShowModal() == wxID_OK)
        ship_.figures = skills.figures;
    try {
        ship_.NewDocument();
    } catch (const merchant::DocumentFailure& failure) {
        platform::ui::messageBox(dialogParent(), failure.what(),
                                 platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void CStelAidDoc::Serialize(platform::Archive& archive)
{
    if (archive.isStoring()) {
        merchant::StoreDocument(ship_, archive);
        return;
    }
    try {
        merchant::LoadDocument(ship_, archive);
    } catch (const merchant::DocumentFailure& failure) {
        throw platform::ui::DocumentRefused(failure.what());
    }
}

void CStelAidDoc::NotifyViews(const std::string& text) { updateAllViews(nullptr, 1, text); }

void CStelAidDoc::UpdateAllViews() { updateAllViews(nullptr, 0); }

merchant::UndeliveredAnswer CStelAidDoc::AskUndelivered(const std::string& line, const std::string& cost)
{
    CUndeliveredDlg dialog(dialogParent(), line, cost);
    switch (dialog.ShowModal()) {
    case wxID_OK: return merchant::UndeliveredAnswer::Pay;
    case ID_DITCH: return merchant::UndeliveredAnswer::Ditch;
    default: return merchant::UndeliveredAnswer::Cancel;
    }
}

void CStelAidDoc::addCommands()
{
    platform::ui::CommandMap& c = commands();
    c.on(ID_EDIT_NEXTDAY, [this] { ship_.NextDay(); });
    c.on(ID_EDIT_JUMP, [this] { ship_.Jump(); });
    c.on(ID_EDIT_BUYFUEL, [this] { ship_.BuyFuel(); });
    c.on(ID_EDIT_MAINTENANCE, [this] { ship_.AnnualMaintenance(); });
    c.on(ID_ADMIN_CLEARACCOUNTS, [this] { ship_.ClearAccounts(); });
    c.on(ID_EDIT_DESTINATION, [this] {
        CDestinationDlg dialog(dialogParent(), ship_);
        if (dialog.ShowModal() == wxID_OK)
            UpdateAllViews();
    });
    c.on(ID_VIEW_ACCOUNTS, [this] {
        CAccountsDlg dialog(dialogParent(), ship_.ledger.lines());
        dialog.ShowModal();
    });
    c.on(ID_ADMIN_SHIPSTATS, [this] { OnShipStats(); });
    c.on(ID_ADMIN_CREWSKILLS, [this] { OnCrewSkills(); });
    c.on(ID_VIEW_CARGO, [this] { OnCargoList(merchant::ListMode::Cargo); });
    c.on(ID_VIEW_FREIGHT, [this] { OnCargoList(merchant::ListMode::Freight); });
    c.on(ID_VIEW_HOLD, [this] { OnCargoList(merchant::ListMode::Hold); });
    c.on(ID_QUICK_WORDS, [this] { OnQuickWords(); });
    c.on(ID_QUICK_NPC, [this] { OnQuickNpc(); });
    c.on(ID_QUICK_PATRON, [this] { repeat([](TRAND& dice) { return merchant::PatronText(dice); }); });
    c.on(ID_QUICK_URBAN, [this] {
        repeat([this](TRAND& dice) { return merchant::UrbanEncounter(dice, ship_.currentSystem().mainWorld); });
    });
    c.on(ID_QUICK_WILDERNESS, [this] {
        repeat([this](TRAND& dice) { return merchant::WildernessEncounter(dice, ship_.currentSystem().mainWorld); });
    });
    c.on(ID_QUICK_SPACE, [this] {
        repeat([this](TRAND& dice) { return merchant::SpaceEncounter(dice, ship_.currentSystem().mainWorld); });
    });
}

void CStelAidDoc::OnShipStats()
{
    CShipStatsDlg dialog(dialogParent(), ship_.shipName, ship_.figures);
    if (dialog.ShowModal() == wxID_OK)
        ship_.SetShipStats(dialog.name, dialog.figures);
}

void CStelAidDoc::OnCrewSkills()
{
    CCrewSkillsDlg dialog(dialogParent(), ship_.figures);
    if (dialog.ShowModal() == wxID_OK)
        ship_.SetShipStats(ship_.shipName, dialog.figures);
}

void CStelAidDoc::OnCargoList(merchant::ListMode mode)
{
    {
        CCargoListDlg dialog(dialogParent(), ship_, mode);
        dialog.ShowModal();
    }
    UpdateAllViews();
}

void CStelAidDoc::OnQuickWords()
{
    CQuickWordsDlg dialog(dialogParent(), merchant::QuickWords(ship_.currentSystem().mainWorld));
    dialog.ShowModal();
}

void CStelAidDoc::OnQuickNpc()
{
    TRAND dice;
    for (;;) {
        dice.SRAND(tickCount());
        CQuickNpcDlg dialog(dialogParent(), merchant::DrawNpc(dice));
        if (dialog.ShowModal() == wxID_OK)
            return;
    }
}

void CStelAidDoc::repeat(const std::function<std::string(TRAND&)>& make)
{
    TRAND dice;
    dice.SRAND(tickCount());
    while (platform::ui::messageBox(dialogParent(), make(dice), platform::ui::MB_OKCANCEL) == platform::ui::IDOK) {}
}

}  // namespace stelaid
