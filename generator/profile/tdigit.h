#pragma once

#include "core/tobject.h"
#include "core/xrgapi.h"

#include <cstdint>

// One digit of a world profile: a 16-bit value shown as one character of the
// extended-hex alphabet. The subclasses add the digit's range, texts and rules.
class XRGAPI TDIGIT : public TOBJECT {
public:
    int16_t value = 0;
    // The character SVAL shows and its NUL; 0 means nothing is cached.
    char cached[2] = {0, 0};

    // "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ": no I, no O.
    static const char UPP_LOOKUP[35];

    TDIGIT();
    explicit TDIGIT(int16_t v);
    // The low 16 bits.
    explicit TDIGIT(int32_t v);
    explicit TDIGIT(char c);

    // Value 0, nothing cached; sets no type code.
    void INIT() override;
    int16_t WRITE(int file) override;
    int16_t READ(int file) override;
    virtual const char* SSHORTNAME();
    virtual const char* SLONGNAME();
    // Texts of value v (not necessarily the digit's own); empty when v has none.
    virtual const char* SVALDESC(int16_t v);
    virtual const char* SVALNAME(int16_t v);
    // Brings the value into the digit's range.
    virtual void VALIDATE() = 0;

    char CVAL() const { return INT2UPP(value); }
    int16_t IVAL() const { return value; }
    // The cached character as a text inside the digit, cached first when empty.
    const char* SVAL();

    // Set the value and clear the cached character.
    void ASSIGN(int16_t v);
    void ASSIGN(int32_t v);
    void ASSIGN(char c);

private:
    static char INT2UPP(int16_t v);
    static int16_t UPP2INT(char c);
};
