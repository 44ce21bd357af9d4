#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

// Where the library's messages go. A program installs one that shows a dialog,
// a test one that records; with none installed the text goes to stderr and the
// answer is Ok.
using MessageSink = std::function<MessageAnswer(std::string_view text, MessageButtons buttons)>;

// Installs `sink` (an empty one restores the default) and returns the previous one.
MessageSink setMessageSink(MessageSink sink);

MessageAnswer showMessage(std::string_view text, MessageButtons buttons);

}  // namespace platform
