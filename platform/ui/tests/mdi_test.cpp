// The multiple-document layer driven through its real frame with a small
// document type.
#include "file_dialog.h"
#include "hand_over.h"
#include "dialog_units.h"
#include "mdi_doc_manager.h"
#include "mdi_document.h"
#include "mdi_frame.h"
#include "mdi_template.h"
#include "message_box.h"
#include "note_type.h"
#include "pdf_print.h"
#include "private_profile.h"
#include "standard_menus.h"
#include "test_support.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/prntbase.h>
#include <wx/scrolwin.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <fstream>
#include <sstream>

namespace {

using namespace platform::ui;

using namespace note_type;

// Reads in binary so that the zero bytes of a stored number come through unchanged. A file that
// cannot be opened yields an empty string, which then fails the comparison in the test.
std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Answers the file dialogs with the next of the given names, recording what was asked.
class FileDialogAnswers {
public:
    // The hook captures this object, so it has to stay in place while installed. Several of these
    // may be alive at once if they end in reverse order, since each puts back the hook it found.
    explicit FileDialogAnswers(std::deque<std::string> answers) : answers_(std::move(answers))
    {
        previous_ = setFileDialogHook([this](const FileDialogRequest& r) -> std::optional<std::string> {
            // Recorded before the queue is looked at, so a dialog that ends up cancelled still
            // counts in asked.
            asked.push_back(r);
            // Running out of names plays the part of the user's Cancel; a test that wants a
            // cancelled dialog passes an empty queue.
            if (answers_.empty())
                return std::nullopt;
            std::string a = answers_.front();
            answers_.pop_front();
            return a;
        });
    }
    ~FileDialogAnswers() { setFileDialogHook(std::move(previous_)); }
    std::vector<FileDialogRequest> asked;

private:
    std::deque<std::string> answers_;
    FileDialogHook previous_;
};

// Gives each test an empty documents folder, a fresh settings file, a manager with the note type
// registered and a visible frame with no document. Tests act through commands or control events,
// call settle, and then look at the manager, the frame and the recorders.
class Mdi : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = stelvane_test::home() / "docs";
        // The folder and the settings file outlive a test on disk. Without this a recent file list
        // or a saved note from an earlier test would show up in the next one.
        std::filesystem::remove_all(folder);
        std::filesystem::remove(stelvane_test::home() / "notes.ini");
        std::filesystem::create_directories(folder);
        manager = std::make_unique<MdiDocManager>("notes.ini", 4);
        new MdiTemplate(
            *manager, kNoteType, [] { return new NoteDocument; }, [] { return new NoteView; }, documentMenu);
        frame = new MdiFrame(*manager, "Notes", noDocumentMenu());
        frame->createStatusBar();
        // The frame works with the fixture's own map, so a handler that a test adds to it later is
        // found too. The map is a member and thus still there when TearDown destroys the frame.
        frame->setProgramCommands(&program);
        frame->Show();
        settle();
    }

    void TearDown() override
    {
        // The exit command destroys the frame itself, which sets this weak reference to null;
        // there is then nothing left to close.
        if (frame) {
            manager->closeAllDocuments();
            frame->Destroy();
        }
        // Destroy only schedules the frame for deletion. The idle pass here deletes it while the
        // manager it was built with still exists; resetting the manager first would turn that
        // order around.
        settle();
        manager.reset();
    }

    // Does by hand what the event loop does between two user actions: queued events first, then
    // one idle pass. Deferred window deletion and the refresh of enabled menu items happen in idle
    // time, so checks on either need this call first.
    static void settle()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // Null when no view is active, so a test whose next step depends on the view asserts on the
    // result first.
    NoteView* activeNote() const { return dynamic_cast<NoteView*>(frame->activeView()); }

    // Types into a control as a user would: the change notification follows.
    static void type(NoteView& view, int id, const std::string& text)
    {
        // SetValue sends the text event, where ChangeValue would stay silent. The cast is
        // unchecked: id has to name one of the form's edit fields, not the drop-down list.
        static_cast<wxTextCtrl*>(view.item(id))->SetValue(wxString::FromUTF8(text));
    }

    std::filesystem::path folder;
    std::unique_ptr<MdiDocManager> manager;
    wxWeakRef<MdiFrame> frame;
    CommandMap program;
};

TEST(StandardMenus, ShowOnlyTheKeysTheirTextsName)
{
    // Items of these ids show the toolkit's stock keys unless their text names one.
    const int keyed[] = {wxID_EXIT, wxID_CLOSE, wxID_SAVEAS, wxID_NEW,  wxID_OPEN,  wxID_SAVE,      wxID_PRINT,
                         wxID_UNDO, wxID_REDO,  wxID_CUT,    wxID_COPY, wxID_PASTE, wxID_SELECTALL, wxID_FIND};
    // These menus are not attached to a menu bar that would delete them, hence the owning
    // pointers.
    const std::unique_ptr<wxMenu> menus[] = {std::unique_ptr<wxMenu>(makeFileMenu(true, true)),
                                             std::unique_ptr<wxMenu>(makeEditMenu())};
    std::vector<std::string> labels;
    for (const auto& menu : menus)
        for (const wxMenuItem* item : menu->GetMenuItems()) {
            const std::string label = item->GetItemLabel().utf8_string();
            labels.push_back(label);
            // The key follows a tab in the label. A label without a tab must not carry one of the
            // ids above, or the toolkit would show a key the text does not mention.
            if (label.find('\t') == std::string::npos) {
                EXPECT_EQ(std::count(std::begin(keyed), std::end(keyed), item->GetId()), 0) << label;
            }
        }
    // The loop above would also pass if these items were missing. Finding each exactly once over
    // both menus shows that they exist and have no key in their text.
    for (const char* plain : {"&Close", "Save &As...", "E&xit"})
        EXPECT_EQ(std::count(labels.begin(), labels.end(), plain), 1) << plain;
}

TEST_F(Mdi, NewDocumentsAreNamedFromTheDocumentStringAndShownInTabs)
{
    EXPECT_EQ(frame->GetTitle(), "Notes");
    // With no document open nothing handles Save, so it is disabled; the same check turns true
    // below once a document is active.
    EXPECT_FALSE(frame->commandEnabled(wxID_SAVE));
    ASSERT_EQ(frame->GetStatusBar()->GetFieldsCount(), 4);
    frame->setMessageText("Ready");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Ready");
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    settle();
    const auto docs = manager->documents();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0]->title(), "Note1");
    EXPECT_EQ(docs[1]->title(), "Note2");
    EXPECT_EQ(frame->activeDocument(), docs[1]);
    EXPECT_EQ(frame->GetTitle(), "Notes - Note2");
    // The child window bears the document's title alone; the frame puts its own name before that
    // of the active document.
    EXPECT_EQ(docs[0]->views()[0]->childFrame()->GetTitle(), "Note1");
    EXPECT_TRUE(frame->commandEnabled(wxID_SAVE));

    // A second window of a document numbers both.
    ASSERT_TRUE(frame->runCommand(kWindowNew));
    settle();
    ASSERT_EQ(docs[1]->views().size(), 2u);
    EXPECT_EQ(docs[1]->views()[0]->childFrame()->GetTitle(), "Note2:1");
    EXPECT_EQ(docs[1]->views()[1]->childFrame()->GetTitle(), "Note2:2");
    wxMenu* window = nullptr;
    // FindItem also reports the menu that holds the item, which is how the Window menu is found
    // without relying on its position in the bar.
    ASSERT_TRUE(frame->GetMenuBar()->FindItem(kWindowNew, &window));
    // The window list ends the menu and counts windows, not documents: Note1 is 1, Note2:1 is 2
    // and Note2:2 is 3.
    EXPECT_EQ(window->FindItemByPosition(window->GetMenuItemCount() - 1)->GetItemLabel(), "&3 Note2:2");

    // Closing one of its windows leaves the document open.
    docs[1]->Modify(true);
    // The document was just marked modified, so a question would appear here if closing one of two
    // windows were taken for closing the document.
    stelvane_test::MessageBoxRecorder boxes;
    docs[1]->views()[1]->childFrame()->Close();
    settle();
    EXPECT_TRUE(boxes.asked().empty());
    EXPECT_EQ(docs[1]->views().size(), 1u);
    docs[1]->Modify(false);
}

TEST_F(Mdi, SaveThenOpenAgainKeepsTheFieldsAndNamesTheWindowAfterTheFile)
{
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    NoteView* view = activeNote();
    ASSERT_NE(view, nullptr);
    // The edit's handler copies the text into the document and marks it modified, which the two
    // checks below observe.
    type(*view, kTextField, "Far Trader");
    EXPECT_EQ(view->changes, 1);
    EXPECT_TRUE(view->note().IsModified());

    // The name is given without an extension; the file checked below is first.nte, so saving has
    // to add the type's own.
    FileDialogAnswers dialogs({(folder / "first").string()});
    ASSERT_TRUE(frame->runCommand(wxID_SAVE));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].save);
    // Built from the filter name and the extension in kNoteType, followed by an entry for all
    // files. The proposed name joins the untitled title Note1 with the same extension.
    EXPECT_EQ(dialogs.asked[0].filter, "Note Files (*.nte)|*.nte|All Files (*.*)|*");
    EXPECT_EQ(dialogs.asked[0].name, "Note1.nte");
    const auto saved = folder / "first.nte";
    // One length byte (10), ten letters and the level 0 in four bytes make 15. The length is
    // passed because the literal holds zeros, and the literal is split because F is a hex digit
    // and would otherwise be read as part of the escape.
    EXPECT_EQ(fileBytes(saved), std::string("\x0A"
                                            "Far Trader\0\0\0\0",
                                            15));
    EXPECT_FALSE(view->note().IsModified());
    settle();
    EXPECT_EQ(view->childFrame()->GetTitle(), "first.nte");
    EXPECT_EQ(frame->GetTitle(), "Notes - first.nte");
    // Saving under a new name also enters the file in the recent list, as its full path.
    EXPECT_EQ(platform::readProfileString("notes.ini", "Recent File List", "File1"), saved.string());

    // Save of an unchanged saved document asks nothing; close asks nothing.
    ASSERT_TRUE(frame->runCommand(wxID_SAVE));
    EXPECT_EQ(dialogs.asked.size(), 1u);
    // A question would be recorded here; the document was saved after its last change, so closing
    // it must leave the list empty.
    stelvane_test::MessageBoxRecorder boxes;
    ASSERT_TRUE(frame->runCommand(kFileClose));
    settle();
    EXPECT_TRUE(manager->documents().empty());
    EXPECT_TRUE(boxes.asked().empty());
    EXPECT_EQ(frame->GetTitle(), "Notes");

    // This hook replaces that of dialogs, which is still alive, and gives way to it again at the
    // end of the test.
    FileDialogAnswers open({saved.string()});
    ASSERT_TRUE(frame->runCommand(wxID_OPEN));
    // at() makes the test fail with an exception if no dialog was shown, where plain indexing
    // would read past the end.
    EXPECT_FALSE(open.asked.at(0).save);
    ASSERT_NE(activeNote(), nullptr);
    EXPECT_EQ(activeNote()->itemText(kTextField), "Far Trader");
    EXPECT_EQ(activeNote()->note().title(), "first.nte");
    EXPECT_EQ(activeNote()->note().pathName(), saved);
    // Opening an open file brings its window forward instead.
    EXPECT_EQ(manager->openDocument(saved), &activeNote()->note());
    // Together with the equal pointer above, this shows that no second document was made for the
    // same path.
    EXPECT_EQ(manager->documents().size(), 1u);
}

TEST_F(Mdi, ClosingAModifiedDocumentAsksToSave)
{
    const auto file = folder / "kept.nte";
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    type(*activeNote(), kTextField, "first");
    {
        // The inner scope takes the hook away once the file has its name; the saves further down
        // go to the known path and need no dialog.
        FileDialogAnswers dialogs({file.string()});
        ASSERT_TRUE(frame->runCommand(wxID_SAVE));
    }
    // The file now holds "first" and the document "second", so the file's bytes later tell whether
    // a save took place.
    type(*activeNote(), kTextField, "second");

    {
        stelvane_test::MessageBoxRecorder boxes({IDCANCEL});
        ASSERT_TRUE(frame->runCommand(kFileClose));
        settle();
        ASSERT_EQ(boxes.asked().size(), 1u);
        EXPECT_EQ(boxes.asked()[0].text, "Save changes to kept.nte?");
        // The low four bits select the set of buttons; masking leaves an icon or other flags out
        // of the comparison.
        EXPECT_EQ(boxes.asked()[0].style & 0x0F, MB_YESNOCANCEL);
        EXPECT_EQ(manager->documents().size(), 1u);
    }
    {
        stelvane_test::MessageBoxRecorder boxes({IDNO});
        ASSERT_TRUE(frame->runCommand(kFileClose));
        settle();
        EXPECT_TRUE(manager->documents().empty());
        // After No the file still has the earlier text: length byte 5, five letters and four bytes
        // for the level, 10 in all.
        EXPECT_EQ(fileBytes(file), std::string("\x05"
                                               "first\0\0\0\0",
                                               10));
    }
    // Yes on an untitled document asks for a name; cancelling that keeps it open.
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    type(*activeNote(), kTextField, "untitled");
    {
        stelvane_test::MessageBoxRecorder boxes({IDYES});
        // No names are queued, so the save dialog that follows the Yes is cancelled, and that has
        // to stop the close as well.
        FileDialogAnswers dialogs({});
        ASSERT_TRUE(frame->runCommand(kFileClose));
        settle();
        EXPECT_EQ(dialogs.asked.size(), 1u);
        ASSERT_EQ(manager->documents().size(), 1u);
        EXPECT_TRUE(manager->documents()[0]->IsModified());
        // The one queued answer is used up. With the flag cleared, the second close goes through
        // without another question.
        manager->documents()[0]->Modify(false);
        ASSERT_TRUE(frame->runCommand(kFileClose));
        settle();
    }
    ASSERT_NE(manager->openDocument(file), nullptr);
    type(*activeNote(), kTextField, "third");
    {
        stelvane_test::MessageBoxRecorder boxes({IDYES});
        // Closes the document's last window instead of running the command. The same question
        // follows, and Yes saves to the known path.
        activeNote()->childFrame()->Close();
        settle();
        EXPECT_TRUE(manager->documents().empty());
        EXPECT_EQ(fileBytes(file), std::string("\x05"
                                               "third\0\0\0\0",
                                               10));
    }
}

TEST_F(Mdi, ExitAsksEveryModifiedDocumentAndCancelKeepsThemAll)
{
    // Three documents, of which the first and the third are changed. The second is left as
    // created, so leaving the program should ask two questions, not three.
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    type(*activeNote(), kTextField, "one");
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    type(*activeNote(), kTextField, "three");
    {
        // No for Note1, then Cancel for Note3. Note1 must survive its No, so no document may be
        // closed before the last question is answered.
        stelvane_test::MessageBoxRecorder boxes({IDNO, IDCANCEL});
        ASSERT_TRUE(frame->runCommand(kAppExit));
        settle();
        ASSERT_EQ(boxes.asked().size(), 2u);
        EXPECT_EQ(boxes.asked()[0].text, "Save changes to Note1?");
        EXPECT_EQ(boxes.asked()[1].text, "Save changes to Note3?");
        // An assertion, since the steps below use the frame and the weak reference would be null
        // had it been destroyed.
        ASSERT_TRUE(frame);
        EXPECT_EQ(manager->documents().size(), 3u);
    }
    // Both questions come again, as the cancelled attempt left the documents modified.
    stelvane_test::MessageBoxRecorder boxes({IDNO, IDNO});
    ASSERT_TRUE(frame->runCommand(kAppExit));
    settle();
    EXPECT_EQ(boxes.asked().size(), 2u);
    EXPECT_TRUE(manager->documents().empty());
    // The idle pass in settle has deleted the frame, which clears the weak reference; TearDown
    // then skips its closing steps.
    EXPECT_FALSE(frame);
}

TEST_F(Mdi, FilesThatDoNotReadAreNotOpenedAndAFailedSaveSaysSo)
{
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    MdiDocument* other = frame->activeDocument();
    // In cut.nte the length byte promises five letters and two follow. In noint.nte the one-letter
    // text is complete, but a single byte stands where the level needs four. Each has to be
    // refused with a message.
    const struct {
        const char* name;
        std::string bytes;  // nothing: no file
        const char* message;
    } cases[] = {
        {"cut.nte",
         std::string("\x05"
                     "ab",
                     3),
         "Unexpected file format."},
        {"long.nte",
         std::string("\xFF\x00\x01"
                     "abc",
                     6),
         "Unexpected file format."},
        {"noint.nte",
         std::string("\x01"
                     "a\x02",
                     3),
         "Unexpected file format."},
        {"missing.nte", "", "Failed to open document."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.empty())
            std::ofstream(folder / c.name, std::ios::binary) << c.bytes;
        // A new recorder for each case, so that the count of one message below belongs to this
        // file alone.
        stelvane_test::MessageBoxRecorder boxes;
        EXPECT_EQ(manager->openDocument(folder / c.name), nullptr);
        settle();
        ASSERT_EQ(boxes.asked().size(), 1u);
        EXPECT_EQ(boxes.asked()[0].text, c.message);
        // The failed attempt leaves no half-read document behind, and the one opened before it
        // remains active.
        ASSERT_EQ(manager->documents().size(), 1u);
        EXPECT_EQ(frame->activeDocument(), other);
    }
    // A file that could not be opened must not enter the recent list, which is still empty at this
    // point.
    EXPECT_FALSE(platform::readProfileString("notes.ini", "Recent File List", "File1"));

    type(*activeNote(), kTextField, "unsaved");
    stelvane_test::MessageBoxRecorder boxes;
    // The parent folder does not exist, so the file cannot be created.
    FileDialogAnswers dialogs({(folder / "no-such-folder" / "x.nte").string()});
    EXPECT_FALSE(other->Save());
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(boxes.asked()[0].text, "Failed to save document.");
    // The text is still unsaved, so the modified flag and the old title have to stay as they were
    // for a later attempt.
    EXPECT_TRUE(other->IsModified());
    EXPECT_EQ(other->title(), "Note1");
}

TEST_F(Mdi, RecentFilesAreListedInTheFileMenuAndOpenFromThere)
{
    const auto a = folder / "a.nte", b = folder / "b.nte";
    for (const auto& file : {a, b}) {
        ASSERT_TRUE(frame->runCommand(wxID_NEW));
        // The file's own name becomes its text, so that the text alone tells below which file was
        // opened.
        type(*activeNote(), kTextField, file.stem().string());
        FileDialogAnswers dialogs({file.string()});
        ASSERT_TRUE(frame->runCommand(wxID_SAVE));
        ASSERT_TRUE(frame->runCommand(kFileClose));
        settle();
    }
    // The newest file comes first: b was saved after a and so takes the first place.
    EXPECT_EQ(platform::readProfileString("notes.ini", "Recent File List", "File1"), b.string());
    EXPECT_EQ(platform::readProfileString("notes.ini", "Recent File List", "File2"), a.string());
    wxMenu* file = nullptr;
    ASSERT_TRUE(frame->GetMenuBar()->FindItem(kAppExit, &file));
    std::vector<std::string> labels;
    for (const wxMenuItem* item : file->GetMenuItems())
        labels.push_back(item->IsSeparator() ? "-" : item->GetItemLabel().utf8_string());
    // Both documents are closed, so this is the File menu of a frame without one. The recent files
    // are numbered and stand between separators just before Exit.
    EXPECT_EQ(labels, (std::vector<std::string>{"&New\tCtrl+N", "&Open...\tCtrl+O", "-", "P&rint Setup...", "-",
                                                "&1 " + b.string(), "&2 " + a.string(), "-", "E&xit"}));

    // The second entry is a. Opening it moves it to the front, so the order becomes a, b and the
    // same command then stands for b.
    ASSERT_TRUE(frame->runCommand(wxID_FILE2));
    ASSERT_NE(activeNote(), nullptr);
    EXPECT_EQ(activeNote()->itemText(kTextField), "a");
    EXPECT_EQ(manager->recentFiles(), (std::vector<std::string>{a.string(), b.string()}));

    // A listed file that is gone fails and leaves the list.
    std::filesystem::remove(b);
    // Catches the message about the missing file. The command itself still returns true below: it
    // was handled, though the file did not open.
    stelvane_test::MessageBoxRecorder boxes;
    ASSERT_TRUE(frame->runCommand(wxID_FILE2));
    EXPECT_EQ(manager->recentFiles(), std::vector<std::string>{a.string()});
    EXPECT_FALSE(platform::readProfileString("notes.ini", "Recent File List", "File2"));
}

TEST_F(Mdi, CommandsGoToTheViewThenTheDocumentThenTheFrameThenTheProgram)
{
    std::string ran;
    // The document below has a handler for this command too. The program's must stay silent, which
    // the missing word "program" in ran proves.
    program.on(kDocumentCommand, [&] { ran += "program "; });
    program.on(wxID_ABOUT, [&] { ran += "about "; });
    EXPECT_FALSE(frame->commandEnabled(kViewCommand));
    EXPECT_TRUE(frame->commandEnabled(wxID_ABOUT));
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    NoteView* view = activeNote();
    // The view handles this command itself, so the document's handler is there to show that it is
    // not reached.
    view->note().commands().on(kViewCommand, [&] { ran += "document "; });
    view->note().commands().on(kDocumentCommand, [&] { ran += "document "; });

    EXPECT_TRUE(frame->runCommand(kViewCommand));
    EXPECT_TRUE(frame->runCommand(kDocumentCommand));
    EXPECT_TRUE(frame->runCommand(wxID_ABOUT));
    EXPECT_FALSE(frame->runCommand(kUnhandledCommand));
    EXPECT_EQ(view->ran, "view ");
    // kDocumentCommand stopped at the document and wxID_ABOUT went on to the program; the view's
    // own run is recorded in view->ran.
    EXPECT_EQ(ran, "document about ");
    EXPECT_TRUE(frame->commandEnabled(kViewCommand));
    EXPECT_FALSE(frame->commandEnabled(kUnhandledCommand));
    // Menu items get their enabled state in idle time, so the bar is read after an idle pass.
    settle();
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(menuItemId(kViewCommand)));
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(menuItemId(kUnhandledCommand)));

    // A menu's click takes the same road.
    wxCommandEvent click(wxEVT_MENU, menuItemId(kViewCommand));
    view->childFrame()->ProcessWindowEvent(click);
    EXPECT_EQ(view->ran, "view view ");
}

TEST_F(Mdi, FormViewExchangesItsControlsWithTheDocument)
{
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    NoteView* view = activeNote();
    EXPECT_EQ(view->changes, 0);  // the initial update writes without notifying
    EXPECT_EQ(view->itemText(kLevelField), "0");
    // The form is 200 x 120 dialog units; a smaller frame scrolls it.
    frame->SetSize(260, 200);
    // The new size may reach the view only after the window system has answered, so events are
    // handled for up to 50 rounds of 10 ms. The scrolling below needs a window smaller than the
    // form.
    for (int i = 0; i < 50 && view->window()->GetClientSize().x > 300; ++i) {
        wxMilliSleep(10);
        wxTheApp->Yield(true);
    }
    settle();
    auto* body = dynamic_cast<wxScrolled<wxPanel>*>(view->window());
    ASSERT_NE(body, nullptr);
    // 200 units across become 300 pixels and 120 down become 195, that is 1.5 and 1.625 pixels a
    // unit.
    EXPECT_EQ(body->GetVirtualSize(), wxSize(300, 195));
    body->Scroll(2, 3);
    EXPECT_EQ(body->GetViewStart(), wxPoint(2, 3));
    body->Scroll(0, 0);

    // The number is stored before its range is checked. "x" fails as a number and leaves the 5 of
    // the row before, while 9 and -1 are refused but already in the document.
    const struct {
        const char* text;
        const char* message;  // empty: accepted
        int stored;
    } cases[] = {
        {"5", "", 5},
        {"x", "Please enter an integer.", 5},
        {"9", "Please enter an integer between 0 and 8.", 9},
        {"-1", "Please enter an integer between 0 and 8.", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        type(*view, kLevelField, c.text);
        stelvane_test::MessageBoxRecorder boxes;
        EXPECT_EQ(view->updateData(true), *c.message == '\0');
        EXPECT_EQ(view->note().level, c.stored);
        if (*c.message) {
            ASSERT_EQ(boxes.asked().size(), 1u);
            EXPECT_EQ(boxes.asked()[0].text, c.message);
            EXPECT_EQ(wxWindow::FindFocus(), view->item(kLevelField));
            // A refused field receives the focus. Moving it away again makes the next case prove
            // that anew.
            view->item(kTextField)->SetFocus();
        }
    }

    // Code that sets a text sends no notification and leaves an unchanged
    // text (and the caret in it) alone.
    view->note().text = "abc";
    // False writes from the document to the controls. None of the typing so far touched a field
    // with a change handler, so the count must still be 0.
    view->updateData(false);
    EXPECT_EQ(view->changes, 0);
    auto* edit = static_cast<wxTextCtrl*>(view->item(kTextField));
    // Setting the text anew would put the caret back to the start; finding it still at 1 shows
    // that equal text is not written.
    edit->SetInsertionPoint(1);
    view->setItemText(kTextField, "abc");
    EXPECT_EQ(edit->GetInsertionPoint(), 1);
    EXPECT_EQ(view->changes, 0);

    // A drop-down list is one line high whatever the height of its open list,
    // tells of a choice by the user, and exchanges its position.
    auto* list = static_cast<wxChoice*>(view->item(kKindList));
    // The form gives the list a height of 40 units, which is meant for the open list; the closed
    // control may not exceed 12.
    EXPECT_LE(list->GetSize().y, unitsToPixelsY(12));
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    // A selection made by code sends no event, so the choice event that a user's click causes is
    // built and sent by hand.
    list->SetSelection(1);
    wxCommandEvent chosen(wxEVT_CHOICE, kKindList);
    chosen.SetEventObject(list);
    chosen.SetInt(1);
    list->ProcessWindowEvent(chosen);
    EXPECT_EQ(view->changes, 1);
    // The level is still -1 from the last case, and the exchange checks the whole form; without a
    // valid number it would be refused before the list counts.
    type(*view, kLevelField, "3");
    stelvane_test::MessageBoxRecorder boxes;
    EXPECT_TRUE(view->updateData(true));
    EXPECT_TRUE(boxes.asked().empty());
    EXPECT_EQ(view->note().kind, 1);
    EXPECT_EQ(view->itemText(kKindList), "urgent");
    // -1 stands for no choice and clears the list. As with the text, writing from the document
    // does not count as a change.
    view->note().kind = -1;
    view->updateData(false);
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(view->changes, 1);
}

TEST_F(Mdi, PrintingDrawsTheActiveViewForThePrinter)
{
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    NoteView* view = activeNote();
    std::unique_ptr<wxPrintout> printout(view->makePrintout());
    ASSERT_TRUE(printToPdf(*printout, folder / "note.pdf"));
    // One page is one OnDraw. The view notes during that call whether it is printing, and the
    // state has to be off again afterwards.
    EXPECT_EQ(view->draws, 1);
    EXPECT_TRUE(view->drewForPrinter);
    EXPECT_FALSE(view->printing());

    ASSERT_TRUE(frame->runCommand(wxID_PREVIEW));
    settle();
    wxWindow* preview = stelvane_test::findTopLevel("Print Preview");
    ASSERT_NE(preview, nullptr);
    // The preview draws at least once more; it may repaint, so the exact number is left open.
    EXPECT_GE(view->draws, 2);
    // True means the window cannot refuse, so the preview is gone before TearDown closes the
    // document.
    preview->Close(true);
    settle();
}

TEST_F(Mdi, FilesDroppedOnTheFrameAreOpened)
{
    frame->dragAcceptFiles();
    wxArrayString files;
    for (const char* name : {"one.nte", "two.nte"}) {
        // Three letters with their length byte and a zero level: 1 + 3 + 4 = 8 bytes.
        std::ofstream(folder / name, std::ios::binary) << std::string(
            "\x03"
            "abc\0\0\0\0",
            8);
        files.Add(wxString::FromUTF8((folder / name).string()));
    }
    auto* target = dynamic_cast<wxFileDropTarget*>(frame->GetDropTarget());
    ASSERT_NE(target, nullptr);
    // Calls the target directly instead of staging a real drag.
    EXPECT_TRUE(target->OnDropFiles(10, 10, files));
    const auto docs = manager->documents();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0]->title(), "one.nte");
    EXPECT_EQ(docs[1]->title(), "two.nte");
    EXPECT_EQ(static_cast<NoteDocument*>(docs[1])->text, "abc");

    // A name relative to the current folder is opened and listed whole.
    ASSERT_TRUE(frame->runCommand(kFileClose));
    // The current folder belongs to the whole process. It is put back straight after the open and
    // before the assertion, which could leave the test early.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    MdiDocument* doc = manager->openDocument("two.nte");
    std::filesystem::current_path(before);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->pathName(), folder / "two.nte");
    EXPECT_EQ(manager->recentFiles().front(), (folder / "two.nte").string());
}

// The note program started with a relative name while this copy serves: it
// hands the file over as an absolute name and ends with 0.
TEST_F(Mdi, ASecondStartHandsItsFileToTheRunningCopy)
{
    // Length byte 2, the letters and the number 5 with its lowest byte first: 7 bytes. The level
    // is checked at the end to show that the content was read.
    std::ofstream(folder / "handed.nte", std::ios::binary) << std::string(
        "\x02"
        "hi\x05\0\0\0",
        7);
    std::vector<std::string> opened;
    // The name is noted as it arrives, so the test can tell a wrong name from a file that did not
    // open.
    HandOverServer server("notes", [&](const std::string& file) {
        opened.push_back(file);
        manager->openDocument(file);
    });
    ASSERT_TRUE(server.serving());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child starts in the documents folder while this process stays where it is, so the bare
    // name is of use here only if the child completes it. A relative program path would be looked
    // up in that folder too.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::string binary = NOTE_PROGRAM, argument = "handed.nte";
    char* argv[] = {binary.data(), argument.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = -1;
    bool ended = false;
    // The server answers from this process's event handling, so a blocking wait for the child
    // could hang both. The loop keeps handling events until the child has ended and its file has
    // arrived, or 1000 rounds have passed.
    for (int i = 0; i < 1000 && (!ended || opened.empty()); ++i) {
        wxMilliSleep(10);
        wxTheApp->Yield(true);
        settle();
        // WNOHANG returns at once while the child runs. After it has been collected its id must
        // not be waited for again, hence the flag.
        if (!ended && ::waitpid(pid, &status, WNOHANG) == pid)
            ended = true;
    }
    // A child that hangs is killed and collected, so it does not linger after the failed test.
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(opened, std::vector<std::string>{(folder / "handed.nte").string()});
    ASSERT_EQ(manager->documents().size(), 1u);
    EXPECT_EQ(static_cast<NoteDocument*>(manager->documents()[0])->level, 5);
}

}  // namespace
