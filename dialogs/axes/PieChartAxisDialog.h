#pragma once
// The outlines, caption and slice labels of pie charts (flat pies, 3-D pies, donuts): a
// chart's own dialog (mode 0, with Apply) and the preference pages (1 application defaults,
// 2 a viewer document's). One page (1624); the record is given at construction, edited as
// a copy and kept as given, so that Cancel puts the copy back and undoes an Apply.
//
// The outline pop-up holds the hairline, 1 to 7 points and "No outlines" (256); a stored
// width the menu has no entry for is shown as an entry of its own and kept unless the user
// picks another.
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/axes/records/ChartAttributes.h"

class PieChartAxisDialog : public AttributeDialogBase {
public:
    PieChartAxisDialog(BaseWindow* parent, char* title, PieAxisLineAndFontProperty* pie, int mode);
    ~PieChartAxisDialog() override;

    virtual void FillInPieAxisPara(PieAxisLineAndFontProperty* pie);
    // 3-D pies and donuts: labels at position 1 of kind 2, and neither nor the outline width
    // can be changed.
    virtual void DisableControlsFor3DPieAndDonutChart();
    virtual void DisableOutlineColorControl();
    virtual void DisableControlsNotUsedForManual();
    int ShouldWeRetainOverides() override { return 1; }

    const PieAxisLineAndFontProperty& GetWorkingRecord() const { return working; }

protected:
    int ApplyItemHit(short item) override;

private:
    PieAxisLineAndFontProperty working{};
    PieAxisLineAndFontProperty backup{};
};
