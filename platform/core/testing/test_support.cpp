#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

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
    if (!out)
        throw std::runtime_error("cannot write test file");
}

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
