#pragma once
// The few questions and messages the data view puts to the user, each one small entry
// that the application's alert service will take over. In the test programs the answers
// come from the scripted answers; headless they log the texts and give the answer that
// changes nothing (the message is dismissed, a question is cancelled).

// A stop alert with one OK button.
void DataViewAlertTheUser(const char* message, const char* explanation);
// An OK/Cancel question: 1 for OK, 0 for Cancel.
int DataViewShallWeProceed(const char* message, const char* question);
// A standard alert with a default and a cancel button of the given texts: 1 for the
// default button, 2 for cancel.
int DataViewStandardAlert(const char* message, const char* explanation, const char* defaultText,
                          const char* cancelText);
