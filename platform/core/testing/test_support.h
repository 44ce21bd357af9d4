#pragma once

#include "message_sink.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stelvane_test {

// Every test binary runs with STELVANE_HOME at a fresh temporary folder, made
// by the shared test main and removed at the end; this is that folder.
std::filesystem::path home();

// Writes a file into the settings folder (XRG.INI, a program's INI file, ...).
void writeHomeFile(std::string_view name, std::string_view contents);

// Writes an executable shell script `name` into `dir` that writes its arguments,
// one a line, to `dir`/`name`.out (through a rename, so the file appears whole).
std::filesystem::path writeArgumentRecorder(const std::filesystem::path& dir, std::string_view name);

// The contents of `file` once it exists, waiting up to `limit`; nothing after that.
std::optional<std::string> waitForFile(const std::filesystem::path& file,
                                       std::chrono::milliseconds limit = std::chrono::seconds(10));

// Records every message shown while it lives and answers each with `answer`.
class MessageRecorder {
public:
    struct Message {
        std::string text;
        platform::MessageButtons buttons;
    };

    explicit MessageRecorder(platform::MessageAnswer answer = platform::MessageAnswer::Ok);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<Message>& messages() const { return messages_; }
    std::vector<std::string> texts() const;
    void clear() { messages_.clear(); }

private:
    std::vector<Message> messages_;
    platform::MessageSink previous_;
};

}  // namespace stelvane_test
