// Sector record files when the system refuses a step: a rename that fails
// (this binary's own rename stands in for the C library's) and a write cut
// short by the file size limit.
#include "universe/secrecord.h"
#include "sector_files.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

bool failRenames = false;

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept
{
    if (failRenames) {
        errno = EACCES;
        return -1;
    }
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

namespace sf = sector_files;
namespace fs = std::filesystem;

// A sector file whose lost count has reached the compaction mark.
TSECRECORD* fileReadyToCompact(TSYSGEN& u, TSYSTEM*& s)
{
    s = u.GENERATE(1, 2, 3);
    for (int save = 0; save < TSECRECORD::COMPACT_AT; ++save)
        EXPECT_EQ(u.SAVETODISK(s), 0);
    TSECRECORD* r = u.SECFIND(1, 2, 3);
    EXPECT_EQ(r->SEEKANDWRITELOST(TSECRECORD::COMPACT_AT), 0);
    return r;
}

TEST(TSECRECORDFaults, ACompactionThatCannotRenameKeepsTheOldFileAndTable)
{
    sf::useSaveDir();
    TSYSGEN u;
    TSYSTEM* s = nullptr;
    TSECRECORD* r = fileReadyToCompact(u, s);
    ASSERT_EQ(u.SETSECNAME("Kept", 0, 0, 0), 0);
    const auto before = sf::bytes(sf::file("S000000.SEC"));
    const int32_t slot = r->STATE(1, 2, 3);

    failRenames = true;
    EXPECT_EQ(r->COMPACT(), -1);
    EXPECT_EQ(sf::bytes(sf::file("S000000.SEC")), before);
    EXPECT_EQ(r->STATE(1, 2, 3), slot);
    EXPECT_FALSE(fs::exists(sf::file("TMP.$$$")));
    EXPECT_STREQ(u.SSECNAME(0, 0, 0), "Kept");

    // The save that sets it off goes on in the old file.
    EXPECT_EQ(u.SAVETODISK(s), 0);
    const std::size_t recordSize = (before.size() - 4036 - 9 * 48) / TSECRECORD::COMPACT_AT;
    EXPECT_EQ(fs::file_size(sf::file("S000000.SEC")), before.size() + recordSize);

    failRenames = false;
    EXPECT_EQ(u.SAVETODISK(s), 0);
    EXPECT_EQ(sf::longAt(sf::bytes(sf::file("S000000.SEC")), 16), 0);
    TSYSGEN reader;
    EXPECT_STREQ(reader.SSECNAME(0, 0, 0), "Kept");
    u.DELETE(s);
}

TEST(TSECRECORDFaults, AFailedAppendLeavesTheFileAsItWas)
{
    sf::useSaveDir();
    std::signal(SIGXFSZ, SIG_IGN);
    TSYSGEN u;
    TSYSTEM* s = u.GENERATE(1, 2, 3);
    ASSERT_EQ(u.SAVETODISK(s), 0);
    ASSERT_EQ(u.SAVETODISK(s), 0);
    TSECRECORD* r = u.SECFIND(1, 2, 3);
    const auto before = sf::bytes(sf::file("S000000.SEC"));
    const int32_t slot = r->STATE(1, 2, 3);

    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit old = limit;
    limit.rlim_cur = before.size() + 10;  // room for part of a record only
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    s->mainWorld.belts = 2;
    EXPECT_EQ(u.SAVETODISK(s), -1);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);

    EXPECT_EQ(sf::bytes(sf::file("S000000.SEC")), before);
    EXPECT_EQ(r->STATE(1, 2, 3), slot);
    EXPECT_EQ(u.SAVETODISK(s), 0);
    EXPECT_EQ(sf::longAt(sf::bytes(sf::file("S000000.SEC")), 16), 2);
    u.DELETE(s);
}

}  // namespace
