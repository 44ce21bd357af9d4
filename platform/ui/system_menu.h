#pragma once

#include <memory>
#include <string>
#include <vector>

class wxMenu;

namespace platform::ui {

// System commands of the standard items; a program's own items use ids below 0x7000.
inline constexpr int SC_MINIMIZE = 0xF020;
inline constexpr int SC_CLOSE = 0xF060;

// wx menu ids end below 0x7FFF: the system commands (0xF000 and up) travel
// through the pop-up 0x8000 lower.
constexpr int toMenuId(int command) { return command >= 0xF000 ? command - 0x8000 : command; }
constexpr int fromMenuId(int id) { return id >= 0x7000 && id < 0x8000 ? id + 0x8000 : id; }

// A dialog's system menu: the standard Minimize and Close items, then the items
// the program appends. GTK gives a program no window menu of its own, so the
// dialog offers this one as a pop-up.
class SystemMenu {
public:
    struct Item {
        int id;            // 0 for a separator
        std::string text;  // UTF-8, '&' marks the mnemonic
    };

    SystemMenu();

    void appendSeparator();
    void append(int id, std::string text);

    const std::vector<Item>& items() const { return items_; }
    std::unique_ptr<wxMenu> build() const;

private:
    std::vector<Item> items_;
};

}  // namespace platform::ui
