#pragma once

#include "dialog_template.h"
#include "resources.h"

// The merchant program's dialog templates and the form of its view, in dialog units.
namespace stelaid {

// The program's pictures (data/stelaid/).
platform::ui::Resources stelaidPictures();

const platform::ui::DialogTemplate& cargoListTemplate();    // 103
const platform::ui::DialogTemplate& destinationTemplate();  // 104
const platform::ui::DialogTemplate& accountsTemplate();     // 105
const platform::ui::DialogTemplate& aideViewForm();         // 106
const platform::ui::DialogTemplate& shipStatsTemplate();    // 107
const platform::ui::DialogTemplate& crewSkillsTemplate();   // 108
const platform::ui::DialogTemplate& undeliveredTemplate();  // 109
const platform::ui::DialogTemplate& quickWordsTemplate();   // 110
const platform::ui::DialogTemplate& quickNpcTemplate();     // 111

}  // namespace stelaid
