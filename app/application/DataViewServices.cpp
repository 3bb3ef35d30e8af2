// The application object's services for the data views: dates in a variable's style,
// progress of long view operations, the filter state of the pipeline being drawn.
#include "app/application/ApplicationDataViews.h"

#include "app/window/BaseWindow.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/text/CoreText.h"

#include <cstring>

// Writes a date into a C buffer and a length-prefixed work string, paces progress calls, and
// passes filter flags to a window. The short date call requires a 256-byte buffer and delegates to
// the sized one, which branches on extended. Progress and filter notices are dropped while their
// targets are null.
void ApplicationDates::GetDateStringfromDFPExtendedOrMacOS(double value, char* text, Str255* work,
                                                                 int extended, int selector, char* customFormat)
{
    GetDateStringfromDFPExtendedOrMacOS(value, text, 256, work, extended, selector, customFormat);
}

void ApplicationDates::GetDateStringfromDFPExtendedOrMacOS(double value, char* text, size_t size,
                                                                 Str255* work, int extended, int selector,
                                                                 char* customFormat)
{
    Str255 scratch;
    if (!work) work = &scratch;
    (*work)[0] = 0;
    if (text && size) text[0] = 0;
    if (extended) {
        SetNewTranslationParameters(selector, customFormat);
        char* made = CreateTranslation(&value);
        // Both outputs were emptied above, so a failed translation leaves empty strings, not old
        // text.
        if (!made) return;
        size_t length = std::strlen(made);
        if (text && size) CopyTextWithinSize(text, size, made);
        // The length byte stops at 255, so a 300-character translation is cut here, after text
        // took its own copy.
        if (length > 255) length = 255;
        (*work)[0] = static_cast<unsigned char>(length);
        std::memcpy(*work + 1, made, length);
        delete[] made;
        return;
    }
    GetDateStringfromDFP(value, work, selector);
    if (text && size) CopyTextWithinSize(text, size, reinterpret_cast<const char*>(*work + 1), (*work)[0]);
}

void ApplicationProgress::ActionAlert(long* counter, long total, char* text)
{
    if (!counter) return;
    // The hook is picked up only at count 0, so each operation must start its counter there.
    if (*counter == 0) TheProgressWindow = TheProgressDisplayHook;
    if (!TheProgressWindow) return;
    long step = total / 100;
    if (step < 1) step = 1;
    // With total 1000 the step is 10, so counts 0, 10 and 20 report 0.001, 0.011 and 0.021.
    int reports = total <= 100 || (*counter % step) == 0;
    *counter += 1;
    if (reports && total > 0) TheProgressWindow(static_cast<double>(*counter) / static_cast<double>(total), text);
}

void ApplicationDataViews::ThisIsTheFilterstateOfThisPipeline(int someFilteredOut, int someOutsideZoom)
{
    if (TheFilterStateWindow) TheFilterStateWindow->ThisIsTheFilterstateOfThisPipeline(someFilteredOut, someOutsideZoom);
}
