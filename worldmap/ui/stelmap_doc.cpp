/*
 * Joins the document framework's new and serialize calls to the map's own functions.
 */
#include "stelmap_doc.h"

#include "map_file.h"

namespace worldmap {

bool CStelMapDoc::OnNewDocument()
{
    // The map is reset only once the base class has accepted the new document.
    if (!MdiDocument::OnNewDocument())
        return false;
    NewMap();
    return true;
}

void CStelMapDoc::Serialize(platform::Archive& ar) { worldmap::Serialize(*this, ar); }

}  // namespace worldmap
