/*
 * Tests the parts that serve a document window: pop-up menus, clipboard text, printing to PDF and
 * the frame that joins a document with its view. The small classes count calls and record sizes,
 * so a test can read off what the layer asked of them. SdiFrame creates the view through a
 * function it is given, and runs the new-document step and the initial update at the start and
 * again on File New.
 */
#include "clipboard_text.h"
#include "pdf_print.h"
#include "popup_menu.h"
#include "sdi_frame.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/statusbr.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace platform::ui {
namespace {

TEST(PopupMenu, AnEmptyMenuIsNotOpenedAndAChoiceGoesToTheOwner)
{
    wxFrame frame(nullptr, wxID_ANY, "owner");
    int asked = 0, received = 0;
    setPopupMenuHook([&](const wxMenu&) {
        ++asked;
        return 4242;
    });
    frame.Bind(wxEVT_MENU, [&](wxCommandEvent& e) { received = e.GetId(); });
    wxMenu empty;
    EXPECT_FALSE(trackPopupMenu(frame, empty, wxPoint(1, 1)));
    // An empty menu must return before the hook is asked, so asked stays 0.
    EXPECT_EQ(asked, 0);
    wxMenu menu;
    menu.Append(4242, "&Item");
    EXPECT_TRUE(trackPopupMenu(frame, menu, wxPoint(1, 1)));
    EXPECT_EQ(received, 4242);
    setPopupMenuHook({});
}

TEST(ClipboardText, RoundTripCutToTheBufferAndEmptyTextCopiesNothing)
{
    ASSERT_TRUE(copyText("12,-4,0/"));
    // Refused without touching the clipboard, which still gives the earlier text below.
    EXPECT_FALSE(copyText(""));
    EXPECT_EQ(pasteText(48), "12,-4,0/");
    // The size counts a closing zero, as in a character buffer: 4 leaves room for 3 characters,
    // and 0 for none.
    EXPECT_EQ(pasteText(4), "12,");
    EXPECT_EQ(pasteText(0), "");
}

class BoxPrintout : public wxPrintout {
public:
    bool OnPrintPage(int) override
    {
        int w = 0, h = 0;
        GetPageSizePixels(&w, &h);
        GetDC()->SetBrush(*wxBLACK_BRUSH);
        GetDC()->DrawRectangle(0, 0, w, h);
        width = w;
        return true;
    }
    bool HasPage(int page) override { return page <= pages; }
    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override
    {
        *minPage = *from = 1;
        *maxPage = *to = pages;
    }
    int pages = 2;
    int width = 0;
};

TEST(PdfPrint, OnePdfPageForEachPageOfThePrintout)
{
    BoxPrintout printout;
    const auto file = std::filesystem::temp_directory_path() / "stelvane-layer-print.pdf";
    ASSERT_TRUE(printToPdf(printout, file, {210.0, 297.0, 100}));
    // The page is 210 mm wide at 100 dots per inch: 210 / 25.4 * 100 is 826.8, rounded to 827.
    EXPECT_EQ(printout.width, 827);
    std::ifstream in(file, std::ios::binary);
    const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
    std::filesystem::remove(file);
    EXPECT_FALSE(printToPdf(printout, "/nonexistent-folder/x.pdf"));
}

struct CountingDocument : SdiDocument {
    int news = 0;
    bool onNewDocument() override { return ++news > 0; }
};

class CountingView : public wxWindow, public SdiView {
public:
    explicit CountingView(wxWindow* parent) : wxWindow(parent, wxID_ANY) {}
    void onInitialUpdate() override { ++updates; }
    wxPrintout* makePrintout() override { return new BoxPrintout; }
    int updates = 0;
};

TEST(SdiFrame, FileNewRunsTheNewDocumentStepAndTheInitialUpdateAgain)
{
    auto* frame = new SdiFrame("Frame");
    auto document = std::make_unique<CountingDocument>();
    CountingDocument& doc = *document;
    ASSERT_TRUE(frame->start(std::move(document), [](wxWindow* parent) { return new CountingView(parent); }));
    auto& view = *static_cast<CountingView*>(frame->viewWindow());
    EXPECT_EQ(doc.news, 1);
    EXPECT_EQ(view.updates, 1);
    wxCommandEvent news(wxEVT_MENU, wxID_NEW);
    frame->ProcessWindowEvent(news);
    EXPECT_EQ(doc.news, 2);
    EXPECT_EQ(view.updates, 2);
    ASSERT_TRUE(frame->createStatusBar());
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 4);
    frame->setMessageText("line");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "line");
    wxBitmap strip(32, 15);
    // A 32-pixel strip holds two 16-pixel pictures. The entry with id 0 takes none, so the first
    // bar fits, while three tools in the second do not.
    EXPECT_TRUE(frame->createToolbar(strip, wxSize(16, 15), {{1, "one"}, {0, ""}, {2, "two"}}));
    EXPECT_FALSE(frame->createToolbar(strip, wxSize(16, 15), {{1, ""}, {2, ""}, {3, ""}}));
    frame->Destroy();
    // Destroy only schedules the deletion of a frame; the idle step carries it out.
    wxTheApp->ProcessIdle();
}

}  // namespace
}  // namespace platform::ui
