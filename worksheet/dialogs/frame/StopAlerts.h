#pragma once
// The stop alert the worksheet's questions and notices share: a default button and, when
// its text is given, a cancel button, both of the caller's texts. The answer is the button
// pressed (1 the default, 2 the cancel button); without a display the alert answers as
// foundation/dialogs/UserAlerts.h says.
int AskWithAStopAlert(const char* message, const char* explanation, const char* defaultText, const char* cancelText,
                      int* status = nullptr);
