// The input is XRG.INI. Keys named in it are read through the profile reader
// and the library's reads, each checked against the reading rules; then one key
// is written and everything read again.
#include "fuzz_support.h"

#include <message_sink.h>
#include <private_profile.h>
#include "core/tobject.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using stelvane_fuzz::check;

constexpr const char* kIni = "XRG.INI";
constexpr std::string_view kBlanks = " \t\r\n";

// Text of blanks alone gives an empty view. For "  Key " the first kept character is at 2 and the
// last at 4, so the length is 4 - 2 + 1 = 3.
std::string_view trim(std::string_view s)
{
    const auto b = s.find_first_not_of(kBlanks);
    return b == std::string_view::npos ? std::string_view{} : s.substr(b, s.find_last_not_of(kBlanks) - b + 1);
}

// Folds A to Z only, whatever the locale; other bytes must match exactly, and texts of different
// lengths are unequal.
bool sameNoCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The views point into `text`, which must outlive them. A final newline adds no empty line, but
// one in the middle does: "a\n\nb" gives "a", "" and "b".
std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < text.size();) {
        const auto nl = std::min(text.find('\n', at), text.size());
        out.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    return out;
}

struct Name {
    std::string section, key;
};

// The reading rules, told plainly: the first entry of the first matching
// section wins; names and values are trimmed; ';' starts a comment line.
std::optional<std::string> expectedValue(std::string_view text, std::string_view section, std::string_view key)
{
    std::string_view current;
    for (std::string_view raw : lines(text)) {
        const std::string_view t = trim(raw);
        if (t.empty() || t[0] == ';')
            continue;
        if (t[0] == '[') {
            // A header without its bracket runs to the end of the line: "[UwpPor" has 7
            // characters, so 6 are taken after the first. For "[A]" the bracket is at 2 and one
            // character is taken.
            current = trim(t.substr(1, std::min(t.find(']'), t.size()) - 1));
        } else if (const auto eq = t.find('='); eq != std::string_view::npos) {
            // Entries ahead of any header belong to the section with the empty name. A line that
            // matches the section but not the key is passed over, so a later section of the same
            // name is still searched.
            if (sameNoCase(current, section) && sameNoCase(trim(t.substr(0, eq)), key))
                return std::string(trim(t.substr(eq + 1)));
        }
    }
    return std::nullopt;
}

// The library's reads take names as C strings.
std::string cName(std::string_view s) { return std::string(s.substr(0, s.find('\0'))); }

// Up to three section/key pairs named in the text, then the page export's link.
std::vector<Name> namesIn(std::string_view text)
{
    std::vector<Name> names;
    std::string_view current;
    for (std::string_view raw : lines(text)) {
        const std::string_view t = trim(raw);
        if (t.empty() || t[0] == ';')
            continue;
        if (t[0] == '[')
            current = trim(t.substr(1, std::min(t.find(']'), t.size()) - 1));
        else if (const auto eq = t.find('='); eq != std::string_view::npos && names.size() < 3)
            names.push_back({cName(current), cName(trim(t.substr(0, eq)))});
    }
    // Added whatever the text holds, so the list is never empty and its front can be used without
    // a test.
    names.push_back({"HT General", "Link"});
    return names;
}

// The escapes, each replaced left to right in its turn.
std::string unescaped(std::string s)
{
    // A pass turns two characters into one control character, which cannot form part of a later
    // escape. A doubled backslash is not special: backslash, backslash, n becomes a backslash and
    // a newline. A lone backslash at the end stays.
    for (const auto& [from, to] : {std::pair{"\\n", '\n'}, {"\\r", '\r'}, {"\\t", '\t'}, {"\\b", '\b'}}) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s.compare(i, 2, from) == 0) {
                out += to;
                ++i;
            } else {
                out += s[i];
            }
        }
        s = std::move(out);
    }
    return s;
}

// Gives what a C string buffer of `size` bytes would hold: at most size - 1 characters, ending at
// the first NUL. `size` must be at least 1, or the subtraction wraps.
std::string cString(std::string s, std::size_t size)
{
    s.resize(std::min(s.size(), size - 1));
    return s.substr(0, s.find('\0'));
}

struct Probe : TOBJECT {
    void INIT() override {}
    using TOBJECT::GETINIPARAMETER;
};

// Raised by the message sink and never reset, so each check compares it with a count taken just
// before the call.
int messages = 0;

void checkReads(std::string_view text, const Name& n)
{
    const auto expected = expectedValue(text, n.section, n.key);
    const auto value = platform::readProfileString(kIni, n.section, n.key);
    check(value == expected, "a read gives the first entry's trimmed value");

    // Size 1 has room for the NUL alone, 7 cuts "fallback" to "fallba", and 256 holds it whole.
    for (std::size_t size : {1u, 7u, 256u}) {
        auto out = std::make_unique<char[]>(size);
        const std::size_t got = platform::getProfileString(n.section, n.key, "fallback", out.get(), size, kIni);
        const std::string whole = value.value_or("fallback");
        // memcmp compares past a NUL inside the value, where a string comparison would stop.
        check(got == std::min(whole.size(), size - 1) && out[got] == '\0' &&
                  std::memcmp(out.get(), whole.data(), got) == 0,
              "a profile read is cut to the buffer and terminated");
    }

    const char* safe = TOBJECT::GETSAFEINIPARAMETER(n.section.c_str(), n.key.c_str(), "fallback");
    check(safe == cString(value.value_or("fallback"), XRG_INI_RESULT), "the safe read gives at most 255 characters");

    const int before = messages;
    auto ext = std::make_unique<char[]>(XRG_INI_EXTENDED);
    check(TOBJECT::GETEXTENDEDINIPARAMETER(n.section.c_str(), n.key.c_str(), ext.get()) == ext.get(),
          "the extended read fills the caller's buffer");
    std::string joined;
    bool found = true;
    // The plain key wins over numbered ones, even when its value is empty.
    if (value) {
        joined = cString(*value, XRG_INI_EXTENDED);
    } else if (auto first = expectedValue(text, n.section, n.key + "1")) {
        joined = *first;
        // Numbers must follow on without a gap: with Link1, Link2 and Link4 only the first two are
        // joined. The loop also ends once the buffer would be full, since further text would be
        // cut off anyway.
        for (int i = 2; joined.size() < XRG_INI_EXTENDED - 1; ++i) {
            const auto next = expectedValue(text, n.section, n.key + std::to_string(i));
            if (!next)
                break;
            joined += *next;
        }
        joined = cString(joined, XRG_INI_EXTENDED);
    } else {
        // With neither form present the result is the key's own name, and one message is expected.
        joined = cString(n.key, XRG_INI_RESULT);
        found = false;
    }
    check(std::strlen(ext.get()) < XRG_INI_EXTENDED, "the extended read stays within 511 characters");
    // Escapes are replaced after the cut to the buffer, so one split by the cut leaves its
    // backslash. Replacing only shortens the text, so the result still fits.
    check(ext.get() == unescaped(joined), "the extended read joins numbered keys and replaces escapes");
    check(messages - before == (found ? 0 : 1), "a missing long text is reported once");
}

// A name the file format can hold: trimmed, on one line, not read as a comment,
// a section header or a key's end.
bool writable(std::string_view name, std::string_view forbidden)
{
    return !name.empty() && trim(name) == name && name.find_first_of(forbidden) == std::string_view::npos &&
           name[0] != ';' && name[0] != '[';
}

// Writes one value under the first name, then reads all the names again. `text` must hold at least
// one line, because the value is made from the last one.
void checkWrite(const std::vector<Name>& names, std::string_view text)
{
    const Name& pick = names.front();
    // The explicit length 4 keeps the NUL in the forbidden set; built from the literal alone, the
    // view would end before it. A name that cannot be written gives way to a fixed one.
    const std::string section = writable(pick.section, std::string_view("]\r\n\0", 4)) ? pick.section : "Fuzz";
    const std::string key = writable(pick.key, std::string_view("=\r\n\0", 4)) ? pick.key : "Key";
    const std::vector<std::string_view> all = lines(text);
    std::string value;
    // Carriage returns and NULs are dropped and the ends trimmed, so that the value can read back
    // unchanged. A last line of blanks gives an empty value, which must read back as present and
    // empty.
    for (char c : all.back())
        if (c != '\r' && c != '\0')
            value += c;
    value = std::string(trim(value));

    // Taken before the write, as the values that the other names must still have after it.
    std::vector<std::optional<std::string>> before;
    for (const Name& n : names)
        before.push_back(platform::readProfileString(kIni, n.section, n.key));
    check(platform::writeProfileString(section, key, value, kIni), "a write succeeds");
    check(platform::readProfileString(kIni, section, key) == value, "a written value reads back");
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!(sameNoCase(names[i].section, section) && sameNoCase(names[i].key, key)))
            check(platform::readProfileString(kIni, names[i].section, names[i].key) == before[i],
                  "a write keeps every other value");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    stelvane_fuzz::useScratchHome();
    // Installed once, before the first input, so that a message is counted and answered with Ok.
    platform::setMessageSink([](std::string_view, platform::MessageButtons) {
        ++messages;
        return platform::MessageAnswer::Ok;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text = stelvane_fuzz::bytes(data, size);
    // Must come before the reads: it replaces the file that the previous input left, changes of
    // checkWrite included.
    stelvane_fuzz::writeHomeFile(kIni, text);
    const std::vector<Name> names = namesIn(text);
    for (const Name& n : names)
        checkReads(text, n);

    Probe probe;
    // The type code runs from 0 to 22 with the input's length: 50 bytes give 4.
    probe.type = static_cast<int16_t>(size % 23);
    const char* member = probe.GETSAFEINIPARAMETER(names.front().key.c_str());
    // Taken after the safe read, so that only the messages of the reported read are counted.
    const int before = messages;
    const char* reported = probe.GETINIPARAMETER(names.front().key.c_str());
    check(std::strlen(reported) < XRG_INI_RESULT && (!member || std::strcmp(member, reported) == 0),
          "the reported read gives the safe read's value");
    check(messages - before == (member ? 0 : 1), "a missing key is reported once");

    // An empty input has no last line to make a value from.
    if (!lines(text).empty())
        checkWrite(names, text);
    return 0;
}
