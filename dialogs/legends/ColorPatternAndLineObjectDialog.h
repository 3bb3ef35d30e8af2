#pragma once
// The fill and outline of legend entries drawn as shapes (dialog 4020): whether the shape
// is filled (3), with a plain colour (4) or a pattern in that colour (5, the two a radio
// pair enabled with 3), and its outline colour (9) and thickness (11: item 1 the hairline,
// stored 255, item n a pen of n - 1); 13 previews. For one entry the current values are
// the window's colour, second colour and pattern number with ShouldWeUsepattern,
// ShouldWeUseFill and GetLineThickness; with a list a change goes to every selected entry
// and the opener reads each entry back as for the fill dialog. With the preview on every
// change sends the parent the pseudo-item 1000; Cancel first puts the opening values back.
// Item 8 is the outline's caption, which the opener sets.
#include "dialogs/legends/ColorPatternObjectDialog.h"

inline constexpr short kColorPatternAndLineObjectDialogID = 4020;

class ColorPatternAndLineObjectDialog : public PatternFillLegendDialog {
public:
    ColorPatternAndLineObjectDialog(BaseWindow* parent, RGBColor* fill, int pattern, unsigned char usePattern,
                                    unsigned char useFill, unsigned char thickness, RGBColor* outline, char* title,
                                    int quartz);
    ~ColorPatternAndLineObjectDialog() override;

    int ShouldWeUseFill() { return useFill; }
    int GetLineThickness();

    virtual void ReInsertTheseParameters(RGBColor* fill, int pattern, unsigned char usePattern, unsigned char useFill,
                                         unsigned char thickness, RGBColor* outline);
    void DoPreviewIfApplicableNoLegendList(int item) override;
    void ReInsertParametersForSelectedBrowserItem(long row, int throughLegendPointer) override;
    void PropagatePropertiesToAllSelectedItems(long* slots, long count, long item) override;

protected:
    int ApplyItemHit(short item) override;

private:
    void ShowTheFillAndOutline();

    unsigned char useFill = 1;
};
