#pragma once
// The application object's number format: the shared formatter every value text of the
// worksheets, axes, legends and exports goes through, made for one form at a time (fixed
// with some decimals, or exponential) with the user's decimal and group separators. It stands
// on the shared values (GlobalApplicationClass derives from it) and calls nothing above them,
// so a file that only formats numbers includes this header and reaches the object through
// TheApplicationNumberFormat().
#include "app/application/ApplicationSharedValues.h"

#include <cstddef>

class ApplicationNumberFormat : public ApplicationSharedValues {
public:
    // ---- number format
    // Makes current the shared format: exponential (non-zero) or fixed with the given
    // decimals, with the user's separators. Asking for the current format does nothing.
    void SetFloatingFormat(int exponential, int decimals, int exponentDigits);
    // The value in the current format; 1, or 0 ("-Cerr-") when no format is prepared.
    // The undefined value gives the empty text. text holds at least 256 bytes.
    int DFPtoCharString(double value, char* text);
    // As DFPtoCharString, with "0" put in front of a leading decimal separator.
    int DFPtoCharStringLeadingZero(double value, char* text);
    // DFPtoCharStringLeadingZero, or the plain "%g" text when that fails.
    void realtostr(char* text, double value);
    // Bounded forms for our own callers.
    int DFPtoCharString(double value, char* text, size_t size);
    int DFPtoCharStringLeadingZero(double value, char* text, size_t size);
    void realtostr(char* text, size_t size, double value);
    // The format text last handed to the formatter (for tests and the preferences).
    const char* GetCurrentFormatText() const { return TheFormatText; }
    // New separators (also written into the number-parts table); the next SetFloatingFormat
    // builds the format again.
    void SetNewDecimalcharAndThousandToken(char decimal, char thousands);
    // One decimal more, up to 12.
    void IncreaseNumDecimalsForFloatingFormat();
    // The format for values between smallest and largest in magnitude (exponential when
    // they span from below 0.0001 to above 999999999).
    void SetFloatingFormat(int exponential, double smallest, double largest);
    int GetFloatingFormatDecimals() const { return TheFormatDecimals; }
    // The formatter's current form, so that a caller that selects its own forms (export,
    // printing) can give the user's back when it is done.
    struct FloatingFormatState {
        int valid, exponential, decimals, exponentDigits;
    };
    FloatingFormatState GetFloatingFormatState() const
    {
        return {TheFormatValid, TheFormatExponential, TheFormatDecimals, TheFormatExponentDigits};
    }
    void RestoreFloatingFormatState(const FloatingFormatState& state)
    {
        if (state.valid) {
            SetFloatingFormat(state.exponential, state.decimals, state.exponentDigits);
        } else {
            TheFormatValid = 0;
            TheFormatPartsState = 0;
        }
    }
    // Start-up: checks that the formatter takes the system's separators, else falls back to
    // the full stop and comma (with the Mac Roman guillemets as quotes); 0 when no form
    // works, after telling the user.
    int CheckAndPatchIfNecessaryTheInternationalFloatingFormattable();

private:
    int BuildFormatText(int exponential, int decimals, int exponentDigits);
};

// The application object's number format; null while no application object exists.
ApplicationNumberFormat* TheApplicationNumberFormat();
