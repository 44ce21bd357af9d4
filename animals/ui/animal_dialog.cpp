/*
 * Shows the browser's world as two lists and a column of texts. Choosing a terrain refills the
 * animal list, which selects its first row and shows that animal; choosing a row only rewrites the
 * texts. A change makes a new world first, then takes the terrain's path and rewrites the profile.
 * The current terrain and row are kept only in the list selections, which are read again at each
 * step.
 */
#include "animal_dialog.h"

#include "about_dialog.h"

#include <wx/listbox.h>

namespace {

using platform::ui::ControlKind;
using platform::ui::kNoId;

// The value statics of the chosen animal, in the order of its texts.
constexpr int kNameItem = 1004, kQuantityItem = 1005, kTypeItem = 1006, kSubtypeItem = 1008, kMovementItem = 1009,
              kWeightItem = 1010, kHitsItem = 1011, kDamageItem = 1012, kWeaponItem = 1013, kFleeItem = 1014,
              kAttackItem = 1015, kSpeedItem = 1016;

// After its id, each entry gives x, y, width and height: the right column starts at 180 and is 70
// wide, so it ends at 250 of the dialog's 254. Labels with kNoId keep their captions, while those
// with an id start empty and are filled later.
platform::ui::DialogTemplate animalTemplate()
{
    return {"Stelvane Animal Generator",
            254,
            177,
            true,
            {
                {ControlKind::Label, kNoId, 4, 4, 60, 8, "Terrain:"},
                {ControlKind::ListBox, CAnimalDlg::kTerrainList, 4, 14, 68, 158, {}},
                {ControlKind::Label, kNoId, 78, 4, 60, 8, "Animals:"},
                {ControlKind::ListBox, CAnimalDlg::kAnimalList, 78, 14, 96, 134, {}},
                {ControlKind::Label, kNoId, 78, 152, 20, 8, "UPP:"},
                {ControlKind::Label, CAnimalDlg::kProfileItem, 100, 152, 74, 8, {}},
                {ControlKind::PushButton, CAnimalDlg::kRandomButton, 78, 159, 46, 14, "&Random"},
                {ControlKind::PushButton, CAnimalDlg::kChangeButton, 128, 159, 46, 14, "&Change"},
                {ControlKind::Label, kNameItem, 180, 14, 70, 8, {}},
                {ControlKind::Label, kQuantityItem, 180, 24, 70, 8, {}},
                {ControlKind::Label, kTypeItem, 180, 34, 70, 8, {}},
                {ControlKind::Label, kSubtypeItem, 180, 44, 70, 8, {}},
                {ControlKind::Label, kMovementItem, 180, 54, 70, 8, {}},
                {ControlKind::Label, kWeightItem, 180, 64, 70, 8, {}},
                {ControlKind::Label, kHitsItem, 180, 74, 70, 8, {}},
                {ControlKind::Label, kNoId, 180, 88, 22, 8, "Dam:"},
                {ControlKind::Label, kDamageItem, 204, 88, 46, 8, {}},
                {ControlKind::Label, kWeaponItem, 180, 98, 70, 8, {}},
                {ControlKind::Label, kNoId, 180, 112, 26, 8, "Flee:"},
                {ControlKind::Label, kFleeItem, 208, 112, 42, 8, {}},
                {ControlKind::Label, kNoId, 180, 122, 26, 8, "Attack:"},
                {ControlKind::Label, kAttackItem, 208, 122, 42, 8, {}},
                {ControlKind::Label, kNoId, 180, 132, 26, 8, "Speed:"},
                {ControlKind::Label, kSpeedItem, 208, 132, 42, 8, {}},
            }};
}

// Clearing drops the selection too, so a line has to be chosen again after each fill.
void fillList(wxListBox& list, const std::vector<std::string>& lines)
{
    list.Clear();
    for (const std::string& line : lines)
        list.Append(wxString::FromUTF8(line));
}

// The list's selection; line 0 chosen when there is none.
int selectionOf(wxListBox& list)
{
    if (list.GetSelection() == wxNOT_FOUND)
        list.SetSelection(0);
    return list.GetSelection();
}

}  // namespace

CAnimalDlg::CAnimalDlg(int32_t clockSeconds)
    : Dialog(nullptr, animalTemplate(), platform::ui::programResources("stelanim")), browser_(clockSeconds)
{
    setApplicationIcon(resources().bitmap(kAppIcon));
    onChange(kTerrainList, [this] { fillAnimalList(); });
    onChange(kAnimalList, [this] { showAnimal(); });
    onCommand(kRandomButton, [this] { randomAnimal(); });
    onCommand(kChangeButton, [this] { changeWorld(); });
}

// The cast is not checked at run time, so the template must keep both list ids on ListBox entries.
wxListBox* CAnimalDlg::terrainList() const { return static_cast<wxListBox*>(item(kTerrainList)); }
wxListBox* CAnimalDlg::animalList() const { return static_cast<wxListBox*>(item(kAnimalList)); }

void CAnimalDlg::onInitDialog()
{
    Centre();
    systemMenu().appendSeparator();
    systemMenu().append(kAboutCommand, "&About StelAnim...");
    fillList(*terrainList(), animals::AnimalBrowser::terrainLines());
    fillAnimalList();
    setItemText(kProfileItem, browser_.profile());
}

void CAnimalDlg::fillAnimalList()
{
    // The terrain's selection is not touched here, so it survives a change of world.
    const int terrain = selectionOf(*terrainList());
    fillList(*animalList(), browser_.animalLines(terrain));
    // No event follows a selection made from code, so showAnimal is called directly.
    animalList()->SetSelection(0);
    showAnimal();
}

void CAnimalDlg::showAnimal()
{
    const animals::AnimalTexts t = browser_.texts(selectionOf(*terrainList()), selectionOf(*animalList()));
    // The ids cannot be counted up from the first, since 1007 is the Change button. The pairs
    // point into `t`, which must live until the loop ends.
    const std::pair<int, const std::string*> shown[] = {
        {kNameItem, &t.name},       {kQuantityItem, &t.quantity}, {kTypeItem, &t.type},
        {kSubtypeItem, &t.subtype}, {kMovementItem, &t.movement}, {kWeightItem, &t.weight},
        {kHitsItem, &t.hits},       {kDamageItem, &t.damage},     {kWeaponItem, &t.weapon},
        {kFleeItem, &t.flee},       {kAttackItem, &t.attack},     {kSpeedItem, &t.speed}};
    for (const auto& [id, text] : shown)
        setItemText(id, *text);
}

void CAnimalDlg::randomAnimal()
{
    // Rows 0 to 10 match the list's eleven lines one for one.
    animalList()->SetSelection(browser_.randomRow());
    showAnimal();
}

void CAnimalDlg::changeWorld()
{
    browser_.change();
    fillAnimalList();
    setItemText(kProfileItem, browser_.profile());
}

bool CAnimalDlg::onSysCommand(int id)
{
    // The low four bits are dropped before comparing, as Windows keeps them for its own use in
    // system commands. Ids 16 to 31 therefore match, and kAboutCommand must stay a multiple of 16.
    if ((id & ~0xF) != kAboutCommand)
        return false;
    platform::ui::AboutDialog about(this, resources(), kAppIcon, "About StelAnim", "StelAnim Version 1.0");
    about.ShowModal();
    return true;
}
