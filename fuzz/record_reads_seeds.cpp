// Seeds of record_reads: item files made by the record writers.
#include "fuzz_support.h"
#include "seed_corpus.h"

#include "core/record_io.h"
#include "core/tobject.h"

#include <unistd.h>

namespace {

struct Probe : TOBJECT {
    void INIT() override {}
};

// Hands `write` an empty memory file and returns what it wrote. fileContents reads from offset 0,
// so no rewind is needed.
std::string items(auto&& write)
{
    const int file = stelvane_fuzz::memoryFile({});
    write(file);
    std::string text = stelvane_fuzz::fileContents(file);
    ::close(file);
    return text;
}

}  // namespace

std::vector<std::string> stelvane_fuzz::validSeeds()
{
    using namespace xrg::record;
    return {
        items([](int f) {
            // Covers a text, an empty string and a null string, which the target tells apart by
            // their lengths.
            writeShort(f, 0);
            writeString(f, "Regina");
            writeShort(f, 0);
            writeString(f, "");
            writeShort(f, 0);
            writeString(f, nullptr);
        }),
        items([](int f) {
            writeShort(f, 1);
            TOBJECT::WRITEENUM(f, -3);
            writeShort(f, 2);
            Probe p;
            p.type = 9;
            p.WRITE(f);
            writeShort(f, 3);
            // The four bytes all differ, so a wrong byte order would show.
            writeLong(f, 0x12345678);
        }),
        items([](int f) {
            for (int16_t kind = 0; kind < 8; ++kind) {
                writeShort(f, kind);
                // Kinds 0 and 4 take a string. The others take four bytes, which a long supplies
                // for enumerations and object records too.
                if ((kind & 3) == 0)
                    writeString(f, "A main world of the sector");
                else
                    writeLong(f, -kind);
            }
        }),
    };
}
