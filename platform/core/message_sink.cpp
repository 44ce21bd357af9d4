/*
 * Keeps one process-wide handler for messages and passes each shown message to it, or to stderr
 * while the handler is empty.
 */
#include "message_sink.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

MessageSink& currentSink()
{
    static MessageSink sink;
    return sink;
}

}  // namespace

MessageSink setMessageSink(MessageSink sink) { return std::exchange(currentSink(), std::move(sink)); }

MessageAnswer showMessage(std::string_view text, MessageButtons buttons)
{
    if (const MessageSink& sink = currentSink())
        return sink(text, buttons);
    // The precision bounds the print, since a string_view need not end in NUL.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    return MessageAnswer::Ok;
}

}  // namespace platform
