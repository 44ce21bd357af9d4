#include "data_exchange.h"

#include "dialog.h"
#include "message_box.h"

#include <wx/checkbox.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform::ui {
namespace {

bool onlyBlanks(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '\0';
}

bool parseInt(const std::string& text, int& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || v < INT32_MIN || v > INT32_MAX || !onlyBlanks(end))
        return false;
    out = static_cast<int>(v);
    return true;
}

bool parseDouble(const std::string& text, double& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE || !onlyBlanks(end))
        return false;
    out = v;
    return true;
}

std::string between(const std::string& low, const std::string& high, const char* kind = "a number")
{
    return std::string("Please enter ") + kind + " between " + low + " and " + high + ".";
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
    messageBox(&dialog_, message, MB_OK | MB_ICONEXCLAMATION);
    if (wxWindow* w = dialog_.item(id))
        w->SetFocus();
}

void DataExchange::text(int id, std::string& value)
{
    if (!active())
        return;
    if (saving_)
        value = dialog_.itemText(id);
    else
        dialog_.setItemText(id, value);
}

void DataExchange::check(int id, bool& value)
{
    auto* box = dynamic_cast<wxCheckBox*>(dialog_.item(id));
    if (!active() || !box)
        return;
    if (saving_)
        value = box->GetValue();
    else
        box->SetValue(value);
}

void DataExchange::number(int id, int& value)
{
    if (!active())
        return;
    if (!saving_) {
        dialog_.setItemText(id, std::to_string(value));
        return;
    }
    if (!parseInt(dialog_.itemText(id), value))
        fail(id, "Please enter an integer.");
}

void DataExchange::number(int id, double& value)
{
    if (!active())
        return;
    if (!saving_) {
        dialog_.setItemText(id, shortest(value));
        return;
    }
    if (!parseDouble(dialog_.itemText(id), value))
        fail(id, "Please enter a number.");
}

void DataExchange::range(int id, int value, int min, int max)
{
    if (active() && saving_ && (value < min || value > max))
        fail(id, between(std::to_string(min), std::to_string(max)));
}

void DataExchange::range(int id, double value, double min, double max)
{
    if (active() && saving_ && !(value >= min && value <= max))
        fail(id, between(shortest(min), shortest(max)));
}

void DataExchange::integerRange(int id, int value, int min, int max)
{
    if (active() && saving_ && (value < min || value > max))
        fail(id, between(std::to_string(min), std::to_string(max), "an integer"));
}

}  // namespace platform::ui
