#pragma once

#include <string>

namespace xrg {

// A template text of XRG.INI (the extended read: a missing key is reported
// and its name stands for the text). While a TemplateScope lives, each text
// is read once.
std::string templateText(const char* section, const char* key);

// One export call: the outermost scope keeps the texts read until it ends.
class TemplateScope {
public:
    TemplateScope();
    ~TemplateScope();
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;
};

}  // namespace xrg
