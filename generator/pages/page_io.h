#pragma once

// What every page of the export shares: its templates, names, links and file.
#include "core/template_texts.h"

#include <cstdint>
#include <cstdio>
#include <string>

class TOBJECT;

namespace xrg::pages {

// False, after a message, when the page names' `Extension` would take a page
// out of the export folder.
bool extensionStaysInTheFolder();

// The first cell of the run of `size` cells that holds `v`.
int32_t firstCellOf(int32_t v, int32_t size);

// `v` + `d`, wrapped in 32 bits as the coordinates do.
int32_t step(int32_t v, int64_t d);

// A link to a page, the text put in as it stands.
std::string link(TOBJECT& object, const char* page, const std::string& text);

void write(std::FILE* file, const std::string& text);

// A page file opened for writing into the export folder; a page that cannot
// be opened or written is reported with its path.
class PageFile {
public:
    PageFile(const char* directory, const char* name);
    ~PageFile();
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    std::FILE* file() const { return file_; }
    explicit operator bool() const { return file_ != nullptr; }

private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

}  // namespace xrg::pages
