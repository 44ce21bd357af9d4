// The ship designer's frame and form driven as a user would, under the test display.
#include "command_map.h"
#include "dialog.h"
#include "file_dialog.h"
#include "kpw_doc.h"
#include "kpw_view.h"
#include "main_frame.h"
#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "standard_menus.h"
#include "test_support.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <deque>
#include <filesystem>

namespace {

using namespace shipdesign;
using platform::ui::MdiFrame;

// Builds a fresh manager, frame and new design for each test. The helpers act on the active view,
// so a test that opens a second window talks to that one from then on. Control ids are those of
// the form template.
class KpwWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = std::make_unique<platform::ui::MdiDocManager>("kpw.ini");
        registerDesignTemplate(*manager);
        frame = createMainFrame(*manager, program);
        ASSERT_TRUE(frame);
        frame->Show();
        ASSERT_TRUE(frame->runCommand(wxID_NEW));
        settle();
    }

    // Also runs when an assertion in SetUp failed, hence the check of the frame. Documents close
    // while the frame still stands, settle() lets the toolkit carry out the delayed deletion, and
    // the manager goes last because the frame was built on it.
    void TearDown() override
    {
        if (frame) {
            manager->closeAllDocuments();
            frame->Destroy();
        }
        settle();
        manager.reset();
    }

    // No event loop runs during a test, so queued events and idle work have to be pumped by hand.
    static void settle()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    CKpwView& view() const { return *dynamic_cast<CKpwView*>(frame->activeView()); }
    std::string shown(int id) const { return view().itemText(id); }

    // Types into an edit: its change notification follows.
    void type(int id, const std::string& text) const
    {
        // SetValue sends the text event that makes the view store the form; ChangeValue would stay
        // silent.
        static_cast<wxTextCtrl*>(view().item(id))->SetValue(wxString::FromUTF8(text));
    }
    // Picks a line of a list as a user would.
    void choose(int id, int position) const
    {
        auto* list = static_cast<wxChoice*>(view().item(id));
        // SetSelection sends no event, so the choice event is built and sent here. The position
        // counts from 0: position 2 of the jump list is "2", but position 3 of the hull list is
        // "4".
        list->SetSelection(position);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetEventObject(list);
        event.SetInt(position);
        list->ProcessWindowEvent(event);
    }

    std::unique_ptr<platform::ui::MdiDocManager> manager;
    // The toolkit deletes the window, not this class; the weak reference turns null when that
    // happens.
    wxWeakRef<MdiFrame> frame;
    platform::ui::CommandMap program;
};

TEST_F(KpwWindow, ANewDesignShowsItsDefaultsAndItsOneBrokenRule)
{
    EXPECT_EQ(frame->activeDocument()->title(), "Kpw1");
    const std::pair<int, const char*> texts[] = {
        {1010, " 9"},
        {1011, "1"},
        {1012, "1G"},
        {1013, "type 1"},
        {1019, "Civilian"},
        {1020, "Basic"},
        {1021, "Basic"},
        {1089, "1"},
        {1086, "1"},
        {1087, "0"},
        {1042, "0"},
        {1024, "1"},
        {1029, "1"},
        {1051, "Minimum"},
        {1002, "1"},
        {1004, "20"},
        {1006, "0"},
        {1048, "1"},
        {1077, "0"},
        {1014, "Fuel:10"},
        {1015, "Fuel:7.2"},
        {1016, "Total:17.2"},
        {1017, "Pure 10/hr"},
        {1018, "Pure all in 1.72"},
        {1022, "A0 P2 J0"},
        {1034, "2 ready"},
        {1035, "Control 0"},
        {1045, "0 0 0 0"},
        {1053, "2"},
        {1054, "3"},
        {1084, "0"},
        {1085, "8"},
        {1090, "Wedge"},
        {1095, "-65.7"},
        {1096, "Hull too small"},
    };
    for (const auto& [id, text] : texts) {
        EXPECT_EQ(shown(id), text) << id;
    }
}

// Follows one design through its checks, where a cure can bring a new complaint: tech level 12
// clears both messages but leaves too little power, and a larger hull with plant 9 then satisfies
// them all. The list is made anew at each change, so settled messages vanish.
TEST_F(KpwWindow, EveryChangeStoresAndShowsTheChecks)
{
    choose(1011, 2);  // jump 2
    EXPECT_EQ(shown(1096), "Jump to high for tech, Hull too small");
    EXPECT_EQ(shown(1014), "Fuel:20");
    choose(1010, 3);  // tech level 12
    EXPECT_EQ(shown(1096), "Need more power");
    EXPECT_EQ(shown(1015), "Fuel:0");
    choose(1089, 3);  // 200 tons
    choose(1086, 9);  // 1000 at tech level 12
    EXPECT_EQ(shown(1096), "");
    EXPECT_EQ(shown(1092), "200");
    type(1052, "4");
    EXPECT_EQ(shown(1083), "1");  // a steward for the passengers
    EXPECT_EQ(view().kpwDocument().design().highPassengers(), 4);
}

TEST_F(KpwWindow, RefusedValuesJoinTheListAndKeepTheirFields)
{
    // 40000 fits the form's unsigned field but reaches the 16-bit setter as 40000 - 65536 =
    // -25536, which is refused. The record stays at 0 while the edit goes on showing 40000.
    type(1077, "40000");
    EXPECT_EQ(shown(1096), "Illegal number of ship's troops, Hull too small");
    EXPECT_EQ(shown(1077), "40000");
    type(1078, "32768");
    // The scientists come first although they were typed last: messages follow the order of
    // storing, not of typing.
    EXPECT_EQ(shown(1096), "Illegal number of scientists, Illegal number of ship's troops, Hull too small");
    const CDocShipDesign& design = view().kpwDocument().design();
    EXPECT_EQ(design.troops(), 0);
    EXPECT_EQ(design.scientists(), 0);
    type(1077, "5");
    type(1078, "2");
    EXPECT_EQ(shown(1096), "Hull too small");
    EXPECT_EQ(design.troops(), 5);
}

// Here the text fails to read at all, so the form's member keeps its old value and is written back
// over the text, unlike a number that the setter refuses.
TEST_F(KpwWindow, TextThatIsNoNumberAsksForAnIntegerAndTheStoreGoesOn)
{
    stelvane_test::MessageBoxRecorder boxes;
    type(1004, "");
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(boxes.asked()[0].text, "Please enter an integer.");
    EXPECT_EQ(shown(1004), "20");  // the member, written back
    EXPECT_EQ(shown(1096), "Hull too small");
    // One text above 65535, one below 0 and one with a trailing letter. Each asks once, which
    // makes four boxes with the empty text before.
    for (const char* text : {"70000", "-1", "1x"}) {
        type(1006, text);
        EXPECT_EQ(boxes.asked().back().text, "Please enter an integer.") << text;
        EXPECT_EQ(shown(1006), "0") << text;
    }
    EXPECT_EQ(boxes.asked().size(), 4u);
    type(1006, "65535");  // fits, and reaches its setter as -1
    EXPECT_EQ(boxes.asked().size(), 4u);
    EXPECT_EQ(shown(1096), "Illegal Collapsable Tank Size, Hull too small");
}

TEST_F(KpwWindow, ASavedDesignIsAnEmptyFileAndOpensWithTheDefaults)
{
    // Leaves the default tech level, so that the 9 seen after reopening cannot be a leftover of
    // this design.
    choose(1010, 3);
    const std::filesystem::path file = stelvane_test::home() / "design";
    // A file from an earlier run would let the check for its existence pass without a save.
    std::filesystem::remove(file);
    platform::ui::FileDialogHook previous =
        platform::ui::setFileDialogHook([&](const platform::ui::FileDialogRequest&) { return file.string(); });
    ASSERT_TRUE(frame->runCommand(wxID_SAVE));
    platform::ui::setFileDialogHook(std::move(previous));
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);

    manager->closeAllDocuments();
    settle();
    ASSERT_NE(manager->openDocument(file), nullptr);
    settle();
    EXPECT_EQ(shown(1010), " 9");
    EXPECT_EQ(view().kpwDocument().design().techLevel(), 9);
    EXPECT_EQ(shown(1096), "Hull too small");
}

TEST_F(KpwWindow, ASecondWindowShowsTheSameDesign)
{
    choose(1011, 2);
    CKpwView& first = view();
    ASSERT_TRUE(frame->runCommand(platform::ui::kWindowNew));
    settle();
    // Proves that the texts read below come from the new window and not from the first.
    ASSERT_NE(&view(), &first);
    EXPECT_EQ(shown(1011), "2");
    EXPECT_EQ(shown(1096), "Jump to high for tech, Hull too small");
}

TEST_F(KpwWindow, TheEditCommandsStayDisabled)
{
    for (const int id : {wxID_UNDO, wxID_CUT, wxID_COPY, wxID_PASTE}) {
        EXPECT_FALSE(frame->commandEnabled(id)) << id;
    }
    EXPECT_TRUE(frame->commandEnabled(wxID_ABOUT));
    EXPECT_TRUE(frame->commandEnabled(wxID_SAVE));
    // Position 0 means that the title begins with this text; whatever follows it is left open.
    EXPECT_EQ(frame->GetTitle().ToStdString().find("Kpw Windows Application"), 0u);
}

TEST_F(KpwWindow, AboutShowsTheVersion)
{
    std::string caption, version;
    // Has to be queued before the command, since runCommand returns only after the modal dialog
    // ends. The dialog's own loop runs this code, and EndModal lets the test go on. The captured
    // strings are still alive by then.
    wxTheApp->CallAfter([&] {
        auto* about = dynamic_cast<platform::ui::Dialog*>(stelvane_test::findTopLevel("About Kpw"));
        ASSERT_NE(about, nullptr);
        caption = about->GetTitle().utf8_string();
        for (const wxWindow* child : about->GetChildren()) {
            if (child->GetLabel() == "Kpw Application Version 1.0") {
                version = child->GetLabel().utf8_string();
            }
        }
        about->EndModal(wxID_OK);
    });
    ASSERT_TRUE(frame->runCommand(wxID_ABOUT));
    EXPECT_EQ(caption, "About Kpw");
    EXPECT_EQ(version, "Kpw Application Version 1.0");
}

// Breaks several rules at once, to get a long message list into the picture as well.
TEST_F(KpwWindow, TheFormsPicture)
{
    type(1023, "2");  // civilian lasers at tech level 9
    type(1032, "1");  // a meson bay
    type(1040, "1");
    choose(1042, 3);   // meson screen 3
    choose(1089, 12);  // hull 13
    choose(1087, 11);
    type(1077, "40000");
    EXPECT_EQ(shown(1096),
              "Illegal number of ship's troops, Can't have civilian lasers at this tech, Can't have meson bays at this "
              "tech, Can't have meson screens at this tech, Hull too small");
    const auto file = stelvane_test::home() / "kpw_form.png";
    const wxImage picture = stelvane_test::renderedPicture(*frame, file);
    ASSERT_TRUE(picture.IsOk());
    // Optional: keeps a copy of the picture for a person to look at when the variable names a
    // path.
    if (const char* keep = std::getenv("KPW_KEEP_PICTURE")) {
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    }
    // Grey form, black text, white fields: the form is drawn, not blank.
    EXPECT_GE(stelvane_test::distinctColours(picture, wxRect(0, 0, picture.GetWidth(), picture.GetHeight())), 3);
}

}  // namespace
