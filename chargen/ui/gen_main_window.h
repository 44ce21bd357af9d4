#pragma once

#include "commands.h"
#include "dice.h"
#include "session.h"
#include "window_answers.h"

#include <wx/frame.h>

#include <memory>

class TCharacterPanel;
class THistoryWindow;

// The main window: the character panel and the history side by side, the
// choice strip's place under them, and the menus, whose commands reach their
// handlers by number. It starts with a fresh character.
class TGenMainWindow : public wxFrame, public chargen::View {
public:
    explicit TGenMainWindow(std::unique_ptr<chargen::Dice> dice = std::make_unique<chargen::RandomDice>());
    ~TGenMainWindow() override;

    chargen::Session& session() { return session_; }
    const chargen::SheetFile& sheetFile() const { return file_; }
    TCharacterPanel* panel() const { return panel_; }
    THistoryWindow* history() const { return history_; }
    int clientHeight() const { return clientHeight_; }

    void command(int id);

    void redraw(chargen::Region region) override;
    void historyAdded() override;
    void historyCleared() override;

private:
    void buildMenu();
    void open();
    void save();
    void saveAs();

    std::unique_ptr<chargen::Dice> dice_;
    WindowAnswers answers_;
    chargen::Session session_;
    chargen::CommandTable commands_;
    chargen::SheetFile file_;
    int clientHeight_ = 0;
    TCharacterPanel* panel_ = nullptr;
    THistoryWindow* history_ = nullptr;
};
