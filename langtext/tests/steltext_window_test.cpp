// The program's windows on its real frame: typing and the views kept in step,
// modes and fonts, generated text, the phoneme bands, the document file.
#include "command_ids.h"
#include "control_text.h"
#include "fonts.h"
#include "script_font.h"
#include "main_frame.h"
#include "program_setup.h"
#include "stel_text_doc.h"
#include "stel_text_view.h"

#include "about_dialog.h"
#include "lang_random.h"
#include "mdi_doc_manager.h"
#include "message_box.h"
#include "pdf_print.h"
#include "render.h"
#include "standard_menus.h"
#include "test_support.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>
#include <wx/dcmemory.h>
#include <wx/prntbase.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <fstream>
#include <sstream>

namespace langtext::ui {
namespace {

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces what the file held before, and closes it at the end of the statement, so it can be
// opened right after.
void writeFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Gives each test its own frame, document manager and emptied folder. Tests drive the program
// through menu commands and the edit control, then compare what a window shows with the bytes its
// document holds.
class SteltextWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = stelvane_test::home() / "texts";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        documents = std::make_unique<platform::ui::MdiDocManager>("steltext.ini", 4);
        frame = setUpProgram(*documents, program);
        // A failure here skips the test's body but not TearDown, which is why TearDown checks the
        // frame first.
        ASSERT_NE(frame.get(), nullptr);
        // The frame is handed a pointer, so the map is a member of the fixture and outlives the
        // frame destroyed in TearDown.
        frame->setProgramCommands(&program);
        frame->SetClientSize(800, 600);
        frame->Show();
        settle();
    }

    void TearDown() override
    {
        if (frame) {
            documents->closeAllDocuments();
            // Destroy() only schedules a top-level window for deletion; the idle processing in
            // settle() carries it out, before the document manager goes.
            frame->Destroy();
        }
        settle();
        documents.reset();
    }

    static void settle()
    {
        // Handling one event may queue others, so a single round might leave some waiting.
        for (int i = 0; i < 3; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
            wxYield();
        }
    }

    CStelTextView& newDocument()
    {
        EXPECT_TRUE(frame->runCommand(wxID_NEW));
        settle();
        return activeView();
    }
    // Lets the view paint, as it does once shown, and waits (up to a second)
    // until it has drawn its bands.
    static void paint(CStelTextView& view)
    {
        view.window()->Refresh();
        view.window()->Update();
        settle();
        for (int i = 0; i < 100 && view.bandHeight() == 0; ++i) {
            wxMilliSleep(10);
            settle();
        }
        settle();
    }
    // Call only while a text view is active, since the result of the cast is dereferenced.
    CStelTextView& activeView() const { return *dynamic_cast<CStelTextView*>(frame->activeView()); }
    CStelTextView& secondWindow()
    {
        EXPECT_TRUE(frame->runCommand(platform::ui::kWindowNew));
        settle();
        return activeView();
    }

    // Types at the caret as a user would: the control changes, then tells.
    static void type(CStelTextView& view, const std::string& text, long at)
    {
        // Setting the insertion point also drops any selection, so the text is inserted and
        // replaces nothing. A test that types over a selection calls WriteText itself.
        view.edit().SetInsertionPoint(at);
        view.edit().WriteText(toControlText(text));
    }
    // `at` is the caret's position before the key, so it has to be at least 1.
    static void backspace(CStelTextView& view, long at) { view.edit().Remove(at - 1, at); }
    static std::string shownText(const CStelTextView& view) { return fromControlText(view.edit().GetValue()); }
    static std::string codes(CStelTextView& view)
    {
        const auto b = view.doc().text().bytes();
        return {reinterpret_cast<const char*>(b.data()), b.size()};
    }

    std::filesystem::path folder;
    std::unique_ptr<platform::ui::MdiDocManager> documents;
    // Becomes null by itself when the window is deleted, so it can't be left dangling.
    wxWeakRef<CMainFrame> frame;
    platform::ui::CommandMap program;
};

TEST_F(SteltextWindows, TypedEnglishWordShowsTranslatedInAnotherWindow)
{
    CStelTextView& english = newDocument();
    // Another window on the same document, and now the active one, so the Roman command below
    // leaves the first window in English.
    CStelTextView& roman = secondWindow();
    ASSERT_NE(&english, &roman);
    ASSERT_TRUE(frame->runCommand(ID_VIEW_ROMAN));
    EXPECT_EQ(roman.mode(), Mode::Roman);

    type(english, "hello", 0);
    EXPECT_EQ(shownText(english), "hello");
    EXPECT_EQ(codes(english), "\377h\377e\377l\377l\377o");
    EXPECT_EQ(shownText(roman), "ingaeshie");
    EXPECT_TRUE(english.doc().IsModified());

    // The typing window keeps its letters; another letter makes one word.
    type(roman, "x", 9);
    EXPECT_EQ(shownText(roman), "ingaeshiex");
    EXPECT_EQ(codes(roman), "\377h\377e\377l\377l\377o\377x");
    EXPECT_EQ(shownText(english), "hellox");
    backspace(english, 6);
    // An edit made in the other window renders this one afresh, so the "x" typed here goes and the
    // whole word is shown translated again.
    EXPECT_EQ(shownText(roman), "ingaeshie");
}

TEST_F(SteltextWindows, SettingTheTextFromCodeIsNoEdit)
{
    CStelTextView& view = newDocument();
    std::string mixed = "\373AAA \377a\377b";
    view.doc().text().Load({reinterpret_cast<const uint8_t*>(mixed.data()), mixed.size()});
    // Load changes the document behind the window's back; the command makes the window render the
    // new bytes.
    ASSERT_TRUE(frame->runCommand(ID_VIEW_REFRESH));
    EXPECT_EQ(shownText(view), "kar ab");
    ASSERT_TRUE(frame->runCommand(ID_VIEW_SCRIPT));
    EXPECT_EQ(shownText(view), "anm anmkqmaq");
    EXPECT_FALSE(view.doc().IsModified());
    // Were the refresh taken for typing, the syllable "kar" would come back as three separate
    // letters and the bytes would differ.
    EXPECT_EQ(codes(view), mixed);
}

TEST_F(SteltextWindows, EditsInsideSyllablesAndOverSelectionsKeepWhatIsShown)
{
    CStelTextView& view = newDocument();
    std::string mixed = "\373AAA \377a\377b";
    view.doc().text().Load({reinterpret_cast<const uint8_t*>(mixed.data()), mixed.size()});
    ASSERT_TRUE(frame->runCommand(ID_VIEW_REFRESH));

    type(view, "x", 1);  // inside "kar"
    // The syllable can't hold an "x", so its one code of 4 bytes becomes four letters of 2 bytes
    // each. The text on screen is the same either way, so the document's own rendering is compared
    // too.
    EXPECT_EQ(shownText(view), "kxar ab");
    EXPECT_EQ(view.doc().text().Render(Mode::English), "kxar ab");
    view.edit().SetSelection(5, 7);
    view.edit().WriteText("z");  // over "ab"
    EXPECT_EQ(shownText(view), "kxar z");
    EXPECT_EQ(view.doc().text().Render(Mode::English), "kxar z");
    // Removes the "r" at index 3, which by now is a letter of its own.
    backspace(view, 4);
    EXPECT_EQ(view.doc().text().Render(Mode::English), "kxa z");
    EXPECT_EQ(shownText(view), "kxa z");
}

TEST_F(SteltextWindows, ScriptModeSelectsTheScriptFontAndBackRestoresTheViewFont)
{
    CStelTextView& view = newDocument();
    // Taken before any mode change, as the font to which both later modes must return.
    const wxFont viewFont = view.edit().GetFont();
    EXPECT_EQ(viewFont.GetFaceName(), view.viewFont().GetFaceName());
    ASSERT_TRUE(frame->runCommand(ID_VIEW_SCRIPT));
    EXPECT_EQ(view.edit().GetFont().GetFaceName(), "Zelvorith-NQA");
    ASSERT_TRUE(frame->runCommand(ID_VIEW_ENGLISH));
    EXPECT_EQ(view.edit().GetFont().GetFaceName(), viewFont.GetFaceName());
    ASSERT_TRUE(frame->runCommand(ID_VIEW_ROMAN));
    EXPECT_EQ(view.edit().GetFont().GetFaceName(), viewFont.GetFaceName());
}

TEST_F(SteltextWindows, FontDialogsSetTheScriptFontOfAllWindowsAndTheViewFontOfOne)
{
    CStelTextView& first = newDocument();
    CStelTextView& second = secondWindow();
    first.setMode(Mode::Script);
    second.setMode(Mode::Script);
    std::vector<platform::LogicalFont> asked;
    // The hook stands in for the font dialog: it gets the font the dialog would start from and
    // returns the user's choice.
    const auto previous = platform::ui::setFontDialogHook([&](const platform::LogicalFont& d) {
        asked.push_back(d);
        platform::LogicalFont chosen = d;
        chosen.height = -30;
        // The current request is already recorded, so a size of 1 means the first dialog, the one
        // for the script font.
        chosen.faceName = asked.size() == 1 ? "Zelvorith-NQA" : "DejaVu Serif";
        return std::optional<platform::LogicalFont>(chosen);
    });
    ASSERT_TRUE(frame->runCommand(ID_LANG_FONT));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].faceName, "Zelvorith-NQA");
    EXPECT_EQ(asked[0].height, -12);
    EXPECT_EQ(first.doc().language().scriptFont().height, -30);
    EXPECT_EQ(first.edit().GetFont(), first.doc().scriptFont());
    // The script font belongs to the document's language, so one command reaches both windows,
    // though only the second is active.
    EXPECT_EQ(second.edit().GetFont(), first.doc().scriptFont());

    ASSERT_TRUE(frame->runCommand(ID_VIEW_FONT));  // the active window: the second
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].faceName, "Arial");
    EXPECT_EQ(second.viewFont().GetFaceName(), "DejaVu Serif");
    EXPECT_NE(first.viewFont().GetFaceName(), "DejaVu Serif");
    // The second window is still in script mode: its new view font is stored but not shown until
    // the mode changes below.
    EXPECT_EQ(second.edit().GetFont(), first.doc().scriptFont());
    second.setMode(Mode::English);
    EXPECT_EQ(second.edit().GetFont().GetFaceName(), "DejaVu Serif");
    // The hook refers to the local `asked`, so it must not stay installed after the test returns.
    platform::ui::setFontDialogHook(previous);
    // Fonts are no part of the document's text, so choosing them leaves nothing to save.
    EXPECT_FALSE(first.doc().IsModified());
}

TEST_F(SteltextWindows, AboutBoxNamesTheProgramAndItsVersion)
{
    std::string caption, version;
    // Queued before the command, because a modal dialog keeps runCommand from returning; the call
    // runs in the dialog's own event loop and closes it.
    wxTheApp->CallAfter([&] {
        if (auto* about = dynamic_cast<wxDialog*>(stelvane_test::findTopLevel("About Steltext"))) {
            caption = about->GetTitle().utf8_string();
            version = about->FindWindow(platform::ui::AboutDialog::kVersionItem)->GetLabel().utf8_string();
            about->EndModal(wxID_OK);
        }
    });
    ASSERT_TRUE(frame->runCommand(wxID_ABOUT));
    EXPECT_EQ(caption, "About Steltext");
    EXPECT_EQ(version, "Steltext Application Version 1.0");
}

TEST_F(SteltextWindows, FirstDrawingMakesRoomForTheBands)
{
    CStelTextView& view = newDocument();
    paint(view);
    EXPECT_GT(view.bandHeight(), 20);
    const wxSize client = view.window()->GetClientSize();
    // The bands take their height from the edit control alone, which keeps the full width of the
    // window.
    EXPECT_EQ(view.edit().GetSize().y, client.y - view.bandHeight());
    EXPECT_EQ(view.edit().GetSize().x, client.x);
}

TEST_F(SteltextWindows, AddWordInsertsAtTheSelectionsStartWithoutReplacingIt)
{
    CStelTextView& view = newDocument();
    type(view, "ab cd", 0);
    // Selects "cd". Its start, character 3, is byte 5, because "a" and "b" take 2 bytes each and
    // the space takes 1.
    view.edit().SetSelection(3, 5);
    SeedRandom(1);  // the view seeds from the clock; this seed's word has several syllables
    ASSERT_TRUE(frame->runCommand(ID_ADD_WORD));
    const std::string generated = codes(view);
    // The typed text has 9 bytes and the added space is 1 more, so over 12 leaves at least 3 bytes
    // for the word.
    ASSERT_GT(generated.size(), 12u);
    EXPECT_EQ(generated.substr(0, 5), "\377a\377b ");
    EXPECT_EQ(generated.substr(generated.size() - 5), " \377c\377d");
    // 251 is \373, the lowest syllable mark. The cast matters where char is signed, as the byte
    // would compare as a negative number.
    EXPECT_GE(static_cast<unsigned char>(generated[5]), 251);
    EXPECT_EQ(shownText(view), view.doc().text().Render(Mode::English));
    EXPECT_TRUE(view.doc().IsModified());
}

TEST_F(SteltextWindows, ClickOnAPhonemeCellGreysItAlone)
{
    CStelTextView& view = newDocument();
    // Cells have no rectangles until the bands are drawn, so painting comes before any click.
    paint(view);
    // A reference into the language's own table, so the `selected` flags read below follow each
    // click.
    const auto& vowels = view.doc().language().table(Table::Vowel).phonemes;
    const Rect first = vowels[0].romanCell, second = vowels[1].romanCell;
    ASSERT_GT(first.right, first.left);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(wxPoint(first.left + 2, first.top + 2));
    view.window()->ProcessWindowEvent(click);
    EXPECT_TRUE(vowels[0].selected);
    click.SetPosition(wxPoint(second.left + 2, second.top + 2));
    view.window()->ProcessWindowEvent(click);
    EXPECT_FALSE(vowels[0].selected);
    EXPECT_TRUE(vowels[1].selected);
    // A point left of the cells, over the titles, must not clear the selection.
    click.SetPosition(wxPoint(2, 2));
    view.window()->ProcessWindowEvent(click);
    EXPECT_TRUE(vowels[1].selected);
}

TEST_F(SteltextWindows, SavedDocumentOpensAgainByteForByte)
{
    CStelTextView& view = newDocument();
    type(view, "a b", 0);
    const auto file = folder / "words.sxt";
    view.doc().SetFilename(wxString::FromUTF8(file.string()));
    ASSERT_TRUE(view.doc().OnSaveDocument(wxString::FromUTF8(file.string())));
    // The length is 2 + 1 + 2 = 5: each letter has a mark before it, the space has none.
    const std::string expected("\x05\0\0\0\377a \377b", 9);
    EXPECT_EQ(fileBytes(file), expected);
    // Ends the life of `view`; from here on only the reopened window may be used.
    documents->closeAllDocuments();
    settle();

    auto* opened = documents->openDocument(file);
    ASSERT_NE(opened, nullptr);
    settle();
    CStelTextView& again = activeView();
    EXPECT_EQ(codes(again), "\377a \377b");
    EXPECT_EQ(shownText(again), "a b");
    ASSERT_TRUE(frame->runCommand(ID_VIEW_ROMAN));
    EXPECT_EQ(shownText(again), "gigakhiniliigi manduuuuggiidishpig");
    const auto copy = folder / "copy.sxt";
    // Saved from the Roman view on purpose: the translation is only shown, so the copy must still
    // hold the two typed letters.
    ASSERT_TRUE(again.doc().OnSaveDocument(wxString::FromUTF8(copy.string())));
    EXPECT_EQ(fileBytes(copy), expected);
}

TEST_F(SteltextWindows, DamagedFilesAreAnUnexpectedFileFormat)
{
    // In turn: a length of 9 with 2 bytes present, a vowel letter beyond the table, and a file too
    // short for its length.
    const std::string damaged[] = {std::string("\x09\0\0\0\377a", 6), std::string("\x02\0\0\0\376Z", 6),
                                   std::string("\x01\0", 2)};
    for (const std::string& bytes : damaged) {
        const auto file = folder / "damaged.sxt";
        writeFile(file, bytes);
        // Made anew in each round, so the count of one box below applies to a single file.
        stelvane_test::MessageBoxRecorder boxes;
        EXPECT_EQ(documents->openDocument(file), nullptr);
        ASSERT_EQ(boxes.asked().size(), 1u);
        EXPECT_EQ(boxes.asked()[0].text, "Unexpected file format.");
        EXPECT_TRUE(documents->documents().empty());
    }
}

TEST_F(SteltextWindows, PrintingDrawsTheBandsAndLeavesTheWindowAsItWas)
{
    CStelTextView& view = newDocument();
    paint(view);
    // Printing lays out the same bands for another device; the window's own height and control
    // size are noted to show that they survive it.
    const int bands = view.bandHeight();
    const wxSize edit = view.edit().GetSize();
    // The caller owns the printout, hence the unique_ptr.
    std::unique_ptr<wxPrintout> printout(view.makePrintout());
    const auto file = folder / "text.pdf";
    ASSERT_TRUE(platform::ui::printToPdf(*printout, file));
    EXPECT_GT(std::filesystem::file_size(file), 500u);
    EXPECT_EQ(view.bandHeight(), bands);
    EXPECT_EQ(view.edit().GetSize(), edit);
}

// The script view as a person sees it: the bands' cells in the shipped font.
TEST_F(SteltextWindows, ScriptViewShowsTheShippedFontsGlyphs)
{
    CStelTextView& view = newDocument();
    ASSERT_TRUE(frame->runCommand(ID_ADD_SENTENCE));
    ASSERT_TRUE(frame->runCommand(ID_VIEW_SCRIPT));
    // A copy: the change takes effect only when it is given back through setScriptFont. The larger
    // size leaves more pixels to compare.
    platform::LogicalFont large = view.doc().language().scriptFont();
    large.height = -40;
    view.doc().setScriptFont(large);
    paint(view);
    const wxImage picture = stelvane_test::renderedPicture(*view.window(), "steltext-script.png");
    ASSERT_TRUE(picture.IsOk());

    const auto& cell = view.doc().language().table(Table::Vowel).phonemes[0].scriptCell;
    ASSERT_GT(cell.right, cell.left);
    // The cell's letter "n" drawn alone with a font, and the fewest pixels
    // where its ink and the window's differ, shifted by up to two pixels.
    const auto mismatches = [&](const wxFont& font) {
        wxBitmap bitmap(cell.right - cell.left, cell.bottom - cell.top, 24);
        {
            wxMemoryDC dc(bitmap);
            // The grey of 192 lies above the limit of 150 used below, so it counts as background
            // and black as ink.
            dc.SetBackground(wxBrush(wxColour(192, 192, 192)));
            dc.Clear();
            dc.SetFont(font);
            dc.SetTextForeground(*wxBLACK);
            // Matches the 3 pixels of room a cell leaves before its text.
            dc.DrawText("n", 3, 0);
        }
        // The inner block has ended by now, so the memory DC has let go of the bitmap and its
        // drawing is complete.
        const wxImage alone = bitmap.ConvertToImage();
        // Starts at the count of all pixels, which no comparison can exceed.
        int fewest = alone.GetWidth() * alone.GetHeight();
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                int differ = 0;
                // Leaving out 2 pixels at each edge keeps the shifted coordinates inside the cell:
                // x runs from 2 to width - 3, so x + dx stays within 0 to width - 1.
                for (int y = 2; y < alone.GetHeight() - 2; ++y)
                    for (int x = 2; x < alone.GetWidth() - 2; ++x)
                        differ +=
                            (alone.GetRed(x, y) < 150) != (picture.GetRed(cell.left + x + dx, cell.top + y + dy) < 150);
                fewest = std::min(fewest, differ);
            }
        return fewest;
    };
    // With next to nothing drawn, the mismatch is about the number of ink pixels in the window's
    // cell, which serves as the scale for both limits below.
    const int ink = mismatches(wxFont(wxFontInfo(1).FaceName("DejaVu Sans")));  // nothing to see at one point
    EXPECT_GT(ink, 10);
    // With 90 pixels of ink, for example, the script font may differ in at most 9, while the
    // fallback font must differ in more than 30.
    EXPECT_LE(mismatches(view.doc().scriptFont()), ink / 10);
    platform::LogicalFont fallback = view.doc().language().scriptFont();
    fallback.faceName = "DejaVu Sans";
    EXPECT_GT(mismatches(platform::ui::makeFont(fallback)), ink / 3);
}

}  // namespace
}  // namespace langtext::ui
