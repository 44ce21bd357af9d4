#pragma once

#include <string>

namespace merchant {

enum class UndeliveredAnswer { Pay, Cancel, Ditch };

// What the document asks of the windows that show it. Refusals go to the
// message sink (platform/core).
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // An announcement at the top of every view's message list.
    virtual void NotifyViews(const std::string& text) = 0;
    // Every view shows the document afresh.
    virtual void UpdateAllViews() = 0;
    // The document was changed.
    virtual void SetModified() = 0;
    // The Undelivered Cargo question for one consignment and its cost text.
    virtual UndeliveredAnswer AskUndelivered(const std::string& line, const std::string& cost) = 0;
};

}  // namespace merchant
