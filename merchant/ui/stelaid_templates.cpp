/*
 * Holds the fixed layouts of the program's dialogs and of its view as tables of controls, with no
 * behaviour of their own. Each layout is built on the first call, in a static local, and later
 * calls return a reference to that same constant object. A control's row gives kind, id, left,
 * top, width and height in dialog units, then text and an optional style. Ids are unique only
 * within one template (103 is a list box, a label and an edit field in three of them), so a lookup
 * must know which template it works on.
 */
#include "stelaid_templates.h"

#include "stelaid_ids.h"

#include <wx/defs.h>

namespace stelaid {
namespace {

using platform::ui::ControlKind;
using platform::ui::DialogTemplate;
using K = ControlKind;
constexpr int kNoId = platform::ui::kNoId;
// OK and Cancel carry wxWidgets' stock ids, which its dialog classes recognise; a button with
// another number needs a handler.
constexpr int kOk = wxID_OK;
constexpr int kCancel = wxID_CANCEL;

// Takes the template by value, so the braced table at the call becomes the parameter, gets its
// font and is moved out again. Templates that skip this step keep the font fields DialogTemplate
// starts with.
DialogTemplate courier(DialogTemplate t)
{
    t.fontFace = "Courier New";
    t.fontPoints = 8;
    return t;
}

}  // namespace

// The name picks the picture folder, so the two must change together.
platform::ui::Resources stelaidPictures() { return platform::ui::programResources("stelaid"); }

// The value labels 115 to 118 start at "0" and stand in two rows, at top 146 and 160. Both rows
// use the same left edges (50, 76, 120, 150), so moving a figure in one row means moving its
// partner in the other.
const DialogTemplate& cargoListTemplate()
{
    // Initialised once, even when several threads make the first call. The object is const and
    // shared, so a caller that wants other text or sizes must change a copy.
    static const DialogTemplate t = courier({"Available Cargo",
                                             330,
                                             200,
                                             false,
                                             {
                                                 {K::Label, 102, 6, 6, 318, 10, ""},
                                                 {K::ListBox, 103, 6, 20, 318, 120, "", platform::ui::kMultiSelect},
                                                 {K::Label, kNoId, 6, 146, 40, 10, "Selected:"},
                                                 {K::Label, kNoId, 50, 146, 24, 10, "Tons:"},
                                                 {K::Label, 115, 76, 146, 40, 10, "0"},
                                                 {K::Label, kNoId, 120, 146, 28, 10, "Value:"},
                                                 {K::Label, 116, 150, 146, 60, 10, "0"},
                                                 {K::Label, kNoId, 6, 160, 40, 10, "Available:"},
                                                 {K::Label, kNoId, 50, 160, 24, 10, "Tons:"},
                                                 {K::Label, 117, 76, 160, 40, 10, "0"},
                                                 {K::Label, kNoId, 120, 160, 28, 10, "Dosh:"},
                                                 {K::Label, 118, 150, 160, 60, 10, "0"},
                                                 {K::DefaultPushButton, kOk, 6, 178, 60, 16, "&Buy"},
                                                 {K::PushButton, 114, 72, 178, 60, 16, "Select &All"},
                                                 {K::PushButton, kCancel, 264, 178, 60, 16, "E&xit"},
                                             }});
    return t;
}

// The margins are 6 units: the list ends at 18 + 124 = 142, the buttons start at 148, and Cancel
// ends at 198 + 56 = 254 of 260.
const DialogTemplate& destinationTemplate()
{
    static const DialogTemplate t = courier({"Select Destination",
                                             260,
                                             170,
                                             false,
                                             {
                                                 {K::Label, kNoId, 6, 6, 100, 10, "Destination:"},
                                                 {K::ListBox, 101, 6, 18, 248, 124, ""},
                                                 {K::DefaultPushButton, kOk, 134, 148, 56, 16, "OK"},
                                                 {K::PushButton, kCancel, 198, 148, 56, 16, "Cancel"},
                                             }});
    return t;
}

// OK is both the default and the only button, so no button here tells a refusal from an
// acceptance.
const DialogTemplate& accountsTemplate()
{
    static const DialogTemplate t = courier({"Accounts",
                                             330,
                                             200,
                                             false,
                                             {
                                                 {K::ListBox, 123, 6, 6, 318, 166, ""},
                                                 {K::DefaultPushButton, kOk, 268, 178, 56, 16, "OK"},
                                             }});
    return t;
}

// The form of a view, hence the empty title and no buttons. The fuel gauge is four controls
// stacked on one spot: frame 120 is 200 wide, while bars 117 and 118 and frame 121 start with
// width 0 and show no length until they are resized. The bars sit 2 units inside the frame, top
// 100 against 98 and bottom 110 against 112, so all four must move together.
const DialogTemplate& aideViewForm()
{
    static const DialogTemplate t = courier({"",
                                             330,
                                             250,
                                             false,
                                             {
                                                 {K::GroupBox, 113, 4, 2, 322, 118, "The Ship"},
                                                 {K::Label, kNoId, 10, 14, 90, 10, "Current Location:"},
                                                 {K::Label, 103, 10, 24, 310, 10, ""},
                                                 {K::Label, kNoId, 10, 36, 90, 10, "Current Destination:"},
                                                 {K::Label, 105, 10, 46, 310, 10, ""},
                                                 {K::Label, kNoId, 10, 60, 70, 10, "Cargo on Dock:"},
                                                 {K::Label, 104, 84, 60, 40, 10, ""},
                                                 {K::Label, kNoId, 140, 60, 76, 10, "Freight on Dock:"},
                                                 {K::Label, 106, 220, 60, 40, 10, ""},
                                                 {K::Label, kNoId, 10, 72, 56, 10, "Passengers:"},
                                                 {K::Label, kNoId, 70, 72, 10, 10, "H:"},
                                                 {K::Label, 107, 82, 72, 20, 10, ""},
                                                 {K::Label, kNoId, 106, 72, 10, 10, "M:"},
                                                 {K::Label, 108, 118, 72, 20, 10, ""},
                                                 {K::Label, kNoId, 142, 72, 10, 10, "L:"},
                                                 {K::Label, 109, 154, 72, 20, 10, ""},
                                                 {K::Label, kNoId, 10, 84, 26, 10, "Date:"},
                                                 {K::Label, 110, 40, 84, 50, 10, ""},
                                                 {K::Label, kNoId, 100, 84, 26, 10, "Dosh:"},
                                                 {K::Label, 111, 130, 84, 60, 10, ""},
                                                 {K::Label, kNoId, 196, 84, 66, 10, "Space in Hold:"},
                                                 {K::Label, 112, 266, 84, 50, 10, ""},
                                                 {K::Label, kNoId, 10, 100, 26, 10, "Fuel:"},
                                                 {K::BlackFrame, 120, 40, 98, 200, 14, ""},
                                                 {K::BlackRect, 117, 40, 100, 0, 10, ""},
                                                 {K::GreyRect, 118, 40, 100, 0, 10, ""},
                                                 {K::BlackFrame, 121, 40, 98, 0, 14, ""},
                                                 {K::ListBox, 119, 4, 124, 322, 122, ""},
                                             }});
    return t;
}

// Loops over two small tables lay out the columns. The 19 shortcut letters, 17 in the captions and
// two in the check boxes, are all different; a new caption needs a letter not yet taken, or its
// shortcut becomes ambiguous.
const DialogTemplate& shipStatsTemplate()
{
    struct Field {
        int id;
        const char* label;
    };
    // The lambda is called on the spot, so the loops run once, while the static is being
    // initialised.
    static const DialogTemplate t = [] {
        DialogTemplate d{"Ship Statistics", 250, 206, false, {}};
        static constexpr Field left[] = {{113, "&Name of Ship:"},    {116, "&Crew Cabins:"}, {114, "&Pass Cabins:"},
                                         {115, "&Berths:"},          {120, "Max &Fuel:"},    {117, "F&uel/Jump-1:"},
                                         {119, "Tons/hr &refined:"}, {126, "&Jump Drive:"},  {127, "Size &Hold:"}};
        static constexpr Field right[] = {{123, "Ship &Value:"},  {121, "&Loan Principal:"}, {122, "&Monthly pmnt:"},
                                          {111, "&Dosh:"},        {110, "Da&te:"},           {118, "Crew &Salary:"},
                                          {124, "Mnth Cr&edit:"}, {125, "Mnth Deb&it:"}};
        int y = 6;
        // Field 113 spans both columns: its edit runs from 70 to 244, against 70 to 120 for the
        // rest, and a step of 18 follows it instead of 16. The tops are thus 6, 24, 40 and so on
        // to 136; a tenth row would land at 152 and run into the check boxes at 156.
        for (const Field& f : left) {
            // The caption goes in right before its edit field, since by dialog convention a
            // caption's shortcut letter leads to the control after it.
            d.controls.push_back({K::Label, kNoId, 6, y + 2, 62, 10, f.label});
            d.controls.push_back({K::Edit, f.id, 70, y, f.id == 113 ? 174 : 50, 12, ""});
            y += f.id == 113 ? 18 : 16;
        }
        // Restarts level with the second row on the left, below the wide field, so that both
        // columns end on the same row: 24 + 7 * 16 = 136.
        y = 24;
        for (const Field& f : right) {
            d.controls.push_back({K::Label, kNoId, 126, y + 2, 62, 10, f.label});
            d.controls.push_back({K::Edit, f.id, 190, y, 54, 12, ""});
            y += 16;
        }
        d.controls.push_back({K::CheckBox, 130, 6, 156, 70, 12, "Sc&out Ship"});
        d.controls.push_back({K::CheckBox, 131, 80, 156, 70, 12, "N&aval Ship"});
        d.controls.push_back({K::DefaultPushButton, kOk, 126, 184, 56, 16, "OK"});
        d.controls.push_back({K::PushButton, kCancel, 188, 184, 56, 16, "Cancel"});
        return d;
    }();
    return t;
}

// A single column of seven rows, with tops from 6 to 102. An eighth would take 118 to 130 and
// overlap the buttons at 128, so it needs them moved and the height of 150 raised.
const DialogTemplate& crewSkillsTemplate()
{
    static const DialogTemplate t = [] {
        DialogTemplate d{"Crew Stats", 140, 150, false, {}};
        struct Field {
            int id;
            const char* label;
        };
        static constexpr Field fields[] = {{120, "&Admin:"},     {103, "B&ribery:"}, {104, "&Broker:"},
                                           {105, "L&egal:"},     {106, "&Liason:"},  {107, "&Steward:"},
                                           {108, "S&treetwise:"}};
        int y = 6;
        for (const Field& f : fields) {
            d.controls.push_back({K::Label, kNoId, 6, y + 2, 60, 10, f.label});
            d.controls.push_back({K::Edit, f.id, 70, y, 30, 12, ""});
            y += 16;
        }
        d.controls.push_back({K::DefaultPushButton, kOk, 16, 128, 52, 16, "OK"});
        d.controls.push_back({K::PushButton, kCancel, 74, 128, 52, 16, "Cancel"});
        return d;
    }();
    return t;
}

// Labels 121 and 122 are empty here and need their text at run time: the first reads as the start
// of the sentence that the fixed line goes on with, the second follows its colon. Ditch has an id
// of its own, so three answers can be told apart.
const DialogTemplate& undeliveredTemplate()
{
    static const DialogTemplate t{"Undelivered Cargo",
                                  280,
                                  90,
                                  false,
                                  {
                                      {K::Label, 121, 6, 6, 268, 10, ""},
                                      {K::Label, kNoId, 6, 22, 268, 10,
                                       "isn't delivered yet. Cost to accelerate delivery:", platform::ui::kCentred},
                                      {K::Label, 122, 6, 38, 268, 10, "", platform::ui::kCentred},
                                      {K::DefaultPushButton, kOk, 40, 66, 56, 16, "OK"},
                                      {K::PushButton, ID_DITCH, 112, 66, 56, 16, "&Ditch"},
                                      {K::PushButton, kCancel, 184, 66, 56, 16, "Cancel"},
                                  }};
    return t;
}

// The button is centred under the text field, with 102 units free on either side (102 + 56 + 102 =
// 260).
const DialogTemplate& quickWordsTemplate()
{
    static const DialogTemplate t{"Quick Words",
                                  260,
                                  150,
                                  false,
                                  {
                                      {K::Edit, 124, 6, 6, 248, 118, "", platform::ui::kMultiLine},
                                      {K::DefaultPushButton, kOk, 102, 130, 56, 16, "OK"},
                                  }};
    return t;
}

// Again has its own id, 129, rather than a stock one, so a press on it can be told from OK.
const DialogTemplate& quickNpcTemplate()
{
    static const DialogTemplate t{"Quick NPC",
                                  150,
                                  84,
                                  false,
                                  {
                                      {K::Label, kNoId, 6, 8, 40, 10, "UPP:"},
                                      {K::Edit, 127, 50, 6, 60, 12, ""},
                                      {K::Label, kNoId, 6, 24, 40, 10, "Age:"},
                                      {K::Edit, 128, 50, 22, 30, 12, ""},
                                      {K::Label, kNoId, 6, 40, 40, 10, "# Skills:"},
                                      {K::Edit, 126, 50, 38, 30, 12, ""},
                                      {K::DefaultPushButton, kOk, 14, 62, 56, 16, "OK"},
                                      {K::PushButton, 129, 80, 62, 56, 16, "&Again..."},
                                  }};
    return t;
}

}  // namespace stelaid
