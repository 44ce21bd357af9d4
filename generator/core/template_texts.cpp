/*
 * Serves template texts from a map while at least one TemplateScope is alive, and reads them
 * afresh otherwise. Scopes are merely counted, so nested ones share the map and the last to end
 * empties it.
 */
#include "core/template_texts.h"

#include "core/tobject.h"

#include <unordered_map>
#include <utility>

namespace xrg {
namespace {

int scopes = 0;
std::unordered_map<std::string, std::string> texts;  // by section and key

}  // namespace

TemplateScope::TemplateScope() { ++scopes; }

TemplateScope::~TemplateScope()
{
    if (--scopes == 0)
        texts.clear();
}

std::string templateText(const char* section, const char* key)
{
    static std::string id;  // kept, so that a lookup allocates nothing
    // The newline keeps section and key apart, so "a" with "bc" and "ab" with "c" differ.
    id.assign(section).append(1, '\n').append(key);
    if (const auto found = texts.find(id); found != texts.end())
        return found->second;
    char text[XRG_INI_EXTENDED];
    std::string read = TOBJECT::GETEXTENDEDINIPARAMETER(section, key, text);
    if (scopes > 0)
        texts.emplace(id, read);
    return read;
}

}  // namespace xrg
