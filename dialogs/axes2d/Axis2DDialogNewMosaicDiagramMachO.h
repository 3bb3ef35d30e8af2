#pragma once
// The axis dialog of mosaic (parquet) charts: a chart's own (1602, mode 0) and the defaults
// page of the viewer settings window (1622, mode 1).
//
// The dialog edits a clone of the caller's four-axis record, one axis at a time, chosen with
// the axis selector 116. The two X axes and the two Y axes are always synchronised: an edit
// "and twin" also changes the other axis of the pair. Every edit goes into the clone at once;
// the creator copies the four axes back with FillInTheModifiedAxisProperty after OK.
//
// The label-format pane holds run-time controls in group box 111: the format of the axis
// shown decides whether items 112 to 114 are the extended date controls (a pop-up of menu
// 512, a text and an edit field), the system date controls (a pop-up of menu 3403 and two
// blank texts) or the time controls (a "Use Seconds" box and two blank texts).
#include "dialogs/axes2d/Axis2DPaneTables.h"
#include "dialogs/axes2d/Axis2DRules.h"
#include "dialogs/common/AttributeDialogBase.h"

#include <cstdint>
#include <string>
#include <vector>

class AxisProperty;
class AxisPropertyItem;

// The panes of the two resources (range, titles and labels, number format, lines, offsets,
// mosaic settings); the range pane is drawn in place.
const Axis2DPaneTable& MosaicAxisDialogPanes(short dialogID);

class Axis2DDialogNewMosaicDiagramMachO : public AttributeDialogBase {
public:
    // The defaults page (1622) in the mode given (the viewer settings window passes 1).
    Axis2DDialogNewMosaicDiagramMachO(BaseWindow* parent, char* title, int mode);
    // A chart's own (1602), mode 0.
    Axis2DDialogNewMosaicDiagramMachO(BaseWindow* parent, char* title);
    ~Axis2DDialogNewMosaicDiagramMachO() override;

    // which 0 to 3: the first install (the record is cloned with its four axes, all marked
    // synchronised; that axis is shown); -10 to -7: shows axis which + 10 of the clone. 1 when
    // every control was filled; 0 without four axes, on a second first install (with a beep)
    // or when a control was missing (the others are filled all the same).
    virtual int InstallAxisObject(AxisProperty* axes, int which);
    // Stores a switch-off value (AdornmentWhatToDisable) and runs the enabling rules.
    virtual void SetAxisInDisableAdornmentState(int state);
    // The clone's four axes into the target's: 1, or 0 at the first that fails (the later
    // axes of the target stay) and without a clone.
    virtual int FillInTheModifiedAxisProperty(AxisProperty* axes);
    // The enabling rules for the axis shown.
    void CheckAndDisableAsAppropriate();
    // The item 116 shows is retained; nothing reads item 184.
    int ShouldWeRetainOverides() override { return 1; }
    void Activate(EventRecord& event) override;
    void DeleteStuffWhichNeedsToBeDisposedAfterTheStupidDialogStructureHasBeenDisposed() override;

    // ---- state for tests and callers
    enum DateControlsKind : int { kExtendedDateControls = 0, kMacOSDateControls = 1, kTimeControls = 2 };
    int GetDateControlsKind() const { return dateControlsKind; }
    AxisProperty* GetEditedRecord() const { return edited; }
    AxisPropertyItem* GetCurrentAxis() const { return current; }
    int GetCurrentAxisIndex() const { return currentIndex; }
    const AxisDisableGroups& GetDisableStates() const { return disable; }
    int UsesStandardScientificFormat() const { return scientific; }

protected:
    int ApplyItemHit(short item) override;
    int CheckThatValuesAreOK() override;
    int CommitField(short item) override;
    std::vector<int16_t> FieldsCommittedAtOK() override;

private:
    Axis2DDialogNewMosaicDiagramMachO(short dialogID, BaseWindow* parent, const char* title, int mode);
    int FillTheControls();
    void FillTheRangeTexts();
    void EnableTheStuff(bool on);
    void BuildTheDateControls(int kind);
    AxisPropertyItem* Twin() const;
    void OnShownAndTwin(const std::function<void(AxisPropertyItem*)>& write);
    void OnAllFour(const std::function<void(AxisPropertyItem*)>& write);
    // A range field's text into the shown axis and its twin; with `report` a text that
    // cannot be read is refused with an alert naming the field.
    int ApplyRangeField(short item, bool report);
    void ApplyScaleHit();
    void ApplyLabelAngle(int angle);
    void EnableAlternateLabelPosition();
    void ApplyDecimals(int decimals);
    bool IsXShown() const { return currentIndex == 0 || currentIndex == 2; }

    AxisProperty* edited = nullptr;   // owned
    AxisPropertyItem* current = nullptr;
    int currentIndex = -1;
    // axis, major, minor, title, label, shadow, larger fill, smaller fill
    RGBColor colours[8] = {};
    int scientific = 0;
    unsigned typedFields = 0;   // the range fields typed into since the axis was shown, by item & 15
    int dateControlsKind = kExtendedDateControls;
    ControlRef dateControls[3] = {nullptr, nullptr, nullptr};
    int linLogAllowed = 1;
    int thirdScaleAllowed = 0;
    // A pair, B title, C scale, D range, E format, F offset, G defaults.
    AxisDisableGroups disable;
};
