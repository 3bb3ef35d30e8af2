#include "worksheet/dialogs/recode/RecodeCloseQuestion.h"

#include "foundation/dialogs/UserAlerts.h"
#include "platform/core/TextConversion.h"
#include "platform/dialogs/Dialogs.h"

bool AskToCloseWithoutRecoding()
{
    Str255 closeText, cancelText;
    CopyCStringToPascal("Close Without Recoding", closeText);
    CopyCStringToPascal("Cancel", cancelText);
    AlertStdAlertParamRec params{};
    params.defaultText = closeText;
    params.cancelText = cancelText;
    params.defaultButton = kAlertStdAlertOKButton;
    params.cancelButton = kAlertStdAlertCancelButton;
    params.position = kWindowDefaultPosition;
    int16_t pressed = 0;
    Bx_StandardAlert(kAlertStopAlert, "No recoding has been applied.",
                     "Any editing in this dialog will be lost if you close the dialog.", &params, &pressed);
    return pressed == 1;
}
