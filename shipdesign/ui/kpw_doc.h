#pragma once

#include "mdi_document.h"
#include "ship_design.h"

namespace shipdesign {

// A design document: one design record and its error list. Nothing is kept in
// its file, so a saved file is empty and an opened one holds the defaults.
class CKpwDoc : public platform::ui::MdiDocument {
public:
    CDocShipDesign& design() { return design_; }

private:
    CDocShipDesign design_;
};

}  // namespace shipdesign
