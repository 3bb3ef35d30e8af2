#pragma once
// "Define Contour Lines and Labels" (dialog 1041): how the contour charts draw their lines
// and the numbers on them. One pane per kind of contour chart, the chart's type choosing
// the pane it opens on:
//   0 X-Y contours of scattered data (type 15 and every type not listed below): line
//     thickness, type and colour;
//   1 contours of gridded data (16, 139), 376 pixels taller: lines and labels, and the
//     manually set levels (first level, interval) with their major and minor lines and the
//     number format of their labels;
//   2 ternary contours (17): as pane 0;
//   3 contoured stereograms (21): lines and labels;
//   4 and 5 the contour lines on the triangulated (43) and the gridded (18) surface:
//     thickness, colour and interval.
// Only the buttons of panes 0 to 2 are shown: panes 3 to 5 are reached through the chart
// type alone, and once left cannot be shown again.
//
// Both records are copied at construction; colours and line types go into the copies as
// they are picked, every other control is read when the opener asks for the results
// (FillInMyContourAttInstanceYouStupidDialog, on OK and, as a live preview, after every
// other hit it is handed). Typing a manual level is not handed on, nor are the pane
// buttons. The manual levels count only when both fields read as finite numbers and the
// interval is above 0; otherwise both are left undefined and no levels are set.
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/axes/records/ChartAttributes.h"

inline constexpr short kContourAttributeDialogID = 1041;

class CountorAttributeDialog : public AttributeDialogBase {
public:
    CountorAttributeDialog(BaseWindow* parent, char* title, ContourAttributes* attributes,
                           ManualContourAttributesForMatrix* manual, long chartType);
    ~CountorAttributeDialog() override;

    // Reads every control into the working copies and copies both into the records.
    virtual void FillInMyContourAttInstanceYouStupidDialog(ContourAttributes* attributes,
                                                           ManualContourAttributesForMatrix* manual);

    int WasWindowCreationSuccessful() override;
    void HandleClick(EventRecord& event) override;

    // The pane a chart type opens on.
    static int PaneOfChartType(long chartType);
    // The line-type button's live action, found through the control's reference value.
    static void LineTypeControlHit(ControlRef control, short part);

    const ContourAttributes& GetWorkingContour() const { return contour; }
    const ManualContourAttributesForMatrix& GetWorkingManual() const { return manual; }
    int GetLineTypeMenuOpenings() const { return lineMenuOpenings; }

protected:
    int ApplyItemHit(short item) override;

private:
    void SetUp(long chartType);
    void ArrangeThePaneButtons();
    int* LineTypeOfButton(short item);
    void ChooseTheLineType(short item);
    void ReadTheGroups();
    void ReadTheManualLevels();

    ContourAttributes contour{};
    ManualContourAttributesForMatrix manual{};
    bool setUpStopped = false;
    int lineTypeActionCounter = 0;
    int inLineTypeClick = 0;
    int lineMenuOpenings = 0;
};
