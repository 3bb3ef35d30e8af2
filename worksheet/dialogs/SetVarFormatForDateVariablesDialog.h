#pragma once
// The date representation, format and custom format text of the selected date columns at
// once, as a sheet of the worksheet window (OK 1, Cancel 2). Representation 1 is the
// extended date-time one (a format of the formatter's list and a custom text), 2 the
// Mac OS date one (the forms 1 short, 2 abbreviated, 3 long). The dialog keeps no results:
// GetResults reads the items.
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <cstddef>

inline constexpr short kDateFormatDialogID = 510;

class SetVarFormatForDateVariablesDialog : public DialogFrame {
public:
    SetVarFormatForDateVariablesDialog(BaseWindow* parent, char* title);
    ~SetVarFormatForDateVariablesDialog() override;
    // The representation (1 or 2), its format and the custom text (may be null).
    void PopulateSetVariableDateFormatDialog(int form, int formatIndex, char* customFormat);
    // The representation, the format of the pop-up it uses, and the custom text into the
    // caller's buffer of 256 bytes (cut at a character boundary).
    void GetResults(int* form, int* formatIndex, char* customFormat);
    void GetResults(int* form, int* formatIndex, char* customFormat, size_t customSize);

    void HandleItemHit(short item) override;

private:
    void EnableTheRepresentationGroups();
};
