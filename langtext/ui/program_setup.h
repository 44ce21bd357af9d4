#pragma once

namespace platform::ui {
class CommandMap;
class MdiDocManager;
}  // namespace platform::ui

namespace langtext::ui {

class CMainFrame;

inline constexpr const char* DOCUMENT_STRING =
    "\nStelte\nStelte Document\nStelte Files (*.sxt)\n.sxt\nStelte.Document\nStelte Document";

// The document template, the main frame and the program's About command;
// null (with nothing left over) when the frame cannot be made.
CMainFrame* setUpProgram(platform::ui::MdiDocManager& documents, platform::ui::CommandMap& programCommands);

}  // namespace langtext::ui
