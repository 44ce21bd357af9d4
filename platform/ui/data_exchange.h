#pragma once

#include <string>

namespace platform::ui {

class Dialog;

// Moves values between a dialog's controls and its members, in one direction
// per pass. On the way in (saving) each value is checked; the first failure
// shows the standard message, puts the focus on its control and stops the
// pass, leaving the remaining members as they were.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving) : dialog_(dialog), saving_(saving) {}

    bool saving() const { return saving_; }
    bool failed() const { return failed_; }

    void text(int id, std::string& value);
    // Whether the check box is checked.
    void check(int id, bool& value);
    // "Please enter an integer." when the text is not one.
    void number(int id, int& value);
    // "Please enter a number." when the text is not one.
    void number(int id, double& value);
    // "Please enter a number between %1 and %2." when `value` lies outside; only while saving.
    void range(int id, int value, int min, int max);
    void range(int id, double value, double min, double max);
    // "Please enter an integer between %1 and %2." when `value` lies outside; only while saving.
    void integerRange(int id, int value, int min, int max);

private:
    bool active() const { return !failed_; }
    void fail(int id, const std::string& message);

    Dialog& dialog_;
    bool saving_;
    bool failed_ = false;
};

}  // namespace platform::ui
