#pragma once

#include "mdi_document.h"
#include "world_map.h"

namespace worldmap {

// The document type string (resource 3).
inline constexpr const char* kMapDocumentString =
    "\nSveMap\nSveMap Document\nSveMap Files (*.map)\n.map\nSveMap.Document\nSveMap Document";

// One world map: its cells on the net, read and written as ".map" files. A
// painted cell marks the document modified.
class CStelMapDoc : public platform::ui::MdiDocument, public WorldMap {
public:
    bool OnNewDocument() override;
    void Serialize(platform::Archive& ar) override;

protected:
    void cellsChanged() override { Modify(true); }
};

}  // namespace worldmap
