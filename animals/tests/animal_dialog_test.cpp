/*
 * Drives the dialog through its own methods as a user would through its controls, checks the
 * lists, selections and texts, then renders it to a PNG.
 */
#include "animal_dialog.h"
#include "render.h"
#include "shipped_ini.h"
#include "test_support.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>

namespace {

TEST(AnimalDialog, ListsTheTerrainsAndTheRowsOfTheChosenOne)
{
    useShippedIni();
    CAnimalDlg dlg(1700000000);
    dlg.Show();
    EXPECT_EQ(dlg.GetLabel(), "Stelvane Animal Generator");
    EXPECT_EQ(dlg.terrainList()->GetCount(), 22u);
    EXPECT_EQ(dlg.terrainList()->GetString(21), "");
    EXPECT_EQ(dlg.terrainList()->GetSelection(), 0);
    ASSERT_EQ(dlg.animalList()->GetCount(), 11u);
    EXPECT_EQ(dlg.animalList()->GetString(8), "10: Event");
    EXPECT_EQ(dlg.animalList()->GetSelection(), 0);
    EXPECT_FALSE(dlg.itemText(CAnimalDlg::kProfileItem).empty());

    dlg.terrainList()->SetSelection(21);
    // Setting a selection from code sends no event in wxWidgets, so the refill is called by hand.
    dlg.fillAnimalList();
    EXPECT_EQ(dlg.animalList()->GetCount(), 11u);
    dlg.animalList()->SetSelection(8);
    dlg.showAnimal();
    EXPECT_EQ(dlg.itemText(1004), "Event");
    EXPECT_EQ(dlg.itemText(1012), "");

    // The roll may land on the row already chosen, so only the presence of a selection is checked.
    dlg.randomAnimal();
    EXPECT_NE(dlg.animalList()->GetSelection(), wxNOT_FOUND);

    // A new world keeps the terrain and starts at the first row again.
    dlg.animalList()->SetSelection(4);
    dlg.changeWorld();
    EXPECT_EQ(dlg.terrainList()->GetSelection(), 21);
    EXPECT_EQ(dlg.animalList()->GetSelection(), 0);
    // Mid(4) drops the number, as in " 2: ", and leaves the name.
    EXPECT_EQ(dlg.itemText(1004), dlg.animalList()->GetString(0).Mid(4).utf8_string());

    const auto png = stelvane_test::home() / "stelanim.png";
    ASSERT_TRUE(platform::ui::renderToPng(dlg, png));
    EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace
