/*
 * Splits a document type's description into its fields and builds untitled names and file filters
 * from them.
 */
#include "document_string.h"

#include <array>

namespace platform::ui {

DocumentString::DocumentString(std::string_view text)
{
    // The order here is the order of the fields in the text.
    const std::array<std::string*, 7> fields = {&windowTitle, &documentName, &fileTypeName, &filterName,
                                                &extension,   &typeId,       &typeName};
    for (std::string* field : fields) {
        // Without a newline nl is npos, so substr() takes the whole rest; the text is then emptied
        // and the remaining fields come out empty.
        const auto nl = text.find('\n');
        *field = std::string(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    }
}

std::string DocumentString::untitledName(int n) const
{
    return documentName.empty() ? "Untitled" : documentName + std::to_string(n);
}

std::string DocumentString::dialogFilter() const
{
    const std::string all = "All Files (*.*)|*";
    if (filterName.empty() || extension.empty())
        return all;
    return filterName + "|*" + extension + "|" + all;
}

}  // namespace platform::ui
