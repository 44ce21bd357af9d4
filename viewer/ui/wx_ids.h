#pragma once

#include "command_ids.h"

namespace viewer {

// wx command ids end below 32767; the view's commands (32771 to 32778) travel
// through menus and the toolbar moved down by this much.
inline constexpr int WX_ID_SHIFT = 0x4000;

constexpr bool isViewCommand(int command) { return command >= CMD_VIEW_LEFT && command <= CMD_VIEW_RADIUS; }
constexpr int toWxId(int command) { return isViewCommand(command) ? command - WX_ID_SHIFT : command; }
constexpr int fromWxId(int id) { return isViewCommand(id + WX_ID_SHIFT) ? id + WX_ID_SHIFT : id; }

}  // namespace viewer
