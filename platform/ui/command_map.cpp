/*
 * Keeps handlers by command id and runs or queries them; run() asks the optional state function
 * first and calls the handler only when the command is enabled.
 */
#include "command_map.h"

namespace platform::ui {

void CommandMap::on(int id, std::function<void()> handler, std::function<State()> state)
{
    commands_[id] = Command{std::move(handler), std::move(state)};
}

bool CommandMap::run(int id) const
{
    const auto it = commands_.find(id);
    if (it == commands_.end())
        return false;
    // A disabled command still counts as handled, hence true although nothing ran.
    if (it->second.state && !it->second.state().enabled)
        return true;
    // The handler may change the map.
    const auto handler = it->second.handler;
    handler();
    return true;
}

std::optional<CommandMap::State> CommandMap::state(int id) const
{
    const auto it = commands_.find(id);
    if (it == commands_.end())
        return std::nullopt;
    return it->second.state ? it->second.state() : State{};
}

}  // namespace platform::ui
