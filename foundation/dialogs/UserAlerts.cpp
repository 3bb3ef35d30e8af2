#include "foundation/dialogs/UserAlerts.h"

#include "foundation/files/FileNameText.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/TextConversion.h"
#include "platform/testing/ScriptedAnswers.h"

#include <string>

namespace {
// The record every routine here fills: not movable, no help button, no filter, no third
// button, the platform's default position.
AlertStdAlertParamRec MakeParams(ConstStringPtr defaultText, ConstStringPtr cancelText, int16_t cancelButton)
{
    AlertStdAlertParamRec params{};
    params.movable = false;
    params.helpButton = false;
    params.filterProc = nullptr;
    params.defaultText = defaultText;
    params.cancelText = cancelText;
    params.otherText = nullptr;
    params.defaultButton = kAlertStdAlertOKButton;
    params.cancelButton = cancelButton;
    params.position = kWindowDefaultPosition;
    return params;
}

// 1 when the alert was shown and its default button (item 1) pressed.
int AnsweredOK(const char* message, const char* explanation, ConstStringPtr cancelText)
{
    AlertStdAlertParamRec params = MakeParams(kAlertDefaultOKText, cancelText, kAlertStdAlertCancelButton);
    int16_t item = 0;
    int status = Bx_StandardAlert(kAlertStopAlert, message, explanation, &params, &item);
    return status == 0 && item == kAlertStdAlertOKButton ? 1 : 0;
}
} // namespace

int Bx_StandardAlert(int16_t alertType, const char* message, const char* explanation,
                     AlertStdAlertParamRec* params, int16_t* itemHit)
{
    // CopyCStringToPascal cuts a UTF-8 text at a character boundary, so a multibyte
    // character straddling byte 255 is left out whole rather than split.
    Str255 error, explain;
    CopyCStringToPascal(message ? message : "", error);
    CopyCStringToPascal(explanation ? explanation : "", explain);
    if (ModalScriptingActive()) {
        // The test programs answer here, recording the message as the title and the
        // explanation as the message, exactly as the alert would show them.
        std::string shownMessage(reinterpret_cast<const char*>(error + 1), error[0]);
        std::string shownExplanation(reinterpret_cast<const char*>(explain + 1), explain[0]);
        ScriptedAnswer answer;
        int16_t item;
        if (TakeScriptedAnswer(kModalStandardAlert, shownMessage.c_str(), shownExplanation.c_str(), &answer)) {
            item = answer.item;
        } else {
            // The headless answer: the cancel button when there is one, so a question that
            // cannot be asked lets nothing destructive go ahead.
            int16_t defaultButton = params && params->defaultButton > 0 ? params->defaultButton : static_cast<int16_t>(kAlertStdAlertOKButton);
            item = params && params->cancelButton > 0 ? params->cancelButton : defaultButton;
            SendCharMessage(shownMessage.c_str(), shownExplanation.c_str());
        }
        if (itemHit) *itemHit = item;
        return 0;
    }
    SInt16 item = 0;
    OSErr status = StandardAlert(alertType, error, explain, params, &item);
    if (itemHit) *itemHit = item;
    return static_cast<int>(static_cast<int16_t>(status));
}

int AlertTheUserWithThisMessage(const char* message, const char* explanation)
{
    AlertStdAlertParamRec params = MakeParams(kAlertDefaultOKText, nullptr, 0);
    int16_t item = 0;
    return Bx_StandardAlert(kAlertStopAlert, message, explanation, &params, &item);
}

std::string AlertTheUserAboutTheFile(FSSpec* file, const char* whatHappened, const char* explanation)
{
    char name[256] = {};
    FillInFileNameAsUTF8(file, name, sizeof name);
    std::string message = std::string("The file \u201C") + name + "\u201D " + (whatHappened ? whatHappened : "");
    AlertTheUserWithThisMessage(message.c_str(), explanation);
    return message;
}

int AlertTheUserWithThisMessage(const char* message, const char* explanation, const char* defaultText,
                                const char* secondText)
{
    Str255 first, second;
    CopyCStringToPascal(defaultText ? defaultText : "", first);
    CopyCStringToPascal(secondText ? secondText : "", second);
    AlertStdAlertParamRec params = MakeParams(first, second, 0);
    int16_t item = 0;
    return Bx_StandardAlert(kAlertStopAlert, message, explanation, &params, &item);
}

int AlertTheUserWithThisMessageAltCancelMessage(const char* message, const char* explanation,
                                                const char* cancelText)
{
    Str255 cancel;
    CopyCStringToPascal(cancelText ? cancelText : "", cancel);
    return AnsweredOK(message, explanation, cancel);
}

int ShallWeProceedWithThisOperation(const char* message, const char* explanation)
{
    return AnsweredOK(message, explanation, kAlertDefaultCancelText);
}

int DeleteItemsInListOrCancel()
{
    return ShallWeProceedWithThisOperation("Do you want to delete the selected items?",
                                           "Deleting the selected items cannot be undone.");
}
