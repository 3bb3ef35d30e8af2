#pragma once
// Dialogs a viewer opens for its chart: the curve fit, the selection of a polygon by name,
// a font size not in the menu, and the settings behind the palette's action buttons (datum
// line, matrix contour range filter, wind-speed bins).
#include "dialogs/StubbedDialog.h"
#include "dialogs/common/AttributeDialogBase.h"

struct Curve_Fit_Parameters;

class Curve_Fit_Dialog : public StubbedDialog {
public:
    Curve_Fit_Dialog(BaseWindow* parent, char* title, Curve_Fit_Parameters* parameters);
    ~Curve_Fit_Dialog() override;
    // An item disabled this way stays disabled whatever the dialog's own rules say.
    void EnableDialogItemAndLock(long item, unsigned char on) override;
    virtual void FillIn_TheCurve_Fit_Parameters(Curve_Fit_Parameters* parameters);
    long lockedItem = -1;
    int lockedOn = -1;
};

class SelectPolygonByNameDialog : public StubbedDialog {
public:
    explicit SelectPolygonByNameDialog(BaseWindow* parent);
    ~SelectPolygonByNameDialog() override;
    // 0 when nothing was chosen.
    virtual int GetSelectColumnByNameParaCallerProvideMem(int* mode, char** name, int* caseSensitive);
};

// "Set Font Size" (dialog 529), a sheet of the viewer: any size for the selected objects.
// Items: 1 OK, 2 Cancel, 3 the heading, 5 the transparency slider, 6 the size.
class SetOtherFontSizeDialog : public AttributeDialogBase {
public:
    explicit SetOtherFontSizeDialog(BaseWindow* parent);
    ~SetOtherFontSizeDialog() override;
    // The integer typed (its leading digits) when it lies from 2 to 1200, else -1.
    virtual int GetSelectedFontSize();
    void AdjustMenus() override;
    void Draw() override;
};

class BarColumnDatumDialog : public StubbedDialog {
public:
    BarColumnDatumDialog(BaseWindow* parent, char* title);
    ~BarColumnDatumDialog() override;
    // An undefined datum is shown as 0.
    virtual void ProvideValues(double datum, int on);
    virtual void GetValues(double* datum, int* on);
};

class MatrixContour_Z_Range_Filter_PropertiesDialog : public StubbedDialog {
public:
    MatrixContour_Z_Range_Filter_PropertiesDialog(BaseWindow* parent, char* title);
    ~MatrixContour_Z_Range_Filter_PropertiesDialog() override;
    virtual void ProvideValues(double minimum, double maximum, int on);
    virtual void GetValues(double* minimum, double* maximum, int* on);
};

class WindRoseBinPropertiesDialog : public StubbedDialog {
public:
    WindRoseBinPropertiesDialog(BaseWindow* parent, char* title);
    ~WindRoseBinPropertiesDialog() override;
    virtual void ProvideValues(double a, double b, double c, double d, long n1, double v1, long n2, double v2, long n3,
                               double v3, long n4, double v4, long n5, double v5, long e, long f, long g, char* text);
};
