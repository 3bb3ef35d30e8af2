#include "app/window/BaseWindow.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/testing/ScriptedAnswers.h"

#include <cstring>

BaseWindow::BaseWindow()
{
    if (TheGlobalApplicationFlags) {
        const GlobalApplicationFlags& flags = *TheGlobalApplicationFlags;
        displayFormats.dateForm = flags.dateForm;
        displayFormats.timeWithSeconds = flags.showSeconds;
        displayFormats.numberFormat = flags.numberFormatCode;
        displayFormats.numberOfDecimals = flags.numberOfDecimals;
        displayFormats.dateSelector = flags.secondFormatChoice;
        displayFormats.dateStyle = flags.thirdFormatChoice;
        CopyTextWithinSize(displayFormats.customDateFormat, sizeof displayFormats.customDateFormat,
                           flags.dateFormatText);
    }
}

BaseWindow::~BaseWindow() = default;

void BaseWindow::SetWindowTitle(const char* text)
{
    CopyTextWithinSize(title, sizeof title, text ? text : "");
}

int BaseWindow::AcceptToSaveTheFile()
{
    // The question is modal; with nobody to ask, cancelling loses nothing.
    navigationResult = kNavAnswerCancel;
    if (ModalScriptingActive()) {
        ScriptedAnswer answer;
        if (TakeScriptedAnswer(kModalAskSaveChanges, title, "Save changes?", &answer)) {
            switch (answer.save) {
            case kScriptedSave: navigationResult = kNavAnswerSave; break;
            case kScriptedDontSave: navigationResult = kNavAnswerDontSave; break;
            default: navigationResult = kNavAnswerCancel; break;
            }
        }
    }
    return navigationResult == kNavAnswerSave ? 1 : 0;
}

void BaseWindow::GetOriginColorAndMarkerForActiveStateDatasource(long, RGBColor*, int*, int*)
{
    SendCharMessage("BaseWindow::GetOriginColorAndMarkerForActiveStateDatasource");
}

void BaseWindow::SetOriginColorAndMarkerForActiveStateDatasource(long, RGBColor*, int, int)
{
    SendCharMessage("BaseWindow::SetOriginColorAndMarkerForActiveStateDatasource");
}
