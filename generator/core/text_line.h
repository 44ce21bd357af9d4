#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace xrg {

// Builds a line in a buffer of `size` characters, cut to fit and always ended:
// printf's %s, %Ns, %-Ns, %c and %d without the cost of parsing a format for
// each of the many lines of a sector.
class TextLine {
public:
    TextLine(char* out, std::size_t size) : end_(out + size - 1), at_(out) {}
    ~TextLine() { *at_ = '\0'; }
    TextLine(const TextLine&) = delete;
    TextLine& operator=(const TextLine&) = delete;

    TextLine& text(std::string_view t)
    {
        const std::size_t n = std::min<std::size_t>(t.size(), static_cast<std::size_t>(end_ - at_));
        std::memcpy(at_, t.data(), n);
        at_ += n;
        return *this;
    }
    TextLine& right(std::string_view t, std::size_t width) { return pad(width, t.size()).text(t); }
    TextLine& left(std::string_view t, std::size_t width) { return text(t).pad(width, t.size()); }
    TextLine& ch(char c) { return text(std::string_view(&c, 1)); }
    TextLine& number(int v)
    {
        char digits[12];
        const auto r = std::to_chars(digits, digits + sizeof digits, v);
        return text(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
    }

private:
    TextLine& pad(std::size_t width, std::size_t length)
    {
        for (std::size_t i = length; i < width && at_ < end_; ++i)
            *at_++ = ' ';
        return *this;
    }

    char* end_;
    char* at_;
};

}  // namespace xrg
