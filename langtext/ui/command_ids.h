#pragma once

namespace langtext::ui {

// The program's own menu commands.
inline constexpr int ID_ADD_WORD = 32771;
inline constexpr int ID_VIEW_ENGLISH = 32772;
inline constexpr int ID_VIEW_ROMAN = 32773;
inline constexpr int ID_VIEW_SCRIPT = 32774;
inline constexpr int ID_VIEW_REFRESH = 32775;
inline constexpr int ID_LANG_FONT = 32776;
inline constexpr int ID_VIEW_FONT = 32778;
inline constexpr int ID_ADD_SENTENCE = 32779;
inline constexpr int ID_ADD_PARAGRAPH = 32780;

// The edit child of a view.
inline constexpr int ID_EDIT_CHILD = 257;

// Update hints between the views of a document.
inline constexpr long HINT_TEXT = 1;
inline constexpr long HINT_MODE = 2;
inline constexpr long HINT_FONT = 3;

}  // namespace langtext::ui
