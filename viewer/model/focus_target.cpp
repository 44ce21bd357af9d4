/*
 * Builds menu items from what a focus target reports. AddFocusItems asks for coordinates, system,
 * body and universe, and the combination decides which items appear.
 */
#include "focus_target.h"

#include "command_ids.h"

#include "universe/system.h"

namespace viewer {

// On false the three arguments keep their old values.
bool CFocusTarget::FocusCoordinates(int32_t& x, int32_t& y, int32_t& z)
{
    TSYSTEM* system = FocusedSystem();
    if (!system)
        return false;
    x = system->x;
    y = system->y;
    z = system->z;
    return true;
}

void AddFocusItems(MenuSpec& menu, CFocusTarget& focus)
{
    int32_t x = 0, y = 0, z = 0;
    const bool coordinates = focus.FocusCoordinates(x, y, z);
    TSYSTEM* system = focus.FocusedSystem();
    TBODY* body = focus.FocusedBody();
    if (focus.FocusUniverse() && coordinates) {
        addMenuItem(menu, "Create &System...", "&File", CMD_CREATE_SYSTEM);
        addMenuItem(menu, "Delete S&ystem...", "&File", CMD_DELETE_SYSTEM);
    }
    // An override can give coordinates without a system, as for an empty place; that case gets
    // this Copy, a focused system the one below.
    if (coordinates && !system)
        addMenuItem(menu, "&Copy...", "&Edit", CMD_COPY);
    if (system) {
        // With a body in focus, Animals and Words come from the body part instead, so they are not
        // listed twice.
        if (!body) {
            addMenuItem(menu, "&Copy", "&Edit", CMD_SYSTEM_COPY);
            addMenuItem(menu, "&Animals...", "&System", CMD_ANIMALS);
            addMenuItem(menu, "&Words...", "&System", CMD_WORDS);
        }
        addMenuItem(menu, "&Edit...", "&System", CMD_EDIT);
        addMenuItem(menu, "R&oute...", "&System", CMD_ROUTE);
    }
    if (body) {
        addMenuItem(menu, "&Animals...", "&Body", CMD_BODY_ANIMALS);
        addMenuItem(menu, "&Words...", "&Body", CMD_BODY_WORDS);
        addMenuItem(menu, "&Travel Times...", "&Body", CMD_TRAVEL_TIMES);
    }
}

}  // namespace viewer
