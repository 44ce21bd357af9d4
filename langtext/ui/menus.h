#pragma once

class wxMenuBar;

namespace langtext::ui {

// The menu bar while no document is open.
wxMenuBar* makeMenuBarWithoutDocument();
// The menu bar of a document's window.
wxMenuBar* makeDocumentMenuBar();

}  // namespace langtext::ui
