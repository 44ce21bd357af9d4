/*
 * Builds the launcher's dialog from the kSuiteButtons table, which drives the template, the
 * commands and the pictures alike. The constructor ties each button's id to its key; onInitDialog
 * later adds the About entry and loads the pictures.
 */
#include "suite_dialog.h"

#include "about_dialog.h"
#include "bitmap_button.h"
#include "launch_entry.h"
#include "suite_buttons.h"

namespace {

platform::ui::DialogTemplate suiteTemplate()
{
    platform::ui::DialogTemplate t{"Stelvane Suite", 275, 183, true, {}};
    for (const launcher::SuiteButton& b : launcher::kSuiteButtons)
        t.controls.push_back({platform::ui::ControlKind::OwnerDrawButton, b.id, b.x, b.y, launcher::kButtonUnits,
                              launcher::kButtonUnits, std::string(b.caption)});
    return t;
}

}  // namespace

CSuiteDlg::CSuiteDlg() : Dialog(nullptr, suiteTemplate(), platform::ui::programResources("stelsuit"))
{
    setApplicationIcon(resources().bitmap(kAppIcon));
    // The key is captured by value; it views text in the constant table, so it stays valid after
    // the loop.
    for (const launcher::SuiteButton& b : launcher::kSuiteButtons)
        onCommand(b.id, [key = b.key] { launcher::LaunchEntry(key); });
}

void CSuiteDlg::onInitDialog()
{
    systemMenu().appendSeparator();
    systemMenu().append(kAboutCommand, "&About StelSuit...");
    setBackgroundPicture(resources().bitmap(kBackgroundBitmap));
    for (const launcher::SuiteButton& b : launcher::kSuiteButtons)
        bitmapButton(b.id)->autoLoad(resources());
}

bool CSuiteDlg::onSysCommand(int id)
{
    // Ids 16 to 31 are kAboutCommand with any low four bits; for others, false reports them as not
    // handled.
    if (id < 16 || id > 31)
        return false;
    platform::ui::AboutDialog about(this, resources(), kAppIcon, "About StelSuit", "StelSuit Version 1.0");
    about.ShowModal();
    return true;
}
