#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace xrg {

// A placeholder of a page template ("{{name}}") and what replaces it.
struct Placeholder {
    std::string_view key;
    std::string value;
};
using Placeholders = std::vector<Placeholder>;

// One left-to-right pass over `text`: each placeholder found is replaced by the
// value of the first entry of `list` that names it; a value put in is never
// read again, and a placeholder that no entry names stays as it is.
std::string fillPlaceholders(std::string_view text, const Placeholders& list);

// The same in place in a buffer of `size` characters, cut to fit.
void fillPlaceholders(char* text, std::size_t size, const Placeholders& list);

// The placeholders of one template, given their values one by one: a value is
// made only for a placeholder that the template holds and that has none yet.
class TemplateFill {
public:
    explicit TemplateFill(std::string_view text);

    template <typename Make>
    void add(std::string_view key, Make make)
    {
        for (auto it = open_.begin(); it != open_.end(); ++it)
            if (*it == key) {
                open_.erase(it);
                values_.push_back({key, std::string(make())});
                return;
            }
    }

    std::string result() const { return fillPlaceholders(text_, values_); }
    void resultInto(char* text, std::size_t size) const { fillPlaceholders(text, size, values_); }

private:
    std::string_view text_;
    std::vector<std::string_view> open_;  // held placeholders without a value yet
    Placeholders values_;
};

}  // namespace xrg
