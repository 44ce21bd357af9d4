/*
 * Gives the object tree its reads of XRG.INI, its messages, its enum records and its text
 * substitution. An object's type code picks its section through SONAME, and reads go through
 * readIni, where an absent key is an empty optional and so differs from an empty value. Reported
 * reads put the key's name in place of a missing text and call ABORT, which returns unless Cancel
 * is chosen, so callers still get a text. Results land in static buffers, caller buffers or heap
 * copies, cut to size.
 */
#include "core/tobject.h"

#include "core/build_variant.h"
#include "core/placeholders.h"
#include "core/record_io.h"
#include "core/template_texts.h"

#include <private_profile.h>
#include <message_sink.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr const char* kIniFile = "XRG.INI";

// The index is the type code: 1 is UwpSiz and 21 is Goods. SONAME's upper bound is written as a
// literal, so it must change with the table.
const char* const kSectionNames[] = {
    "UwpPor", "UwpSiz",    "UwpAtm",    "UwpHyd",    "UwpPop",   "UwpGov", "UwpLaw",   "UwpTec",
    "UPP",    "MainWorld", "Star",      "",          "",         "Sysgen", "Imperium", "Cargo",
    "Body",   "BodyWorld", "BodyGiant", "BodyToids", "BodyStar", "Goods",
};

std::optional<std::string> readIni(const char* section, const char* key)
{
    return platform::readProfileString(kIniFile, section ? section : "", key ? key : "");
}

// Copies at most size - 1 characters and the NUL.
void copyCut(char* out, std::size_t size, std::string_view text)
{
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

std::string formatMessage(const char* format, va_list args)
{
    char text[XRG_INI_RESULT];
    std::vsnprintf(text, sizeof text, format, args);
    return text;
}

void showAndMaybeEnd(const std::string& text)
{
    if (platform::showMessage(text, platform::MessageButtons::OkCancel) == platform::MessageAnswer::Cancel) {
        std::fputs("ABNORMAL PROGRAM TERMINATION\n", stderr);
        // _Exit runs no destructors and no exit handlers, so the program's remaining state is left
        // as it is.
        std::_Exit(3);
    }
}

}  // namespace

const char* TOBJECT::SONAME() const { return type >= 0 && type <= 21 ? kSectionNames[type] : ""; }

int16_t TOBJECT::WRITE(int file) { return WRITEENUM(file, type); }

int16_t TOBJECT::READ(int file) { return READENUM(file, &type); }

char* TOBJECT::GETINIPARAMETER(const char* key)
{
    // One buffer serves all objects: a result holds until the next call, so a caller that keeps it
    // must copy it.
    static char result[XRG_INI_RESULT];
    const auto value = readIni(SONAME(), key);
    copyCut(result, sizeof result, value ? std::string_view(*value) : std::string_view(key));
    if (!value)
        reportMissingKey(key);
    return result;
}

void TOBJECT::reportMissingKey(const char* key) const
{
    ABORT("Failed to read INI parameter: [%d->%s], %s= in XRG.INI", type, SONAME(), key);
}

char* TOBJECT::GETSAFEINIPARAMETER(const char* key)
{
    static char result[XRG_INI_RESULT];
    const auto value = readIni(SONAME(), key);
    if (!value)
        return nullptr;
    copyCut(result, sizeof result, *value);
    return result;
}

char* TOBJECT::GETSAFEINIPARAMETER(const char* section, const char* key, const char* fallback)
{
    static char result[XRG_INI_RESULT];
    const auto value = readIni(section, key);
    copyCut(result, sizeof result, value ? std::string_view(*value) : std::string_view(fallback ? fallback : ""));
    return result;
}

char* TOBJECT::GETEXTENDEDINIPARAMETER(const char* section, const char* key, char* buffer)
{
    static char own[XRG_INI_EXTENDED];
    char* out = buffer ? buffer : own;
    if (const auto whole = readIni(section, key)) {
        copyCut(out, XRG_INI_EXTENDED, *whole);
    } else if (auto first = readIni(section, (std::string(key) + "1").c_str())) {
        std::string joined = std::move(*first);
        // The loop stops at the first missing number or once 511 characters are reached, since
        // more would be cut anyway.
        for (int n = 2; joined.size() < XRG_INI_EXTENDED - 1; ++n) {
            const auto next = readIni(section, (std::string(key) + std::to_string(n)).c_str());
            if (!next)
                break;
            joined += *next;
        }
        copyCut(out, XRG_INI_EXTENDED, joined);
    } else {
        ABORT("Failed to read INI parameter: [%s], %s= in XRG.INI", section, key);
        copyCut(out, XRG_INI_RESULT, key);
    }
    // Escapes are replaced after the joining, so one split between two keys still counts: a part
    // ending in a backslash and a next part starting with n give a newline.
    SUBSTITUTEESCAPES(out);
    return out;
}

// The copy is made before a missing key is reported: a cache filled this way
// is already filled while the report is shown.
void TOBJECT::INITVAL(const char* key, char*& text)
{
    const auto value = readIni(SONAME(), key);
    char copy[XRG_INI_RESULT];
    copyCut(copy, sizeof copy, value ? std::string_view(*value) : std::string_view(key));
    // The old pointer is overwritten, not freed, so a caller that owns a text there frees it
    // first.
    text = xrg::record::heapCopy(copy);
    if (!value)
        reportMissingKey(key);
}

void TOBJECT::INITVAL(const char* key, int16_t& value)
{
    // A missing key yields its name here, so a name that starts with a letter gives 0.
    value = static_cast<int16_t>(std::strtol(GETINIPARAMETER(key), nullptr, 10));
}

void TOBJECT::INITVAL(const char* key, char& value) { value = GETINIPARAMETER(key)[0]; }

char* TOBJECT::DOCONST(const char* key, char*& cache)
{
    // A null cache means not read yet; the copy then stays for later calls, whether the key was
    // found or not.
    if (!cache)
        INITVAL(key, cache);
    return cache;
}

void TOBJECT::ABORT(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = formatMessage(format, args);
    va_end(args);
    showAndMaybeEnd(text);
}

void TOBJECT::MESSAGE(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = formatMessage(format, args);
    va_end(args);
    platform::showMessage(text, platform::MessageButtons::Ok);
}

void TOBJECT::ASSERT(int16_t condition, const char* text, const char* file, int16_t line)
{
    if (!condition)
        ABORT("Assertion failed: %s:%d %s", file, line, text);
}

int16_t TOBJECT::WRITEENUM(int file, int32_t value)
{
    if constexpr (xrg::build::enumBytes == 2)
        return xrg::record::writeShort(file, static_cast<int16_t>(value));
    // Narrowing first makes both widths hold the same value: -2 becomes FE FF FF FF, and 0x12345
    // is stored as 0x2345.
    return xrg::record::writeLong(file, static_cast<int16_t>(value));
}

int16_t TOBJECT::READENUM(int file, int16_t* value)
{
    if constexpr (xrg::build::enumBytes == 2)
        return xrg::record::readShort(file, *value);
    int32_t v;
    if (!xrg::record::readLong(file, v))
        return 0;
    *value = static_cast<int16_t>(v);
    return 1;
}

void TOBJECT::SUBSTITUTE(char* text, std::size_t size, const char* pattern, const char* replacement)
{
    const std::string_view pat(pattern), rep(replacement);
    if (pat.empty() || size == 0)
        return;
    // The work is done on a string that may outgrow the buffer; the cut comes at the end.
    std::string s(text);
    if (rep.find(pat) != std::string_view::npos) {
        // The restart rule would never end: one left-to-right pass instead.
        for (auto pos = s.find(pat); pos != std::string::npos; pos = s.find(pat, pos + rep.size()))
            s.replace(pos, pat.size(), rep);
    } else {
        // Each replacement restarts the search from the start of the text. A
        // growing text stops once it fills the buffer; a same-length rewrite is
        // bounded in steps.
        std::size_t steps = 0;
        // Replacing "ab" by "b" takes aaab to aab, ab and b: each step forms a new match to the
        // left, which a search resumed after the replacement would miss.
        for (auto pos = s.find(pat); pos != std::string::npos; pos = s.find(pat)) {
            s.replace(pos, pat.size(), rep);
            if ((rep.size() > pat.size() && s.size() >= size) || ++steps > 64 * size)
                break;
        }
    }
    copyCut(text, size, s);
}

void TOBJECT::SUBSTITUTEESCAPES(char* text)
{
    static const char* const escapes[][2] = {{"\\n", "\n"}, {"\\r", "\r"}, {"\\t", "\t"}, {"\\b", "\b"}};
    // Each pair shrinks two characters to one, so the text's own length is room enough.
    const std::size_t size = std::strlen(text) + 1;
    for (const auto& e : escapes)
        SUBSTITUTE(text, size, e[0], e[1]);
}

char* TOBJECT::HYPERTEXTMAKELINK(const char* fileName, const char* linkText, char* buffer)
{
    static char own[XRG_INI_EXTENDED];
    char* out = buffer ? buffer : own;
    copyCut(out, XRG_INI_EXTENDED, xrg::templateText("HT General", "Link"));
    // Both are filled in one pass, so a linkText that contains {{file}} keeps it as it stands.
    xrg::fillPlaceholders(out, XRG_INI_EXTENDED, {{"{{file}}", fileName}, {"{{text}}", linkText}});
    return out;
}
