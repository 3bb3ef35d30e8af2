#include "model/view/ViewAlerts.h"

#include "foundation/log/ErrorLog.h"
#include "platform/dialogs/Alerts.h"
#include "platform/testing/ScriptedAnswers.h"

#include <cstring>

namespace {
void ToPascal(const char* text, Str255 out)
{
    size_t n = text ? std::strlen(text) : 0;
    if (n > 255) n = 255;
    out[0] = static_cast<unsigned char>(n);
    if (n) std::memcpy(out + 1, text, n);
}

// 1 default, 2 cancel. With a cancel button, the headless answer is cancel.
short RunAlert(AlertType type, const char* message, const char* explanation, const char* defaultText,
               const char* cancelText)
{
    short cancelItem = cancelText ? kAlertStdAlertCancelButton : kAlertStdAlertOKButton;
    if (ModalScriptingActive()) {
        ScriptedAnswer answer;
        if (TakeScriptedAnswer(kModalStandardAlert, message, explanation, &answer)) return answer.item;
        return cancelItem;
    }
    Str255 error, explain, okText, cancel;
    ToPascal(message, error);
    ToPascal(explanation, explain);
    ToPascal(defaultText, okText);
    ToPascal(cancelText, cancel);
    AlertStdAlertParamRec params = {};
    params.movable = 1;
    params.defaultText = defaultText ? okText : kAlertDefaultOKText;
    params.cancelText = cancelText ? cancel : nullptr;
    params.defaultButton = kAlertStdAlertOKButton;
    params.cancelButton = cancelText ? kAlertStdAlertCancelButton : 0;
    SInt16 hit = cancelItem;
    if (StandardAlert(type, error, explain, &params, &hit) != 0) {
        SendCharMessage(message ? message : "", explanation ? explanation : "");
        return cancelItem;
    }
    return hit;
}
} // namespace

void DataViewAlertTheUser(const char* message, const char* explanation)
{
    RunAlert(kAlertStopAlert, message, explanation, nullptr, nullptr);
}

int DataViewShallWeProceed(const char* message, const char* question)
{
    return RunAlert(kAlertCautionAlert, message, question, "OK", "Cancel") == kAlertStdAlertOKButton ? 1 : 0;
}

int DataViewStandardAlert(const char* message, const char* explanation, const char* defaultText,
                          const char* cancelText)
{
    return RunAlert(kAlertCautionAlert, message, explanation, defaultText, cancelText) == kAlertStdAlertOKButton
               ? 1
               : 2;
}
