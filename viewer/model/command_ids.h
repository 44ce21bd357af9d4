#pragma once

namespace viewer {

// Commands of the viewer's menus, toolbar and context menus.
enum CommandId : int {
    // Body part of the focus menu.
    CMD_BODY_ANIMALS = 4353,
    CMD_BODY_WORDS = 4354,
    CMD_TRAVEL_TIMES = 4355,
    // System part of the focus menu.
    CMD_SYSTEM_COPY = 4356,
    CMD_ANIMALS = 4358,
    CMD_WORDS = 4359,
    CMD_EDIT = 4360,
    CMD_ROUTE = 4361,
    // The map's own commands.
    CMD_MAP_LEFT = 4363,
    CMD_MAP_RIGHT = 4364,
    CMD_MAP_UP = 4365,
    CMD_MAP_DOWN = 4366,
    CMD_MAP_RISE = 4367,
    CMD_MAP_FALL = 4368,
    CMD_MAP_GOTO = 4369,
    CMD_MAP_RADIUS = 4370,
    CMD_CREATE_SYSTEM = 4371,
    CMD_DELETE_SYSTEM = 4372,
    CMD_COPY = 4373,
    CMD_PASTE = 4374,
    CMD_ZOOM_IN = 4375,
    CMD_ZOOM_OUT = 4376,
    CMD_IMPORT = 4377,
    CMD_EXPORT = 4378,
    CMD_SHOW_SUBNAME = 4381,
    CMD_HIDE_SUBNAME = 4382,
    CMD_SHOW_SECNAME = 4383,
    CMD_HIDE_SECNAME = 4384,
    CMD_CLEAR_SECTOR = 4385,
    CMD_RESET_SECTOR = 4386,
    // The main view's commands.
    CMD_VIEW_LEFT = 32771,
    CMD_VIEW_RIGHT = 32772,
    CMD_VIEW_UP = 32773,
    CMD_VIEW_DOWN = 32774,
    CMD_VIEW_RISE = 32775,
    CMD_VIEW_FALL = 32776,
    CMD_VIEW_GOTO = 32777,
    CMD_VIEW_RADIUS = 32778,
};

}  // namespace viewer
