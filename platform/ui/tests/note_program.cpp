// The note type as a program of its own, to start a second copy in the tests:
// it hands its command line to a running copy, else opens it itself.
#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "mdi_program.h"
#include "mdi_template.h"
#include "note_type.h"

namespace {

class NoteProgram : public platform::ui::MdiProgram {
public:
    NoteProgram() : MdiProgram("notes") {}

protected:
    platform::ui::MdiFrame* initInstance() override
    {
        using namespace platform::ui;
        loadStdProfileSettings();
        new MdiTemplate(
            documents(), note_type::kNoteType, [] { return new note_type::NoteDocument; },
            [] { return new note_type::NoteView; }, note_type::documentMenu);
        if (!enableShellOpen(commandLine()))
            return nullptr;
        auto* frame = new MdiFrame(documents(), "Notes", note_type::noDocumentMenu());
        frame->dragAcceptFiles();
        registerShellFileTypes();
        frame->Show();
        if (!commandLine().empty())
            documents().openDocument(commandLine());
        return frame;
    }
};

}  // namespace

wxIMPLEMENT_APP(NoteProgram);
