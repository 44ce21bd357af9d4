// The merchant program's windows driven through its real frame: the new
// document's dialogs, the form view, the commands, the lists and the file.
#include "about_dialog.h"
#include "aide_view.h"
#include "dialog.h"
#include "desktop_registration.h"
#include "destination_list.h"
#include "file_dialog.h"
#include "hand_over.h"
#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "shipped_ini.h"
#include "stelaid_doc.h"
#include "stelaid_ids.h"
#include "stelaid_program.h"
#include "sve_file.h"
#include "test_support.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dnd.h>
#include <wx/listbox.h>
#include <wx/timer.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <fstream>
#include <functional>
#include <algorithm>
#include <csignal>
#include <sstream>
#include <spawn.h>
#include <sys/wait.h>

namespace stelaid {
namespace {

using Texts = std::vector<std::string>;

// Pending events go first, since answers queued with CallAfter wait there. The idle pass then
// deletes windows whose Destroy() was deferred.
void settle()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

// Runs `answer` on the modal dialog titled `title` once it is shown (looked
// for every 10 ms, for up to five seconds).
void whenShown(const char* title, std::function<void(platform::ui::Dialog&)> answer)
{
    // A command that opens a modal dialog does not return until the dialog closes, so the answer
    // has to come from a timer firing inside the dialog's own event loop. The watch belongs to
    // nobody and deletes itself, either after the answer or when its tries run out.
    struct Watch : wxTimer {
        const char* title;
        std::function<void(platform::ui::Dialog&)> answer;
        int tries = 500;
        void Notify() override
        {
            auto* dialog = dynamic_cast<platform::ui::Dialog*>(stelvane_test::findTopLevel(title));
            // Being found is not enough: until the dialog's modal loop runs, a click on OK could
            // not end it.
            if (dialog && dialog->IsModal()) {
                Stop();
                // The answer waits until Notify() has returned. It may open further dialogs with
                // their own loops, and afterwards the timer deletes itself, neither of which
                // belongs inside the timer's own callback.
                wxTheApp->CallAfter([this, dialog] {
                    answer(*dialog);
                    delete this;
                });
            } else if (--tries == 0) {
                // 500 tries at 10 ms have passed. The failure is recorded without throwing, and
                // the watch frees itself here because no answer will.
                Stop();
                ADD_FAILURE() << title << " was not shown";
                delete this;
            }
        }
    };
    auto* watch = new Watch;
    watch->title = title;
    watch->answer = std::move(answer);
    watch->Start(10);
}

// SetValue sends the text event that typing would, so handlers for changed text run too. The cast
// is unchecked: `id` must name a text control of this dialog.
void type(platform::ui::Dialog& dialog, int id, const char* text)
{
    static_cast<wxTextCtrl*>(dialog.item(id))->SetValue(text);
}

// This presses the button and does not end the dialog itself, so a dialog that refuses its entries
// is still open afterwards.
void ok(platform::ui::Dialog& dialog) { stelvane_test::click(dialog.item(wxID_OK)); }

Texts boxTexts(const stelvane_test::MessageBoxRecorder& boxes)
{
    Texts texts;
    for (const auto& asked : boxes.asked())
        texts.push_back(asked.text);
    return texts;
}

// A control that is absent or is not a list box gives no lines, the same as an empty list. Tests
// that expect emptiness therefore also check a filled list.
Texts listLines(const platform::ui::ControlHost& host, int id)
{
    Texts lines;
    const auto* list = dynamic_cast<wxListBox*>(host.item(id));
    for (unsigned i = 0; list && i < list->GetCount(); ++i)
        lines.push_back(list->GetString(i).utf8_string());
    return lines;
}

// Each test gets its own document manager and main frame. The ini file is put in place once,
// before the first of them.
class StelAidWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useShippedIni(); }

    void SetUp() override
    {
        folder = stelvane_test::home() / "ships";
        std::filesystem::create_directories(folder);
        // The manager comes first and learns the ship template before the frame is built on it.
        // The frame then gets the program's command map before it is shown.
        manager = std::make_unique<platform::ui::MdiDocManager>("stelaid.ini", 4);
        makeShipTemplate(*manager);
        frame = makeMainFrame(*manager, program);
        ASSERT_NE(frame.get(), nullptr);
        frame->setProgramCommands(&program);
        frame->Show();
        settle();
    }

    void TearDown() override
    {
        // A test may have lost the frame already, in which case the weak reference is null and
        // there is nothing to close.
        if (frame) {
            manager->closeAllDocuments();
            frame->Destroy();
        }
        // Destroy() on a top-level window only schedules the deletion. Settling carries it out
        // while the manager still exists, so the manager must be reset last.
        settle();
        manager.reset();
    }

    // File New with the ship's dialogs answered by OK as they stand.
    CStelAidDoc& newShip()
    {
        // Both answers are armed before the click that needs them: the crew watch is set while the
        // ship dialog is still open, because control does not come back to the test between the
        // two dialogs.
        whenShown("Ship Statistics", [](platform::ui::Dialog& stats) {
            whenShown("Crew Stats", ok);
            ok(stats);
        });
        EXPECT_TRUE(frame->runCommand(wxID_NEW));
        settle();
        // The new document is taken to be the active one. The reference lasts until that document
        // is closed.
        return *static_cast<CStelAidDoc*>(frame->activeDocument());
    }

    // Looked up anew at each call, so after another document becomes active it gives that
    // document's view. The cast is unchecked and needs an active view.
    AideView& view() const { return *static_cast<AideView*>(frame->activeView()); }

    std::filesystem::path folder;
    std::unique_ptr<platform::ui::MdiDocManager> manager;
    // wxWidgets owns and deletes the window. The weak reference turns null when that happens,
    // where a plain pointer would dangle.
    wxWeakRef<platform::ui::MdiFrame> frame;
    // The frame is handed a pointer to this map, so the map has to outlive it. As a member it
    // does, since TearDown destroys the frame first.
    platform::ui::CommandMap program;
};

TEST_F(StelAidWindows, NewAsksTheShipThenTheCrewWithTheirChecks)
{
    stelvane_test::MessageBoxRecorder boxes;
    whenShown("Ship Statistics", [](platform::ui::Dialog& stats) {
        type(stats, 120, "40");
        // 40000 is above the limit of 32767, so the first OK brings a message box and leaves the
        // dialog open.
        type(stats, 114, "40000");
        ok(stats);  // refused: the dialog stays
        // Field 120 is not typed again: its 40 must survive the refusal and turn up in the ship
        // below.
        type(stats, 114, "9");
        whenShown("Crew Stats", [](platform::ui::Dialog& crew) {
            // 9 is just past the top of the range 0 to 8. The second OK, with 2, is accepted and
            // ends the dialog.
            type(crew, 104, "9");
            ok(crew);
            type(crew, 104, "2");
            ok(crew);
        });
        ok(stats);
    });
    ASSERT_TRUE(frame->runCommand(wxID_NEW));
    settle();
    // Exactly one message for each refused OK, in the order of the dialogs. An extra check on the
    // accepted values would show up here as a third text.
    EXPECT_EQ(boxTexts(boxes),
              (Texts{"Please enter an integer between 0 and 32767.", "Please enter an integer between 0 and 8."}));
    auto& doc = *static_cast<CStelAidDoc*>(frame->activeDocument());
    EXPECT_EQ(doc.ship().figures.fuel, 40) << "a new ship's tanks are the entered maximum";
    EXPECT_EQ(doc.ship().figures.passengerCabins, 9);
    EXPECT_EQ(doc.ship().figures.skills[merchant::Broker], 2);
    EXPECT_EQ(doc.title(), "Virada1");
    EXPECT_EQ(view().itemText(113), "Far Trader Vantry");
    EXPECT_EQ(view().itemText(110), "  27-145");
    // Item 112 shows the hold size less the tons aboard, and a new ship carries nothing, so this
    // is the whole hold.
    EXPECT_EQ(view().itemText(112), "61");
}

TEST_F(StelAidWindows, CommandsChangeTheShipShowItAndMarkItModified)
{
    CStelAidDoc& doc = newShip();
    // The dialogs have already filled in the ship, yet a new document must start unmodified.
    // Otherwise the check after the day command would prove nothing.
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(frame->runCommand(ID_EDIT_NEXTDAY));
    EXPECT_EQ(view().itemText(110), "  27-146");
    EXPECT_TRUE(doc.IsModified());

    stelvane_test::MessageRecorder refusals;
    // The command counts as handled although the jump is refused. A new ship has no destination
    // other than where it stands, so the refusal arrives as a message.
    ASSERT_TRUE(frame->runCommand(ID_EDIT_JUMP));
    EXPECT_EQ(refusals.texts(), (Texts{"No destination set."}));
    EXPECT_FALSE(frame->commandEnabled(ID_ADMIN_SHIPVALUES));
}

TEST_F(StelAidWindows, TheWindowShowsItsFuelBar)
{
    CStelAidDoc& doc = newShip();
    // Writing the figures directly tells no view, so UpdateAllViews has to follow before the bar
    // takes its new width.
    doc.ship().figures.fuel = 25;
    doc.UpdateAllViews();
    frame->SetClientSize(900, 700);
    settle();
    const auto file = stelvane_test::home() / "stelaid.png";
    const wxImage picture = stelvane_test::renderedPicture(*frame, file);
    ASSERT_TRUE(picture.IsOk());
    wxWindow* bar = view().item(117);
    // The picture is of the whole frame, while the bar's position is relative to its parent. Going
    // through screen coordinates gives its place in the picture.
    const wxPoint at = frame->ScreenToClient(bar->GetScreenPosition());
    // Item 120 is as wide as full tanks, so 25 units of fuel are expected to fill half of it.
    EXPECT_EQ(bar->GetSize().x, view().item(120)->GetSize().x / 2);
    // One pixel is left off on each side, so that the bar's edge does not count as a second
    // colour.
    const wxRect inside(at.x + 1, at.y + 1, bar->GetSize().x - 2, bar->GetSize().y - 2);
    EXPECT_EQ(stelvane_test::distinctColours(picture, inside), 1) << "a solid bar";
    // Setting this variable to a path keeps a copy of the picture for looking at. Overwriting lets
    // a repeated run succeed, since copy_file otherwise throws when the target exists.
    if (const char* keep = std::getenv("STELAID_KEEP_PNG"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(StelAidWindows, TheAnnouncementListKeepsTheNewestThirtyTwo)
{
    CStelAidDoc& doc = newShip();
    // One note more than the list holds. Newest lines stand at the top, so note 33 comes first,
    // note 1 falls off the bottom and note 2 is last.
    for (int i = 1; i <= 33; ++i)
        doc.NotifyViews("note " + std::to_string(i));
    const Texts lines = listLines(view(), 119);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines.front(), "note 33");
    EXPECT_EQ(lines.back(), "note 2");
}

TEST_F(StelAidWindows, TheFuelGaugeShowsTheJumpAndTheTanks)
{
    CStelAidDoc& doc = newShip();
    merchant::ShipDocument& ship = doc.ship();
    whenShown("Select Destination", [](platform::ui::Dialog& d) {
        auto* list = static_cast<wxListBox*>(d.item(101));
        ASSERT_GT(list->GetCount(), 0u);
        list->SetSelection(0);
        ok(d);
    });
    ASSERT_TRUE(frame->runCommand(ID_EDIT_DESTINATION));
    // The width formula below counts from a distance of 1, so a ship that stayed where it is would
    // make the expected value meaningless.
    ASSERT_FALSE(ship.destination == ship.current);
    const int32_t d = ship.universe().DIST(ship.current.x, ship.current.y, ship.current.z, ship.destination.x,
                                           ship.destination.y, ship.destination.z);
    ship.figures.fuelPerJump1 = 21;
    ship.figures.maxFuel = 84;
    ship.figures.fuel = 42;
    ship.figures.unrefinedFuel = 21;
    view().Refresh();
    const int w = view().item(120)->GetSize().x;
    // The first unit of distance costs the full 21 and each further one half of that, in whole
    // numbers. Distance 1 needs 21, a quarter of the 84; distance 2 needs 21 + 10 = 31; distance 3
    // needs 21 + 21 = 42, half the width.
    EXPECT_EQ(view().item(121)->GetSize().x, (21 + ((d - 1) * 21) / 2) * w / 84);
    EXPECT_EQ(view().item(117)->GetSize().x, w / 2);
    EXPECT_EQ(view().item(118)->GetSize().x, w / 4);
    // Unrefined fuel is drawn where the refined fuel ends: 42 of 84 puts its left edge at half the
    // gauge, and 21 of 84 makes it a quarter wide.
    EXPECT_EQ(view().item(118)->GetPosition().x, view().item(117)->GetPosition().x + w / 2);

    // Without tanks the widths must come out as nothing instead of dividing by zero.
    ship.figures.maxFuel = 0;
    view().Refresh();
    EXPECT_EQ(view().item(117)->GetSize().x, 0);
    EXPECT_EQ(view().item(121)->GetSize().x, 0);
}

TEST_F(StelAidWindows, CargoBoughtInTheListWaitsInTheHold)
{
    CStelAidDoc& doc = newShip();
    // Cash and room are made large enough that no offered lot is refused, so every line of the
    // list can be bought at once.
    doc.ship().figures.cash = 10'000'000;
    doc.ship().figures.holdSize = 10'000;
    // Filled by the answer through a reference. That is sound because runCommand returns after the
    // dialog has closed, while this variable is still in scope.
    std::size_t offered = 0;
    whenShown("Available Cargo", [&offered](platform::ui::Dialog& d) {
        offered = listLines(d, 103).size();
        stelvane_test::click(d.item(114));  // Select All
        EXPECT_NE(d.itemText(115), "0");
        ok(d);  // Buy: the dialog stays
        EXPECT_TRUE(listLines(d, 103).empty());
        stelvane_test::click(d.item(wxID_CANCEL));
    });
    ASSERT_TRUE(frame->runCommand(ID_VIEW_CARGO));
    ASSERT_GT(offered, 0u);
    // Bought lots go into the last queue, not into the hold. Their tons already count against the
    // free space, which the next check compares.
    EXPECT_EQ(doc.ship().queues[3].size(), offered);
    EXPECT_EQ(view().itemText(112), std::to_string(10'000 - doc.ship().TonsAboard()));

    Texts held;
    whenShown("Hold Contents", [&held](platform::ui::Dialog& d) {
        // No day has passed, so this list has to include lots that are still waiting in the
        // queues.
        held = listLines(d, 103);
        EXPECT_EQ(d.itemText(wxID_OK), "&Sell");
        stelvane_test::click(d.item(wxID_CANCEL));
    });
    ASSERT_TRUE(frame->runCommand(ID_VIEW_HOLD));
    EXPECT_EQ(held.size(), offered);
}

TEST_F(StelAidWindows, SavedAndOpenedAgainWithItsHold)
{
    CStelAidDoc& doc = newShip();
    merchant::ShipDocument& ship = doc.ship();
    ship.figures.cash = 1'000'000;
    ship.Buy(*ship.cargoOnDock().lots().at(0));
    // A bought lot enters queues[3] and needs four days to reach the hold. Fewer days would leave
    // the hold empty when it is checked after opening.
    for (int day = 0; day < 4; ++day)
        ship.NextDay();
    const auto file = folder / "vantry.sve";
    // The hook answers in place of the file dialog and also checks the filter it is given. It
    // refers to locals of this test, so it is cleared right after the save.
    platform::ui::setFileDialogHook([&](const platform::ui::FileDialogRequest& r) -> std::optional<std::string> {
        EXPECT_EQ(r.filter, "STELAIDE Files (*.sve)|*.sve|All Files (*.*)|*");
        return file.string();
    });
    ASSERT_TRUE(frame->runCommand(wxID_SAVE));
    platform::ui::setFileDialogHook({});
    EXPECT_FALSE(doc.IsModified());
    // From here on `doc` and `ship` refer to a closed document and must not be used. What follows
    // reads the reopened one.
    manager->closeAllDocuments();
    settle();

    auto* opened = dynamic_cast<CStelAidDoc*>(manager->openDocument(file));
    ASSERT_NE(opened, nullptr);
    settle();
    ASSERT_EQ(opened->ship().hold.size(), 1u);
    EXPECT_NE(opened->ship().hold[0]->cargo.goodsName, nullptr);
    // The day was 145 and four days passed before the save. view() now finds the view of the
    // reopened document.
    EXPECT_EQ(view().itemText(110), "  27-149");
}

TEST_F(StelAidWindows, AFileThatCannotBeOpenedLeavesTheOthersRunning)
{
    CStelAidDoc& doc = newShip();
    const auto bad = folder / "bad.sve";
    // The first byte announces a name of five characters and the name is there, but the file ends
    // after it.
    std::ofstream(bad, std::ios::binary) << "\x05short";
    auto nowhere = folder / "nowhere.sve";
    doc.ship().current.x += 1;
    // Steps along x until no system is there. Saving does not object to such a place, so the file
    // is well formed and fails on its position alone.
    while (doc.ship().universe().SYSEXISTS(doc.ship().current.x, doc.ship().current.y, doc.ship().current.z))
        ++doc.ship().current.x;
    ASSERT_TRUE(merchant::SaveDocumentFile(doc.ship(), nowhere));

    stelvane_test::MessageBoxRecorder boxes;
    EXPECT_EQ(manager->openDocument(bad), nullptr);
    EXPECT_EQ(manager->openDocument(nowhere), nullptr);
    settle();
    EXPECT_EQ(boxTexts(boxes), (Texts{"Unexpected file format.", "No system at current location!"}));
    // Each failed opening must take its half-made document away again, leaving the ship made at
    // the start.
    EXPECT_EQ(manager->documents().size(), 1u);
}

TEST_F(StelAidWindows, QuickGeneratorsRepeatUntilCancel)
{
    newShip();
    // The first box is answered OK, which asks for another patron, and the second Cancel, which
    // stops. Two boxes therefore show one repeat.
    stelvane_test::MessageBoxRecorder boxes({platform::ui::IDOK, platform::ui::IDCANCEL});
    ASSERT_TRUE(frame->runCommand(ID_QUICK_PATRON));
    ASSERT_EQ(boxes.asked().size(), 2u);
    for (const auto& asked : boxes.asked())
        EXPECT_EQ(asked.text.rfind("Patron: ", 0), 0u) << asked.text;

    std::string words;
    whenShown("Quick Words", [&words](platform::ui::Dialog& d) {
        words = d.itemText(124);
        ok(d);
    });
    ASSERT_TRUE(frame->runCommand(ID_QUICK_WORDS));
    EXPECT_EQ(std::count(words.begin(), words.end(), '\n'), 14);

    int npcs = 0;
    // Held in a named std::function so that it can arm itself for the next dialog. The captured
    // references stay valid because the whole chain ends before runCommand returns.
    std::function<void(platform::ui::Dialog&)> again = [&](platform::ui::Dialog& d) {
        ++npcs;
        EXPECT_EQ(d.itemText(127).size(), 6u);
        if (npcs < 3) {
            // Armed before the click, as the next dialog may open during it. Calls 1 and 2 ask
            // again and call 3 presses OK, so the count ends at 3.
            whenShown("Quick NPC", again);
            stelvane_test::click(d.item(129));
        } else {
            ok(d);
        }
    };
    whenShown("Quick NPC", again);
    ASSERT_TRUE(frame->runCommand(ID_QUICK_NPC));
    EXPECT_EQ(npcs, 3);
}

TEST_F(StelAidWindows, AJumpAsksAboutUndeliveredCargoAndTheAccountsShowIt)
{
    CStelAidDoc& doc = newShip();
    merchant::ShipDocument& ship = doc.ship();
    ship.figures.cash = 1'000'000;
    ASSERT_TRUE(ship.Buy(*ship.cargoOnDock().lots().at(0)));
    // Sets the destination straight through the list's own logic, without its dialog. Without one
    // the jump would be refused before asking about cargo.
    merchant::DestinationList(ship).Choose(0);
    // The text and the cost are taken now, because ditching the lot removes it from the queue.
    const std::string line = ship.queues[3][0]->cargo.SONELINE(nullptr, nullptr);
    // Four tenths of the purchase price, cut to whole credits: a price of 1003 gives 401.2 and so
    // 401.
    const auto cost = int64_t(ship.queues[3][0]->cargo.PURCHASEPRICE() * 4 * 0.1);
    whenShown("Undelivered Cargo", [&](platform::ui::Dialog& d) {
        EXPECT_EQ(d.itemText(121), line);
        EXPECT_EQ(d.itemText(122), std::to_string(cost));
        stelvane_test::click(d.item(ID_DITCH));
    });
    ASSERT_TRUE(frame->runCommand(ID_EDIT_JUMP));
    EXPECT_TRUE(ship.queues[3].empty());
    EXPECT_EQ(ship.current, ship.destination);
    // The newest line stands at the top, so back() is the oldest one, the announcement that opened
    // the jump.
    EXPECT_EQ(listLines(view(), 119).back().rfind("Jumping to ", 0), 0u);

    Texts accounts;
    whenShown("Accounts", [&accounts](platform::ui::Dialog& d) {
        accounts = listLines(d, 123);
        ok(d);
    });
    ASSERT_TRUE(frame->runCommand(ID_VIEW_ACCOUNTS));
    EXPECT_EQ(accounts, Texts(ship.ledger.lines().begin(), ship.ledger.lines().end()));
    EXPECT_FALSE(accounts.empty());

    std::string version;
    whenShown("About Stelvane's Aide", [&version](platform::ui::Dialog& d) {
        version = d.itemText(platform::ui::AboutDialog::kVersionItem);
        ok(d);
    });
    ASSERT_TRUE(frame->runCommand(wxID_ABOUT));
    EXPECT_EQ(version, "Stelvane's Aide Version 1.0");
}

TEST_F(StelAidWindows, FilesDroppedOnTheFrameOpen)
{
    CStelAidDoc& doc = newShip();
    wxArrayString files;
    for (const char* name : {"one.sve", "two.sve"}) {
        ASSERT_TRUE(merchant::SaveDocumentFile(doc.ship(), folder / name));
        files.Add(wxString::FromUTF8((folder / name).string()));
    }
    // The drop is simulated by calling the frame's own target with the file names, so no drag has
    // to be staged.
    auto* target = dynamic_cast<wxFileDropTarget*>(frame->GetDropTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->OnDropFiles(10, 10, files));
    settle();
    const auto docs = manager->documents();
    // The new ship stays open as docs[0], and the files follow in the order they were dropped,
    // each titled with its file name.
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_EQ(docs[1]->title(), "one.sve");
    EXPECT_EQ(docs[2]->title(), "two.sve");
}

// The program started in `dir` with `args`; its exit status, or -1 when it
// was still running after `limit` and was ended (once `done` held, if given).
int runProgram(const std::filesystem::path& dir, std::vector<std::string> args, const std::function<bool()>& done,
               int limitMs = 10000)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The directory changes in the child alone, so relative names in `args` resolve against `dir`
    // while the test keeps its own working directory.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::string binary = STELAID_PROGRAM;
    // argv needs writable, null-terminated strings that live until the spawn. `binary` and the
    // by-value `args` provide them, so neither may change after this point.
    std::vector<char*> argv{binary.data()};
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno. A failed start is reported as
    // -2, apart from any exit status.
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -2;
    int status = 0;
    for (int waited = 0; waited < limitMs; waited += 10) {
        wxMilliSleep(10);
        // The events of this process must keep running while it waits: the started program may be
        // talking to a server that lives here.
        wxTheApp->Yield(true);
        settle();
        // With WNOHANG the result is 0 while the program runs. Once it has ended it is reaped
        // here, and a death by signal gives -3. This comes before `done`, so a program that ended
        // by itself reports its own status.
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
        if (done && done())
            break;
    }
    ::kill(pid, SIGTERM);
    ::waitpid(pid, &status, 0);
    // Reached after the program was told to stop and has been reaped, so no process is left behind
    // for the next test.
    return -1;
}

// A file that is missing gives an empty string, so the searches in it fail as ordinary
// expectations.
std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(StelAidWindows, AStartRegistersTheShipFilesWithTheDesktop)
{
    const auto data = platform::xdgDataHome();
    const auto entry = data / "applications" / "stelvane-stelaid.desktop";
    const auto mime = data / "mime" / "packages" / "x-stelaidefiletype.xml";
    // An entry left by an earlier run would end the wait at once and prove nothing.
    std::filesystem::remove(entry);
    // -1 is the wanted result: the program was still running when the entry appeared, and was then
    // ended.
    EXPECT_EQ(runProgram(folder, {"-e"}, [&] { return std::filesystem::exists(entry); }), -1);
    const std::string desktop = fileText(entry);
    EXPECT_NE(desktop.find("application/x-stelaidefiletype"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find(STELAID_PROGRAM), std::string::npos) << desktop;
    EXPECT_NE(fileText(mime).find("*.sve"), std::string::npos);
}

TEST_F(StelAidWindows, ASecondStartHandsItsFileToTheRunningCopy)
{
    CStelAidDoc& doc = newShip();
    ASSERT_TRUE(merchant::SaveDocumentFile(doc.ship(), folder / "handed.sve"));
    // Declared before the server, so it is destroyed after it and the callback cannot write to a
    // dead vector.
    std::vector<std::string> opened;
    // This process plays the running copy. The callback is served by the event handling in
    // runProgram's waiting loop.
    platform::ui::HandOverServer server("stelaid", [&](const std::string& file) {
        opened.push_back(file);
        manager->openDocument(file);
    });
    ASSERT_TRUE(server.serving());
    // The second start ends by itself once the running copy has taken its file.
    EXPECT_EQ(runProgram(folder, {"handed.sve"}, nullptr), 0);
    // The second start was given a bare name relative to its own directory, so it must hand over
    // the full path for a copy running elsewhere to find it.
    EXPECT_EQ(opened, (Texts{(folder / "handed.sve").string()}));
    ASSERT_EQ(manager->documents().size(), 2u);
    EXPECT_EQ(manager->documents()[1]->title(), "handed.sve");
}

}  // namespace
}  // namespace stelaid
