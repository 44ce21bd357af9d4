#include "body.h"

// Bodies are named in their system's language once systems exist; until then
// a body keeps what it has.
char* TBODY::SNAME()
{
    static char empty[] = "";
    return name ? name : empty;
}
