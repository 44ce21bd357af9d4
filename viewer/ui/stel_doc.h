#pragma once

#include "viewer_settings.h"

#include "sdi_frame.h"

#include <string>

namespace viewer {

// The viewer's document: the position the view goes to, read from the
// settings at each new document and written back when it is destroyed.
class CStelDoc : public platform::ui::SdiDocument {
public:
    explicit CStelDoc(std::string iniFile) : iniFile_(std::move(iniFile)) {}
    ~CStelDoc() override { writePosition(iniFile_, position); }

    bool onNewDocument() override
    {
        position = readPosition(iniFile_);
        return true;
    }

    Position position;

private:
    std::string iniFile_;
};

}  // namespace viewer
