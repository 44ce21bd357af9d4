/*
 * Carries out the menu commands that act on whatever a CFocusTarget has in focus. RunFocusCommand
 * reads coordinates, universe, system and body once, then the case for the id checks what it needs
 * and opens a dialog, changes the universe or reports what is lacking. IsFocusCommand lets a menu
 * handler sort out these ids beforehand. Copying and pasting coordinates as text is also offered
 * separately.
 */
#include "focus_commands.h"

#include "clipboard_coordinates.h"
#include "command_ids.h"
#include "focus_target.h"
#include "mainworld_edit_dlg.h"
#include "route_dlg.h"
#include "sample_words_dlg.h"
#include "sector_store.h"
#include "system_store.h"
#include "travel_times_dlg.h"

#include "clipboard_text.h"
#include "message_box.h"

#include "orbits/bodytoids.h"
#include "orbits/bodyworld.h"
#include "universe/system.h"
#include "universe/universe.h"

namespace viewer {
namespace {

using platform::ui::MB_ICONEXCLAMATION;
using platform::ui::MB_OK;
using platform::ui::MB_YESNO;
using platform::ui::messageBox;

constexpr const char* NO_SYSTEM = "No system in Focus!";
constexpr const char* NOT_IMPLEMENTED = "This exciting feature is not yet implemented.";
constexpr std::size_t PASTE_BUFFER = 48;

void sampleWords(wxWindow* parent, TMAINWORLD& world)
{
    // The dialog can live on the stack because ShowModal returns only once it has been closed.
    CSampleWordsDlg words(world, parent);
    words.ShowModal();
}

// Mainworld Edit on the system's main world, stored on "OK"; a store that the
// library refuses is reported and the world goes back to what is stored.
bool editMainWorld(wxWindow* parent, TSYSTEM& system)
{
    // Copied before the dialog is given the main world, so that StoreEditedSystem has the earlier
    // values at hand.
    const TMAINWORLD stored = system.mainWorld;
    CMainworldEditDlg edit(system.mainWorld, parent);
    if (edit.ShowModal() != wxID_OK)
        return false;
    if (const auto refused = StoreEditedSystem(system, stored))
        messageBox(parent, *refused, MB_OK | platform::ui::MB_ICONEXCLAMATION);
    // True means that the user pressed "OK", even when the store was refused and a message shown.
    return true;
}

}  // namespace

bool IsFocusCommand(int id)
{
    // Must list the same ids as the switch in RunFocusCommand: CBodyListBox::onMenu skips an id
    // that is missing here, so its case would not be reached from there.
    switch (id) {
    case CMD_BODY_ANIMALS:
    case CMD_BODY_WORDS:
    case CMD_TRAVEL_TIMES:
    case CMD_SYSTEM_COPY:
    case CMD_ANIMALS:
    case CMD_WORDS:
    case CMD_EDIT:
    case CMD_ROUTE:
    case CMD_CREATE_SYSTEM:
    case CMD_DELETE_SYSTEM:
    case CMD_COPY: return true;
    default: return false;
    }
}

bool CopyCoordinates(int32_t x, int32_t y, int32_t z) { return platform::ui::copyText(formatCoordinates({x, y, z})); }

bool PasteCoordinates(int32_t& x, int32_t& y, int32_t& z)
{
    // The arguments are written only after the text has parsed, so a failed paste leaves the
    // caller's values untouched.
    auto place = parseCoordinates(platform::ui::pasteText(PASTE_BUFFER));
    if (!place)
        return false;
    x = place->x;
    y = place->y;
    z = place->z;
    return true;
}

// Returns true only for CMD_EDIT closed with "OK". The other commands return false even when they
// have done their work, so false does not mean failure.
bool RunFocusCommand(wxWindow* parent, CFocusTarget& focus, int id)
{
    int32_t x = 0, y = 0, z = 0;
    // When this is false, x, y and z are not to be used; 0, 0, 0 would otherwise pass for a real
    // place.
    const bool coordinates = focus.FocusCoordinates(x, y, z);
    TUNIVERSE* universe = focus.FocusUniverse();
    TSYSTEM* system = focus.FocusedSystem();
    TBODY* body = focus.FocusedBody();
    switch (id) {
    case CMD_ANIMALS: messageBox(parent, system ? NOT_IMPLEMENTED : NO_SYSTEM, MB_OK); return false;
    case CMD_WORDS:
        if (system)
            sampleWords(parent, system->mainWorld);
        else
            messageBox(parent, NO_SYSTEM, MB_OK);
        return false;
    case CMD_EDIT:
        if (system)
            return editMainWorld(parent, *system);
        messageBox(parent, NO_SYSTEM, MB_OK);
        return false;
    // The conditions are tried in order, so setSystemExists runs only with a universe and
    // coordinates, and the last message appears only if it returns false.
    case CMD_CREATE_SYSTEM:
        if (!universe)
            messageBox(parent, "No declared universe!", MB_OK);
        else if (!coordinates)
            messageBox(parent, "No coordinates for system creation!", MB_OK);
        else if (!setSystemExists(*universe, true, {x, y, z}))
            messageBox(parent, notStoredMessage(*universe, "The new system", {x, y, z}), MB_OK | MB_ICONEXCLAMATION);
        return false;
    // As for creation, but with a question first: any answer other than yes ends the && before
    // setSystemExists, so nothing is deleted and no message follows.
    case CMD_DELETE_SYSTEM:
        if (!universe)
            messageBox(parent, "No declared universe!", MB_OK);
        else if (!coordinates)
            messageBox(parent, "No coordinates for system deletion!", MB_OK);
        else if (messageBox(parent, "Do you really want to delete this system?", MB_YESNO) == platform::ui::IDYES &&
                 !setSystemExists(*universe, false, {x, y, z}))
            messageBox(parent, notStoredMessage(*universe, "The deletion of the system", {x, y, z}),
                       MB_OK | MB_ICONEXCLAMATION);
        return false;
    case CMD_COPY:
    case CMD_SYSTEM_COPY:
        // Needs coordinates alone, so it does not test the system pointer.
        if (coordinates)
            CopyCoordinates(x, y, z);
        else
            messageBox(parent, NO_SYSTEM, MB_OK);
        return false;
    case CMD_ROUTE:
        if (!universe)
            messageBox(parent, "No decalred universe!", MB_OK);
        else
            RunRouteCalculator(parent, *universe, focus);
        return false;
    case CMD_BODY_ANIMALS: messageBox(parent, NOT_IMPLEMENTED, MB_OK); return false;
    case CMD_BODY_WORDS:
        // The kind decides which cast is valid, as the two body types each have a world member of
        // their own. A null body or another kind gets the message.
        if (body && body->kind == BODY_WORLD)
            sampleWords(parent, static_cast<TBODYWORLD*>(body)->world);
        else if (body && body->kind == BODY_TOIDS)
            sampleWords(parent, static_cast<TBODYTOIDS*>(body)->world);
        else
            messageBox(parent, "Words are only available for populated bodies.", MB_OK);
        return false;
    case CMD_TRAVEL_TIMES:
        // Without a body the command does nothing and shows no message.
        if (body) {
            CTravelTimesDlg times(*body, parent);
            times.ShowModal();
        }
        return false;
    default: return false;
    }
}

}  // namespace viewer
