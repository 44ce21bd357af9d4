#pragma once

#include "control_host.h"
#include "dialog_template.h"
#include "mdi_view.h"

namespace platform::ui {

class DataExchange;

// A view whose body is a dialog template: the controls at their places in
// dialog units on the dialog background, scrolled when the frame is smaller.
// Its members move to and from the controls through doDataExchange().
class FormView : public MdiView, public ControlHost {
public:
    explicit FormView(DialogTemplate form);

    const DialogTemplate& form() const { return form_; }

    // Exchanges the members with the controls; false when a check failed.
    bool updateData(bool saveAndValidate = true);

    // Writes the members into the controls.
    void onInitialUpdate() override;

protected:
    virtual void doDataExchange(DataExchange&) {}
    wxWindow* createWindow(wxWindow* parent) override;

private:
    DialogTemplate form_;
};

}  // namespace platform::ui
