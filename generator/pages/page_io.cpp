/*
 * Holds the helpers the page exports share: the check of the file extension, cell arithmetic,
 * links and the output file. PageFile opens its file on construction and closes it on destruction,
 * and a caller tests it before writing.
 */
#include "pages/page_io.h"

#include "core/tobject.h"
#include "universe/cell_axes.h"

#include <algorithm>

namespace xrg::pages {

bool extensionStaysInTheFolder()
{
    const std::string extension = templateText("HT General", "Extension");
    if (extension.find_first_of("/\\") == std::string::npos && extension.find("..") == std::string::npos)
        return true;
    TOBJECT::MESSAGE("Extension=%s in [HT General] of XRG.INI leads out of the export folder: no pages are written",
                     extension.c_str());
    return false;
}

int32_t firstCellOf(int32_t v, int32_t size)
{
    // The product is formed in 64 bits so that it cannot overflow before the cast. With a size of
    // 32, v = 37 gives 32.
    return static_cast<int32_t>(int64_t{axis::sectorIndex(v, size)} * size);
}

// Adding in 64 bits avoids signed overflow; the unsigned cast then wraps, so one step past
// INT32_MAX gives INT32_MIN.
int32_t step(int32_t v, int64_t d) { return static_cast<int32_t>(static_cast<uint32_t>(int64_t{v} + d)); }

std::string link(TOBJECT& object, const char* page, const std::string& text)
{
    char buffer[XRG_INI_EXTENDED];
    return object.HYPERTEXTMAKELINK(page, text.c_str(), buffer);
}

void write(std::FILE* file, const std::string& text) { std::fwrite(text.data(), 1, text.size(), file); }

PageFile::PageFile(const char* directory, const char* name)
{
    std::string folder = directory ? directory : "";
    std::replace(folder.begin(), folder.end(), '\\', '/');
    path_ = folder.empty() ? std::string(name) : folder + "/" + name;
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_)
        TOBJECT::MESSAGE("Can't write file: %s", path_.c_str());
    else
        std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);  // most pages in one write
}

PageFile::~PageFile()
{
    if (!file_)
        return;
    // Read before fclose, after which the stream may not be used. Closing flushes the buffer and
    // can itself fail.
    const bool failed = std::ferror(file_) != 0;
    if (std::fclose(file_) != 0 || failed)
        TOBJECT::MESSAGE("Can't write file: %s", path_.c_str());
}

}  // namespace xrg::pages
