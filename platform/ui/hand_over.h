#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class wxServerBase;
class wxSingleInstanceChecker;

namespace platform::ui {

// One running copy of a program per user and settings folder. The first copy
// serves the toolkit's inter-process connection on the topic "system" over a
// socket in a private folder; a later start hands its file to it and quits.

// The private folder of the sockets: under $XDG_RUNTIME_DIR when there is
// one, else in the settings folder; one per settings folder.
std::filesystem::path handOverFolder();

// The second start's side: when a copy of `program` serves, asks it to open
// `file` (made absolute first; an empty name only brings it to the front)
// and returns true.
bool handToRunningCopy(const std::string& program, const std::filesystem::path& file);

// The first copy's side: while it lives, opens what later starts hand over.
class HandOverServer {
public:
    // `open` gets each handed file (empty: come to the front only).
    HandOverServer(const std::string& program, std::function<void(const std::string& file)> open);
    ~HandOverServer();
    HandOverServer(const HandOverServer&) = delete;
    HandOverServer& operator=(const HandOverServer&) = delete;

    // False when another copy holds the program's lock, or the socket could
    // not be made. (The lock is per process: one server per program.)
    bool serving() const { return server_ != nullptr; }

private:
    std::unique_ptr<wxSingleInstanceChecker> lock_;
    std::unique_ptr<wxServerBase> server_;
};

}  // namespace platform::ui
