#pragma once

#include "message_sink.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace stelvane_test {

// Every test binary runs with STELVANE_HOME at a fresh temporary folder, made
// by the shared test main and removed at the end; this is that folder.
std::filesystem::path home();

// Writes a file into the settings folder (XRG.INI, a program's INI file, ...).
void writeHomeFile(std::string_view name, std::string_view contents);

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
