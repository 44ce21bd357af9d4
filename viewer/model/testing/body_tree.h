#pragma once

// A small orbit tree built by hand, with figures chosen for the tests: a
// star with a world (the main world) that has a moon, a planetoid belt and a
// gas giant with three moons, the outermost world last.
#include "core/record_io.h"
#include "orbits/bodygiant.h"
#include "orbits/bodystar.h"
#include "orbits/bodytoids.h"
#include "orbits/bodyworld.h"

namespace viewer_test {

struct BodyTree {
    TBODYSTAR* root = new TBODYSTAR(nullptr);
    TBODYWORLD* planet = world("Terra", 3.0, *root);
    TBODYWORLD* moon = world("Luna", -0.99, *planet);  // 0.002 AU out
    TBODYTOIDS* belt = new TBODYTOIDS(nullptr);
    TBODYGIANT* giant = new TBODYGIANT(nullptr);
    TBODYWORLD* giantMoons[3] = {};
    TBODYWORLD* outer = world("Pluto", 6.0, *root);

    BodyTree()
    {
        root->mass = 1.0;
        root->spectral = 42;
        root->sizeClass = STAR_V;
        root->name = xrg::record::heapCopy("Sol");
        planet->isMainWorld = 1;
        planet->diameter = 8.5e-5;
        planet->mass = 3e-6;
        planet->world.upp.por.value = 'A';
        planet->world.upp.hyd.value = 7;
        belt->world.SETNAME("Belt");
        root->DROPIN(belt, 4.0);
        giant->name = xrg::record::heapCopy("Jove");
        giant->isLarge = 1;
        giant->mass = 1e-3;
        giant->diameter = 9.5e-4;
        root->DROPIN(giant, 5.0);
        giantMoons[0] = world("Io", -0.995, *giant);
        giantMoons[1] = world("Europa", -0.99, *giant);
        giantMoons[2] = world("Ganymede", -0.98, *giant);
    }
    ~BodyTree() { delete root; }
    BodyTree(const BodyTree&) = delete;
    BodyTree& operator=(const BodyTree&) = delete;

    static TBODYWORLD* world(const char* name, double orbit, TBODY& parent)
    {
        auto* w = new TBODYWORLD(nullptr);
        w->world.SETNAME(name);
        w->diameter = 1e-5;
        w->mass = 1e-7;
        parent.DROPIN(w, orbit);
        return w;
    }
};

}  // namespace viewer_test
