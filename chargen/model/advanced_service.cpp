/*
 * Shows a numbered menu of services and runs the chosen career to its end before returning. Quit,
 * like any answer outside 1 to 4, starts no career.
 */
#include "advanced_service.h"

#include "army_career.h"
#include "choice.h"
#include "merchant_career.h"
#include "navy_career.h"
#include "scout_career.h"

namespace chargen {

void SelectAdvancedService(Session& s)
{
    SetChoice(s, 1, "Army/Marines");
    SetChoice(s, 2, "Navy");
    SetChoice(s, 3, "Scouts");
    SetChoice(s, 4, "Merchant");
    SetChoice(s, 5, "Quit");
    switch (Choose(s, "Select Service", 5, 0)) {
    case 1: ArmyCareer(s); break;
    case 2: NavyCareer(s); break;
    case 3: ScoutCareer(s); break;
    case 4: MerchantCareer(s); break;
    default: break;
    }
}

}  // namespace chargen
