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
    Edit,             // single-line text field
    CheckBox,         // check box with its text on the right
};

// Control style bits.
inline constexpr unsigned kGroup = 1;    // starts a group of radio buttons
inline constexpr unsigned kHidden = 2;   // created invisible
inline constexpr unsigned kCentred = 4;  // a label's text centred in its place

// Id of controls that are never addressed.
inline constexpr int kNoId = -1;

struct ControlTemplate {
    ControlKind kind;
    int id;
    int x, y, cx, cy;  // dialog units
    std::string text;  // UTF-8
    unsigned style = 0;
};

struct DialogTemplate {
    std::string caption;
    int cx, cy;  // client size in dialog units
    bool minimizeBox = false;
    std::vector<ControlTemplate> controls;
};

}  // namespace platform::ui
