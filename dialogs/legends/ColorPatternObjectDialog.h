#pragma once
// The fill of legend entries (dialog 4000): a plain colour (item 3) or a pattern drawn in
// that colour (item 4), the two buttons acting as a radio pair, and a preview check box
// (7). For one entry the current values are the window's colour, pattern number and the
// use-pattern flag (GetACopyOfTheWindowColor, GetWindowPatternNum, ShouldWeUsepattern);
// with a list of entries (BaseLegendDialog's fill provider) a change goes to every
// selected entry, and the opener reads each entry back through
// SetParametersToThisInDialog_DoNotTouchCurrentIndex.
//
// With the preview on, every change sends the parent the pseudo-item 1000 so it redraws
// from the values; Cancel first puts the values the dialog opened with back (and previews
// them). Pattern numbers are kept as the pattern picker returns them; the button shows
// them through WindowPatternNumForQuartz with the Quartz flag. In ignore-patterns mode
// (MakeDialogIgnorePatterns) the pattern button and its caption are hidden and no entry's
// use-pattern flag changes.
#include "dialogs/legends/BaseLegendDialog.h"

inline constexpr short kColorPatternObjectDialogID = 4000;

// What the fill dialog and the fill-and-outline dialog share: the plain-or-pattern choice,
// the colour and pattern pickers and their buttons, the Quartz flag the pattern shows
// through, a set-up that stops at a missing button, and the redraw after an entry of the
// list was shown.
class PatternFillLegendDialog : public BaseLegendDialog {
public:
    // 0 when the set-up stopped at a missing button: the opener deletes the dialog.
    int WasWindowCreationSuccessful() override;
    int ShouldWeUsepattern() { return usePattern; }
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control, RGBColor* colour) override;

protected:
    PatternFillLegendDialog(short dialogID, BaseWindow* parent, int quartz);

    // The pattern picker at the button, on the current pattern and colour: it writes the
    // window's pattern number and colour.
    virtual void OpenThePatternPicker(ControlRef button);
    // The buttons painted with the window's colour and its pattern in that colour.
    void PaintTheColourButton(ControlRef button, RGBColor* colour);
    void PaintThePatternButton(ControlRef button);
    // After an entry of the list was shown: a pending refresh previews (with the preview box
    // on), and the whole dialog is redrawn.
    void FinishShowingTheEntry(short previewItem);

    int quartzFlag = 0;
    unsigned char usePattern = 0;
    bool setUpStopped = false;
};

class ColorPatternObjectDialog : public PatternFillLegendDialog {
public:
    ColorPatternObjectDialog(BaseWindow* parent, RGBColor* colour, int pattern, unsigned char usePattern, char* title,
                             int quartz);
    ~ColorPatternObjectDialog() override;

    void MakeDialogIgnorePatterns(int ignore);
    int GetQuartzFlag() const { return quartzFlag; }
    int ArePatternsIgnored() const { return ignorePatterns; }

    void DoPreviewIfApplicableNoLegendList(int item) override;
    void ReInsertParametersForSelectedBrowserItem(long row, int throughLegendPointer) override;
    void PropagatePropertiesToAllSelectedItems(long* slots, long count, long item) override;

protected:
    int ApplyItemHit(short item) override;

private:
    // The two buttons painted from the current values and set as the radio pair.
    void ShowTheFill();
    void SetTheRadioPair(bool plain);

    unsigned char ignorePatterns = 0;
};
