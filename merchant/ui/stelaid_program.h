#pragma once

#include "mdi_program.h"

namespace stelaid {

inline constexpr const char* documentString =
    "\nVirada\nStelAide Document\nSTELAIDE Files (*.sve)\n.sve\nStelaideFileType\nSTELAIDE File Type";
inline constexpr const char* appTitle = "Stelvane's Aide";

// The template of ship documents in `documents`.
void makeShipTemplate(platform::ui::MdiDocManager& documents);
// The main frame with its toolbar and status bar, taking dropped files;
// About in `program`. Null when a bar cannot be made.
platform::ui::MdiFrame* makeMainFrame(platform::ui::MdiDocManager& documents, platform::ui::CommandMap& program);

// The merchant program: one document template of ships in tabs, the main
// frame with its toolbar and status bar, the About box.
class CStelAidApp : public platform::ui::MdiProgram {
public:
    CStelAidApp() : MdiProgram("stelaid") {}

protected:
    platform::ui::MdiFrame* initInstance() override;
};

}  // namespace stelaid
