#pragma once
// The one channel through which the system tells the user of a problem or asks a yes/no
// question: a modal stop alert with the message as its primary text and the explanation as
// its secondary text, run in the platform's nested modal loop. Each text reaches the alert
// cut to at most 255 bytes, at the last whole UTF-8 character that fits. Without a display
// (and with no scripted answer in the test programs) the platform logs the texts and
// answers the cancel button when there is one, else the default button, so the yes/no
// routines answer 0 and a question nobody can answer never lets a destructive operation go
// ahead.
#include "platform/dialogs/Alerts.h"

#include <cstdint>
#include <string>

struct FSSpec;

// The general alert: the caller's kind and record (null: one "OK" button); *itemHit gets
// the button pressed (1 default, 2 cancel, 3 other). Answers the platform status.
int Bx_StandardAlert(int16_t alertType, const char* message, const char* explanation,
                     AlertStdAlertParamRec* params, int16_t* itemHit);

// One "OK" button; the status of the alert (0 when shown).
int AlertTheUserWithThisMessage(const char* message, const char* explanation);
// One "OK" button under "The file “name” " followed by whatHappened, with the explanation
// below: the one form in which a file the user chose or dropped is said to have failed.
// Answers that first line, for the caller's log.
std::string AlertTheUserAboutTheFile(FSSpec* file, const char* whatHappened, const char* explanation);
// Two buttons of the given texts, neither of them the cancel button; the status only.
int AlertTheUserWithThisMessage(const char* message, const char* explanation, const char* defaultText,
                                const char* secondText);
// "OK" and a cancel button of the given text: 1 when "OK" was pressed, else 0.
int AlertTheUserWithThisMessageAltCancelMessage(const char* message, const char* explanation,
                                                const char* cancelText);
// "OK" and "Cancel": 1 when "OK" was pressed, else 0.
int ShallWeProceedWithThisOperation(const char* message, const char* explanation);
// The fixed question before deleting the selected items of a list: 1 for "OK", else 0.
int DeleteItemsInListOrCancel();
