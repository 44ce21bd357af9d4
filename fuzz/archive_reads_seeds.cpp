// Seeds of archive_reads: archives of every kind of item, with strings at each
// length form.
#include "fuzz_support.h"
#include "seed_corpus.h"

#include <archive.h>

#include <unistd.h>

namespace {

// Returns the bytes that `write` puts through a Store archive. The archive lives in its own block,
// so it is flushed and destroyed before the file is read and closed.
std::string archive(auto&& write)
{
    const int file = stelvane_fuzz::memoryFile({});
    {
        platform::Archive ar(file, platform::Archive::Mode::Store);
        write(ar);
        ar.flush();
    }
    std::string text = stelvane_fuzz::fileContents(file);
    ::close(file);
    return text;
}

}  // namespace

std::vector<std::string> stelvane_fuzz::validSeeds()
{
    using platform::Archive;
    return {
        archive([](Archive& ar) {
            ar.writeByte(0);
            ar.writeString("Far Trader Vantry");
            ar.writeByte(2);
            ar.writeInt32(41070000);
            ar.writeByte(1);
            ar.writeInt16(-1);
        }),
        archive([](Archive& ar) {
            ar.writeByte(0);
            ar.writeString(std::string(300, 'x'));
            ar.writeByte(3);
            // The next write goes straight to the descriptor. Without this flush, items still held
            // by the archive could land after the record instead of before it.
            ar.flush();
            const char record[8] = {'r', 'e', 'c', 'o', 'r', 'd', '!', '\0'};
            (void)::write(ar.fd(), record, sizeof record);
            ar.writeByte(4);
            // This count equals the number of bytes written next.
            ar.writeUInt16(3);
            ar.writeBytes("abc", 3);
        }),
        archive([](Archive& ar) {
            ar.writeByte(0);
            ar.writeString("");
            ar.writeByte(0);
            // 254 and 0 fit in a one-byte count, while the 300 above does not.
            ar.writeString(std::string(254, 'y'));
        }),
    };
}
