#pragma once
// The axes of the OpenGL 3-D charts: fonts, colours and line widths, the axis titles, and per
// axis the range, scale, direction and label number format of one ThreeDAxisProperty. One
// class, four resources:
// - the main dialog (1605): 3-D scatter and triangulated surface; X, Y and Z are chosen in
//   the axis pop-ups (92 on the range pane, 96 on the number-format pane, kept equal);
// - the column dialog (1612): 3-D column charts; only the vertical axis (Z) has a range and
//   a number format, so every per-axis control works on Z;
// - the surface dialog (1613): the 3-D matrix surface, three axes and the mesh's line width
//   and colour;
// - the defaults dialog (1618): a viewer's or the application's default record (mode 1, or 2
//   with the retain-overrides box); its per-axis controls work on Z and its range fields are
//   neither filled nor checked. It offers the lines and text panes only.
// Panes: 0 lines, 1 number format, 2 fonts and titles, 3 ranges.
//
// The dialog edits a working copy and keeps the record as installed: Cancel puts the copy
// back (titles included), and the installed data extents are what the clipping warning
// checks against. Range texts apply as they are typed when they can be read; a field whose
// text cannot be read is named in an alert when it is committed, and OK and Apply refuse it.
// OK and Apply also refuse ranges the charts cannot draw (a minimum not below the maximum, a
// step too small for the range, a non-finite value, a logarithmic axis reaching 0 or below).
// The clipping warning stays a warning: the third refused OK goes through.
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"

class ThreeDAxisDialog : public AttributeDialogBase {
public:
    enum Kind : int { kMainDialog = 0, kColumnDialog = 1, kSurfaceDialog = 2, kDefaultsDialog = 3 };
    enum Axis : int { kXAxis = 0, kYAxis = 1, kZAxis = 2 };

    // The defaults dialog; mode 1 hides the retain-overrides box, 2 shows it checked.
    ThreeDAxisDialog(BaseWindow* parent, char* title, int mode);
    // A chart's own: main (no numbers), column (two), surface (three); the numbers only
    // choose the form.
    ThreeDAxisDialog(BaseWindow* parent, char* title);
    ThreeDAxisDialog(BaseWindow* parent, char* title, int a, int b);
    ThreeDAxisDialog(BaseWindow* parent, char* title, int a, int b, int c);
    ~ThreeDAxisDialog() override;

    // Copies the record into the working and backup copies and shows it.
    virtual void InstallAxisProperty(ThreeDAxisProperty* axes);
    // The title fields into the working copy (not after Cancel), then the copy out.
    virtual void GetAxisProperty(ThreeDAxisProperty* axes);
    // Which axes' title fields can be edited.
    virtual void EnableAxisLabelFields(unsigned char x, unsigned char y, unsigned char z);
    // Which axes have a range and a number format; the main dialog offers only those in its
    // axis pop-up and shows the first of them.
    virtual void EnableAxisNumericFieldsFields(unsigned char x, unsigned char y, unsigned char z);
    virtual void EnableAxiLinLogScaleAndAxisDirection(unsigned char scale, unsigned char direction);
    int ShouldWeRetainOverides() override;
    // Shows the current axis's range, scale, direction and label format.
    void SetAxisValuesForCurrentAxis();

    Kind GetKind() const { return kind; }
    int GetCurrentAxis();
    int GetRefusedOKCount() const { return refusedOKs; }
    const ThreeDAxisProperty& GetWorkingRecord() const { return working; }

protected:
    int ApplyItemHit(short item) override;
    int CheckThatValuesAreOK() override;
    int CommitField(short item) override;
    std::vector<int16_t> FieldsCommittedAtOK() override;

private:
    ThreeDAxisDialog(short dialogID, BaseWindow* parent, const char* title, Kind kind, int mode);
    struct AxisFields {
        double *minimum, *maximum, *start, *stop, *step, *dataMinimum, *dataMaximum;
    };
    AxisFields FieldsOf(ThreeDAxisProperty& record, int axis);
    bool SingleAxis() const { return kind == kColumnDialog || kind == kDefaultsDialog; }
    // Applies a range field's text to the current axis; 0 when it cannot be read (the
    // alert naming the field comes only when `report` says so).
    int ApplyRangeField(short item, bool report);
    // 1 when every axis the chart uses has a range it can draw; else the alert and 0.
    int CheckDrawableRanges();
    // 0 when an axis would clip the installed data (after the warning).
    int CheckClipping();
    // The range fields commit and the drawable check, for OK and Apply.
    int CheckBeforeHandingOver();
    void ApplyScaleRequest();
    void EnableDecimals();
    void ShowScientificStyle(int style);

    Kind kind = kMainDialog;
    ThreeDAxisProperty working{};
    ThreeDAxisProperty backup{};
    unsigned char enabledAxes[3] = {1, 1, 1};
    int refusedOKs = 0;
    bool cancelled = false;
    unsigned typedFields = 0;   // range fields typed into since the axis was shown
};
