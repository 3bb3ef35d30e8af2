#pragma once
// Recodes the texts of a text column in place, as a sheet that stays open while the user
// recodes any number of times. Action 0 changes the texts of up to 12 ticked rows into
// one new text; action 1 applies up to 8 ticked pairs (old text, new text). The worksheet
// window carries out each recoding when Recode (1) is hit, and hands the dialog two
// snapshots of the column (before the first recoding and before the last), which the
// dialog owns: 2 restores the first and closes, 39 restores the last. Close (34) is the
// default item. The sheet's scroll bar (66) scrolls the worksheet behind it.
//
// The text getters hand out the whole text of their field (no length limit); each
// pointer stays valid until the same getter is called again for the same row.
#include "worksheet/dialogs/recode/RecodingSheet.h"

#include <string>

class SearchableBxNamedObjectList;

inline constexpr short kRecodeTextDialogID = 516;

class ChangeValuesToValueDialog : public RecodingSheet {
public:
    ChangeValuesToValueDialog(BaseWindow* parent, char* title);
    int IsChangeCaseSensitive();
    // 0 many texts to one, 1 pairs.
    int WhatActionTypeIsActive() { return actionType; }
    char* GetPointerToTostring();
    // Source text k (0 to 11): null when unused.
    char* GetPointerToFromString(long k);
    // Pair k (0 to 7): null when unused.
    char* GetPointerToFromToFromString(long k);
    char* GetPointerToFromToTostring(long k);
    void HandleItemHit(short item) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef, EventRef event) override;
    void PostYAnimationActions() override;
    // A click into a row's field ticks the row.
    void FieldWasClicked(ControlRef control) override;

    // The sheet's heights for the two actions.
    int HeightOfAction(int action) const { return action ? heightOfAction1 : heightOfAction0; }

private:
    char* TextOfItemIfTicked(short box, short field);
    char* WholeTextOfItem(short field);
    bool AnyRowOfTheActivePaneTicked();
    void ApplyTheEnableRules() override;
    void SwitchToAction(int action);
    // Asks before Close drops typed texts that were never applied; false keeps the sheet.
    bool MayCloseWithoutRecoding();

    std::string fieldTexts[64];
    int actionType = 0;
    int paneReady = 0;
    int pane1Offset = 0;
    int heightOfAction0 = 0, heightOfAction1 = 0;
};
