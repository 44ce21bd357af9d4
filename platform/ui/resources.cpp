/*
 * Loads PNG pictures by id or name from one folder; every request reads the file again, as nothing
 * is cached.
 */
#include "resources.h"

#include "program_name.h"

#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>

namespace platform::ui {

std::filesystem::path dataFolder() { return executableFolder() / "data"; }

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

Resources programResources(std::string_view program) { return Resources(dataFolder() / program); }

wxBitmap Resources::bitmap(int id) const { return load(std::to_string(id) + ".png"); }

wxBitmap Resources::bitmap(std::string_view name) const { return load(std::string(name) + ".png"); }

wxBitmap Resources::load(const std::string& fileName) const
{
    // wx reads PNG only with its handler registered. The check avoids adding a second one, and wx
    // owns the handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const std::filesystem::path file = folder_ / fileName;
    wxImage image;
    {
        // Silences wx's own log messages during the load, leaving the stderr line below as the one
        // report.
        wxLogNull quiet;
        image.LoadFile(file.string(), wxBITMAP_TYPE_PNG);
    }
    if (!image.IsOk()) {
        std::fprintf(stderr, "%s: missing picture %s\n", programName().c_str(), file.c_str());
        return {};
    }
    return wxBitmap(image);
}

}  // namespace platform::ui
