/*
 * Converts the caller's C strings to the Pascal button texts of a standard stop alert and returns
 * the button hit, with the alert's own status handed back separately.
 */
#include "worksheet/dialogs/frame/StopAlerts.h"

#include "foundation/dialogs/UserAlerts.h"
#include "platform/core/TextConversion.h"
#include "platform/dialogs/Dialogs.h"

int AskWithAStopAlert(const char* message, const char* explanation, const char* defaultText, const char* cancelText,
                      int* status)
{
    Str255 first;
    Str255 second;
    CopyCStringToPascal(defaultText, first);
    CopyCStringToPascal(cancelText ? cancelText : "", second);
    AlertStdAlertParamRec params{};
    params.defaultText = first;
    // A null text, not an empty one, is what leaves the cancel button out.
    params.cancelText = cancelText ? second : nullptr;
    params.defaultButton = kAlertStdAlertOKButton;
    params.cancelButton = kAlertStdAlertCancelButton;
    params.position = kWindowDefaultPosition;
    int16_t item = 0;
    const int shown = Bx_StandardAlert(kAlertStopAlert, message, explanation, &params, &item);
    if (status) *status = shown;
    return item;
}
