/*
 * Derives the default program name and the program's folder from Linux's link to the running
 * executable.
 */
#include "program_name.h"

#include <system_error>

namespace platform::ui {
namespace {

std::filesystem::path executablePath()
{
    // The error_code form reports failure without throwing; the name then becomes "program" and
    // the folder an empty path.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("program") : exe;
}

std::string& name()
{
    static std::string n = executablePath().filename().string();
    return n;
}

}  // namespace

const std::string& programName() { return name(); }
void setProgramName(std::string n) { name() = std::move(n); }
std::filesystem::path executableFolder() { return executablePath().parent_path(); }

}  // namespace platform::ui
