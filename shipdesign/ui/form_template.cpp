/*
 * Lays out the ship design form as data: a list of controls with ids, positions and first texts,
 * out of which the form view builds its window. Small helpers make one control of each sort, and
 * make() goes through the form group by group and adds them to the list. The ids are the link to
 * the rest of the program, since the view exchanges values by id; moving a control is harmless
 * there, renumbering it is not.
 */
#include "form_template.h"

#include <string>
#include <vector>

namespace shipdesign {

namespace {

using platform::ui::ControlKind;
using platform::ui::ControlTemplate;
using platform::ui::kNoId;

ControlTemplate group(std::string text, int x, int y, int cx, int cy)
{
    return {ControlKind::GroupBox, kNoId, x, y, cx, cy, std::move(text)};
}
// Takes the y of its row, like edit(): a text 8 high set 2 lower sits in the middle of an edit 12
// high, as 2 + 8 + 2 = 12.
ControlTemplate label(std::string text, int x, int y, int cx, int id = kNoId)
{
    return {ControlKind::Label, id, x, y + 2, cx, 8, std::move(text)};
}
// The text is a placeholder until the view writes a result under this id; a result that nothing
// computes goes on showing it.
ControlTemplate result(int id, std::string text, int x, int y, int cx)
{
    return {ControlKind::Label, id, x, y + 2, cx, 8, std::move(text)};
}
ControlTemplate edit(int id, int x, int y, int cx) { return {ControlKind::Edit, id, x, y, cx, 12, ""}; }
// A drop-down list a little taller than an edit, so that its text shows whole.
ControlTemplate list(int id, int x, int y, int cx, std::vector<std::string> items)
{
    // One unit higher and two taller than an edit, so it stands out by 1 above and 1 below the
    // row's edits.
    return {ControlKind::DropDownList, id, x, y - 1, cx, 14, "", 0, std::move(items)};
}

// Lists the numbers from and to inclusive, then one entry for each letter. With from = 0 the
// position equals the value: digits(0, 9, "ABC") has 13 entries and "C" stands at 12. With from =
// 1 the position is one less than the value, so 25 stands at 24.
std::vector<std::string> digits(int from, int to, const char* letters = "")
{
    std::vector<std::string> items;
    for (int i = from; i <= to; ++i) {
        items.push_back(std::to_string(i));
    }
    for (const char* c = letters; *c; ++c) {
        // Makes a string of one character, the count coming first.
        items.emplace_back(1, *c);
    }
    return items;
}

platform::ui::DialogTemplate make()
{
    platform::ui::DialogTemplate t{"", 345, 395, false, {}};
    auto& c = t.controls;
    const auto add = [&](ControlTemplate control) { c.push_back(std::move(control)); };

    add(group("Engineering", 1, 1, 161, 118));
    add(label("Tech Level:", 6, 12, 40));
    add(list(1010, 46, 12, 48, {" 9", "10", "11", "12"}));
    add(label("Jump:", 6, 26, 40));
    add(list(1011, 46, 26, 48, {"0", "1", "2"}));
    add(result(1014, "Jump Fuel", 98, 26, 62));
    add(label("# of jumps:", 6, 40, 40));
    add(edit(1002, 46, 40, 24));
    add(result(1015, "Drive Fuel", 98, 40, 62));
    add(label("Maneuver:", 6, 54, 40));
    add(list(1012, 46, 54, 48, {"0G", "1G", "2G", "3G", "4G", "5G", "6G"}));
    add(result(1016, "Total Fuel", 98, 54, 62));
    add(label("Man Durat:", 6, 68, 40));
    add(edit(1004, 46, 68, 24));
    add(label("hours", 72, 68, 24));
    add(label("Pure Plant:", 6, 82, 40));
    add(list(1013, 46, 82, 48, {"type 1", "type 2", "type 3"}));
    add(result(1017, "Pure xx/hr", 98, 82, 62));
    add(label("Clps Tanks:", 6, 96, 40));
    add(edit(1006, 46, 96, 24));
    add(label("tons", 72, 96, 24));
    add(result(1018, "Pure all in xx hrs", 98, 96, 62));

    add(group("Commo:", 0, 119, 138, 63));
    add(label("Avioncs:", 5, 129, 30));
    add(list(1019, 35, 129, 60, {"Civilian", "Military"}));
    add(label("Sensors:", 5, 143, 30));
    add(list(1020, 35, 143, 74, {"Basic", "Improved", "Small Military", "Med Military"}));
    add(result(1022, "Static", 37, 155, 98));
    add(label("Commo:", 5, 167, 30));
    add(list(1021, 35, 167, 60, {"Basic", "Improved", "Advanced"}));

    add(group("Weapons", 167, 1, 133, 118));
    // One weapon row: name, count, type and result, at fixed columns. With kNoId as the type the
    // list is left out and its column stays blank, so the results still line up.
    const auto weapon = [&](const char* name, int y, int count, int type, std::vector<std::string> types, int shown,
                            const char* initial) {
        add(label(name, 172, y, 32));
        add(edit(count, 204, y, 22));
        if (type != kNoId) {
            add(list(type, 228, y, 32, std::move(types)));
        }
        add(result(shown, initial, 262, y, 36));
    };
    weapon("CivLaser:", 12, 1023, 1024, {"1", "2"}, 1033, "0 0 0 0");
    weapon("Missile:", 26, 1025, 1026, {"1", "2"}, 1034, "0 ready");
    weapon("MFDs:", 40, 1027, kNoId, {}, 1035, "Control 0");
    weapon("MilLaser:", 54, 1028, 1029, digits(1, 9, "ABCDEF"), 1036, "0 0 0 0");
    weapon("PABays:", 68, 1030, kNoId, {}, 1037, "0 0 0 0");
    weapon("LasBays:", 82, 1031, kNoId, {}, 1038, "0 0 0 0");
    weapon("MesBays:", 96, 1032, kNoId, {}, 1039, "0 0 0 0");

    add(group("Screens", 144, 119, 133, 63));
    add(label("Sandcasters:", 149, 130, 44));
    add(edit(1040, 194, 130, 22));
    add(result(1041, "x volleys", 228, 130, 46));
    add(label("Meson Scr:", 149, 146, 44));
    add(list(1042, 194, 146, 32, digits(0, 9, "ABC")));
    add(result(1043, "PV", 228, 146, 46));
    add(label("Dampers:", 149, 162, 44, 1046));
    add(edit(1044, 194, 162, 22));
    add(result(1045, "0 0 0 0", 228, 162, 46));

    add(group("Grappels", 0, 182, 96, 70));
    add(group("Hangers", 102, 182, 149, 70));
    const char* columns[] = {"Siz", "Num", "Crew"};
    for (int k = 0; k < 3; ++k) {
        // The same start and step as the edits below, 24 for grapples and 22 for hangars, keep the
        // headings above their columns.
        add(label(columns[k], 22 + 24 * k, 191, 22));
        add(label(columns[k], 124 + 22 * k, 191, 20));
    }
    add(label("Room", 190, 191, 30));
    // Ids by row and column. They do not run on evenly, as the first grapple row has 1048 and the
    // second 1057, so they are listed and not computed. The fourth hangar id is the room list.
    const int grapples[3][3] = {{1048, 1049, 1050}, {1057, 1058, 1059}, {1060, 1061, 1062}};
    const int hangars[3][4] = {{1063, 1064, 1065, 1051}, {1066, 1067, 1068, 1072}, {1069, 1070, 1071, 1073}};
    for (int row = 0; row < 3; ++row) {
        const int y = 202 + 16 * row;
        // Shown from 1, while the record counts its slots from 0.
        const std::string number = "#" + std::to_string(row + 1);
        add(label(number, 6, y, 14));
        add(label(number, 108, y, 14));
        for (int k = 0; k < 3; ++k) {
            add(edit(grapples[row][k], 22 + 24 * k, y, 22));
            add(edit(hangars[row][k], 124 + 22 * k, y, 20));
        }
        add(list(hangars[row][3], 190, y, 58, {"Minimum", "Spacious"}));
    }

    add(group("Personel", 2, 258, 191, 92));
    // Three columns that share their rows. The third has five entries against six in the others,
    // and the test for row < 5 below keeps the loop from reading past its end.
    const struct {
        const char* name;
        int id;
    } people[] = {{"High Cabin:", 1052}, {"Med Cabin:", 1074}, {"Low Berth:", 1075},
                  {"Emrg Berth:", 1076}, {"Troops:", 1077},    {"Scientists:", 1078}},
      crew[] = {{"Engineers:", 1053}, {"Electronics:", 1054}, {"Astrogator:", 1055},
                {"Pilot:", 1056},     {"Gunners:", 1079},     {"Screens:", 1080}},
      more[] = {
          {"Small Craft:", 1081}, {"Command:", 1082}, {"Stewards:", 1083}, {"Medics:", 1084}, {"Total Crew:", 1085}};
    for (int row = 0; row < 6; ++row) {
        const int y = 268 + 13 * row;
        add(label(people[row].name, 7, y, 39));
        add(edit(people[row].id, 46, y, 30));
        add(label(crew[row].name, 78, y, 40));
        add(result(crew[row].id, "0", 118, y, 13));
        if (row < 5) {
            add(label(more[row].name, 133, y, 40));
            add(result(more[row].id, "0", 173, y, 18));
        }
    }

    add(group("", 198, 254, 102, 96));
    add(label("Power Plant", 203, 262, 46));
    const std::vector<std::string> plants = digits(0, 9, "AB");
    for (int k = 0; k < 3; ++k) {
        const int y = 274 + 14 * k;
        add(label("#" + std::to_string(k + 1), 203, y, 10));
        // Plants take ids 1086 to 1088, right before the hull list at 1089, so a fourth row would
        // collide with it. Each list gets its own copy of the entries.
        add(list(1086 + k, 213, y, 32, plants));
    }
    add(label("Hull", 203, 316, 30));
    add(list(1089, 203, 328, 40, digits(1, 25)));
    const struct {
        const char* name;
        int id;
        const char* initial;
    } hull[] = {{"Config:", 1090, "Disk"}, {"Frame:", 1091, "S"},  {"Size:", 1092, "100"},
                {"Armour:", 1093, "100"},  {"MagG:", 1094, "100"}, {"Cargo:", 1095, "100"}};
    for (int row = 0; row < 6; ++row) {
        // The last of the six rows stands at 262 + 14 * 5 = 332 and so stays inside the group,
        // which ends at 254 + 96 = 350.
        const int y = 262 + 14 * row;
        add(label(hull[row].name, 247, y, 26));
        add(result(hull[row].id, hull[row].initial, 273, y, 26));
    }

    // Much larger than the other labels, because it takes the whole list of messages, joined by
    // commas. It ends at 357 + 30 = 387, within the form's height of 395.
    add({ControlKind::Label, 1096, 6, 357, 330, 30, "Errors"});
    return t;
}

}  // namespace

const platform::ui::DialogTemplate& designFormTemplate()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and later views share the one template.
    static const platform::ui::DialogTemplate t = make();
    return t;
}

}  // namespace shipdesign
