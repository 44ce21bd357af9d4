#pragma once

// The library's classes.
#include "tobject.h"
#include "trand.h"
#include "tdigit.h"
#include "uwpdigits.h"
#include "tupp.h"
