// The input is a language text document (.sxt). A file that loads renders in
// the three modes with whole position maps, stores as the bytes it was read
// from, and stays a rendering of itself through an edit in the English view.
#include "fuzz_support.h"

#include <archive.h>
#include <coded_text.h>
#include <lang_def.h>
#include <text_file.h>

#include <string>
#include <unistd.h>

namespace {

using namespace langtext;
using stelvane_fuzz::check;

// A negative entry marks a character that stands for no element. For a text of length 3 rendered
// as four characters, {0, -1, 1, 2, 3} passes: the offsets rise and the extra entry holds the
// length.
void checkMap(const std::string& rendered, const PositionMap& map, uint32_t length)
{
    check(map.size() == rendered.size() + 1, "one map entry per character, plus one");
    check(map.back() == int32_t(length), "the last entry is the length");
    check(rendered.empty() || map.front() == 0, "the first character maps the first element");
    int32_t last = -1;
    // Stops before the last entry, which equals the length and would fail the upper bound.
    for (std::size_t i = 0; i + 1 < map.size(); ++i)
        if (map[i] >= 0) {
            check(map[i] > last && map[i] < int32_t(length), "mapped offsets rise inside the text");
            last = map[i];
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view file = stelvane_fuzz::bytes(data, size);
    CLangDef lang;
    CCodedText text(&lang);
    const int in = stelvane_fuzz::memoryFile(file);
    bool loaded = true;
    try {
        platform::Archive ar(in, platform::Archive::Mode::Load);
        LoadText(ar, text);
    } catch (const platform::ArchiveError&) {
        loaded = false;
    }
    ::close(in);
    // Checked only here, after the descriptor is closed, so both outcomes release it.
    if (!loaded) {
        check(text.length() == 0, "a refused file leaves the text empty");
        return 0;
    }
    for (Mode mode : {Mode::English, Mode::Roman, Mode::Script}) {
        PositionMap map;
        const std::string rendered = text.Render(mode, &map);
        checkMap(rendered, map, text.length());
    }
    const int out = stelvane_fuzz::memoryFile("");
    {
        platform::Archive ar(out, platform::Archive::Mode::Store);
        StoreText(ar, text);
        // The bytes must reach the descriptor before fileContents reads it back.
        ar.flush();
    }
    // Four bytes come ahead of the elements, one byte each: a text of length 10 is compared over
    // 14 bytes, and input after those is ignored.
    check(stelvane_fuzz::fileContents(out) == file.substr(0, 4 + text.length()), "stored as read");
    ::close(out);

    Rendering shown = text.Rendered(Mode::English);
    std::string edited = shown.text;
    // Replaces the character before the middle: with six characters, "q" goes in at 3 and index 2
    // is erased, so the size stays six and the caret at 3 follows the "q". With none or one, at is
    // 0 and the text only grows.
    const std::size_t at = edited.size() / 2;
    edited.insert(at, "q");
    if (at > 0)
        edited.erase(at - 1, 1);
    // ApplyEdit takes the rendering from before the edit and brings it up to date along with the
    // text.
    text.ApplyEdit({at, at}, edited, shown);
    check(shown.text == text.Render(Mode::English), "the edited view is a rendering");
    return 0;
}
