#include "private_profile.h"

#include "file_replace.h"
#include "settings_folder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <time.h>

namespace platform {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool sameNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trim(std::string_view s)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos)
        return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// A value enclosed in a pair of single or double quotes loses them, so that a
// value can keep blanks at its ends.
std::string_view unquote(std::string_view v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// One line of a file as the reader sees it.
struct Line {
    enum Kind { Other, Section, Entry } kind = Other;
    std::string_view name;   // section or key
    std::string_view value;  // entry only
};

Line classify(std::string_view raw)
{
    const std::string_view t = trim(raw);
    if (t.empty() || t.front() == ';')
        return {};
    if (t.front() == '[') {
        const auto close = t.find(']');
        return {Line::Section, trim(t.substr(1, close == std::string_view::npos ? t.size() - 1 : close - 1)), {}};
    }
    const auto eq = t.find('=');
    if (eq == std::string_view::npos)
        return {};
    return {Line::Entry, trim(t.substr(0, eq)), unquote(trim(t.substr(eq + 1)))};
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        lines.push_back(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    }
    return lines;
}

// What stat() tells of a file; a change of any part means a new text.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileId& o) const
    {
        auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
        return device == o.device && inode == o.inode && size == o.size && same(modified, o.modified) &&
               same(changed, o.changed);
    }
};

// A parsed file, kept while its identity stays the same, so that the many
// reads of one file cost one parse. Time stamps are coarse: a file read within
// a few seconds of its last change may change again without any part of its
// identity moving, so until it has been read well after its last change, each
// use reads the text again and compares.
struct Parsed {
    FileId id;
    std::string text;
    bool settled = false;
    // Lower-cased "section\nkey" -> value; the first occurrence wins.
    std::map<std::string, std::string, std::less<>> values;
};

// Longer than the coarsest stamp of any file system the settings may live on.
constexpr time_t kStampSlack = 3;

std::optional<FileId> identify(const std::filesystem::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileId{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

std::string lookupKey(std::string_view section, std::string_view key)
{
    std::string k;
    k.reserve(section.size() + key.size() + 1);
    for (char c : section)
        k += lower(c);
    k += '\n';
    for (char c : key)
        k += lower(c);
    return k;
}

std::optional<std::string> readWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::move(ss).str();
}

void parse(Parsed& p)
{
    p.values.clear();
    std::string_view section;
    for (std::string_view raw : splitLines(p.text)) {
        const Line line = classify(raw);
        if (line.kind == Line::Section)
            section = line.name;
        else if (line.kind == Line::Entry)
            p.values.emplace(lookupKey(section, line.name), std::string(line.value));
    }
}

const Parsed* parsed(const std::filesystem::path& path)
{
    static std::map<std::string, Parsed> cache;
    const std::string name = path.string();
    const auto id = identify(path);
    auto it = cache.find(name);
    if (!id) {
        if (it != cache.end())
            cache.erase(it);
        return nullptr;
    }
    if (it != cache.end() && it->second.id == *id && it->second.settled)
        return &it->second;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    auto text = readWhole(path);
    if (!text) {
        if (it != cache.end())
            cache.erase(it);
        return nullptr;
    }
    if (it == cache.end())
        it = cache.emplace(name, Parsed{}).first;
    Parsed& p = it->second;
    p.id = *id;
    p.settled = id->changed.tv_sec + kStampSlack < now.tv_sec;
    if (p.text != *text || p.values.empty()) {
        p.text = std::move(*text);
        parse(p);
    }
    return &p;
}

bool writeLines(const std::filesystem::path& path, const std::vector<std::string_view>& lines)
{
    std::string result;
    for (std::string_view line : lines) {
        result += line;
        result += '\n';
    }
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    return replaceFileWhole(path, result);
}

// Drops the entries of `key` (every entry when none) and, for a whole
// section, the header, in every section named `section`.
bool deleteLines(const std::filesystem::path& path, std::string_view section, std::optional<std::string_view> key)
{
    const auto text = readWhole(path);
    if (!text)
        return true;
    std::vector<std::string_view> kept;
    bool inSection = false, changed = false;
    for (std::string_view raw : splitLines(*text)) {
        const Line line = classify(raw);
        if (line.kind == Line::Section)
            inSection = sameNoCase(line.name, section);
        const bool drop = inSection && ((line.kind == Line::Section && !key) ||
                                        (line.kind == Line::Entry && (!key || sameNoCase(line.name, *key))));
        if (drop)
            changed = true;
        else
            kept.push_back(raw);
    }
    return !changed || writeLines(path, kept);
}

}  // namespace

std::optional<std::string> readProfileString(std::string_view file, std::string_view section, std::string_view key)
{
    const Parsed* p = parsed(settingsFile(file));
    if (!p)
        return std::nullopt;
    const auto it = p->values.find(lookupKey(section, key));
    if (it == p->values.end())
        return std::nullopt;
    return it->second;
}

std::size_t getProfileString(std::string_view section, std::string_view key, std::string_view fallback, char* out,
                             std::size_t size, std::string_view file)
{
    if (size == 0 || !out)
        return 0;
    const auto value = readProfileString(file, section, key);
    const std::string_view v = value ? std::string_view(*value) : fallback;
    const std::size_t n = std::min(v.size(), size - 1);
    std::memcpy(out, v.data(), n);
    out[n] = '\0';
    return n;
}

int getProfileInt(std::string_view section, std::string_view key, int fallback, std::string_view file)
{
    const auto value = readProfileString(file, section, key);
    if (!value)
        return fallback;
    std::string_view v = trim(*value);
    const bool negative = !v.empty() && v.front() == '-';
    if (!v.empty() && (v.front() == '-' || v.front() == '+'))
        v.remove_prefix(1);
    uint32_t n = 0;  // the low 32 bits of a longer number
    for (const char c : v) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + uint32_t(c - '0');
    }
    return static_cast<int32_t>(negative ? 0u - n : n);
}

bool writeProfileString(std::string_view section, std::string_view key, std::string_view value, std::string_view file)
{
    const std::filesystem::path path = settingsFile(file);
    const std::string text = readWhole(path).value_or(std::string());
    std::vector<std::string_view> lines = splitLines(text);
    const std::string eol = !lines.empty() && lines.front().ends_with('\r') ? "\r" : "";
    const std::string entry = std::string(key) + "=" + std::string(value) + eol;

    // Find the section, the key within it, and the last entry line of the section.
    std::optional<std::size_t> sectionAt, keyAt, lastEntry;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line line = classify(lines[i]);
        if (line.kind == Line::Section) {
            if (sectionAt)
                break;
            if (sameNoCase(line.name, section))
                sectionAt = lastEntry = i;
        } else if (sectionAt && line.kind == Line::Entry) {
            lastEntry = i;
            if (sameNoCase(line.name, key)) {
                keyAt = i;
                break;
            }
        }
    }

    std::vector<std::string_view> out(lines.begin(), lines.end());
    const std::string header = "[" + std::string(section) + "]" + eol;
    if (keyAt) {
        out[*keyAt] = entry;
    } else if (sectionAt) {
        out.insert(out.begin() + std::ptrdiff_t(*lastEntry + 1), entry);
    } else {
        if (!out.empty() && !trim(out.back()).empty())
            out.push_back(eol);
        out.push_back(header);
        out.push_back(entry);
    }
    return writeLines(path, out);
}

bool deleteProfileKey(std::string_view section, std::string_view key, std::string_view file)
{
    return deleteLines(settingsFile(file), section, key);
}

bool deleteProfileSection(std::string_view section, std::string_view file)
{
    return deleteLines(settingsFile(file), section, std::nullopt);
}

}  // namespace platform
