#pragma once

// Marks what the library exports. The merchant program's static build of the
// same sources defines XRG_STATIC.
#if defined(XRG_STATIC)
#define XRGAPI
#else
#define XRGAPI __attribute__((visibility("default")))
#endif
