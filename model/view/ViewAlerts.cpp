/*
 * Passes the data view's messages and questions to the application's alert services, and turns
 * button texts and replies into the forms that each side expects.
 */
#include "model/view/ViewAlerts.h"

#include "foundation/dialogs/UserAlerts.h"
#include "platform/core/TextConversion.h"

void DataViewAlertTheUser(const char* message, const char* explanation)
{
    AlertTheUserWithThisMessage(message, explanation);
}

int DataViewShallWeProceed(const char* message, const char* question)
{
    return ShallWeProceedWithThisOperation(message, question);
}

int DataViewStandardAlert(const char* message, const char* explanation, const char* defaultText,
                          const char* cancelText)
{
    Str255 okText, cancel;
    // The Pascal buffers are filled even for null texts; the null tests below decide whether they
    // are used. A null cancelText also sets cancelButton to 0.
    CopyCStringToPascal(defaultText ? defaultText : "", okText);
    CopyCStringToPascal(cancelText ? cancelText : "", cancel);
    AlertStdAlertParamRec params{};
    params.defaultText = defaultText ? okText : kAlertDefaultOKText;
    params.cancelText = cancelText ? cancel : nullptr;
    params.defaultButton = kAlertStdAlertOKButton;
    params.cancelButton = cancelText ? kAlertStdAlertCancelButton : 0;
    params.position = kWindowDefaultPosition;
    int16_t item = 0;
    int status = Bx_StandardAlert(kAlertStopAlert, message, explanation, &params, &item);
    // A failed call counts as cancel, whatever item holds.
    return status == 0 && item == kAlertStdAlertOKButton ? 1 : 2;
}
