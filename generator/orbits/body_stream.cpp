/*
 * Saves and restores a tree of bodies as a record stream. Each body is its kind and orbit, then a
 * tag for its first satellite followed by that satellite's records, then a tag for its next
 * sibling, whose record follows. Satellites recurse while siblings loop, and a tag outside the
 * body kinds means that nothing follows. WRITE and READ must keep the same order.
 */
#include "orbits/body.h"

#include "orbits/bodygiant.h"
#include "orbits/bodystar.h"
#include "orbits/bodytoids.h"
#include "orbits/bodyworld.h"
#include "core/record_io.h"

#include <cstring>

namespace {

bool writeDouble(int file, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    unsigned char bytes[8];
    // Shifting puts the lowest byte first whatever the byte order of the machine.
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    return xrg::record::writeBytes(file, bytes, sizeof bytes);
}

bool readDouble(int file, double& value)
{
    unsigned char bytes[8];
    if (!xrg::record::readBytes(file, bytes, sizeof bytes))
        return false;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool isBodyKind(int16_t tag) { return tag >= BODY_WORLD && tag <= BODY_TOIDS; }

int16_t tagOf(const TBODY* body) { return body ? body->kind : int16_t{BODY_EMPTY}; }

TBODY* newBody(int16_t kind, TSYSTEM* system)
{
    switch (kind) {
    case BODY_WORLD: return new TBODYWORLD(system);
    case BODY_STAR: return new TBODYSTAR(system);
    case BODY_GIANT: return new TBODYGIANT(system);
    // Callers check the tag with isBodyKind first, so only BODY_TOIDS gets here.
    default: return new TBODYTOIDS(system);
    }
}

}  // namespace

int16_t TBODY::WRITE(int file)
{
    using namespace xrg::record;
    for (TBODY* body = this; body; body = body->next) {
        if (!writeShort(file, body->kind) || !writeDouble(file, body->orbit))
            return 0;
        const int16_t satelliteTag = tagOf(body->satellites);
        if (!writeShort(file, satelliteTag))
            return 0;
        if (isBodyKind(satelliteTag) && !body->satellites->WRITE(file))
            return 0;
        const int16_t siblingTag = tagOf(body->next);
        if (!writeShort(file, siblingTag))
            return 0;
        if (!isBodyKind(siblingTag))
            break;
    }
    return 1;
}

int16_t TBODY::READ(int file)
{
    using namespace xrg::record;
    for (TBODY* body = this;;) {
        int16_t storedKind;
        // The kind is compared, not assigned: the caller must already have built the right class
        // for the first body.
        if (!readShort(file, storedKind) || storedKind != body->kind || !readDouble(file, body->orbit))
            return 0;
        body->radius = ORBITTORADIUS(body->orbit);
        int16_t link;
        if (!readShort(file, link))
            return 0;
        if (isBodyKind(link)) {
            delete body->satellites;
            body->satellites = newBody(link, system);
            // Set before the recursive READ, which hands this parent on to the siblings it
            // creates. Being linked already, a partly read subtree is still freed with the tree
            // when reading fails.
            body->satellites->parent = body;
            if (!body->satellites->READ(file))
                return 0;
        }
        if (!readShort(file, link))
            return 0;
        if (!isBodyKind(link))
            return 1;
        delete body->next;
        body->next = newBody(link, system);
        body->next->parent = body->parent;
        body->next->prev = body;
        body = body->next;
    }
}
