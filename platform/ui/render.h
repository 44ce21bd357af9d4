#pragma once

#include <filesystem>

class wxWindow;

namespace platform::ui {

// The environment variable that asks a program to save its main dialog's
// picture into the PNG file it names and then end.
inline constexpr const char* kRenderVariable = "STELVANE_RENDER_PNG";

// Shows `window`, lets it paint, and saves its client area as a PNG file.
bool renderToPng(wxWindow& window, const std::filesystem::path& file);

}  // namespace platform::ui
