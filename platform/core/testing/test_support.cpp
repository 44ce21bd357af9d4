/*
 * Helpers that place files in the temporary settings folder, make a script that records its
 * arguments, wait for a file to appear and capture messages. A recorder installs itself as the
 * message sink when built and puts the previous sink back when destroyed, so nested recorders have
 * to end in reverse order of creation.
 */
#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace stelvane_test {

std::filesystem::path home()
{
    const char* h = std::getenv("STELVANE_HOME");
    if (!h || !*h)
        throw std::runtime_error("STELVANE_HOME is not set");
    return h;
}

void writeHomeFile(std::string_view name, std::string_view contents)
{
    std::ofstream out(home() / name, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // A failed open also leaves the stream failed, so this one check covers both steps.
    if (!out)
        throw std::runtime_error("cannot write test file");
}

std::filesystem::path writeArgumentRecorder(const std::filesystem::path& dir, std::string_view name)
{
    const std::filesystem::path script = dir / name;
    const std::string out = (dir / name).string() + ".out";
    {
        std::ofstream s(script, std::ios::trunc);
        // waitForFile() reads as soon as the name exists, so the arguments go to a .tmp file first
        // and only the rename makes the .out name appear. The paths stand in single quotes, so
        // `dir` and `name` must not contain one.
        s << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << out << ".tmp'\nexec /bin/mv '" << out << ".tmp' '" << out
          << "'\n";
        if (!s)
            throw std::runtime_error("cannot write test script");
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

std::optional<std::string> waitForFile(const std::filesystem::path& file, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::move(ss).str();
}

// The sink captures `this`, which is why the class cannot be copied. messages_ is declared before
// previous_ and so already exists when the sink goes live.
MessageRecorder::MessageRecorder(platform::MessageAnswer answer)
    : previous_(platform::setMessageSink([this, answer](std::string_view text, platform::MessageButtons b) {
          messages_.push_back({std::string(text), b});
          return answer;
      }))
{
}

MessageRecorder::~MessageRecorder() { platform::setMessageSink(std::move(previous_)); }

std::vector<std::string> MessageRecorder::texts() const
{
    std::vector<std::string> t;
    for (const Message& m : messages_)
        t.push_back(m.text);
    return t;
}

}  // namespace stelvane_test
