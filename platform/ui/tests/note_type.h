/*
 * Provides a note document, its form view and two menu bars, one for a frame without documents and
 * one for a frame with them. The document holds the values; the view moves them to and from its
 * controls in doDataExchange, while typing in the text field goes straight into the document and
 * marks it modified. Counters and strings in the view record what reached it.
 */
#pragma once

// A small document type for the multiple-document layer's tests: a note of
// one text and one number in 0..8, shown in a form.
#include "archive.h"
#include "data_exchange.h"
#include "form_view.h"
#include "mdi_document.h"
#include "standard_menus.h"

#include <wx/menu.h>

#include <cstdint>
#include <string>

namespace note_type {

using namespace platform::ui;

// One field per line, told apart by position: Note gives untitled names such as Note1, and the
// filter name and .nte feed the file dialogs.
constexpr const char* kNoteType = "\nNote\nNote Document\nNote Files (*.nte)\n.nte\nNote.Document\nNote Document";
constexpr int kTextField = 101;
constexpr int kLevelField = 102;
constexpr int kKindList = 103;
constexpr int kViewCommand = 32771;
constexpr int kDocumentCommand = 32772;
constexpr int kUnhandledCommand = 32773;

class NoteDocument : public MdiDocument {
public:
    std::string text;
    int level = 0;
    std::int16_t kind = -1;  // not stored

    // Reading must follow the order of writing, as nothing in the file marks the fields.
    void Serialize(platform::Archive& ar) override
    {
        if (ar.isStoring()) {
            ar.writeString(text);
            ar.writeInt32(level);
        } else {
            text = ar.readString();
            level = ar.readInt32();
        }
    }
};

class NoteView : public FormView {
public:
    NoteView()
        : FormView({"",
                    200,
                    120,
                    false,
                    {{ControlKind::Label, kNoId, 4, 4, 40, 8, "Text:"},
                     {ControlKind::Edit, kTextField, 50, 4, 140, 12, ""},
                     {ControlKind::Edit, kLevelField, 50, 20, 40, 12, ""},
                     {ControlKind::DropDownList, kKindList, 50, 36, 60, 40, "", 0, {"plain", "urgent"}}}})
    {
        onChange(kTextField, [this] {
            ++changes;
            note().text = itemText(kTextField);
            note().Modify(true);
        });
        onChange(kKindList, [this] { ++changes; });
        commands().on(kViewCommand, [this] { ran += "view "; });
    }

    // The cast is unchecked and relies on the template pairing this view with NoteDocument.
    NoteDocument& note() const { return *static_cast<NoteDocument*>(document()); }

    int changes = 0;
    int draws = 0;
    bool drewForPrinter = false;
    std::string ran;

    void OnDraw(wxDC*) override
    {
        ++draws;
        drewForPrinter = printing();
    }

protected:
    void doDataExchange(DataExchange& dx) override
    {
        dx.text(kTextField, note().text);
        // Stores the number before the range is checked, so a refused 9 is already in level.
        dx.number(kLevelField, note().level);
        dx.range(kLevelField, note().level, 0, 8);
        dx.listIndex(kKindList, note().kind);
    }
};

inline wxMenuBar* noDocumentMenu()
{
    auto* bar = new wxMenuBar;
    bar->Append(makeFileMenu(false, true), "&File");
    return bar;
}

inline wxMenuBar* documentMenu()
{
    auto* bar = new wxMenuBar;
    bar->Append(makeFileMenu(true, true), "&File");
    auto* edit = new wxMenu;
    appendCommand(*edit, kViewCommand, "View command");
    appendCommand(*edit, kDocumentCommand, "Document command");
    // Has no handler in the view or document, so that a disabled item can be tested.
    appendCommand(*edit, kUnhandledCommand, "Nobody's command");
    bar->Append(edit, "&Edit");
    bar->Append(makeWindowMenu(), "&Window");
    return bar;
}

}  // namespace note_type
