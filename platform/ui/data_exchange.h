#pragma once

#include <cstdint>
#include <string>

namespace platform::ui {

class ControlHost;

// Moves values between a dialog's (or form's) controls and its members, in
// one direction per pass. On the way in (saving) each value is checked; the
// first failure shows the standard message, puts the focus on its control and
// stops the pass, leaving the remaining members as they were. A value that
// reads is stored before its range is checked.
class DataExchange {
public:
    DataExchange(ControlHost& host, bool saving) : host_(host), saving_(saving) {}

    bool saving() const { return saving_; }
    bool failed() const { return failed_; }

    void text(int id, std::string& value);
    // "Please enter an integer." when the text is not one (or does not fit).
    void number(int id, int& value);
    void number(int id, std::int16_t& value);
    // Unsigned: a sign is refused.
    void number(int id, std::uint16_t& value);
    // "Please enter a number." when the text is not one.
    void number(int id, double& value);
    // "Please enter an integer between %1 and %2." when `value` lies outside;
    // only while saving.
    void range(int id, int value, int min, int max);
    // "Please enter a number between %1 and %2.".
    void range(int id, double value, double min, double max);
    // A check box's state, 0 or 1.
    void check(int id, int& value);
    // The chosen line of a list, -1 for none.
    void listIndex(int id, int& value);
    void listIndex(int id, std::int16_t& value);

private:
    bool active() const { return !failed_; }
    void fail(int id, const std::string& message);
    template <typename T>
    void integer(int id, T& value, bool allowSign);

    ControlHost& host_;
    bool saving_;
    bool failed_ = false;
};

}  // namespace platform::ui
