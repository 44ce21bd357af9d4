#pragma once

#include "menu_spec.h"

#include <cstdint>

class TBODY;
class TSYSTEM;
class TUNIVERSE;

namespace viewer {

// What a window of the viewer points at: a system, a body, a universe and
// coordinates. The context menus and the shared commands work from these.
class CFocusTarget {
public:
    virtual ~CFocusTarget() = default;

    virtual TSYSTEM* FocusedSystem() { return nullptr; }
    virtual TBODY* FocusedBody() { return nullptr; }
    virtual TUNIVERSE* FocusUniverse() { return nullptr; }
    // The focused system's place, when there is one.
    virtual bool FocusCoordinates(int32_t& x, int32_t& y, int32_t& z);
};

// Appends the items the focus offers: Create and Delete System, Copy, the
// system part and the body part.
void AddFocusItems(MenuSpec& menu, CFocusTarget& focus);

}  // namespace viewer
