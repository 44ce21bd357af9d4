#pragma once

#include "form_view.h"

namespace stelaid {

class CStelAidDoc;

// The form of a merchant document's window: where the ship is and is going,
// the dock, passengers, date, cash, hold space, the fuel gauge and the
// latest announcements.
class AideView : public platform::ui::FormView {
public:
    static constexpr int maxAnnouncements = 32;

    AideView();

    CStelAidDoc& doc() const;

    void onInitialUpdate() override;
    // Hint 1 brings an announcement (a std::string); any other hint refreshes.
    void onUpdate(platform::ui::MdiView* sender, long hint, const std::any& object) override;

    void Refresh();
};

}  // namespace stelaid
