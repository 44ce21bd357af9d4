#pragma once

#include "ship_document.h"
#include "shipped_ini.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace merchant {

// Records what the document tells its windows; answers the Undelivered Cargo
// questions from a script (Cancel when it runs out).
struct RecordingHost : DocumentHost {
    std::vector<std::string> notes;
    int updates = 0;
    int modified = 0;
    std::deque<UndeliveredAnswer> answers;
    std::vector<std::pair<std::string, std::string>> asked;

    void NotifyViews(const std::string& text) override { notes.push_back(text); }
    void UpdateAllViews() override { ++updates; }
    void SetModified() override { ++modified; }
    UndeliveredAnswer AskUndelivered(const std::string& line, const std::string& cost) override
    {
        asked.emplace_back(line, cost);
        if (answers.empty())
            return UndeliveredAnswer::Cancel;
        const UndeliveredAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A new document at the home system with the shipped XRG.INI.
class ShipTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useShippedIni(); }

    void SetUp() override
    {
        doc = std::make_unique<ShipDocument>(host);
        doc->NewDocument();
    }

    // The ledger's texts (after the two figures), newest first.
    std::vector<std::string> bookings() const
    {
        std::vector<std::string> texts;
        for (const std::string& line : doc->ledger.lines())
            texts.push_back(line.substr(line.find("Cr ", line.find("Cr ") + 3) + 3));
        return texts;
    }

    // A lot of `tons` at `price` a ton, like one on offer here.
    TCARGO lot(const char* name, int16_t tons, int32_t price) const
    {
        TCARGO c;
        c.x = doc->current.x;
        c.y = doc->current.y;
        c.z = doc->current.z;
        c.origin = doc->currentSystem().mainWorld.upp;
        c.goodsName = name;
        c.tons = tons;
        c.basePrice = price;
        return c;
    }

    void setPort(char letter) { doc->currentSystem().mainWorld.upp.por.value = letter; }

    RecordingHost host;
    std::unique_ptr<ShipDocument> doc;
};

}  // namespace merchant
