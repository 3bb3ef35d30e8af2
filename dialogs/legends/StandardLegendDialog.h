#pragma once
// "Edit Legend": the box of a chart's legend (ViewerStandardLegendProperty): its frame
// (check box 3, thickness 5, colour 7), its background (check box 8, colour 9), the item
// texts (font 12, size 13, style 14, colour 15) and, for the chart types whose legend
// outlines its swatches, those outlines (check box 16, thickness 18). Without outlines the
// outline row is moved out of view and the window is 60 pixels shorter.
//
// The dialog edits a working copy and keeps the record as it was opened: OK and Apply
// (item 6) take the controls into the working copy and hand it to the opener
// (FillinLegendProperty); Cancel hands back the opening record, so it also undoes earlier
// Apply clicks. A font name longer than the record holds is cut at a character boundary.
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "viewer/records/ChartTypeTable.h"

inline constexpr short kStandardLegendDialogID = 4500;
inline constexpr int kLegendOutlineRowHeight = 60;

class StandardLegendDialog : public AttributeDialogBase {
public:
    StandardLegendDialog(BaseWindow* parent, char* title, ViewerStandardLegendProperty* property, long chartType,
                         int paletteCheckBox0, int palettePopup0);
    // Without a parent: the hits go to the application's close-down only.
    StandardLegendDialog(const char* title, ViewerStandardLegendProperty* property, long chartType,
                         int paletteCheckBox0, int palettePopup0);
    ~StandardLegendDialog() override;

    void FillinLegendProperty(ViewerStandardLegendProperty* property);
    void FillinCancelLegendProperty(ViewerStandardLegendProperty* property);

    // Whether the chart's legend outlines its item swatches.
    static bool ChartOffersItemOutlines(long chartType, int paletteCheckBox0, int palettePopup0);

    long GetChartType() const { return chartType; }
    const ViewerStandardLegendProperty* GetEditedRecord() const { return edited; }
    const ViewerStandardLegendProperty& GetWorkingCopy() const { return working; }
    bool ShowsItemOutlines() const { return outlines; }

protected:
    int ApplyItemHit(short item) override;

private:
    void SetUp(const char* title);
    void ActivateFrameItems();
    void ActivateFillItems();
    void ActivateOutlineItems();

    ViewerStandardLegendProperty working{};
    ViewerStandardLegendProperty opening{};
    ViewerStandardLegendProperty* edited = nullptr;
    long chartType = bxHorizontalLineID;
    bool outlines = true;
};
