#pragma once
// A small chart dialog of one switch and a few numbers: check box 3 turns the setting on,
// the number fields stand from item 4 on. It shows what it is handed and reads its fields
// back when asked; the opener decides what OK, Cancel and a preview do with the values and
// formats the numbers as its setting wants them shown.
#include "dialogs/common/AttributeDialogBase.h"

#include <initializer_list>
#include <string>

class SwitchAndNumbersDialog : public AttributeDialogBase {
protected:
    static constexpr short kSwitchItem = 3, kFirstNumberItem = 4;

    SwitchAndNumbersDialog(short dialogID, BaseWindow* parent, char* title);

    // Shows the texts in the number fields from item 4 on and the switch (any non-zero is
    // on), and redraws the controls.
    void ShowTheSwitchAndNumbers(int on, std::initializer_list<std::string> texts);
    // The number typed in field 4 + index; a text that is not a number reads as undefined.
    double TypedNumber(int index);
    int SwitchValue();

    int ApplyItemHit(short item) override;
};
