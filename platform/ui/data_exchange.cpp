/*
 * Copies values between controls and variables, in the direction that saving_ fixes for the whole
 * pass. The caller names each control and its variable in turn; number() parses the text, and a
 * range() call for the same value belongs after it. The first failure goes through fail(), which
 * makes active() false and turns the remaining calls into no-ops, so a pass shows at most one
 * message.
 */
#include "data_exchange.h"

#include "control_host.h"
#include "message_box.h"

#include <wx/checkbox.h>
#include <wx/ctrlsub.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform::ui {
namespace {

bool onlyBlanks(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '\0';
}

template <typename T>
bool parseInt(const std::string& text, T& out, bool allowSign)
{
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    // strtoll() takes a sign itself, so without this test "+5" would pass for an unsigned value.
    if (!allowSign && (*begin == '-' || *begin == '+'))
        return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(begin, &end, 10);
    // An empty text leaves end at begin, ERANGE marks a number too large for long long, and the
    // limits of T catch the rest: "40000" fits std::uint16_t but not std::int16_t. On failure
    // `out` keeps its old value.
    if (end == begin || errno == ERANGE || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max() ||
        !onlyBlanks(end))
        return false;
    out = static_cast<T>(v);
    return true;
}

bool parseDouble(const std::string& text, double& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    // Blanks may follow the number, as in "1.5 ", but other characters make the text invalid.
    if (end == begin || errno == ERANGE || !onlyBlanks(end))
        return false;
    out = v;
    return true;
}

std::string between(const char* what, const std::string& low, const std::string& high)
{
    return std::string("Please enter ") + what + " between " + low + " and " + high + ".";
}

std::string shortest(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

void DataExchange::fail(int id, const std::string& message)
{
    failed_ = true;
    messageBox(&host_.hostWindow(), message, MB_OK | MB_ICONEXCLAMATION);
    // The focus is set after the message box has closed, since the box takes the focus while it is
    // open.
    if (wxWindow* w = host_.item(id))
        w->SetFocus();
}

void DataExchange::text(int id, std::string& value)
{
    if (!active())
        return;
    if (saving_)
        value = host_.itemText(id);
    else
        host_.setItemText(id, value);
}

template <typename T>
void DataExchange::integer(int id, T& value, bool allowSign)
{
    if (!active())
        return;
    if (!saving_) {
        host_.setItemText(id, std::to_string(value));
        return;
    }
    if (!parseInt(host_.itemText(id), value, allowSign))
        fail(id, "Please enter an integer.");
}

void DataExchange::number(int id, int& value) { integer(id, value, true); }
void DataExchange::number(int id, std::int16_t& value) { integer(id, value, true); }
void DataExchange::number(int id, std::uint16_t& value) { integer(id, value, false); }

void DataExchange::number(int id, double& value)
{
    if (!active())
        return;
    if (!saving_) {
        host_.setItemText(id, shortest(value));
        return;
    }
    if (!parseDouble(host_.itemText(id), value))
        fail(id, "Please enter a number.");
}

void DataExchange::range(int id, int value, int min, int max)
{
    if (active() && saving_ && (value < min || value > max))
        fail(id, between("an integer", std::to_string(min), std::to_string(max)));
}

void DataExchange::range(int id, double value, double min, double max)
{
    // Written as a negated test so that NaN, which strtod() reads from "nan", fails too: every
    // comparison with NaN is false.
    if (active() && saving_ && !(value >= min && value <= max))
        fail(id, between("a number", shortest(min), shortest(max)));
}

void DataExchange::check(int id, int& value)
{
    // An id that is missing or belongs to another kind of control is passed over without a
    // failure.
    auto* box = dynamic_cast<wxCheckBox*>(host_.item(id));
    if (!active() || !box)
        return;
    if (saving_)
        value = box->GetValue() ? 1 : 0;
    else
        box->SetValue(value != 0);
}

void DataExchange::listIndex(int id, int& value)
{
    auto* list = dynamic_cast<wxItemContainer*>(host_.item(id));
    if (!active() || !list)
        return;
    // GetSelection() gives wxNOT_FOUND, which is -1, when no line is chosen. On the way in, an
    // index outside the list, such as 5 for three lines, clears the selection.
    if (saving_)
        value = list->GetSelection();
    else if (value >= 0 && static_cast<unsigned>(value) < list->GetCount())
        list->SetSelection(value);
    else
        list->SetSelection(wxNOT_FOUND);
}

void DataExchange::listIndex(int id, std::int16_t& value)
{
    int v = value;
    listIndex(id, v);
    value = static_cast<std::int16_t>(v);
}

}  // namespace platform::ui
