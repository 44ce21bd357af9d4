#pragma once

#include <wx/bitmap.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::ui {

// The shipped data/ folder beside the running executable.
std::filesystem::path dataFolder();

// Pictures kept as PNG files in one folder and named by their resource id
// ("129.png") or their name ("IMPBTNU.png").
class Resources {
public:
    explicit Resources(std::filesystem::path folder);

    // An invalid bitmap (and one line on stderr) when the picture is missing.
    wxBitmap bitmap(int id) const;
    wxBitmap bitmap(std::string_view name) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    wxBitmap load(const std::string& fileName) const;

    std::filesystem::path folder_;
};

// A program's pictures: data/<program>/.
Resources programResources(std::string_view program);

}  // namespace platform::ui
