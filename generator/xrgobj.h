#pragma once

// The library's classes.
#include "tobject.h"
#include "trand.h"
#include "body.h"
