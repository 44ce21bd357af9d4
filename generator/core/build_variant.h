#pragma once

// The two builds of the library: the shared library, and the merchant
// program's static build (XRG_MERCHANT_BUILD), an older variant of the same
// sources. Each way in which the merchant build behaves otherwise is one named
// constant here, read where the difference lies.

#include <cstddef>
#include <cstdint>

namespace xrg::build {

#if defined(XRG_MERCHANT_BUILD)
inline constexpr bool merchant = true;
#else
inline constexpr bool merchant = false;
#endif

// Bytes of a type code or an enumeration in a record.
inline constexpr std::size_t enumBytes = merchant ? 2 : 4;

// A profile read back recomputes its trade classifications from the digits
// (the merchant build keeps the stored bits).
inline constexpr bool tradeFromDigitsOnRead = !merchant;

// Languages come from XRG.INI sections (the merchant build knows only the
// built-in default).
inline constexpr bool iniLanguages = !merchant;

// Name drift: the merchant build drifts ofcon, ovowel and olcon at these fixed
// lengths (the library drifts their leading non-zero entries), and a unit may
// move from any entry of at least driftLeast, so weights can fall to 0.
inline constexpr bool driftFixedLists = merchant;
inline constexpr int16_t driftPieceLengths[3] = {29, 6, 29};
inline constexpr int16_t driftLeast = merchant ? 1 : 2;

// Main worlds and systems carry an allegiance: made by generation, stored in
// their records and shown in their lines (the merchant build has none).
inline constexpr bool allegiances = !merchant;

// A main world's line is always built in its static buffer, whatever buffer
// the caller passes (the merchant build).
inline constexpr bool mainWorldLineInStatic = merchant;

// A passenger count that is the difference of two rolls draws the subtracted
// roll first (the merchant build; the library draws left to right).
inline constexpr bool subtractedRollFirst = merchant;

// Two-dimensional seeds from the decimal digits of the place (merchant_seeds.h)
// instead of the interleaved bits of its indexes.
inline constexpr bool decimalImperiumSeeds = merchant;

// Two-dimensional existence rolls with the seed of the row's cell (0, y), so
// that the places of a row with the same density share the roll.
inline constexpr bool existenceByRow = merchant;

// Sector record files begin with a header (the data offset, names offset and
// lost count) before the slot table. The merchant build's files have the bare
// table with the names offset behind it, and it takes a file with the header
// for a foreign one.
inline constexpr bool sectorFileHeader = !merchant;

// Sector record files are made, written, compacted and deleted. The merchant
// build only reads them: its handles are read-only and its writers give -1.
inline constexpr bool sectorFilesWritten = !merchant;

}  // namespace xrg::build
