/*
 * Replaces "{{" keys in a text by their values in one pass from left to right, and collects the
 * distinct keys a template contains. Inserted values are not searched again, so a value may itself
 * contain braces.
 */
#include "core/placeholders.h"

#include <algorithm>
#include <cstring>

namespace xrg {

std::string fillPlaceholders(std::string_view text, const Placeholders& list)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find("{{", at);
        if (open == std::string_view::npos)
            break;
        out.append(text, at, open - at);
        const std::string_view rest = text.substr(open);
        // The first fitting entry wins, so a key that begins another must stand after it.
        const auto known = std::ranges::find_if(list, [&](const Placeholder& p) { return rest.starts_with(p.key); });
        if (known == list.end()) {
            // Only one brace is passed over, so in "{{{a}}" the key "{{a}}" is still found at the
            // second brace.
            out += '{';
            at = open + 1;
        } else {
            out += known->value;
            at = open + known->key.size();
        }
    }
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

void fillPlaceholders(char* text, std::size_t size, const Placeholders& list)
{
    if (size == 0)
        return;
    const std::string filled = fillPlaceholders(text, list);
    // A result too long for the buffer is cut to leave room for the final zero.
    const std::size_t n = std::min(filled.size(), size - 1);
    std::memcpy(text, filled.data(), n);
    text[n] = '\0';
}

TemplateFill::TemplateFill(std::string_view text) : text_(text)
{
    for (std::size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{", open + 2)) {
        const std::size_t close = text.find("}}", open + 2);
        if (close == std::string_view::npos)
            break;
        const std::string_view key = text.substr(open, close + 2 - open);
        if (std::ranges::find(open_, key) == open_.end())
            open_.push_back(key);
    }
}

}  // namespace xrg
