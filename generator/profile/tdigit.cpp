/*
 * Converts a digit's value to its display character and back, and stores both in records. ASSIGN
 * and INIT clear the cached character and SVAL fills it on demand, so a direct write to value
 * leaves the old character showing.
 */
#include "profile/tdigit.h"

#include "core/record_io.h"

const char TDIGIT::UPP_LOOKUP[35] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";

TDIGIT::TDIGIT() { TDIGIT::INIT(); }

TDIGIT::TDIGIT(int16_t v)
{
    TDIGIT::INIT();
    value = v;
}

TDIGIT::TDIGIT(int32_t v)
{
    TDIGIT::INIT();
    value = static_cast<int16_t>(v);
}

TDIGIT::TDIGIT(char c)
{
    TDIGIT::INIT();
    value = UPP2INT(c);
}

void TDIGIT::INIT()
{
    value = 0;
    cached[0] = 0;
    cached[1] = 0;
}

int16_t TDIGIT::WRITE(int file)
{
    return TOBJECT::WRITE(file) && xrg::record::writeShort(file, value) && xrg::record::writeBytes(file, cached, 2);
}

int16_t TDIGIT::READ(int file)
{
    // A short record fails without undoing the fields read before the gap.
    if (!TOBJECT::READ(file) || !xrg::record::readShort(file, value) || !xrg::record::readBytes(file, cached, 2))
        return 0;
    // SVAL returns this array as a text, so it must end here whatever the record held.
    cached[1] = 0;
    return 1;
}

const char* TDIGIT::SSHORTNAME() { return ""; }

const char* TDIGIT::SLONGNAME() { return ""; }

const char* TDIGIT::SVALDESC(int16_t) { return ""; }

const char* TDIGIT::SVALNAME(int16_t) { return ""; }

const char* TDIGIT::SVAL()
{
    if (!cached[0])
        cached[0] = CVAL();
    return cached;
}

void TDIGIT::ASSIGN(int16_t v)
{
    value = v;
    cached[0] = 0;
}

void TDIGIT::ASSIGN(int32_t v) { ASSIGN(static_cast<int16_t>(v)); }

void TDIGIT::ASSIGN(char c) { ASSIGN(UPP2INT(c)); }

char TDIGIT::INT2UPP(int16_t v)
{
    if (v < -2)
        return '-';
    if (v == -2)
        return 'S';
    if (v == -1)
        return 'R';
    return v < 34 ? UPP_LOOKUP[v] : '?';
}

int16_t TDIGIT::UPP2INT(char c)
{
    // Not the inverse of INT2UPP for negatives: -1 shows as 'R', which reads back as 25.
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    for (int16_t i = 0; i < 34; ++i)
        if (UPP_LOOKUP[i] == c)
            return i;
    return -1;
}
