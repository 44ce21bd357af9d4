#pragma once

#include "design_form.h"
#include "form_view.h"

namespace shipdesign {

class CKpwDoc;

// The design form: every change of a list or an edit stores the form into the
// record, then the figures, the checks and the error list are shown again.
class CKpwView : public platform::ui::FormView {
public:
    CKpwView();

    CKpwDoc& kpwDocument() const;
    void onInitialUpdate() override;

protected:
    void doDataExchange(platform::ui::DataExchange& dx) override;

private:
    void store();

    DesignForm form_;
};

}  // namespace shipdesign
