#pragma once

#include "core/xrgapi.h"

#include <cstddef>
#include <cstdint>

// Size of the library's static result buffers of INI reads.
inline constexpr std::size_t XRG_INI_RESULT = 256;
inline constexpr std::size_t XRG_INI_EXTENDED = 512;

// Root of the library's object tree. Every object carries its type code (which
// names its XRG.INI section and leads each record it writes) and, right after
// it, a tag word that belongs to the library's callers.
class XRGAPI TOBJECT {
public:
    int16_t type = 0;
    uint32_t tag = 0;

    virtual void INIT() = 0;
    // Records on an open file handle; 1 when every byte moved, else 0.
    virtual int16_t WRITE(int file);
    virtual int16_t READ(int file);

    // Unreported read of `key` in this object's section into its own buffer;
    // null when the key is missing.
    char* GETSAFEINIPARAMETER(const char* key);
    // Unreported read with the caller's default, into its own buffer.
    static char* GETSAFEINIPARAMETER(const char* section, const char* key, const char* fallback);
    // Long texts: `key`, else `key1`, `key2`, ... joined; escapes replaced. Into
    // `buffer` (at least XRG_INI_EXTENDED characters) or a static one when null.
    static char* GETEXTENDEDINIPARAMETER(const char* section, const char* key, char* buffer);

    // Reported reads of `key` in this object's section.
    void INITVAL(const char* key, char*& text);
    void INITVAL(const char* key, int16_t& value);
    void INITVAL(const char* key, char& value);
    // The class's cached text of `key`, read on first use.
    char* DOCONST(const char* key, char*& cache);

    // OK and Cancel; Cancel ends the program.
    [[gnu::format(printf, 1, 2)]] static void ABORT(const char* format, ...);
    // OK only.
    [[gnu::format(printf, 1, 2)]] static void MESSAGE(const char* format, ...);
    static void ASSERT(int16_t condition, const char* text, const char* file, int16_t line);

    static int16_t WRITEENUM(int file, int32_t value);
    // Stores the low 16 bits of the 4-byte value.
    static int16_t READENUM(int file, int16_t* value);

    // Replaces every occurrence of `pattern` in `text`, a buffer of `size`
    // characters; the result is cut to fit.
    static void SUBSTITUTE(char* text, std::size_t size, const char* pattern, const char* replacement);
    // \n, \r, \t and \b become their control characters.
    static void SUBSTITUTEESCAPES(char* text);

    // The page export's link: `Link` of [HT General] with {{file}} and {{text}}
    // filled in; into `buffer` (XRG_INI_EXTENDED characters) or a static one.
    char* HYPERTEXTMAKELINK(const char* fileName, const char* linkText, char* buffer);

protected:
    TOBJECT() = default;
    TOBJECT(const TOBJECT&) = default;
    TOBJECT& operator=(const TOBJECT&) = default;
    ~TOBJECT() = default;

    // Reported read into the shared result buffer; a missing key is reported
    // and its name becomes the value.
    char* GETINIPARAMETER(const char* key);

private:
    const char* SONAME() const;
    void reportMissingKey(const char* key) const;
};
