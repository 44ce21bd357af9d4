/*
 * Starts the program in one of two ways. Normally it shows a modal splash and then the main
 * window; with the render variable set to a file name it skips the splash, writes a picture of the
 * window there and ends.
 */
#include "application.h"
#include "gen_main_window.h"
#include "program_name.h"
#include "render.h"
#include "splash_dialog.h"

#include <wx/app.h>
#include <wx/image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// The character generator: a splash picture, then one main window; the
// program ends when the window closes.
class TGenApplication : public wxApp {
public:
    bool OnInit() override
    {
        platform::ui::setProgramName("zeb_main");
        platform::ui::installAssertLogger();
        SetAppName("My Prog");
        wxImage::AddHandler(new wxPNGHandler);
        const char* png = std::getenv(platform::ui::kRenderVariable);
        if (!png || !*png) {
            TSplashDialog splash;
            splash.ShowModal();
        }
        auto* window = new TGenMainWindow;
        SetTopWindow(window);
        window->Show();
        if (png && *png) {
            const std::string file = png;
            // Put off until the event loop runs, after OnInit has returned; file is copied so that
            // the callback owns its text.
            CallAfter([window, file] {
                if (!platform::ui::renderToPng(*window, file))
                    std::fprintf(stderr, "zeb_main: cannot write %s\n", file.c_str());
                window->Destroy();
            });
        }
        return true;
    }
};

wxIMPLEMENT_APP(TGenApplication);
