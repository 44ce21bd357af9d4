/*
 * Lets a test drive dialogs from code and check what they show. click sends the wx event a press
 * would raise, while MessageBoxRecorder takes over the message box hook so that no box waits for a
 * person. The picture helpers work in sequence: renderedPicture writes a window to a PNG file and
 * loads it again, and showsPicture or distinctColours can then examine the image's pixels.
 */
#include "ui_test_support.h"

#include "dialog_units.h"
#include "render.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <set>

namespace stelvane_test {

void click(wxWindow* control)
{
    ASSERT_NE(control, nullptr);
    if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        // SetValue raises no event, so the handler is reached by the event sent below; the value
        // is set first so that a handler reading the button sees it on.
        radio->SetValue(true);
        wxCommandEvent e(wxEVT_RADIOBUTTON, radio->GetId());
        e.SetEventObject(radio);
        e.SetInt(1);
        radio->ProcessWindowEvent(e);
        return;
    }
    wxCommandEvent e(wxEVT_BUTTON, control->GetId());
    e.SetEventObject(control);
    control->ProcessWindowEvent(e);
}

// answers_ and asked_ are declared before previous_, so both exist by the time the hook that uses
// them is installed. The hook holds this, which is why a copy is ruled out.
MessageBoxRecorder::MessageBoxRecorder(std::deque<int> answers)
    : answers_(std::move(answers)),
      previous_(platform::ui::setMessageBoxHook([this](const platform::ui::MessageBoxRequest& r) {
          asked_.push_back(r);
          if (answers_.empty())
              return platform::ui::IDOK;
          const int a = answers_.front();
          answers_.pop_front();
          return a;
      }))
{
}

MessageBoxRecorder::~MessageBoxRecorder() { platform::ui::setMessageBoxHook(std::move(previous_)); }

wxWindow* findTopLevel(const wxString& title)
{
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown() && w->GetLabel() == title)
            return w;
    return nullptr;
}

void expectPlacedAt(const wxWindow& control, int x, int y, int cx, int cy)
{
    const wxRect place = platform::ui::unitsToPixels(x, y, cx, cy);
    const wxRect r = control.GetRect();
    EXPECT_EQ(r.x, place.x) << control.GetLabel();
    EXPECT_EQ(r.width, place.width) << control.GetLabel();
    if (r.height == place.height) {
        EXPECT_EQ(r.y, place.y) << control.GetLabel();
    } else {
        EXPECT_GT(r.height, place.height) << control.GetLabel();
        EXPECT_EQ(r.height, control.GetBestSize().y) << control.GetLabel();
        // The centres are compared with a pixel to spare, because a growth by an odd number cannot
        // be split evenly: 16 to 19 leaves 1.5 on each side.
        EXPECT_NEAR(r.y + r.height / 2.0, place.y + place.height / 2.0, 1.0) << control.GetLabel();
    }
}

wxImage renderedPicture(wxWindow& window, const std::filesystem::path& file)
{
    EXPECT_TRUE(platform::ui::renderToPng(window, file));
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return wxImage(file.string(), wxBITMAP_TYPE_PNG);
}

bool showsPicture(const wxImage& image, wxPoint origin, const wxBitmap& picture)
{
    const wxImage p = picture.ConvertToImage();
    if (!image.IsOk() || !p.IsOk())
        return false;
    for (int y = 0; y < p.GetHeight(); ++y)
        for (int x = 0; x < p.GetWidth(); ++x) {
            // Transparent picture pixels show whatever lies behind them, so they prove nothing
            // here.
            if (p.HasAlpha() && p.GetAlpha(x, y) < 255)
                continue;
            const int ix = origin.x + x, iy = origin.y + y;
            if (ix < 0 || iy < 0 || ix >= image.GetWidth() || iy >= image.GetHeight())
                return false;
            if (std::abs(image.GetRed(ix, iy) - p.GetRed(x, y)) > 8 ||
                std::abs(image.GetGreen(ix, iy) - p.GetGreen(x, y)) > 8 ||
                std::abs(image.GetBlue(ix, iy) - p.GetBlue(x, y)) > 8)
                return false;
        }
    return true;
}

int distinctColours(const wxImage& image, const wxRect& area)
{
    std::set<unsigned long> colours;
    // GetBottom and GetRight are the last pixel inside the area, hence the + 1.
    for (int y = area.y; y < area.GetBottom() + 1 && y < image.GetHeight(); ++y)
        for (int x = area.x; x < area.GetRight() + 1 && x < image.GetWidth(); ++x)
            colours.insert((static_cast<unsigned long>(image.GetRed(x, y)) << 16) |
                           (static_cast<unsigned long>(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y));
    return static_cast<int>(colours.size());
}

}  // namespace stelvane_test
