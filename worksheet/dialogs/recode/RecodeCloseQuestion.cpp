/*
 * Puts the question in a stop alert; only answer 1 permits closing, and anything else keeps the
 * sheet open.
 */
#include "worksheet/dialogs/recode/RecodeCloseQuestion.h"

#include "worksheet/dialogs/frame/StopAlerts.h"

bool AskToCloseWithoutRecoding()
{
    return AskWithAStopAlert("No recoding has been applied.",
                             "Any editing in this dialog will be lost if you close the dialog.", "Close Without Recoding",
                             "Cancel") == 1;
}
