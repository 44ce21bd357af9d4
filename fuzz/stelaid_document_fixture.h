#pragma once

#include "fuzz_support.h"

#include <message_sink.h>
#include <ship_document.h>

#include <fstream>
#include <sstream>

namespace stelvane_fuzz {

// A scratch settings folder with the shipped XRG.INI, so consignments are drawn
// from its goods without a report for every key; refusals are answered unseen.
inline void useMerchantHome()
{
    static const bool done = [] {
        useScratchHome();
        platform::setMessageSink(
            [](std::string_view, platform::MessageButtons) { return platform::MessageAnswer::Ok; });
        std::ifstream in(STELVANE_DATA_DIR "/XRG.INI", std::ios::binary);
        std::stringstream ini;
        ini << in.rdbuf();
        writeHomeFile("XRG.INI", ini.str());
        return true;
    }();
    (void)done;
}

// The windows of a document that no one sees: every delivery question is cancelled.
struct QuietHost : merchant::DocumentHost {
    void NotifyViews(const std::string&) override {}
    void UpdateAllViews() override {}
    void SetModified() override {}
    merchant::UndeliveredAnswer AskUndelivered(const std::string&, const std::string&) override
    {
        return merchant::UndeliveredAnswer::Cancel;
    }
};

}  // namespace stelvane_fuzz
