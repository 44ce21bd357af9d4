#pragma once

// The library's classes.
#include "imperium.h"
#include "language_cache.h"
#include "secrecord.h"
#include "sysgen.h"
#include "system.h"
#include "tlanguage.h"
#include "tlanguagebase.h"
#include "tobject.h"
#include "trand.h"
#include "tdigit.h"
#include "uwpdigits.h"
#include "tupp.h"
#include "star.h"
#include "mainworld.h"
#include "route_search.h"
#include "universe.h"
