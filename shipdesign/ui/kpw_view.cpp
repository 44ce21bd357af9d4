#include "kpw_view.h"

#include "data_exchange.h"
#include "form_template.h"
#include "kpw_doc.h"

namespace shipdesign {

namespace {

// Crew and hull results that the exchange order leaves out.
constexpr int kMoreResults[] = {1055, 1080};

}  // namespace

CKpwView::CKpwView() : FormView(designFormTemplate())
{
    for (const FormField& field : ExchangeOrder()) {
        switch (field.kind) {
        case FieldKind::Edit: form_.edits[field.id] = 0; break;
        case FieldKind::List: form_.lists[field.id] = -1; break;
        case FieldKind::Result: break;
        }
        if (field.kind != FieldKind::Result) {
            onChange(field.id, [this] { store(); });
        }
    }
}

CKpwDoc& CKpwView::kpwDocument() const { return *static_cast<CKpwDoc*>(document()); }

void CKpwView::onInitialUpdate()
{
    ShowFirstDisplay(kpwDocument().design(), form_);
    updateData(false);
}

void CKpwView::doDataExchange(platform::ui::DataExchange& dx)
{
    for (const FormField& field : ExchangeOrder()) {
        switch (field.kind) {
        case FieldKind::Edit: dx.number(field.id, form_.edits[field.id]); break;
        case FieldKind::List: dx.listIndex(field.id, form_.lists[field.id]); break;
        case FieldKind::Result:
            // Results nothing computes keep the template's text.
            if (const auto shown = form_.results.find(field.id); shown != form_.results.end()) {
                dx.text(field.id, shown->second);
            }
            break;
        }
    }
    for (const int id : kMoreResults) {
        if (const auto shown = form_.results.find(id); shown != form_.results.end()) {
            dx.text(id, shown->second);
        }
    }
}

void CKpwView::store()
{
    // A field that does not read keeps its member; the store goes on with them.
    updateData(true);
    CDocShipDesign& design = kpwDocument().design();
    StoreDesign(form_, design);
    ShowResults(design, form_);
    updateData(false);
}

}  // namespace shipdesign
