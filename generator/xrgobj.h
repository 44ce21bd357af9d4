#pragma once

// The library's classes.
#include "language_cache.h"
#include "tlanguage.h"
#include "tlanguagebase.h"
#include "tobject.h"
#include "trand.h"
#include "tdigit.h"
#include "uwpdigits.h"
#include "tupp.h"
#include "star.h"
#include "mainworld.h"
#include "body.h"
#include "bodystar.h"
#include "bodygiant.h"
#include "bodytoids.h"
#include "bodyworld.h"
