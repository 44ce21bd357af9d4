#pragma once

#include "document_string.h"

#include <wx/docview.h>

#include <functional>
#include <string_view>

class wxMenuBar;

namespace platform::ui {

class MdiDocManager;
class MdiDocument;
class MdiView;

// A document type: its document string, how its documents and views are
// made and the menu bar of its windows. Made with `new`; the manager owns it.
class MdiTemplate : public wxDocTemplate {
public:
    MdiTemplate(MdiDocManager& manager, std::string_view documentString, std::function<MdiDocument*()> makeDocument,
                std::function<MdiView*()> makeView, std::function<wxMenuBar*()> makeMenuBar);

    const DocumentString& documentString() const { return strings_; }
    // "Virada1", then "Virada2", ...
    std::string nextUntitledName();
    // The menu bar of a window of this type (null when the type has none).
    wxMenuBar* makeMenuBar() const { return makeMenuBar_ ? makeMenuBar_() : nullptr; }

protected:
    wxDocument* DoCreateDocument() override;
    wxView* DoCreateView() override;

private:
    MdiTemplate(MdiDocManager& manager, DocumentString strings, std::function<MdiDocument*()> makeDocument,
                std::function<MdiView*()> makeView, std::function<wxMenuBar*()> makeMenuBar);

    DocumentString strings_;
    std::function<MdiDocument*()> makeDocument_;
    std::function<MdiView*()> makeView_;
    std::function<wxMenuBar*()> makeMenuBar_;
    int untitled_ = 0;
};

}  // namespace platform::ui
