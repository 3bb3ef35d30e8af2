#pragma once
// The axes of the multiple-Y column/area (chart kind 1) and multiple-X bar/area (kind 2)
// charts: the category axis, its title and labels, the series names, the value axis and the
// number format of the category labels. A chart's own dialog (1603, with Apply and the
// category title) and the defaults pages (1619, chart kind 3): mode 1 application or viewer
// defaults, 2 a document's with the retain-overrides box. Three panes: lines, number format,
// texts. The dialog edits a working copy; Cancel puts back the record as installed.
//
// The alternate label position (item 69) is offered only where the category labels' angle
// suits the chart: level labels of vertical series, upright (+-90) labels of horizontal
// ones, and always on the defaults pages; the rule holds from the install on.
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"

class BarSeriesDialogNewMachO : public AttributeDialogBase {
public:
    BarSeriesDialogNewMachO(BaseWindow* parent, char* title, int mode);
    // A chart's own: 1 vertical (chart type 75), 2 horizontal (79) bar series.
    BarSeriesDialogNewMachO(int kind, BaseWindow* parent, char* title);
    ~BarSeriesDialogNewMachO() override;

    // 1 when every control showed its value; 0 when a control was missing (the others are
    // filled all the same).
    virtual int InstallAxisObject(BarSeriesAxisProperty* axes);
    virtual int FillInTheModifiedAxisProperty(BarSeriesAxisProperty* axes);
    int ShouldWeRetainOverides() override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;

    int GetChartKind() const { return chartKind; }
    const BarSeriesAxisProperty& GetWorkingRecord() const { return working; }

protected:
    int ApplyItemHit(short item) override;

private:
    BarSeriesDialogNewMachO(short dialogID, BaseWindow* parent, const char* title, int mode, int kind);
    void ApplyTheAngleRule();
    void EnableTheScientificStyle(bool scientific);

    int chartKind = 3;
    BarSeriesAxisProperty working{};
    BarSeriesAxisProperty backup{};
    bool wheeling = false;
};
