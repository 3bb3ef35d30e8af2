#pragma once
// "Edit Color Legend": the colour bar of a chart that colours by value
// (ViewerColorLegendProperty and ViewerColorLegendPropertyExtrasForVersion2). The box,
// label and title items are those of the bubble legend dialog (3 to 21); the kind (22) picks
// the pane shown beside it: the manual levels (24 count, 25 to 34 texts), the ranges (62 to
// 66: start, first label, step, last label, end) or the classes (69 start, 70 width, 72
// columns, 73 row-wise order, 79 open-ended); automatic shows the manual pane disabled.
// Below them: length factor 46, orientation 48, swatch outlines 49 (51 thickness, 53
// colour), the logarithmic ramp 56 (the sign of the kind; manual levels only, and only
// where the chart's palette permits it), the legend's own number format 74 and decimals 75.
//
// Two forms: plain (521) for legends titled by the coloured variable, and titled (520) for
// charts whose legend title is a text the viewer keeps: item 17 edits that text, with the
// Text menu's styles, and the titled getters write it back into the viewer's 256-byte
// buffer. The panes move without animation: the manual pane 800 pixels out, the ranges or
// classes pane into its place.
//
// The dialog edits working copies and keeps the records (and the title text) as they were
// opened. Every item hit reaches the parent unchanged; the viewer reads the working copies
// on OK and Apply (80) through FillinLegendProperty and the opening ones on Cancel through
// FillinLegendPropertyCancel. Texts are accepted as typed: numbers that do not read store
// the undefined value, the length factor is kept within 0.2 to 4 and the classes' columns
// are at least 1 (the classes table divides by them).
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/primitives/records/LegendRecords.h"

#include <vector>

inline constexpr short kColorLegendTitledDialogID = 520;
inline constexpr short kColorLegendPlainDialogID = 521;
inline constexpr int kColorLegendManualPaneShift = 800;

class ColorLegendDialog : public AttributeDialogBase {
public:
    // Plain form.
    ColorLegendDialog(BaseWindow* parent, char* windowTitle, ViewerColorLegendProperty* legend,
                      ViewerColorLegendPropertyExtrasForVersion2* extras);
    // Titled form: titleText is the viewer's 256-byte title buffer.
    ColorLegendDialog(BaseWindow* parent, char* windowTitle, ViewerColorLegendProperty* legend, char* titleText,
                      ViewerColorLegendPropertyExtrasForVersion2* extras);
    // Without a parent (OK and Cancel go to the application's close-down only); a null
    // titleText makes the plain form.
    ColorLegendDialog(const char* windowTitle, ViewerColorLegendProperty* legend,
                      ViewerColorLegendPropertyExtrasForVersion2* extras, const char* titleText);
    ~ColorLegendDialog() override;

    // Keeps whether the chart's palette allows a logarithmic ramp; 0 disables item 56 at once.
    void PermitColorRamp(int permitted);

    void FillinLegendProperty(ViewerColorLegendProperty* legend, ViewerColorLegendPropertyExtrasForVersion2* extras);
    // The text of item 17 into the 256-byte title buffer first.
    void FillinLegendProperty(ViewerColorLegendProperty* legend, char* titleText,
                              ViewerColorLegendPropertyExtrasForVersion2* extras);
    void FillinLegendPropertyCancel(ViewerColorLegendProperty* legend,
                                    ViewerColorLegendPropertyExtrasForVersion2* extras);
    void FillinLegendPropertyCancel(ViewerColorLegendProperty* legend, char* titleText,
                                    ViewerColorLegendPropertyExtrasForVersion2* extras);

    bool IsTitled() const { return titled; }
    int IsColorRampPermitted() const { return rampPermitted; }
    // The pane shown: 2 the manual levels (also for the automatic kind), 3 ranges, 4 classes.
    int GetShownPane() const { return shownPane; }
    const ViewerColorLegendProperty* GetEditedRecord() const { return edited; }
    const ViewerColorLegendProperty& GetWorkingCopy() const { return working; }
    const ViewerColorLegendPropertyExtrasForVersion2& GetWorkingExtras() const { return workingExtras; }

    void HandleSelections() override;
    void DoFontStyle(BXFontStyle style, int scriptKind) override;

protected:
    int ApplyItemHit(short item) override;

private:
    void SetUp(const char* windowTitle, const char* titleText);
    void EnableTheItemsOf(short box);
    // Shows the pane of the kind (its absolute value) and applies its enabling.
    void ShowTheKind(int32_t kind);
    void MoveThePane(int pane, int direction);
    void EnableTheLevels();
    void FillTheRangesAndClasses();

    ViewerColorLegendProperty working{}, opening{};
    ViewerColorLegendPropertyExtrasForVersion2 workingExtras{}, openingExtras{};
    ViewerColorLegendProperty* edited = nullptr;
    ViewerColorLegendPropertyExtrasForVersion2* editedExtras = nullptr;
    char openingTitle[kLegendTitleSize] = "";
    bool titled = false;
    int rampPermitted = 1;
    int shownPane = 2;
    // The offsets that bring the ranges (index 0) and classes (1) panes into place.
    int paneDx[2] = {0, 0}, paneDy[2] = {0, 0};
};
