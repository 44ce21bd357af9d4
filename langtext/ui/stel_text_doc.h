#pragma once

#include "coded_text.h"
#include "lang_def.h"
#include "mdi_document.h"

#include <wx/font.h>

#include <memory>

namespace langtext::ui {

// A document: one coded text in the default language, and the script font
// made from the language's font description. Only the text is stored.
class CStelTextDoc : public platform::ui::MdiDocument {
public:
    CStelTextDoc();

    CCodedText& text() { return text_; }
    CLangDef& language() { return *language_; }
    const wxFont& scriptFont() const { return scriptFont_; }

    bool OnNewDocument() override;
    void Serialize(platform::Archive& archive) override;

    // Lang > Font: the font dialog on the language's font description.
    void chooseScriptFont();
    // The language's font becomes `description`; every view shows it.
    void setScriptFont(const platform::LogicalFont& description);

private:
    void resetContents();

    std::unique_ptr<CLangDef> language_;
    wxFont scriptFont_;
    CCodedText text_{nullptr};
};

}  // namespace langtext::ui
