// Draws the suite's pictures (icons, die faces, button faces, the launcher's
// title artwork) into data/<program>/ as PNG files. Run by scripts/make_pictures.sh.
#include "dialog_units.h"
#include "suite_buttons.h"
#include "terrain_pictures.h"

#include <wx/app.h>
#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using Painter = std::function<void(wxGraphicsContext&)>;

// Set once by main before the first picture is drawn; save puts each program's folder below it.
std::filesystem::path outRoot;

// Paints one picture in memory and writes it as name.png in the program's folder, creating the
// folder if needed. The painter is called before save returns, so callers may let it capture their
// local variables by reference.
void save(const std::string& program, const std::string& name, int w, int h, bool transparent, const Painter& paint)
{
    wxImage image(w, h);
    image.InitAlpha();
    // A transparent picture starts fully clear, so what the painter leaves alone stays
    // see-through. An opaque one starts solid and drops the channel again after painting.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetAlpha(x, y, transparent ? 0 : 255);
    {
        // The context writes its drawing back into the image when it is destroyed, so it has to
        // end with this block, before the image is changed or saved.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        paint(*gc);
    }
    if (!transparent)
        image.ClearAlpha();
    const auto dir = outRoot / program;
    std::filesystem::create_directories(dir);
    // A picture that cannot be written is reported and skipped; the run goes on with the rest.
    if (!image.SaveFile((dir / (name + ".png")).string(), wxBITMAP_TYPE_PNG))
        std::fprintf(stderr, "cannot write %s/%s.png\n", program.c_str(), name.c_str());
}

// Pip positions of die faces 1-6 on a 3 x 3 grid (column, row).
const std::vector<std::vector<std::pair<int, int>>> kPips = {
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
};

// Draws a square die with its top left corner at x, y. Up to six pips are possible, as the number
// picks a row of kPips; zero or less gives a blank body. The context is left with the pip brush
// and no outline, or with the body's pen and brush if blank.
void drawDie(wxGraphicsContext& gc, double x, double y, double side, const wxColour& body, const wxColour& edge,
             int pips, const wxColour& pip)
{
    gc.SetPen(wxPen(edge, 1));
    gc.SetBrush(wxBrush(body));
    gc.DrawRoundedRectangle(x, y, side, side, side / 6);
    if (pips <= 0)
        return;
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(pip));
    // Pips lie a step apart around the middle and scale with the die. For side 27 the step is 7.5
    // and the radius about 2.5, so with x = 2.5 the columns are centred at 8.5, 16 and 23.5.
    const double step = side / 3.6, r = side / 11;
    // Columns and rows run from 0 to 2; taking 1 away makes them -1, 0 or 1 steps from the centre.
    // The ellipse wants its top left corner, hence the radius subtracted.
    for (const auto& [c, row] : kPips[static_cast<std::size_t>(pips - 1)])
        gc.DrawEllipse(x + side / 2 + (c - 1) * step - r, y + side / 2 + (row - 1) * step - r, 2 * r, 2 * r);
}

// The numbers run on without a gap: 128 is the icon, 129 to 134 the plain faces, 135 to 140 the
// half dice and 141 the blank die.
void diceRollerPictures()
{
    const wxColour ivory(252, 250, 240), ink(20, 20, 20), edge(60, 60, 60);
    save("steldice", "128", 32, 32, true, [&](wxGraphicsContext& gc) {
        // The red die comes first, so that the ivory one lies over its upper right part.
        drawDie(gc, 1.5, 9.5, 18, wxColour(200, 30, 30), wxColour(90, 0, 0), 3, *wxWHITE);
        drawDie(gc, 12.5, 1.5, 18, ivory, edge, 5, ink);
    });
    for (int face = 1; face <= 6; ++face)
        save("steldice", std::to_string(128 + face), 32, 32, true,
             [&](wxGraphicsContext& gc) { drawDie(gc, 2.5, 2.5, 27, ivory, edge, face, ink); });
    // Half dice: amber bodies with a diagonal cut, showing the value read (1-3).
    for (int face = 1; face <= 6; ++face)
        save("steldice", std::to_string(134 + face), 32, 32, true, [&](wxGraphicsContext& gc) {
            // Two faces share a value: 1 and 2 show one pip, 3 and 4 two, 5 and 6 three.
            drawDie(gc, 2.5, 2.5, 27, wxColour(250, 210, 110), wxColour(120, 80, 0), (face + 1) / 2, ink);
            gc.SetPen(wxPen(wxColour(120, 80, 0), 2));
            gc.StrokeLine(21, 28, 28, 21);
        });
    save("steldice", "141", 32, 32, true, [&](wxGraphicsContext& gc) {
        // With no pips drawDie returns after the body, so the pip colour passed here has no
        // effect.
        drawDie(gc, 2.5, 2.5, 27, wxColour(210, 210, 210), wxColour(150, 150, 150), 0, ink);
    });
}

// Makes the four pictures of one 15 x 15 button, named by the stem and a letter, such as DICEU.
// The frame is drawn here; the callback adds the symbol, moved by shift when pressed and in grey
// when asked.
void buttonFaces(const std::string& stem, const std::function<void(wxGraphicsContext&, double shift, bool grey)>& face)
{
    // The position in this list decides the look below: 1 is pressed, 2 has the yellow frame and 3
    // is grey. Changing the order means changing those tests as well.
    const char suffix[] = {'U', 'D', 'F', 'X'};
    for (int i = 0; i < 4; ++i)
        save("stelsuit", stem + suffix[i], 15, 15, false, [&](wxGraphicsContext& gc) {
            const bool down = i == 1, grey = i == 3;
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(wxBrush(wxColour(192, 192, 192)));
            gc.DrawRectangle(0, 0, 15, 15);
            // Light on the left and top with dark on the right and bottom makes the face look
            // raised; exchanging the two colours makes it look pushed in.
            gc.SetPen(wxPen(down ? wxColour(64, 64, 64) : *wxWHITE, 1));
            // Coordinates ending in .5 run through the middle of a pixel, so a line one wide fills
            // one row or column instead of smearing over two.
            gc.StrokeLine(0.5, 14, 0.5, 0.5);
            gc.StrokeLine(0.5, 0.5, 14, 0.5);
            gc.SetPen(wxPen(down ? *wxWHITE : wxColour(64, 64, 64), 1));
            gc.StrokeLine(14.5, 0.5, 14.5, 14.5);
            gc.StrokeLine(14.5, 14.5, 0.5, 14.5);
            // The symbol moves one pixel right and down with the pressed face, which completes the
            // effect of the exchanged edges.
            face(gc, down ? 1 : 0, grey);
            // Drawn after the symbol so that the frame stays whole where the two meet.
            if (i == 2) {
                gc.SetPen(wxPen(wxColour(255, 210, 0), 1, wxPENSTYLE_SOLID));
                gc.SetBrush(*wxTRANSPARENT_BRUSH);
                gc.DrawRectangle(1.5, 1.5, 11, 11);
            }
        });
}

void launcherPictures()
{
    save("stelsuit", "128", 32, 32, true, [](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(10, 20, 60)));
        gc.DrawEllipse(1, 1, 30, 30);
        gc.SetPen(wxPen(wxColour(120, 180, 255), 2));
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.DrawEllipse(4, 11, 24, 10);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(255, 200, 60)));
        // Covers the middle of the ring drawn before it, so that the ring seems to pass behind.
        gc.DrawEllipse(10, 10, 12, 12);
    });
    buttonFaces("IMPBTN", [](wxGraphicsContext& gc, double s, bool grey) {
        gc.SetBrush(wxBrush(grey ? wxColour(128, 128, 128) : wxColour(200, 60, 20)));
        gc.SetPen(*wxTRANSPARENT_PEN);
        wxGraphicsPath p = gc.CreatePath();
        // The shift is added to both coordinates of each corner, which moves the triangle without
        // changing its shape.
        p.MoveToPoint(5 + s, 4 + s);
        p.AddLineToPoint(11 + s, 7.5 + s);
        p.AddLineToPoint(5 + s, 11 + s);
        p.CloseSubpath();
        gc.FillPath(p);
    });
    buttonFaces("DICE", [](wxGraphicsContext& gc, double s, bool grey) {
        // Side 10 in a 15 pixel face leaves 2.5 at each edge, and the pressed die still clears the
        // frame after its shift by one.
        drawDie(gc, 2.5 + s, 2.5 + s, 10, grey ? wxColour(200, 200, 200) : *wxWHITE,
                grey ? wxColour(128, 128, 128) : *wxBLACK, 5, grey ? wxColour(128, 128, 128) : *wxBLACK);
    });

    // The title artwork with the buttons' labels beside their places.
    save("stelsuit", "129", 480, 300, false, [](wxGraphicsContext& gc) {
        using platform::ui::unitsToPixelsX;
        using platform::ui::unitsToPixelsY;
        // The titles are centred in this width, not in the full 480 pixels of the picture.
        const int visibleWidth = unitsToPixelsX(275);
        gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, 300, wxColour(4, 6, 24), wxColour(16, 28, 70)));
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.DrawRectangle(0, 0, 480, 300);
        // A fixed start value gives the same stars on each run, so the picture does not change
        // when it is made again.
        unsigned seed = 12345;
        // A linear congruential generator on wrapping unsigned arithmetic. The shift keeps the
        // upper bits, because the lowest bits of such a generator repeat after very few steps.
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int i = 0; i < 160; ++i) {
            // The values are drawn from left to right, so changing their order would change the
            // whole sky. The size comes out as 0.5, 1 or 1.5.
            const double x = next() % 480, y = next() % 300, r = (next() % 3) * 0.5 + 0.5;
            // Brightness lies between 140 and 255, so no star gets lost against the dark ground.
            const unsigned char b = static_cast<unsigned char>(140 + next() % 116);
            // Blue is 30 stronger, with a limit: for b = 240 the sum 270 becomes 255 instead of
            // wrapping to a dark 14.
            gc.SetBrush(wxBrush(wxColour(b, b, static_cast<unsigned char>(std::min(255u, b + 30u)))));
            gc.DrawEllipse(x, y, r, r);
        }
        // A ringed world behind the title.
        gc.SetBrush(gc.CreateRadialGradientBrush(300, 40, 320, 60, 60, wxColour(120, 170, 230), wxColour(20, 40, 90)));
        gc.DrawEllipse(270, 10, 90, 90);
        gc.SetPen(wxPen(wxColour(200, 220, 255), 2));
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.DrawEllipse(240, 45, 150, 22);

        gc.SetFont(wxFont(wxFontInfo(30).FaceName("DejaVu Serif").Bold()), wxColour(255, 215, 90));
        double w, h;
        // The width depends on the font in use, so it is measured with the font just set; setting
        // another font afterwards would put the text off centre.
        gc.GetTextExtent("STELVANE", &w, &h);
        gc.DrawText("STELVANE", (visibleWidth - w) / 2, 22);
        gc.SetFont(wxFont(wxFontInfo(13).FaceName("DejaVu Sans")), wxColour(200, 215, 255));
        gc.GetTextExtent("The Suite", &w, &h);
        gc.DrawText("The Suite", (visibleWidth - w) / 2, 72);

        const wxFont header = wxFont(wxFontInfo(9).FaceName("DejaVu Sans Condensed").Bold());
        // The labels use the dialogs' own font, and their places come from dialog units, so they
        // keep in step with the buttons laid out in the same units.
        const wxFont label = platform::ui::dialogFont();
        // The headings stand 19 pixels above the line at 88 units.
        const int headerY = unitsToPixelsY(88) - 19;
        // The first entry names the pair type, which the shorter ones after it then share. The
        // numbers are dialog units, converted for each heading.
        for (const auto& [x, title] : {std::pair{12, "Reference"}, {128, "Design"}, {192, "Gaming"}}) {
            gc.SetFont(header, wxColour(255, 215, 90));
            gc.DrawText(title, unitsToPixelsX(x), headerY);
        }
        // The first text is a button's key and the second what is written beside it. A key that
        // matches no entry of kSuiteButtons draws nothing, so a renamed button needs the same
        // change here.
        const std::pair<std::string_view, const char*> labels[] = {
            {"Book1", "characters and combat"},
            {"Book2", "starships"},
            {"Book3", "worlds and adventure"},
            {"LibData", "library data"},
            {"Starmap", "star maps"},
            {"Chars", "characters"},
            {"Ships", "ships"},
            {"Animals", "animals"},
            {"Npcs", "NPCs"},
            {"Plans", "ship plans"},
            {"Maps", "planetary maps"},
            {"Handouts", "handouts"},
            {"Trade", "trade"},
        };
        gc.SetFont(label, wxColour(235, 240, 255));
        for (const auto& [key, text] : labels)
            for (const auto& b : launcher::kSuiteButtons)
                if (b.key == key) {
                    // Measured for each label, as its height is needed to centre it on the 15
                    // pixel button: a text 11 high starts 2 pixels below the button's top.
                    gc.GetTextExtent(text, &w, &h);
                    // The face is 15 pixels wide, so 19 leaves a gap of 4 before the text.
                    gc.DrawText(text, unitsToPixelsX(b.x) + 19, unitsToPixelsY(b.y) + (15 - h) / 2);
                }
    });
}

// The sector viewer: the drawing kit's 12 x 12 pictures on black, the toolbar
// strip, the About box's animation frames and the application icon.
void viewerPictures()
{
    // Each tile is opaque and gets its black ground first, since a new image would otherwise show
    // through where the painter draws nothing. The painter starts with no outline and a black
    // brush.
    const auto tile = [](int id, const Painter& paint) {
        save("stelview", std::to_string(id), 12, 12, false, [&](wxGraphicsContext& gc) {
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(*wxBLACK_BRUSH);
            gc.DrawRectangle(0, 0, 12, 12);
            paint(gc);
        });
    };
    // Takes a centre and a radius and turns them into the box that DrawEllipse expects. It sets
    // its own pen and brush, so it may follow a line directly.
    const auto disc = [](wxGraphicsContext& gc, double cx, double cy, double r, const wxColour& c) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(c));
        gc.DrawEllipse(cx - r, cy - r, 2 * r, 2 * r);
    };
    const auto line = [](wxGraphicsContext& gc, double x1, double y1, double x2, double y2) {
        gc.SetPen(wxPen(*wxWHITE, 1));
        gc.StrokeLine(x1, y1, x2, y2);
    };
    tile(112, [&](wxGraphicsContext& gc) { disc(gc, 6, 6, 3.5, wxColour(160, 160, 160)); });
    tile(114, [&](wxGraphicsContext& gc) { disc(gc, 6, 6, 5.5, wxColour(230, 150, 60)); });
    tile(115, [&](wxGraphicsContext& gc) {
        disc(gc, 6, 6, 4, wxColour(230, 160, 70));
        gc.SetPen(wxPen(wxColour(140, 80, 30), 1));
        gc.StrokeLine(2, 6.5, 10, 6.5);
    });
    tile(116, [&](wxGraphicsContext& gc) {
        for (auto [x, y] : {std::pair{2.0, 7.0}, {4.5, 4.5}, {7.0, 6.0}, {9.5, 3.5}, {5.5, 9.0}, {9.0, 8.5}})
            disc(gc, x, y, 1.1, wxColour(190, 150, 100));
    });
    tile(117, [&](wxGraphicsContext& gc) {
        disc(gc, 6, 6, 5, wxColour(40, 110, 230));
        // Lies inside the blue disc: its left edge is at 2.7, while the larger one begins at 1.
        disc(gc, 4.5, 5, 1.8, wxColour(60, 170, 70));
    });
    tile(118, [&](wxGraphicsContext& gc) { disc(gc, 6, 6, 5, wxColour(200, 160, 100)); });
    // This and the next two tiles share the column at 5.5 and run to the tile's edge, so that
    // lines of neighbouring tiles can meet. 119 adds a branch to the right, and 120 stops the
    // upright at the branch.
    tile(121, [&](wxGraphicsContext& gc) { line(gc, 5.5, 0, 5.5, 12); });
    tile(119, [&](wxGraphicsContext& gc) {
        line(gc, 5.5, 0, 5.5, 12);
        line(gc, 5.5, 5.5, 12, 5.5);
    });
    tile(120, [&](wxGraphicsContext& gc) {
        line(gc, 5.5, 0, 5.5, 5.5);
        line(gc, 5.5, 5.5, 12, 5.5);
    });
    tile(123, [&](wxGraphicsContext& gc) {
        gc.SetBrush(wxBrush(wxColour(230, 30, 30)));
        wxGraphicsPath p = gc.CreatePath();
        p.MoveToPoint(6, 1);
        p.AddLineToPoint(11, 11);
        p.AddLineToPoint(1, 11);
        p.CloseSubpath();
        gc.FillPath(p);
    });
    tile(122, [&](wxGraphicsContext& gc) {
        gc.SetBrush(wxBrush(wxColour(250, 220, 0)));
        wxGraphicsPath p = gc.CreatePath();
        // Ten corners, 36 degrees apart, alternate between an outer radius of 5.5 and an inner one
        // of 2.3, which gives a star of five points.
        for (int k = 0; k < 10; ++k) {
            // Starting at minus a quarter turn puts the first point at the top, as y grows
            // downwards: k = 0 gives (6, 1).
            const double a = -M_PI / 2 + k * M_PI / 5, r = (k % 2) ? 2.3 : 5.5;
            // The path has to begin with a move; the other nine corners are joined to it by lines.
            if (k == 0)
                p.MoveToPoint(6 + r * std::cos(a), 6.5 + r * std::sin(a));
            else
                p.AddLineToPoint(6 + r * std::cos(a), 6.5 + r * std::sin(a));
        }
        p.CloseSubpath();
        gc.FillPath(p);
    });
    tile(124, [&](wxGraphicsContext& gc) {
        gc.SetBrush(wxBrush(wxColour(40, 200, 60)));
        gc.DrawRectangle(2, 2, 8, 8);
    });
    // One colour for each of the tiles 125 to 131; the loop below counts to 7 and has to match the
    // length of this list.
    const wxColour starColours[] = {{150, 170, 255}, {180, 200, 255}, {230, 235, 255}, {255, 250, 220},
                                    {255, 230, 120}, {255, 170, 70},  {240, 90, 50}};
    // The discs shrink along with the colours, from radius 5 for the first to 2.6 for the seventh.
    for (int k = 0; k < 7; ++k)
        tile(125 + k, [&](wxGraphicsContext& gc) { disc(gc, 6, 6, 5 - k * 0.4, starColours[k]); });
    tile(133, [&](wxGraphicsContext& gc) {
        // The line goes first, so that the disc covers its upper end. Tile 132 is the same disc
        // without the line.
        line(gc, 5.5, 6, 5.5, 12);
        disc(gc, 5.5, 5.5, 3, *wxWHITE);
    });
    tile(132, [&](wxGraphicsContext& gc) { disc(gc, 5.5, 5.5, 3, *wxWHITE); });
    tile(134, [&](wxGraphicsContext& gc) {
        gc.SetPen(wxPen(wxColour(120, 120, 120), 1));
        gc.StrokeLine(3, 3, 9, 9);
        gc.StrokeLine(9, 3, 3, 9);
    });

    // Toolbar: left, down, up, right, print, about; 16 x 15 each.
    save("stelview", "2", 16 * 6, 15, false, [](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(192, 192, 192)));
        gc.DrawRectangle(0, 0, 96, 15);
        gc.SetBrush(*wxBLACK_BRUSH);
        // Three corners per arrow, in the order of the first four buttons and relative to the
        // button's own left edge.
        const double arrows[4][3][2] = {{{3, 7.5}, {12, 2}, {12, 13}},
                                        {{2.5, 4}, {13.5, 4}, {8, 12}},
                                        {{2.5, 11}, {13.5, 11}, {8, 3}},
                                        {{13, 7.5}, {4, 2}, {4, 13}}};
        for (int k = 0; k < 4; ++k) {
            wxGraphicsPath p = gc.CreatePath();
            // Moves the corners to button k; the strip is cut into cells 16 wide, so each drawing
            // has to stay within its own.
            p.MoveToPoint(16 * k + arrows[k][0][0], arrows[k][0][1]);
            p.AddLineToPoint(16 * k + arrows[k][1][0], arrows[k][1][1]);
            p.AddLineToPoint(16 * k + arrows[k][2][0], arrows[k][2][1]);
            p.CloseSubpath();
            gc.FillPath(p);
        }
        gc.SetPen(wxPen(*wxBLACK, 1));
        gc.SetBrush(*wxWHITE_BRUSH);
        // The sheet of paper first, then the body of the printer below it, both in the fifth cell,
        // which starts at 64.
        gc.DrawRectangle(64 + 4.5, 1.5, 7, 5);
        gc.SetBrush(wxBrush(wxColour(128, 128, 128)));
        gc.DrawRectangle(64 + 1.5, 6.5, 13, 6);
        gc.SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans").Bold()), wxColour(0, 0, 160));
        gc.DrawText("?", 80 + 4, 0);
    });

    // About box: a moon circling its world, three rows of five frames and a rest frame.
    const auto aboutFrame = [](int id, double angle, const wxColour& moon) {
        // Captures the lambda's parameters by value; the frames differ just in the place and the
        // colour of the moon.
        save("stelview", std::to_string(id), 32, 32, true, [=](wxGraphicsContext& gc) {
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(wxBrush(wxColour(40, 110, 230)));
            gc.DrawEllipse(9, 9, 14, 14);
            gc.SetBrush(wxBrush(moon));
            // The moon's centre follows an ellipse 12 wide and 5 high around (16, 16), and 3 is
            // half its size. At a quarter turn the centre is at (16, 21). It is painted after the
            // world, so it shows in front all the way round.
            gc.DrawEllipse(16 + 12 * std::cos(angle) - 3, 16 + 5 * std::sin(angle) - 3, 6, 6);
        });
    };
    // Each row takes five numbers: 148 to 152, 137 to 141 and 142 to 146. That leaves 147 for the
    // rest frame.
    const int rowStarts[3] = {148, 137, 142};
    const wxColour rowColours[3] = {{255, 220, 80}, {230, 230, 230}, {255, 120, 80}};
    // The steps are 60 degrees, from 150 up to 390. The sixth place of the circle, at 90 degrees,
    // is missing from the rows because the rest frame holds it.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 5; ++k)
            aboutFrame(rowStarts[row] + k, M_PI / 2 + (k + 1) * M_PI / 3, rowColours[row]);
    aboutFrame(147, M_PI / 2, wxColour(200, 200, 200));
    // Also the icon, which is the same drawing with the moon at 45 degrees.
    aboutFrame(128, M_PI / 4, wxColour(255, 220, 80));
}

void merchantPictures()
{
    // Toolbar: new, open, save, cargo, freight, hold, accounts, about,
    // destination, jump, next day, fuel; 16 x 15 each.
    save("stelaid", "2", 16 * 12, 15, false, [](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(192, 192, 192)));
        gc.DrawRectangle(0, 0, 16 * 12, 15);
        const wxPen black(*wxBLACK, 1);
        // This pen stays in use up to the drop, which has no outline; the steps between change
        // just the brush. Text drawing does not use it.
        gc.SetPen(black);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(3.5, 1.5, 9, 12);  // new: a blank page
        gc.SetBrush(wxBrush(wxColour(230, 200, 60)));
        gc.DrawRectangle(16 + 1.5, 4.5, 13, 9);  // open: a folder
        gc.SetBrush(wxBrush(wxColour(60, 60, 140)));
        gc.DrawRectangle(32 + 2.5, 1.5, 11, 12);  // save: a disk
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(32 + 5.5, 1.5, 5, 4);
        const wxColour crates[3] = {{160, 110, 60}, {60, 140, 60}, {100, 100, 100}};
        // The cells begin at 48, 64 and 80, and the colour alone tells the three apart.
        for (int k = 0; k < 3; ++k) {  // cargo, freight, hold: crates
            gc.SetBrush(wxBrush(crates[k]));
            gc.DrawRectangle(48 + 16 * k + 2.5, 4.5, 11, 9);
            // Halfway down the box, which reaches from 4.5 to 13.5.
            gc.StrokeLine(48 + 16 * k + 2.5, 9, 48 + 16 * k + 13.5, 9);
        }
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(96 + 2.5, 1.5, 11, 12);  // accounts: a ledger
        for (int row = 0; row < 3; ++row)
            gc.StrokeLine(96 + 4.5, 4.5 + 3 * row, 96 + 11.5, 4.5 + 3 * row);
        gc.SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans").Bold()), wxColour(0, 0, 160));
        gc.DrawText("?", 112 + 4, 0);  // about
        // Without this the outer circle would be filled with the white of the ledger.
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.DrawEllipse(128 + 2.5, 1.5, 11, 11);  // destination: a target
        gc.DrawEllipse(128 + 5.5, 4.5, 5, 5);
        gc.SetBrush(*wxBLACK_BRUSH);
        // The shaft lies between y = 6 and 9, the head widens to 2 and 13 and ends in a tip at
        // (14, 7.5), the middle of the cell's height.
        wxGraphicsPath jump = gc.CreatePath();  // jump: an arrow
        jump.MoveToPoint(144 + 2, 6);
        jump.AddLineToPoint(144 + 9, 6);
        jump.AddLineToPoint(144 + 9, 2);
        jump.AddLineToPoint(144 + 14, 7.5);
        jump.AddLineToPoint(144 + 9, 13);
        jump.AddLineToPoint(144 + 9, 9);
        jump.AddLineToPoint(144 + 2, 9);
        jump.CloseSubpath();
        gc.FillPath(jump);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawEllipse(160 + 1.5, 1.5, 12, 12);  // next day: a clock
        gc.StrokeLine(160 + 7.5, 7.5, 160 + 7.5, 3.5);
        gc.StrokeLine(160 + 7.5, 7.5, 160 + 10.5, 7.5);
        // The outline is switched off so that it does not carry on from the clock.
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(40, 90, 200)));
        wxGraphicsPath drop = gc.CreatePath();  // fuel: a drop
        drop.MoveToPoint(176 + 8, 1);
        // Two curves mirrored about x = 8: down the right side to the bottom and back up the left
        // to the starting point, which closes the shape without a further call.
        drop.AddCurveToPoint(176 + 13, 8, 176 + 13, 13, 176 + 8, 13.5);
        drop.AddCurveToPoint(176 + 3, 13, 176 + 3, 8, 176 + 8, 1);
        gc.FillPath(drop);
    });

    // The About box's icon: a trader's hull under way.
    save("stelaid", "128", 32, 32, true, [](wxGraphicsContext& gc) {
        gc.SetPen(wxPen(*wxBLACK, 1));
        gc.SetBrush(wxBrush(wxColour(170, 170, 190)));
        wxGraphicsPath hull = gc.CreatePath();
        hull.MoveToPoint(4, 20);
        hull.AddLineToPoint(22, 10);
        hull.AddLineToPoint(29, 16);
        hull.AddLineToPoint(22, 24);
        hull.CloseSubpath();
        gc.DrawPath(hull);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(255, 160, 40)));
        // The glow is painted after the hull and covers the corner at (4, 20).
        gc.DrawEllipse(1, 18, 5, 5);
    });
}

// The Mainworld Edit dialog's Up and Down buttons: 12 x 7 faces with an arrow.
void upDownPictures()
{
    // The letters have the same order and meaning as in buttonFaces: 1 pressed, 2 framed, 3 grey.
    const char suffix[] = {'U', 'D', 'F', 'X'};
    // Two directions with four states each give eight files, from UPU to DOWNX.
    for (const bool up : {true, false})
        for (int i = 0; i < 4; ++i)
            save("stelview", std::string(up ? "UP" : "DOWN") + suffix[i], 12, 7, false, [&](wxGraphicsContext& gc) {
                const bool down = i == 1, grey = i == 3;
                gc.SetPen(*wxTRANSPARENT_PEN);
                gc.SetBrush(wxBrush(wxColour(192, 192, 192)));
                gc.DrawRectangle(0, 0, 12, 7);
                gc.SetPen(wxPen(down ? wxColour(64, 64, 64) : *wxWHITE, 1));
                gc.StrokeLine(0.5, 6.5, 0.5, 0.5);
                gc.StrokeLine(0.5, 0.5, 11.5, 0.5);
                gc.SetPen(wxPen(down ? *wxWHITE : wxColour(64, 64, 64), 1));
                gc.StrokeLine(11.5, 0.5, 11.5, 6.5);
                gc.StrokeLine(11.5, 6.5, 0.5, 6.5);
                const double s = down ? 1 : 0;
                wxGraphicsPath arrow = gc.CreatePath();
                // The base lies at y = 5 with the tip at 2 for up, and the other way round for
                // down. Pressing moves the arrow sideways only, as the face is just 7 pixels high.
                arrow.MoveToPoint(3 + s, up ? 5 : 2);
                arrow.AddLineToPoint(9 + s, up ? 5 : 2);
                arrow.AddLineToPoint(6 + s, up ? 2 : 5);
                arrow.CloseSubpath();
                gc.SetPen(*wxTRANSPARENT_PEN);
                gc.SetBrush(wxBrush(grey ? wxColour(128, 128, 128) : *wxBLACK));
                gc.FillPath(arrow);
                // Comes after the arrow, so that the frame is not covered by it.
                if (i == 2) {
                    gc.SetPen(wxPen(wxColour(0, 0, 160), 1, wxPENSTYLE_SOLID));
                    gc.SetBrush(*wxTRANSPARENT_BRUSH);
                    gc.DrawRectangle(1.5, 1.5, 8, 3);
                }
            });
}

// The animal generator's icon: a paw print.
void animalPictures()
{
    save("stelanim", "128", 32, 32, true, [](wxGraphicsContext& gc) {
        gc.SetPen(wxPen(wxColour(60, 30, 10), 1));
        gc.SetBrush(wxBrush(wxColour(150, 90, 40)));
        gc.DrawEllipse(8, 15, 16, 13);
        // Each pair is the top left corner of a toe 6 wide and 8 high; the outer two sit 5 pixels
        // lower than the inner ones, which gives the arch.
        for (const auto& [x, y] : {std::pair{4.0, 8.0}, {10.0, 3.0}, {18.0, 3.0}, {24.0, 8.0}})
            gc.DrawEllipse(x, y, 6, 8);
    });
}

// The ship designer: the toolbar (new, open, save, cut, copy, paste, print,
// about; 16 x 15 each) and the program's icon, a wedge hull.
void shipDesignerPictures()
{
    save("kpw", "2", 16 * 8, 15, false, [](wxGraphicsContext& gc) {
        const wxColour grey(128, 128, 128), yellow(240, 210, 80), navy(0, 0, 160);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(192, 192, 192)));
        gc.DrawRectangle(0, 0, 128, 15);
        // Draws a sheet with its upper right corner cut off by 3 pixels. It sets the black pen and
        // the white brush itself and leaves them set, and the folder drawn after the first sheet
        // relies on that pen.
        const auto page = [&](double x, double y, double w, double h) {
            wxGraphicsPath p = gc.CreatePath();
            p.MoveToPoint(x, y);
            p.AddLineToPoint(x + w - 3, y);
            p.AddLineToPoint(x + w, y + 3);
            p.AddLineToPoint(x + w, y + h);
            p.AddLineToPoint(x, y + h);
            p.CloseSubpath();
            gc.SetPen(wxPen(*wxBLACK, 1));
            gc.SetBrush(*wxWHITE_BRUSH);
            gc.DrawPath(p);
        };
        page(3.5, 1.5, 9, 12);         // new
        gc.SetBrush(wxBrush(yellow));  // open
        gc.DrawRectangle(16 + 1.5, 4.5, 12, 8);
        // The tab of the folder, placed on its upper edge at the left.
        gc.DrawRectangle(16 + 1.5, 3.5, 5, 1);
        gc.SetBrush(wxBrush(navy));  // save
        gc.DrawRectangle(32 + 2.5, 1.5, 11, 12);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(32 + 4.5, 1.5, 7, 5);
        gc.SetBrush(wxBrush(grey));
        gc.DrawRectangle(32 + 5.5, 9.5, 5, 4);
        gc.SetPen(wxPen(*wxBLACK, 1));  // cut
        gc.StrokeLine(48 + 5, 1, 48 + 10, 9);
        gc.StrokeLine(48 + 11, 1, 48 + 6, 9);
        // Keeps the handles of the scissors open, so that the grey ground shows through them.
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.DrawEllipse(48 + 2.5, 9.5, 4, 4);
        gc.DrawEllipse(48 + 9.5, 9.5, 4, 4);
        page(64 + 1.5, 1.5, 8, 9);  // copy
        // Overlaps the first sheet by 3 pixels across and, being painted later, lies on top of it.
        page(64 + 6.5, 4.5, 8, 9);
        gc.SetPen(wxPen(*wxBLACK, 1));  // paste
        gc.SetBrush(wxBrush(wxColour(160, 110, 40)));
        gc.DrawRectangle(80 + 1.5, 2.5, 10, 11);
        // The sheet covers the lower right of the board, so the board has to be painted first.
        page(80 + 6.5, 5.5, 8, 8);
        gc.SetPen(wxPen(*wxBLACK, 1));  // print
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(96 + 4.5, 1.5, 7, 5);
        gc.SetBrush(wxBrush(grey));
        gc.DrawRectangle(96 + 1.5, 6.5, 13, 6);
        gc.SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans").Bold()), navy);  // about
        gc.DrawText("?", 112 + 4, 0);
    });
    save("kpw", "128", 32, 32, true, [](wxGraphicsContext& gc) {
        wxGraphicsPath hull = gc.CreatePath();
        hull.MoveToPoint(3, 25);
        hull.AddLineToPoint(29, 16);
        hull.AddLineToPoint(3, 7);
        // This corner lies inside the outline and cuts a notch into the stern, 5 pixels deep.
        hull.AddLineToPoint(8, 16);
        hull.CloseSubpath();
        gc.SetPen(wxPen(wxColour(40, 40, 60), 1));
        gc.SetBrush(wxBrush(wxColour(170, 180, 200)));
        gc.DrawPath(hull);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(255, 150, 40)));
        // Painted last, so that the glow fills the mouth of the notch.
        gc.DrawEllipse(1, 14, 5, 4);
    });
}

// The character generator: its icon, the splash artwork, the result pictures of
// the dice dialog and the die faces of its lists.
void charGenPictures()
{
    const wxColour ivory(252, 250, 240), ink(20, 20, 20), edge(60, 60, 60);
    save("zeb_main", "128", 32, 32, true, [&](wxGraphicsContext& gc) {
        gc.SetPen(wxPen(wxColour(20, 40, 120), 2));
        gc.SetBrush(wxBrush(wxColour(70, 110, 210)));
        // A head above a rounded body; the two shapes are 1 pixel apart, which the outline of 2
        // closes.
        gc.DrawEllipse(9, 3, 14, 14);
        gc.DrawRoundedRectangle(5, 18, 22, 12, 5);
    });
    save("zeb_main", "START", 200, 100, false, [&](wxGraphicsContext& gc) {
        gc.SetBrush(*wxBLACK_BRUSH);
        gc.DrawRectangle(0, 0, 200, 100);
        gc.SetPen(wxPen(wxColour(200, 160, 40), 2));
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.DrawEllipse(20, 10, 160, 80);
        for (int k = 0; k < 24; ++k) {
            // 24 spokes, 15 degrees apart.
            const double a = k * M_PI / 12;
            // Both ends lie on ellipses twice as wide as high, like the ring of 80 by 40 around
            // them, so the spokes keep an even distance from it. For k = 0 the line goes from
            // (152, 50) to (178, 50).
            gc.StrokeLine(100 + 52 * std::cos(a), 50 + 26 * std::sin(a), 100 + 78 * std::cos(a), 50 + 39 * std::sin(a));
        }
        // Here the font height is given in pixels, so the word fills the same part of the picture
        // whatever the screen's resolution.
        gc.SetFont(wxFont(wxFontInfo(wxSize(0, 22)).FaceName("DejaVu Sans").Bold()), wxColour(240, 220, 120));
        double w = 0, h = 0;
        gc.GetTextExtent("ZEB", &w, &h);
        // Half the measured size is taken from the middle of the picture, (100, 50).
        gc.DrawText("ZEB", 100 - w / 2, 50 - h / 2);
    });
    // Makes one result picture: a coloured plate with a word in its middle. The word is measured,
    // so another of a different length stays centred.
    auto result = [&](const std::string& name, const wxColour& fill, const std::string& word) {
        save("zeb_main", name, 64, 40, false, [&](wxGraphicsContext& gc) {
            gc.SetPen(wxPen(ink, 1));
            gc.SetBrush(wxBrush(fill));
            // The plate starts and ends half a pixel inside the picture, which keeps its outline
            // whole at the edges.
            gc.DrawRoundedRectangle(0.5, 0.5, 63, 39, 6);
            gc.SetFont(wxFont(wxFontInfo(wxSize(0, 13)).FaceName("DejaVu Sans").Bold()), *wxWHITE);
            double w = 0, h = 0;
            gc.GetTextExtent(word, &w, &h);
            gc.DrawText(word, 32 - w / 2, 20 - h / 2);
        });
    };
    result("400", wxColour(30, 140, 50), "PASS");
    result("401", wxColour(190, 30, 30), "FAIL");
    // Files 901 to 906, each number being 900 plus the face. At side 13 the pips are about 3.6
    // pixels apart and 1.2 in radius.
    for (int face = 1; face <= 6; ++face)
        save("zeb_main", std::to_string(900 + face), 16, 16, true,
             [&](wxGraphicsContext& gc) { drawDie(gc, 1.5, 1.5, 13, ivory, edge, face, ink); });
}

// The language text tool: the application icon (a page of script) and the
// toolbar strip of New, Open, Save, Cut, Copy, Paste, Print and About; 16 x 15 each.
void langTextPictures()
{
    save("steltext", "128", 32, 32, true, [](wxGraphicsContext& gc) {
        gc.SetPen(wxPen(wxColour(90, 70, 40), 1));
        gc.SetBrush(wxBrush(wxColour(245, 232, 200)));
        gc.DrawRectangle(5.5, 2.5, 21, 27);
        gc.SetPen(wxPen(wxColour(40, 30, 120), 2));
        // Four rows of the same three signs, 6 pixels apart and 4 high. They begin at 6, 12, 18
        // and 24, so the last ends at 28, inside the page.
        for (int row = 0; row < 4; ++row) {
            const double y = 6 + row * 6;
            gc.StrokeLine(9, y + 4, 11, y);
            gc.StrokeLine(11, y, 13, y + 4);
            gc.StrokeLine(15, y, 15, y + 4);
            gc.StrokeLine(18, y, 22, y + 4);
            gc.StrokeLine(22, y, 18, y + 4);
        }
    });
    save("steltext", "2", 16 * 8, 15, false, [](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(192, 192, 192)));
        gc.DrawRectangle(0, 0, 128, 15);
        const wxPen ink(*wxBLACK, 1);
        // Sets its own pen and brush before drawing and leaves them behind, so a step after it has
        // to choose its brush anew.
        const auto page = [&](double x, double y, double w, double h) {
            gc.SetPen(ink);
            gc.SetBrush(*wxWHITE_BRUSH);
            wxGraphicsPath p = gc.CreatePath();
            p.MoveToPoint(x, y);
            p.AddLineToPoint(x + w - 3, y);
            p.AddLineToPoint(x + w, y + 3);
            p.AddLineToPoint(x + w, y + h);
            p.AddLineToPoint(x, y + h);
            p.CloseSubpath();
            gc.DrawPath(p);
        };
        page(3.5, 1.5, 9, 12);  // New
        gc.SetPen(ink);
        gc.SetBrush(wxBrush(wxColour(230, 200, 80)));  // Open: a folder
        gc.DrawRectangle(16 + 1.5, 4.5, 12, 8);
        gc.DrawRectangle(16 + 1.5, 2.5, 5, 2);
        gc.SetBrush(wxBrush(wxColour(40, 40, 140)));  // Save: a disk
        gc.DrawRectangle(32 + 2.5, 1.5, 11, 12);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(32 + 4.5, 1.5, 7, 4);
        // The scissors are two crossing lines with open circles; the pen is still the one set for
        // the folder.
        gc.SetBrush(*wxTRANSPARENT_BRUSH);  // Cut: scissors
        gc.StrokeLine(48 + 5, 1, 48 + 10, 9);
        gc.StrokeLine(48 + 11, 1, 48 + 6, 9);
        gc.DrawEllipse(48 + 3, 9, 4, 4);
        gc.DrawEllipse(48 + 9, 9, 4, 4);
        page(64 + 1.5, 1.5, 8, 9);  // Copy
        page(64 + 6.5, 4.5, 8, 9);
        gc.SetPen(ink);
        gc.SetBrush(wxBrush(wxColour(170, 120, 60)));  // Paste: a clipboard
        gc.DrawRectangle(80 + 2.5, 2.5, 10, 11);
        // Painted over the board, so that the sheet appears to be stuck to its front.
        page(80 + 6.5, 5.5, 7, 8);
        gc.SetBrush(*wxWHITE_BRUSH);  // Print
        gc.DrawRectangle(96 + 4.5, 1.5, 7, 5);
        gc.SetBrush(wxBrush(wxColour(128, 128, 128)));
        gc.DrawRectangle(96 + 1.5, 6.5, 13, 6);
        gc.SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans").Bold()), wxColour(0, 0, 160));
        gc.DrawText("?", 112 + 4, 0);  // About
    });
}

}  // namespace

// Takes the data folder as the one argument, starts the toolkit without running its event loop,
// makes the pictures group by group and shuts the toolkit down. A wrong call or a failed start
// ends with 2.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA-FOLDER\n", argv[0]);
        return 2;
    }
    outRoot = argv[1];
    // Sends failed toolkit assertions to the error stream, so that a run from a script is not held
    // up by a dialog.
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg) {
        std::fprintf(stderr, "%s:%d: %s %s\n", file.utf8_str().data(), line, cond.utf8_str().data(),
                     msg.utf8_str().data());
    });
    // The application object has to be in place before wxEntryStart, which then uses it; the
    // toolkit deletes it during cleanup.
    wxApp::SetInstance(new wxApp);
    int c = 1;
    // The toolkit gets the program's name alone, so it does not try to interpret the folder
    // argument.
    char* v[] = {argv[0], nullptr};
    if (!wxEntryStart(c, v))
        return 2;
    // wxImage cannot write PNG until this handler is registered, so it comes before the first
    // picture. The handler belongs to wxImage from here on.
    wxImage::AddHandler(new wxPNGHandler);
    diceRollerPictures();
    launcherPictures();
    viewerPictures();
    upDownPictures();
    animalPictures();
    shipDesignerPictures();
    charGenPictures();
    // Gets the folder as an argument because outRoot is visible in this source alone.
    worldMapPictures(outRoot);
    langTextPictures();
    merchantPictures();
    // Fonts, pens and contexts need a running toolkit, so this follows the last picture.
    wxEntryCleanup();
    return 0;
}
