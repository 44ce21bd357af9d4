/*
 * Holds one coded text together with the language it refers to and the script font made from that
 * language. Construction, a new document and loading all go through resetContents, so they start
 * from the same state.
 */
#include "stel_text_doc.h"

#include "archive.h"
#include "command_ids.h"
#include "fonts.h"
#include "mdi_frame.h"
#include "text_file.h"

namespace langtext::ui {

CStelTextDoc::CStelTextDoc()
{
    resetContents();
    commands().on(ID_LANG_FONT, [this] { chooseScriptFont(); });
}

void CStelTextDoc::resetContents()
{
    language_ = std::make_unique<CLangDef>();
    scriptFont_ = platform::ui::makeFont(language_->scriptFont());
    text_.clear();
    // The text gets a plain pointer, so replacing language_ must always be followed by this call.
    text_.setLanguage(language_.get());
}

bool CStelTextDoc::OnNewDocument()
{
    if (!MdiDocument::OnNewDocument())
        return false;
    resetContents();
    return true;
}

void CStelTextDoc::Serialize(platform::Archive& archive)
{
    if (archive.isStoring()) {
        StoreText(archive, text_);
        return;
    }
    resetContents();
    LoadText(archive, text_);
}

void CStelTextDoc::chooseScriptFont()
{
    // Works on a copy, so the language keeps its font unless the dialog is accepted.
    platform::LogicalFont description = language_->scriptFont();
    if (platform::ui::chooseFont(mainFrame(), description))
        setScriptFont(description);
}

void CStelTextDoc::setScriptFont(const platform::LogicalFont& description)
{
    language_->scriptFont() = description;
    scriptFont_ = platform::ui::makeFont(description);
    updateAllViews(nullptr, HINT_FONT);
}

}  // namespace langtext::ui
