/*
 * Reports failed checks through TOBJECT::ASSERT and formats short texts into fixed-size buffers.
 */
#include "orbits/bodyworld_text.h"

#include "orbits/bodyworld.h"
#include "core/tobject.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

namespace xrg::world {

void check(bool condition, const char* text, CheckPlace where)
{
    if (condition)
        return;
    const std::string_view path = where.file;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    const std::string_view file = path.substr(path.find_last_of('/') + 1);
    TOBJECT::ASSERT(0, text, std::string(file).c_str(), static_cast<int16_t>(where.line));
}

char* formatText(char* buffer, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, XRG_BODY_TEXT, format, args);
    va_end(args);
    return buffer;
}

}  // namespace xrg::world
