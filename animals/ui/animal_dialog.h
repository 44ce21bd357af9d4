#pragma once

#include "animal_browser.h"
#include "dialog.h"

#include <cstdint>

class wxListBox;

// The animal generator's main dialog: the terrains, the encounter rows of the
// chosen terrain and the chosen animal's figures.
class CAnimalDlg : public platform::ui::Dialog {
public:
    static constexpr int kTerrainList = 1000;
    static constexpr int kAnimalList = 1001;
    static constexpr int kProfileItem = 1002;
    static constexpr int kRandomButton = 1003;
    static constexpr int kChangeButton = 1007;
    static constexpr int kAboutCommand = 16;
    static constexpr int kAppIcon = 128;

    // `clockSeconds` seeds the dice (the time of the start, read once).
    explicit CAnimalDlg(int32_t clockSeconds);

    wxListBox* terrainList() const;
    wxListBox* animalList() const;

    void fillAnimalList();
    void showAnimal();
    void randomAnimal();
    void changeWorld();

protected:
    void onInitDialog() override;
    bool onSysCommand(int id) override;

private:
    animals::AnimalBrowser browser_;
};
