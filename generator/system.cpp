/*
 * Saves, restores and prints one star system. The record is the base object's part, then the main
 * world's, then x, y and z, and READ must take them in the order WRITE put them. The printed line
 * is built by a small bounded writer that cuts whatever does not fit and ends the string only when
 * it is destroyed.
 */
#include "system.h"

#include "build_variant.h"
#include "record_io.h"
#include "universe.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// Builds a line in a buffer, cut to fit: printf's %s, %Ns, %-Ns, %c and %d
// without the cost of parsing a format at each of a sector's systems.
class Line {
public:
    // Keeps the last character back for the terminator, so size must be at least 1; 256 leaves
    // room for 255 characters.
    Line(char* out, std::size_t size) : end_(out + size - 1), at_(out) {}
    ~Line() { *at_ = '\0'; }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    Line& text(std::string_view t)
    {
        const std::size_t n = std::min<std::size_t>(t.size(), static_cast<std::size_t>(end_ - at_));
        std::memcpy(at_, t.data(), n);
        at_ += n;
        return *this;
    }
    Line& right(std::string_view t, std::size_t width) { return pad(width, t.size()).text(t); }
    Line& left(std::string_view t, std::size_t width) { return text(t).pad(width, t.size()); }
    Line& ch(char c) { return text(std::string_view(&c, 1)); }
    Line& number(int v)
    {
        // Twelve hold the longest int, -2147483648, at 11 characters. to_chars adds no terminator,
        // so the length comes from r.ptr.
        char digits[12];
        const auto r = std::to_chars(digits, digits + sizeof digits, v);
        return text(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
    }

private:
    // Counts from the full text length, even when the text was cut; a text of width or more gets
    // no spaces.
    Line& pad(std::size_t width, std::size_t length)
    {
        for (std::size_t i = length; i < width && at_ < end_; ++i)
            *at_++ = ' ';
        return *this;
    }

    char* end_;
    char* at_;
};

}  // namespace

TSYSTEM::TSYSTEM() { INIT(); }

void TSYSTEM::INIT() { type = 11; }

int16_t TSYSTEM::WRITE(int file)
{
    return TOBJECT::WRITE(file) && mainWorld.WRITE(file) && xrg::record::writeLong(file, x) &&
           xrg::record::writeLong(file, y) && xrg::record::writeLong(file, z);
}

int16_t TSYSTEM::READ(int file)
{
    return TOBJECT::READ(file) && mainWorld.READ(file) && xrg::record::readLong(file, x) &&
           xrg::record::readLong(file, y) && xrg::record::readLong(file, z);
}

char* TSYSTEM::SONELINE(char* buffer)
{
    // Shared by all systems: the next call with a null buffer overwrites the line returned before.
    static char own[ONELINE_SIZE];
    char* out = buffer ? buffer : own;
    TMAINWORLD& w = mainWorld;
    {
        // The inner block destroys the Line, and so terminates the string, before the buffer is
        // returned.
        Line line(out, ONELINE_SIZE);
        line.text(universe ? universe->SSHORTNUM(x, y, z) : "").ch(' ').right(w.SNAME(), 14).ch(' ');
        line.text(w.upp.SUPP()).ch(' ').text(w.SBASES()).ch(' ').left(w.upp.STRADECODES(), 8).ch(' ');
        line.ch(w.zone).number(w.popMultiplier).number(w.belts).number(w.gasGiants);
        if constexpr (xrg::build::allegiances)
            line.ch(' ').text(std::string_view(w.allegiance, ::strnlen(w.allegiance, sizeof w.allegiance)));
        for (const TSTAR& star : w.stars) {
            char desc[XRG_STAR_DESC];
            line.ch(' ').text(star.SDESC(desc));
        }
    }
    return out;
}
