#pragma once

#include "ship_design.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace shipdesign {

// The form's controls that move values, by id.
enum class FieldKind { Edit, List, Result };
struct FormField {
    int id;
    FieldKind kind;
};

// The order in which the form reads its controls into its fields; reading
// stops at the first edit that holds no number.
std::span<const FormField> ExchangeOrder();

// The error list at the foot of the form.
inline constexpr int kErrorField = 1096;

// The form's members: a number for each edit, a list position for each list
// (-1 = nothing chosen) and a text for each result.
struct DesignForm {
    std::map<int, uint16_t> edits;
    std::map<int, int16_t> lists;
    std::map<int, std::string> results;
};

// Sets every edit and list member from the record (a new view's first display).
void LoadDesign(const CShipDesign& design, DesignForm& form);

// Empties the error list, then sets the record from the members; each refused
// value joins the list and leaves its field as it was. An edit's number above
// 32767 reaches its setter as a negative number.
void StoreDesign(const DesignForm& form, CDocShipDesign& design);

// Computes every result text, runs the design checks and puts the error list
// into the error field.
void ShowResults(CDocShipDesign& design, DesignForm& form);

// A view's first display: the members from the record and the results over a
// fresh error list, so that a second view of a design shows the same list.
void ShowFirstDisplay(CDocShipDesign& design, DesignForm& form);

}  // namespace shipdesign
