// The input is a record file: a sequence of items, each a short whose low two
// bits name what follows (a string, an enumeration, an object's record, a long).
// Every item is read with the library's record readers and checked against the
// bytes; what was read is written again, and that file must read back equal.
#include "fuzz_support.h"

#include "core/record_io.h"
#include "core/tobject.h"

#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using stelvane_fuzz::check;

struct Probe : TOBJECT {
    void INIT() override {}
};

struct Item {
    int16_t kind = 0;
    std::optional<std::string> text;  // kind 0; null string when empty
    int32_t number = 0;               // kinds 1 to 3
};

// Little-endian bytes of the input at `at`, when there are enough.
std::optional<uint32_t> little(std::string_view in, std::size_t at, std::size_t size)
{
    if (in.size() < at + size)
        return std::nullopt;
    uint32_t v = 0;
    // The cast to unsigned char stops a byte of 0x80 or more from spreading its sign over the
    // higher bits. Bytes 34 12 give 0x1234.
    for (std::size_t i = 0; i < size; ++i)
        v |= uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

// Reads items until the first short read, checking each against the bytes.
std::vector<Item> readAll(int file, std::string_view in)
{
    std::vector<Item> items;
    // `at` follows the file's position by hand: each branch must add just what its reader
    // consumed, or later items are checked against the wrong bytes. The loop ends only at a short
    // read, and the item then in hand is dropped.
    for (std::size_t at = 0;;) {
        Item item;
        const bool gotKind = xrg::record::readShort(file, item.kind);
        const auto kind = little(in, at, 2);
        check(gotKind == kind.has_value(), "a short moves when two bytes are left");
        if (!gotKind)
            return items;
        check(item.kind == static_cast<int16_t>(*kind), "a short is little-endian");
        at += 2;
        // The kind is kept with all its 16 bits although two of them choose the branch: 7 & 3 is
        // 3, so a long follows.
        switch (item.kind & 3) {
        case 0: {
            // A pointer that is not null and is never followed, so the check after a failed read
            // proves that the reader itself set null.
            char* text = reinterpret_cast<char*>(1);
            const bool ok = xrg::record::readString(file, text);
            const auto length = little(in, at, 2);
            const bool whole = length && in.size() >= at + 2 + *length;
            check(ok == whole, "a string moves when its length and bytes are there");
            if (!ok) {
                check(text == nullptr, "a short read leaves the string null");
                return items;
            }
            // The length counts the closing NUL, so length 1 is an empty string and differs from
            // the null string of length 0.
            check((*length == 0) == (text == nullptr), "the length 0 alone is the null string");
            if (text) {
                check(text[*length - 1] == '\0' && std::memcmp(text, in.data() + at + 2, *length - 1) == 0,
                      "a string holds its bytes and ends in a NUL");
                // The copy ends at the first NUL, so bytes after one inside the string are not
                // carried into the written file.
                item.text = std::string(text);
            }
            // The reader's string is freed here, after the copy; a failed read returned above with
            // nothing to free.
            xrg::record::heapFree(text);
            at += 2 + *length;
            break;
        }
        case 1: {
            // A known value, to show that a failed read leaves the variable alone.
            int16_t value = 0x5A5A;
            const bool ok = TOBJECT::READENUM(file, &value) == 1;
            // Four bytes are consumed though 16 bits are kept: 0x00018005 gives 0x8005, which is
            // -32763.
            const auto v = little(in, at, 4);
            check(ok == v.has_value(), "an enumeration moves when four bytes are left");
            check(value == (ok ? static_cast<int16_t>(*v) : 0x5A5A), "an enumeration keeps its low 16 bits");
            if (!ok)
                return items;
            item.number = value;
            at += 4;
            break;
        }
        case 2: {
            Probe probe;
            // Both fields start at known values, so that a failed read can be seen to keep the
            // type, and any read to keep the tag.
            probe.type = 0x1234;
            probe.tag = 0xDEADBEEF;
            const bool ok = probe.READ(file) == 1;
            const auto v = little(in, at, 4);
            check(ok == v.has_value(), "an object's record moves when four bytes are left");
            check(probe.type == (ok ? static_cast<int16_t>(*v) : 0x1234) && probe.tag == 0xDEADBEEF,
                  "an object's record sets its type code and never its tag");
            if (!ok)
                return items;
            item.number = probe.type;
            at += 4;
            break;
        }
        default: {
            const bool ok = xrg::record::readLong(file, item.number);
            const auto v = little(in, at, 4);
            check(ok == v.has_value() && (!ok || item.number == static_cast<int32_t>(*v)), "a long is little-endian");
            if (!ok)
                return items;
            at += 4;
        }
        }
        items.push_back(std::move(item));
    }
}

// Writes the items in the layout that readAll expects. After a failed write the rest of that item
// is skipped, and the check ends the run.
void writeAll(int file, const std::vector<Item>& items)
{
    for (const Item& item : items) {
        bool ok = xrg::record::writeShort(file, item.kind);
        switch (item.kind & 3) {
        // A missing text is passed as null and not as "", because the two are different records.
        case 0: ok = ok && xrg::record::writeString(file, item.text ? item.text->c_str() : nullptr); break;
        case 1: ok = ok && TOBJECT::WRITEENUM(file, item.number) == 1; break;
        case 2: {
            Probe probe;
            // Loses nothing, since the number was taken from a 16-bit type code.
            probe.type = static_cast<int16_t>(item.number);
            ok = ok && probe.WRITE(file) == 1;
            break;
        }
        default: ok = ok && xrg::record::writeLong(file, item.number);
        }
        check(ok, "a write to a memory file moves every byte");
    }
}

// Compares the texts as optionals, so a null string and an empty one count as different.
bool same(const std::vector<Item>& a, const std::vector<Item>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].text != b[i].text || a[i].number != b[i].number)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view in = stelvane_fuzz::bytes(data, size);
    const int file = stelvane_fuzz::memoryFile(in);
    const std::vector<Item> items = readAll(file, in);
    ::close(file);

    const int copy = stelvane_fuzz::memoryFile({});
    writeAll(copy, items);
    const std::string written = stelvane_fuzz::fileContents(copy);
    ::close(copy);
    const int again = stelvane_fuzz::memoryFile(written);
    // Items are compared, not bytes: the second file can differ from the input, as an incomplete
    // tail is dropped, strings end at their first NUL and 16-bit values are widened again.
    check(same(readAll(again, written), items), "a record written and read back is equal");
    ::close(again);
    return 0;
}
