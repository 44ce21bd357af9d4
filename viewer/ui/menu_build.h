#pragma once

#include "menu_spec.h"

#include <memory>

class wxMenu;

namespace viewer {

// The pop-up menu of a menu built at run time.
std::unique_ptr<wxMenu> makeMenu(const MenuSpec& entries);

}  // namespace viewer
