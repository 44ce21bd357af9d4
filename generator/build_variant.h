#pragma once

// The two builds of the library: the shared library, and the merchant
// program's static build (XRG_MERCHANT_BUILD), an older variant of the same
// sources. Each way in which the merchant build behaves otherwise is one named
// constant here, read where the difference lies.

#include <cstddef>

namespace xrg::build {

#if defined(XRG_MERCHANT_BUILD)
inline constexpr bool merchant = true;
#else
inline constexpr bool merchant = false;
#endif

// Bytes of a type code or an enumeration in a record.
inline constexpr std::size_t enumBytes = merchant ? 2 : 4;

}  // namespace xrg::build
