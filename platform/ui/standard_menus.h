#pragma once

class wxMenu;

namespace platform::ui {

// Command ids of the framework's commands that wx has no id for.
inline constexpr int kViewToolbar = 0x5E00;
inline constexpr int kViewStatusBar = 0x5E01;
inline constexpr int kWindowNew = 0x5E02;
// Exit: an item of wxID_EXIT would show the toolkit's stock key (Ctrl+Q),
// which the framework's Exit has not.
inline constexpr int kAppExit = 0x5E03;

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
