#pragma once

namespace platform::ui {
class CommandMap;
class MdiDocManager;
class MdiFrame;
}  // namespace platform::ui

namespace shipdesign {

// The design document type (string 3): documents of one record, each shown in
// its form, with the design menu.
void registerDesignTemplate(platform::ui::MdiDocManager& documents);

// The main frame (resource 2) with its toolbar, status bar and menu without a
// design, About among `programCommands`; null when it cannot be made.
platform::ui::MdiFrame* createMainFrame(platform::ui::MdiDocManager& documents,
                                        platform::ui::CommandMap& programCommands);

}  // namespace shipdesign
