/*
 * Builds a system's tree of bodies on first request and lists it as text, one line per body. The
 * root star is generated from dice seeded by the system's position and kept until the destructor;
 * the listing walks from it with NEXT.
 */
#include "universe/system.h"

#include "orbits/bodystar.h"
#include "universe/universe.h"

#include <algorithm>
#include <cstring>
#include <string>

TSYSTEM::~TSYSTEM() { delete root; }

TBODYSTAR* TSYSTEM::SYSTEMROOT()
{
    if (!root) {
        root = new TBODYSTAR(this);
        TRAND dice;
        dice.MAGIC(universe->XYZSEED(x, y, z, SYSTEMRANGE), 8);
        root->GENERATE(dice, mainWorld, 0);
    }
    return root;
}

namespace {

// One body's line: the indent with its orbit, the name cut into the first 20
// columns, a blank, the details.
void appendLine(std::string& text, TBODY& body)
{
    char orbitText[XRG_BODY_TEXT];
    char line[XRG_BODY_TEXT];
    std::string head = body.SONELINEPREFIX();
    head.resize(head.size() - 2);
    head += body.SORBIT(orbitText);
    head += ' ';
    body.SONELINE(line);
    // The name fills the first 14 columns of the details; line + 15 below skips it and its blank.
    head.append(line, strnlen(line, 14));
    head.resize(20, ' ');
    head += ' ';
    text += head;
    if (std::strlen(line) > 15)
        text += line + 15;
    text += "\r\n";
}

}  // namespace

char* TSYSTEM::SEXTENDEDSYSTEM(char* buffer)
{
    // Shared by all systems: the next call without a buffer overwrites the returned text.
    static std::string own;
    std::string text;
    for (TBODY* body = SYSTEMROOT(); body; body = body->NEXT(root))
        appendLine(text, *body);
    if (!buffer) {
        own = std::move(text);
        return own.data();
    }
    // A caller's buffer takes whole lines only.
    std::size_t size = text.size();
    if (size >= EXTENDED_SIZE) {
        // A match starting at EXTENDED_SIZE - 3 at the latest ends early enough to leave room for
        // the final null.
        size = text.rfind("\r\n", EXTENDED_SIZE - 3);
        size = size == std::string::npos ? 0 : size + 2;
    }
    std::memcpy(buffer, text.data(), size);
    buffer[size] = '\0';
    return buffer;
}
