#pragma once

#include "dialog_template.h"

namespace shipdesign {

// The design form (template 101): engineering, electronics, weapons, screens,
// small craft, personnel, power plants and hull, and the error list at the foot.
const platform::ui::DialogTemplate& designFormTemplate();

}  // namespace shipdesign
