#pragma once
// One number format (fixed or scientific, 0 to 12 decimals) for all selected columns, and
// whether selected text columns may be turned into numbers on the way (asked first, since
// texts that read as no number are lost). A sheet of the worksheet window; on OK the window
// reads the choice and formats the columns. Return in the decimals field takes the typed
// number without closing.
#include "worksheet/dialogs/frame/DialogFrame.h"

inline constexpr short kMultipleVariableFormatDialogID = 509;

class MultipleVariableFormatDialog : public DialogFrame {
public:
    MultipleVariableFormatDialog(BaseWindow* parent, char* title);
    ~MultipleVariableFormatDialog() override;
    // The format item (1 fixed, 2 scientific), the decimals and whether a text column is
    // among the selected ones.
    void PopulateMultiVariablePropertyDialog(unsigned char formatItem, int decimals, int anyText);
    // The format item, the decimals, and -1 (no text column), 0 (no conversion) or 1.
    void GetMultivarProperties(unsigned char* format, int* decimals, int* convertText);

    void HandleItemHit(short item) override;
    void HandleKeyDown(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef,
                                                 EventRef event) override;

private:
    void TakeTheDecimals();
    bool DecimalsFieldIs(ControlRef control);
    void StepTheDecimals(bool up);
    int formatItem = 1;
    int decimals = 2;
    int convertText = -1;
};
