// The input is a document archive: a sequence of items, each a kind byte that
// names what follows (a string, a 16-bit or 32-bit number, a raw record of 8
// bytes read on the descriptor after a flush, a counted run of bytes). Items
// are read until the archive raises its error; what was read is written again,
// and that file must read back to the same items and write the same bytes.
#include "fuzz_support.h"

#include <archive.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using platform::Archive;
using platform::ArchiveError;
using stelvane_fuzz::check;

struct Item {
    std::uint8_t kind = 0;
    std::string bytes;         // kinds 0, 3, 4
    std::uint32_t number = 0;  // kinds 1, 2

    bool operator==(const Item&) const = default;
};

constexpr std::size_t kRecord = 8;

std::vector<Item> readAll(int file, std::size_t fileSize)
{
    std::vector<Item> items;
    Archive ar(file, Archive::Mode::Load);
    try {
        for (;;) {
            Item item;
            item.kind = ar.readByte() % 5;
            switch (item.kind) {
            case 0:
                item.bytes = ar.readString();
                check(item.bytes.size() <= fileSize, "a string is never longer than its file");
                break;
            case 1: item.number = ar.readUInt16(); break;
            case 2: item.number = ar.readUInt32(); break;
            case 3: {
                ar.flush();
                item.bytes.assign(kRecord, '\0');
                const ssize_t n = ::read(ar.fd(), item.bytes.data(), kRecord);
                if (n != static_cast<ssize_t>(kRecord))
                    return items;
                break;
            }
            case 4: {
                const std::uint16_t count = ar.readUInt16();
                ar.requireLeft(count);
                item.bytes.assign(count, '\0');
                ar.readBytes(item.bytes.data(), count);
                break;
            }
            }
            items.push_back(std::move(item));
        }
    } catch (const ArchiveError& e) {
        check(e.kind() != ArchiveError::Kind::WriteFailed, "reading never reports a failed write");
    }
    return items;
}

std::string writeAll(const std::vector<Item>& items)
{
    const int file = stelvane_fuzz::memoryFile({});
    {
        Archive ar(file, Archive::Mode::Store);
        for (const Item& item : items) {
            ar.writeByte(item.kind);
            switch (item.kind) {
            case 0: ar.writeString(item.bytes); break;
            case 1: ar.writeUInt16(static_cast<std::uint16_t>(item.number)); break;
            case 2: ar.writeUInt32(item.number); break;
            case 3:
                ar.flush();
                check(::write(ar.fd(), item.bytes.data(), kRecord) == static_cast<ssize_t>(kRecord),
                      "a raw record is written whole");
                break;
            case 4:
                ar.writeUInt16(static_cast<std::uint16_t>(item.bytes.size()));
                ar.writeBytes(item.bytes.data(), item.bytes.size());
                break;
            }
        }
        ar.flush();
    }
    std::string text = stelvane_fuzz::fileContents(file);
    ::close(file);
    return text;
}

std::vector<Item> readText(const std::string& text)
{
    const int file = stelvane_fuzz::memoryFile(text);
    auto items = readAll(file, text.size());
    ::close(file);
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(stelvane_fuzz::bytes(data, size));
    const auto items = readText(input);
    const std::string written = writeAll(items);
    check(readText(written) == items, "what was written reads back to the same items");
    check(writeAll(readText(written)) == written, "writing the same items gives the same bytes");
    return 0;
}
