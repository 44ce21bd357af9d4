#pragma once

#include <string>
#include <vector>

namespace platform::ui {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    AutoRadioButton,  // one group runs from a control marked kGroup to the next
    Label,            // left-aligned static text
    Icon,             // static picture set at run time, sized to it
    OwnerDrawButton,  // bitmap button; its text is the stem of its pictures
    Edit,             // edit field; its text is the starting text
    CheckBox,         // check box that checks itself when clicked
    ListBox,          // list of lines, one chosen at a time
    DropDownList,     // drop-down list of fixed lines (the template's items)
    GroupBox,         // frame with a caption around other controls
    BlackFrame,       // black outline
    BlackRect,        // black fill
    GreyRect,         // grey fill
};

// Control style bits.
inline constexpr unsigned kGroup = 1;          // starts a group of radio buttons
inline constexpr unsigned kHidden = 2;         // created invisible
inline constexpr unsigned kCentred = 4;        // label text centred
inline constexpr unsigned kMultiLine = 8;      // edit field of several lines
inline constexpr unsigned kMultiSelect = 16;   // list box of which any lines may be chosen
inline constexpr unsigned kRightAligned = 32;  // label text against the right edge

// Id of controls that are never addressed.
inline constexpr int kNoId = -1;

struct ControlTemplate {
    ControlKind kind;
    int id;
    int x, y, cx, cy;  // dialog units
    std::string text;  // UTF-8
    unsigned style = 0;
    std::vector<std::string> items{};  // lines of a list
};

struct DialogTemplate {
    std::string caption;
    int cx, cy;  // client size in dialog units
    bool minimizeBox = false;
    std::vector<ControlTemplate> controls;
    // The font the controls are drawn in; no face means the dialog font.
    std::string fontFace{};
    int fontPoints = 8;
};

}  // namespace platform::ui
