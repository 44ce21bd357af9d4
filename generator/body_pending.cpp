#include "body.h"

// Naming and reading back need the system and every body class; until they
// are built a body keeps what it has.
char* TBODY::SNAME()
{
    static char empty[] = "";
    return name ? name : empty;
}

int16_t TBODY::READ(int) { return 0; }

int16_t TBODY::WRITE(int) { return 0; }
