#pragma once

#include <functional>
#include <map>
#include <optional>

namespace platform::ui {

// wx menu items take ids below 0x7FFF, and the programs' commands run from
// 32768 (0x8000): such a command's menu item and toolbar button carry the id
// 0x2000 lower. Menus are built with menuItemId(); the commands' road takes
// the id back with commandId().
inline constexpr int kMenuIdShift = 0x2000;
constexpr int menuItemId(int command) { return command >= 0x8000 ? command - kMenuIdShift : command; }
constexpr int commandId(int menuItem)
{
    return menuItem >= 0x8000 - kMenuIdShift && menuItem < 0x7FFF ? menuItem + kMenuIdShift : menuItem;
}

// The commands that one stop on a command's road (a view, a document, the
// frame, the program) handles, by command id. A command that no stop
// handles shows disabled.
class CommandMap {
public:
    struct State {
        bool enabled = true;
        std::optional<bool> checked;  // nothing for an item without a check mark
    };

    // `state` (optional) tells whether the command is enabled and checked now.
    void on(int id, std::function<void()> handler, std::function<State()> state = {});
    void remove(int id) { commands_.erase(id); }

    bool handles(int id) const { return commands_.count(id) != 0; }
    // Runs the command; false when this map does not handle it.
    bool run(int id) const;
    // The command's state, or nothing when this map does not handle it.
    std::optional<State> state(int id) const;

private:
    struct Command {
        std::function<void()> handler;
        std::function<State()> state;
    };
    std::map<int, Command> commands_;
};

}  // namespace platform::ui
