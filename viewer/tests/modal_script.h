#pragma once

// Steps run inside the modal loops of a test: every few milliseconds the next
// step is asked whether it is ready and, when it is, runs on a timer of its
// own, so that a step that opens a modal dialog leaves the later steps free
// to run inside that dialog's loop.
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace viewer_test {

class ModalScript {
public:
    using Ready = std::function<bool()>;
    using Act = std::function<void()>;

    ModalScript()
    {
        poll_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { poll(); });
        poll_.Start(15);
    }
    ~ModalScript()
    {
        poll_.Stop();
        EXPECT_EQ(next_, steps_.size()) << "steps left undone";
    }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& then(Ready ready, Act act)
    {
        steps_.push_back({std::move(ready), std::move(act)});
        return *this;
    }
    ModalScript& then(Act act)
    {
        return then([] { return true; }, std::move(act));
    }

private:
    struct Step {
        Ready ready;
        Act act;
    };

    void poll()
    {
        if (std::chrono::steady_clock::now() > deadline_) {
            ADD_FAILURE() << "a step did not become ready in time";
            next_ = steps_.size();
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
            return;
        }
        if (next_ >= steps_.size() || !steps_[next_].ready())
            return;
        auto& timer = runners_.emplace_back(std::make_unique<wxTimer>());
        timer->Bind(wxEVT_TIMER, [act = steps_[next_].act](wxTimerEvent&) { act(); });
        timer->StartOnce(1);
        ++next_;
    }

    wxTimer poll_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<std::unique_ptr<wxTimer>> runners_;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(20);
};

// The shown dialog of that title opened last, or null.
template <typename Dialog = wxDialog>
Dialog* shownDialog(const wxString& title)
{
    Dialog* found = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown() && w->GetLabel() == title)
            if (auto* d = dynamic_cast<Dialog*>(w))
                found = d;
    return found;
}

}  // namespace viewer_test
