#pragma once

class wxMenu;

namespace platform::ui {

// Command ids of the framework's commands that wx has no id for.
inline constexpr int kViewToolbar = 0x5E00;
inline constexpr int kViewStatusBar = 0x5E01;
inline constexpr int kWindowNew = 0x5E02;
// Exit, Close and Save As: items of wxID_EXIT, wxID_CLOSE and wxID_SAVEAS
// would show the toolkit's stock keys (Ctrl+Q, Ctrl+W, Shift+Ctrl+S), which
// the framework's items have not.
inline constexpr int kAppExit = 0x5E03;
inline constexpr int kFileClose = 0x5E04;
inline constexpr int kFileSaveAs = 0x5E05;

// The framework's standard menus, with their usual texts, keys and prompts.
// File: New, Open, then with a document Close, Save, Save As; with printing
// Print and Print Preview (with a document) and Print Setup; then Exit. The
// recent files appear before Exit.
wxMenu* makeFileMenu(bool withDocument, bool withPrinting);
// Undo, Cut, Copy, Paste.
wxMenu* makeEditMenu();
// Appends the item of command `id` (a program's command from 32768 too).
void appendCommand(wxMenu& menu, int id, const char* text, const char* prompt = "");
// Toolbar and Status Bar, appended to a program's View menu.
void appendBarItems(wxMenu& view);
// New Window, Cascade, Tile, Arrange Icons; the open windows are listed after them.
wxMenu* makeWindowMenu();

}  // namespace platform::ui
