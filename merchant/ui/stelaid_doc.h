#pragma once

#include "cargo_list.h"
#include "mdi_document.h"
#include "ship_document.h"

#include <functional>
#include <string>

namespace stelaid {

// A merchant ship's document in its windows: the ship, its file and its commands.
class CStelAidDoc : public platform::ui::MdiDocument, public merchant::DocumentHost {
public:
    CStelAidDoc();

    merchant::ShipDocument& ship() { return ship_; }

    // The Ship Statistics and Crew Stats dialogs, then the ship at its home.
    bool OnNewDocument() override;
    void Serialize(platform::Archive& archive) override;

    void NotifyViews(const std::string& text) override;
    void UpdateAllViews() override;
    void SetModified() override { Modify(true); }
    merchant::UndeliveredAnswer AskUndelivered(const std::string& line, const std::string& cost) override;

private:
    void addCommands();
    wxWindow* dialogParent() const;
    void OnShipStats();
    void OnCrewSkills();
    void OnCargoList(merchant::ListMode mode);
    void OnQuickWords();
    void OnQuickNpc();
    // Shows `make`'s texts with OK and Cancel until Cancel.
    void repeat(const std::function<std::string(TRAND&)>& make);

    merchant::ShipDocument ship_;
};

}  // namespace stelaid
