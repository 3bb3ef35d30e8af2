#pragma once
// The "General" page of the Preferences window (dialog 6665): a row of pane buttons (3 to
// 8, one pane each) over the pane shown, which the page grows or shrinks to fit with an
// animation. The panes: start-up (0), windows (1), the nine selection colours (2), units
// (3, never offered: its button, label 32 and check box 36 are hidden), the decimal and
// thousands separators and the scientific multiplication sign (4), and the sets of day,
// month and AM/PM names (5).
//
// The page edits copies and takes them over only on OK; Cancel takes nothing. A shown
// pane's group box sits with its top-left corner at the bottom-right corner of anchor item
// 138; the other panes wait far outside the window at their resource places (pane 0's
// place counts 7000 pixels lower, since the resource shows it at the anchor).
#include "app/window/BaseDialog.h"
#include "prefs/pages/PagePopupMenus.h"

#include <cstdint>

class SearchableBxNamedObjectList;

inline constexpr short kGeneralPreferencesDialogID = 6665;
inline constexpr int kNumberOfGeneralPanes = 6;
inline constexpr int kDateTimeStringsPerSet = 40;

class PreferencesDialog : public BaseDialog {
public:
    explicit PreferencesDialog(BaseWindow* parent);
    ~PreferencesDialog() override;

    void HandleClick(EventRecord& event) override;
    void PostYAnimationActions() override;
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control, RGBColor* colour) override;
    void HandleItemHit(short item) override;

    void CopyBackModifiedPreferences();
    void CreateNewDatTimeSet();
    void DeleteCurrentDatTimeSet();
    void InstallColorsInColorButtons();

    int GetCurrentPane() const { return currentPane; }
    // The pane's extra height and the offset that brings its items to the anchor.
    long GetPaneExtraHeight(int pane) const { return pane >= 0 && pane < kNumberOfGeneralPanes ? paneExtra[pane] : 0; }
    // The sets being edited (owned by the page until OK hands them to the application).
    SearchableBxNamedObjectList* GetTheDateTimeSets() { return dateTimeSets; }
    const RGBColor* GetPalette() const { return palette; }
    const int16_t* GetColourIndices() const { return colourIndices; }

private:
    void FillTheItems();
    void RecordThePanes();
    void HideTheUnitsPaneAndSpreadTheButtons();
    void BuildTheDateTimeSets();
    void SwitchToPane(int pane);
    void MoveThePane(int pane, int sign);
    void StoreTheStringsIntoTheActiveSet();
    void ShowTheStringsOfTheActiveSet();
    void AfterEveryClick();
    void SeparatorsChanged();
    // False, after telling the user, when the typed multiplication sign is too long to keep.
    bool TheMultiplicationSignFits();
    int ActiveSet() const;

    int32_t newWorksheetFlag = 0;
    int32_t newDatabaseFlag = 0;
    int32_t clickThrough = 0;
    RGBColor palette[256] = {};
    int16_t colourIndices[9] = {};
    uint8_t separatorsChanged = 0;
    int32_t currentPane = 0;
    int16_t paneButtons[kNumberOfGeneralPanes] = {3, 4, 5, 6, 7, 8};
    int16_t paneItems[kNumberOfGeneralPanes][60] = {};
    int16_t paneItemCount[kNumberOfGeneralPanes] = {};
    int32_t paneLeft[kNumberOfGeneralPanes] = {};
    int32_t paneTop[kNumberOfGeneralPanes] = {};
    int32_t paneExtra[kNumberOfGeneralPanes] = {};
    SearchableBxNamedObjectList* dateTimeSets = nullptr;
    int32_t ownsTheSets = 0;
    int32_t editedColourButton = 0;
    int32_t clickCounter = 0;
    PagePopupMenus popups;
};
