// The input is the head of a file that Save is about to overwrite: the check
// passes only the opening lines of a sheet the character generator wrote, and
// what passes keeps passing whatever follows it.
#include "fuzz_support.h"

#include <character_sheet.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string head(stelvane_fuzz::bytes(data, size));
    if (!chargen::LooksLikeCharacterSheet(head))
        return 0;
    stelvane_fuzz::check(head.rfind("Name: ", 0) == 0, "a sheet begins with its name line");
    stelvane_fuzz::check(chargen::LooksLikeCharacterSheet(head + "\r\nmore"), "a sheet's tail does not matter");
    return 0;
}
