/*
 * Turns a document string and three maker functions into a wx document template. wx calls the two
 * DoCreate methods when it needs a document or view, and they pass the call to the makers. Each
 * template counts its own untitled documents.
 */
#include "mdi_template.h"

#include "mdi_doc_manager.h"
#include "mdi_document.h"
#include "mdi_view.h"

namespace platform::ui {
namespace {

// ".abc" gives "*.abc"; no extension matches any file.
wxString pattern(const DocumentString& s) { return s.extension.empty() ? "*" : "*" + wxString::FromUTF8(s.extension); }

// wx wants the default extension bare: ".abc" becomes "abc", and "abc" stays.
wxString extensionWithoutDot(const DocumentString& s)
{
    const std::string& e = s.extension;
    return wxString::FromUTF8(!e.empty() && e.front() == '.' ? e.substr(1) : e);
}

}  // namespace

MdiTemplate::MdiTemplate(MdiDocManager& manager, std::string_view documentString,
                         std::function<MdiDocument*()> makeDocument, std::function<MdiView*()> makeView,
                         std::function<wxMenuBar*()> makeMenuBar)
    : MdiTemplate(manager, DocumentString(documentString), std::move(makeDocument), std::move(makeView),
                  std::move(makeMenuBar))
{
}

// The string is parsed once by the public constructor. The base is initialised before the members,
// so it reads `strings` before the move into strings_ empties it.
MdiTemplate::MdiTemplate(MdiDocManager& manager, DocumentString strings, std::function<MdiDocument*()> makeDocument,
                         std::function<MdiView*()> makeView, std::function<wxMenuBar*()> makeMenuBar)
    : wxDocTemplate(&manager, wxString::FromUTF8(strings.filterName), pattern(strings), "",
                    extensionWithoutDot(strings), wxString::FromUTF8(strings.fileTypeName),
                    wxString::FromUTF8(strings.fileTypeName)),
      strings_(std::move(strings)),
      makeDocument_(std::move(makeDocument)),
      makeView_(std::move(makeView)),
      makeMenuBar_(std::move(makeMenuBar))
{
}

// Counts before use, so the first name gets 1; closing a document does not free its number.
std::string MdiTemplate::nextUntitledName() { return strings_.untitledName(++untitled_); }

// Without a maker the result is null, and wx gives up creating the document.
wxDocument* MdiTemplate::DoCreateDocument() { return makeDocument_ ? makeDocument_() : nullptr; }

wxView* MdiTemplate::DoCreateView() { return makeView_ ? makeView_() : nullptr; }

}  // namespace platform::ui
