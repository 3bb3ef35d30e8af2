#pragma once
// The number and date settings of worksheets, in two places:
// - the "Worksheet Settings" sheet of one worksheet window (dialog 3402, the window as
//   parent): it edits a copy of that window's own settings record and, on OK, copies the
//   copy over the window's record; every item hit then goes to the window, which reads
//   the result from its record in its close-down;
// - the "Worksheet" page of the Preferences window (dialog 3405, no parent): it edits the
//   application's values in TheGlobalApplicationFlags, the import and export undefined
//   texts, the line end of the tab-delimited export and the grid's frame colour. Items 1
//   and 2 go to the owning Preferences window (or, without one, schedule the page's own
//   close-down).
// The import and export texts and flags and the line end are taken over as soon as they
// change (Cancel keeps them); everything else only on OK. The date format text is kept
// in 256-byte fields: every copy into them is cut at a character boundary.
#include "app/window/BaseDialog.h"
#include "prefs/pages/PagePopupMenus.h"

#include <cstdint>

inline constexpr short kWorkSheetSettingsSheetID = 3402;
inline constexpr short kWorkSheetPreferencesPageID = 3405;

class WorkSheetPrefDialog : public BaseDialog {
public:
    // The sheet of a worksheet window (dialog 3402).
    WorkSheetPrefDialog(BaseWindow* parent, char* title);
    // Dialog 3405: with pageFlag non-zero the window is the Preferences window that owns
    // the page and there is no parent; with 0 the window is the parent, as above.
    WorkSheetPrefDialog(BaseWindow* window, char* title, int pageFlag);
    ~WorkSheetPrefDialog() override;

    // Activation, deactivation and updates are the dialog base's; nothing is drawn besides
    // the items.
    void Draw() override {}
    void HandleClick(EventRecord& event) override;
    void HandleItemHit(short item) override;

    // The settings the dialog edits (its own record, copied from the parent's).
    WindowsCopyOfGlobalPrefsRelevantToWindow* GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow() override
    {
        return &dialogRecordCopy;
    }
    int GetNumberOfDecimalsBeingEdited() const { return decimals; }
    const RGBColor& GetDialogColour() const { return dialogColour; }
    int IsAPreferencesPage() const { return parentWindow == nullptr; }

private:
    void Construct(BaseWindow* parent, BaseWindow* owner, char* title, short dialogID);
    void FillTheItems();
    int FillThePageOnlyItems();
    void ShowTheDateReadingMode();
    void StepTheDecimals();
    void TakeOverUndefinedText(short item, char* field, size_t size);
    void WriteTheItemsInto(uint8_t* dateForm, uint8_t* seconds, int32_t* format, int32_t* numberOfDecimals,
                           int32_t* readingMode, int32_t* readingChoice, char* dateText, size_t dateTextSize);

    WindowsCopyOfGlobalPrefsRelevantToWindow dialogRecordCopy;
    PagePopupMenus popups;
    BaseWindow* owningPreferencesWindow = nullptr;
    short resourceID = 0;
    RGBColor dialogColour = {0, 0, 0};
    int32_t decimals = 0;
    int32_t clickCounter = 0;
    int32_t colourButtonMissing = 0;
};
