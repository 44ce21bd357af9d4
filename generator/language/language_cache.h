#pragma once

#include "language/tlanguagebase.h"
#include "core/xrgapi.h"

// The cached language of an XRG.INI section, following its See links; the
// default language for null, the empty name, a section without Name, a See
// cycle or chain too long, and once every named slot is taken. Never null.
XRGAPI const TLANGUAGEBASE* FINDLANGUAGE(const char* section);
