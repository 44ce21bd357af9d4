/*
 * Checks the archive's byte layout, its mixing with raw descriptor access, and how loads and saves
 * fail. Files live in a subfolder of the test home; layout tests store through one helper, compare
 * the bytes with literals and may then load the same file back. Failure tests write damaged bytes
 * by hand, or make the system refuse a write and check that the old contents survive.
 */
#include "archive_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::Archive;
using platform::ArchiveLoad;

// The archive tests keep their files out of the settings folder's top.
std::filesystem::path folder()
{
    const auto dir = stelvane_test::home() / "archive";
    std::filesystem::create_directories(dir);
    return dir;
}

// A file that cannot be opened gives an empty string, which then shows up as a mismatch in the
// caller's comparison.
std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Each call overwrites the same stored.bin, so a test that loads it back must do so before storing
// again. A failed store is reported but does not stop the test.
std::string stored(const std::function<void(Archive&)>& write)
{
    const auto file = folder() / "stored.bin";
    EXPECT_TRUE(platform::storeArchiveFile(file, write));
    return fileBytes(file);
}

TEST(Archive, IntegersAreLittleEndian)
{
    const std::string bytes = stored([](Archive& ar) {
        ar.writeByte(0xAB);
        ar.writeInt16(-2);
        ar.writeUInt16(0x1234);
        ar.writeInt32(41070000);
        ar.writeUInt32(0xDEADBEEF);
    });
    // The fields take 1 + 2 + 2 + 4 + 4 = 13 bytes. -2 is 0xFFFE and gives FE FF; 41070000 is
    // 0x0272ADB0 and gives B0 AD 72 02.
    EXPECT_EQ(bytes, std::string("\xAB\xFE\xFF\x34\x12\xB0\xAD\x72\x02\xEF\xBE\xAD\xDE", 13));
}

TEST(Archive, StringLengthPrefixes)
{
    // The lengths sit on both sides of each change of form. Up to 254 the length is one byte; FF
    // announces a 16-bit length, so 255 itself needs the longer form, and 300 (0x012C) becomes FF
    // 2C 01. FF FF FF announces a 32-bit length, so 65535 moves up in the same way. Prefixes
    // holding zero bytes are built with an explicit size, as a plain literal would stop at the
    // first zero.
    struct Case {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {0, std::string("\x00", 1)},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {300, std::string("\xFF\x2C\x01", 3)},
        {65534, std::string("\xFF\xFE\xFF", 3)},
        {65535, std::string("\xFF\xFF\xFF\xFF\xFF\x00\x00", 7)},
        {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'v');
        const std::string bytes = stored([&](Archive& ar) { ar.writeString(text); });
        EXPECT_EQ(bytes, c.prefix + text);
        std::string back;
        EXPECT_EQ(platform::loadArchiveFile(folder() / "stored.bin", [&](Archive& ar) { back = ar.readString(); }),
                  ArchiveLoad::Loaded);
        EXPECT_EQ(back, text);
    }
}

// Records written straight on the descriptor between archive fields, as the
// consignment records are, come back in their places.
TEST(Archive, FlushLetsRawReadsAndWritesInterleave)
{
    const std::string bytes = stored([](Archive& ar) {
        ar.writeString("ship");
        for (char c : std::string("ab")) {
            ar.writeInt32(7);
            // The integer has to reach the descriptor before the raw write, or the record would
            // land ahead of it in the file.
            ar.flush();
            const std::string raw(92, c);
            // A failed ASSERT returns from the lambda only; the rest of the test still runs.
            ASSERT_EQ(::write(ar.fd(), raw.data(), raw.size()), 92);
        }
        ar.writeUInt16(0xBEEF);
    });
    // "ship" takes one length byte and four characters, so the first integer is at offset 5 and
    // the first record at 9. The whole is 5 + 2 * 96 + 2 = 199 bytes.
    ASSERT_EQ(bytes.size(), 5u + 2 * (4 + 92) + 2);
    EXPECT_EQ(bytes.substr(5, 4), std::string("\x07\0\0\0", 4));
    EXPECT_EQ(bytes.substr(9, 92), std::string(92, 'a'));

    std::vector<std::string> records;
    std::uint16_t last = 0;
    const auto result = platform::loadArchiveFile(folder() / "stored.bin", [&](Archive& ar) {
        EXPECT_EQ(ar.readString(), "ship");
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(ar.readInt32(), 7);
            // Here the flush has to leave the descriptor just after the integer. Any bytes the
            // archive had read ahead would otherwise be missing from the raw read.
            ar.flush();
            std::string raw(92, '\0');
            ASSERT_EQ(::read(ar.fd(), raw.data(), raw.size()), 92);
            records.push_back(raw);
        }
        // Reading a field after the last raw record shows that the archive picks up where the
        // descriptor was left.
        last = ar.readUInt16();
    });
    EXPECT_EQ(result, ArchiveLoad::Loaded);
    EXPECT_EQ(records, (std::vector<std::string>{std::string(92, 'a'), std::string(92, 'b')}));
    EXPECT_EQ(last, 0xBEEF);
}

TEST(Archive, TruncatedFilesAndLengthsThatDoNotFitAreBadFormat)
{
    const auto file = folder() / "bad.bin";
    // Each entry promises more than it holds: the short string announces 5 characters and has 3,
    // the 16-bit length is 0x1000 = 4096 with 3 following, and the 32-bit one is 0x7FFFFFFF with
    // none. The literal "\x05" is kept apart from "abc" because a hex escape would take those
    // letters as further digits.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"half an integer", std::string("\x05\x00", 2)},
        {"string cut short",
         "\x05"
         "abc"},
        {"16-bit length beyond the end", std::string("\xFF\x00\x10", 3) + "abc"},
        {"32-bit length beyond the end", std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file, c.bytes);
        // Only the half integer is two bytes long, so the size picks the read; the empty file goes
        // through readString().
        const bool integer = c.bytes.size() == 2;
        EXPECT_EQ(platform::loadArchiveFile(file,
                                            [&](Archive& ar) {
                                                if (integer)
                                                    ar.readInt32();
                                                else
                                                    ar.readString();
                                            }),
                  ArchiveLoad::BadFormat);
    }
    EXPECT_EQ(platform::loadArchiveFile(folder() / "missing.bin", [](Archive&) {}), ArchiveLoad::CannotOpen);
    // A value the reader refuses counts the same.
    writeBytes(file, std::string("\x09\0\0\0", 4));
    EXPECT_EQ(platform::loadArchiveFile(file,
                                        [](Archive& ar) {
                                            // The stored 9 is a well-formed integer, so the
                                            // refusal comes from the callback alone. The load
                                            // turns this ArchiveError into a result, while the
                                            // runtime_error in the test of a reader that gives up
                                            // passes through to the caller.
                                            if (ar.readInt32() > 8)
                                                throw platform::ArchiveError(platform::ArchiveError::Kind::BadValue,
                                                                             "skill above 8");
                                        }),
              ArchiveLoad::BadFormat);
}

TEST(Archive, AtEndAfterTheLastFieldAndAfterARawRecord)
{
    const auto file = folder() / "ends.bin";
    writeBytes(file, std::string("\x01\0\0\0", 4) + std::string(92, 'r'));
    std::vector<bool> ends;
    EXPECT_EQ(platform::loadArchiveFile(file,
                                        [&](Archive& ar) {
                                            ends.push_back(ar.atEnd());
                                            ar.readInt32();
                                            ends.push_back(ar.atEnd());
                                            ar.flush();
                                            std::string raw(92, '\0');
                                            ASSERT_EQ(::read(ar.fd(), raw.data(), raw.size()), 92);
                                            // The raw read took the last 92 of the 96 bytes behind
                                            // the archive's back, so the end must be found from
                                            // the descriptor's present position, not from the
                                            // fields read so far.
                                            ends.push_back(ar.atEnd());
                                        }),
              ArchiveLoad::Loaded);
    EXPECT_EQ(ends, (std::vector<bool>{false, false, true}));
}

TEST(Archive, AReaderThatGivesUpClosesTheFile)
{
    const auto file = folder() / "refused.bin";
    writeBytes(file, "x");
    int fd = -1;
    EXPECT_THROW(platform::loadArchiveFile(file,
                                           [&](Archive& ar) {
                                               // The number is kept outside the lambda because the
                                               // archive is gone once the exception has left the
                                               // load.
                                               fd = ar.fd();
                                               throw std::runtime_error("not a document of ours");
                                           }),
                 std::runtime_error);
    ASSERT_GE(fd, 0);
    // F_GETFD fails with -1 on a number that is not open. The check comes before anything else is
    // opened, as a new file could be given the same number.
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1) << "the descriptor was closed";
}

std::size_t entries(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(Archive, SaveIntoAFolderThatCannotBeWrittenKeepsTheOldFile)
{
    const auto dir = folder() / "locked";
    std::filesystem::create_directories(dir);
    const auto file = dir / "doc.sve";
    writeBytes(file, "old");
    ::chmod(dir.c_str(), 0500);
    // Some users, such as root, can write despite mode 0500, and then the save may rightly
    // succeed. This is asked while the folder is still locked.
    const bool ignored = ::access(dir.c_str(), W_OK) == 0;
    const bool saved = platform::storeArchiveFile(file, [](Archive& ar) { ar.writeString("new"); });
    ::chmod(dir.c_str(), 0700);
    // The skip waits until the mode is restored, since leaving earlier would keep the folder
    // locked and its file could not be removed at the end of the run.
    if (ignored)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(saved);
    EXPECT_EQ(fileBytes(file), "old");
}

// A write that fails part way (here past the file size limit) fails the save,
// keeps the old file and leaves no temporary behind.
TEST(Archive, FailedWriteKeepsTheOldFileWhole)
{
    const auto dir = folder() / "full";
    std::filesystem::create_directories(dir);
    const auto file = dir / "doc.sve";
    writeBytes(file, "old");
    struct rlimit before {};
    ::getrlimit(RLIMIT_FSIZE, &before);
    struct rlimit small = before;
    // Only the soft limit drops, so the process may raise it again afterwards. The 5000-character
    // string cannot fit into 1000 bytes.
    small.rlim_cur = 1000;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = platform::storeArchiveFile(file, [](Archive& ar) { ar.writeString(std::string(5000, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &before);
    // The handler comes back only after the limit is lifted, so no write can meet the small limit
    // with the default action in force.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(fileBytes(file), "old");
    // The one entry is doc.sve; a temporary left behind would make it two.
    EXPECT_EQ(entries(dir), 1u);
}

}  // namespace
