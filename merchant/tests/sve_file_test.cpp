/*
 * Saves ship documents to disk, reads them back and compares both the objects and the raw bytes. A
 * file holds the ship's name, the counted ledger lines, 37 four-byte figures, the counted hold
 * records and a trailer marked QSVE with the goods names and queues. The tests work out offsets
 * from this layout, change or cut bytes there, and expect a given failure message from opening the
 * result. Saving and opening share one path, so each step overwrites the file of the one before.
 */
#include "ship_fixture.h"
#include "sve_file.h"

#include "universe/imperium.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace merchant {
namespace {

// The low byte comes first: 300 gives 2c 01 00 00. The unsigned copy makes the shifts well defined
// for negative values, so -1 gives four ff bytes.
std::string le(int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    return {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char(u >> 24)};
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Opening the stream empties an existing file, so shorter bytes leave no old tail. The temporary
// closes at the end of the statement, and the file is complete when it is read next.
void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

class SveFileTest : public ShipTest {
protected:
    std::filesystem::path path = stelvane_test::home() / "ship.sve";

    std::string saved()
    {
        // Writes whatever document `doc` holds at the time, which is why a test can swap another
        // one in and save that.
        EXPECT_TRUE(SaveDocumentFile(*doc, path));
        return readFile(path);
    }

    // Opens `bytes` in a fresh document; the failure's message, or "" when it opened.
    std::string open(const std::string& bytes, std::unique_ptr<ShipDocument>* into = nullptr)
    {
        writeFile(path, bytes);
        auto opened = std::make_unique<ShipDocument>(host);
        try {
            OpenDocumentFile(*opened, path);
        } catch (const DocumentFailure& failure) {
            // Only this kind of failure becomes a message. Another exception escapes and fails the
            // test.
            return failure.what();
        }
        // `into` is filled on success alone. After a failure it keeps what it had, and the partly
        // read document is dropped.
        if (into)
            *into = std::move(opened);
        return "";
    }

    // A ship with a ledger, two lots in the hold and one in queue 4.
    void voyage()
    {
        doc->figures.cash = 1'000'000;
        ASSERT_TRUE(doc->Buy(*doc->cargoOnDock().lots().at(0)));
        TCARGO freight = lot("Mail", 4, 0);
        freight.cargoClass = CARGO_FREIGHT;
        freight.phylum = PHYLUM_I;
        ASSERT_TRUE(doc->Buy(freight));
        // More than the four days a lot waits, so both purchases reach the hold. The tea is bought
        // afterwards and stays queued.
        for (int day = 0; day < 20; ++day)
            doc->NextDay();
        ASSERT_TRUE(doc->Buy(lot("Tea", 3, 120)));
        // One more draw moves the dice on, so a file that lost their state would be noticed.
        doc->dice.D(3);
    }
};

TEST_F(SveFileTest, ANewDocumentByteForByte)
{
    // The length byte stands in a literal of its own because F and a are hex digits: joined to the
    // name, the escape would swallow them. 0x11 is 17, the length of the name.
    std::string expected =
        "\x11"
        "Far Trader Vantry";
    // 39 values: the ledger count 0, the 37 figures and the hold count 0. With an empty ledger and
    // hold, nothing lies between them.
    for (int32_t v : {0,     61,    7,     0,  2,  0, 1500, 0, 0,        10003,  10002,    10003, 10003,
                      10002, 10003, 10000, 50, 20, 3, 50,   0, 41070000, 171125, 41070000, 50,    6,
                      365,   0,     0,     0,  0,  0, 0,    0, 0,        0,      1,        83,    0})
        expected += le(v);
    expected += "QSVE";
    // Four queue counts of four bytes each, all zero. An empty hold adds no names before them.
    expected += std::string(16, '\0');
    EXPECT_EQ(saved(), expected);
}

TEST_F(SveFileTest, AVoyageSavedAndOpenedAgainKeepsItsHoldAndQueues)
{
    voyage();
    const std::string bytes = saved();
    std::unique_ptr<ShipDocument> opened;
    ASSERT_EQ(open(bytes, &opened), "");
    EXPECT_EQ(opened->shipName, doc->shipName);
    EXPECT_EQ(opened->ledger.lines(), doc->ledger.lines());
    EXPECT_EQ(opened->figures, doc->figures);
    EXPECT_EQ(opened->dice.state, doc->dice.state);
    EXPECT_EQ(opened->current, doc->current);
    // The universe keeps its own day, which opening has to set from the saved date.
    EXPECT_EQ(opened->universe().today, doc->figures.date);
    ASSERT_EQ(opened->hold.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(sameConsignment(opened->hold[i]->cargo, doc->hold[i]->cargo)) << i;
        EXPECT_EQ(std::string(opened->hold[i]->cargo.SONELINE(nullptr, nullptr)),
                  doc->hold[i]->cargo.SONELINE(nullptr, nullptr));
    }
    EXPECT_EQ(opened->hold[1]->cargo.cargoClass, CARGO_FREIGHT);
    EXPECT_EQ(opened->hold[1]->destination, doc->hold[1]->destination);
    ASSERT_EQ(opened->queues[3].size(), 1u);
    EXPECT_STREQ(opened->queues[3][0]->cargo.goodsName, "Tea");
    EXPECT_EQ(opened->cargoOnDock().lots().size(), doc->cargoOnDock().lots().size());

    // saved() writes `doc`, so the swap makes it save the reopened ship. Equal bytes then also
    // cover anything not compared above.
    std::swap(doc, opened);
    EXPECT_EQ(saved(), bytes) << "saved again, the same bytes";
}

TEST_F(SveFileTest, HoldRecordsAreTheConsignmentRecordOfNinetyTwoBytes)
{
    voyage();
    const std::string bytes = saved();
    // The name takes 1 + 17 bytes and the ledger count 4. Each ledger line adds one length byte
    // and its text.
    const std::size_t ledger = 1 + 17 + 4 + [&] {
        std::size_t n = 0;
        for (const auto& line : doc->ledger.lines())
            n += 1 + line.size();
        return n;
    }();
    const std::size_t records = ledger + 37 * 4 + 4;
    EXPECT_EQ(bytes.substr(records - 4, 4), le(2));
    // The second record is the freight of 4 tons, bought after the first lot. Its tons are two
    // bytes at offset 86, low byte first.
    const std::string second = bytes.substr(records + 92, 92);
    EXPECT_EQ(second.substr(86, 2), std::string("\x04\x00", 2)) << "tons";
    EXPECT_EQ(bytes.substr(records + 184, 4), "QSVE");

    // Without the trailer the hold is restored and its names are empty.
    std::unique_ptr<ShipDocument> opened;
    // Cut exactly before the mark, after two records of 92 bytes. This is the one shorter length
    // that opens.
    ASSERT_EQ(open(bytes.substr(0, records + 184), &opened), "");
    ASSERT_EQ(opened->hold.size(), 2u);
    EXPECT_EQ(opened->hold[1]->cargo.tons, 4);
    // The record itself carries no name. Names come from the trailer, so without it the pointer
    // stays null, and the queues are lost as well.
    EXPECT_EQ(opened->hold[1]->cargo.goodsName, nullptr);
    EXPECT_TRUE(opened->queues[3].empty());
}

TEST_F(SveFileTest, EveryShortFileIsAnUnexpectedFormat)
{
    voyage();
    const std::string bytes = saved();
    const std::size_t withoutTrailer = bytes.find("QSVE");
    // Tries every proper beginning of the file, from no bytes at all to one byte short, so that
    // each read is cut off somewhere.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        if (length == withoutTrailer)
            continue;
        EXPECT_EQ(open(bytes.substr(0, length)), unexpectedFormat) << length;
    }
    EXPECT_EQ(open(bytes + "x"), unexpectedFormat);
}

TEST_F(SveFileTest, DamagedCountsAndTrailer)
{
    const std::string bytes = saved();
    // The ledger count follows the 1 + 17 bytes of the name. The hold is empty, so its count is
    // the last four bytes before the mark.
    const std::size_t ledgerCount = 18, holdCount = bytes.find("QSVE") - 4;
    struct Case {
        std::size_t at;
        std::string with;
        const char* why;
    };
    for (const Case& c :
         {Case{ledgerCount, le(-1), "negative ledger count"},
          Case{ledgerCount, le(401), "more lines than a ledger holds"}, Case{holdCount, le(-5), "negative hold count"},
          Case{holdCount + 4, "QSVF", "trailer mark"}, Case{holdCount + 8, le(-1), "negative queue count"}}) {
        // Each case starts from the intact bytes and overwrites as many as it puts in, so the
        // offsets stay right. With no hold, the first queue count sits directly after the mark, at
        // holdCount + 8.
        std::string damaged = bytes;
        damaged.replace(c.at, c.with.size(), c.with);
        EXPECT_EQ(open(damaged), unexpectedFormat) << c.why;
    }

    int32_t empty = doc->current.x;
    while (doc->universe().SYSEXISTS(empty, doc->current.y, doc->current.z))
        ++empty;
    std::string nowhere = bytes;
    // The current x is figure 8, counted from 0: 18 + 4 + 32 puts it at byte 54.
    nowhere.replace(ledgerCount + 4 + 8 * 4, 4, le(empty));  // current x
    EXPECT_EQ(open(nowhere), "No system at current location!");
    // Puts the current x back first, as otherwise the message about the current location would
    // come again. The destination's x is figure 11, at byte 66.
    nowhere.replace(ledgerCount + 4 + 8 * 4, 4, le(doc->current.x));
    nowhere.replace(ledgerCount + 4 + 11 * 4, 4, le(empty));  // destination x
    EXPECT_EQ(open(nowhere), "No system at current destination!");
    EXPECT_EQ(open(""), unexpectedFormat);
    std::filesystem::remove(path);
    auto opened = std::make_unique<ShipDocument>(host);
    EXPECT_THROW(OpenDocumentFile(*opened, path), DocumentFailure);
}

TEST_F(SveFileTest, WrongClassInTheTrailer)
{
    voyage();
    std::string bytes = saved();
    const std::size_t names = bytes.find("QSVE") + 4;
    // Skips the length byte, the first lot's name and one four-byte value to reach the class. The
    // record in the hold stays as it was, so the trailer's own class must be checked.
    const std::size_t classAt = names + 1 + std::strlen(doc->hold[0]->cargo.goodsName) + 4;
    bytes.replace(classAt, 4, le(7));
    EXPECT_EQ(open(bytes), unexpectedFormat);
}

TEST_F(SveFileTest, LongNamesAndOtherUniverses)
{
    doc->shipName = std::string(300, 'n');
    const std::string bytes = saved();
    // A name too long for one length byte starts with ff, followed by the length in two bytes, low
    // byte first: 300 is 0x012c, so 2c 01.
    EXPECT_EQ(bytes.substr(0, 3), std::string("\xff\x2c\x01", 3));
    EXPECT_EQ(bytes.substr(3, 300), doc->shipName);

    // Any letter but the whole long 83 is the two-dimensional model.
    for (int32_t letter : {int32_t{'S' + 256}, int32_t{'I'}}) {
        doc->universeLetter = letter;
        doc->MakeUniverse();
        // The old position may be empty in the new universe, and opening refuses such a place. So
        // a system is searched for along x, and both systems are made again once the positions are
        // set.
        doc->current = {};
        while (!doc->universe().SYSEXISTS(doc->current.x, 0, 0))
            ++doc->current.x;
        doc->destination = doc->current;
        doc->MakeCurrentSystem();
        doc->MakeDestinationSystem();
        std::unique_ptr<ShipDocument> opened;
        ASSERT_EQ(open(saved(), &opened), "");
        EXPECT_NE(dynamic_cast<TIMPERIUM*>(&opened->universe()), nullptr) << letter;
    }
}

TEST_F(SveFileTest, AFailedSaveSaysSo)
{
    // The folder does not exist, so the file cannot be created. Saving reports that by its result
    // and must not throw.
    EXPECT_FALSE(SaveDocumentFile(*doc, stelvane_test::home() / "missing" / "ship.sve"));
}

}  // namespace merchant
