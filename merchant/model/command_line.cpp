/*
 * Picks the start-up document by testing the first two characters only, so -extra names no file
 * either.
 */
#include "command_line.h"

namespace merchant {

std::string StartupFile(std::string_view commandLine)
{
    if (commandLine.size() >= 2 && commandLine[0] == '-' && (commandLine[1] == 'e' || commandLine[1] == 'E'))
        return {};
    return std::string(commandLine);
}

}  // namespace merchant
