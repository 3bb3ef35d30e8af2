#pragma once
// The data-independent settings of two-dimensional plot axes (and, in its matrix form, of
// matrix scatter plots): a page of the preference windows and a viewer dialog.
#include "dialogs/StubbedDialog.h"

class AxisProperty;
class SearchableBxNamedObjectList;
class SingleVariableParametersForMatrixScatter;
enum WhichAxisAreWeGoingToDraw : int;

class Axis2DDialogNewMachO : public StubbedDialog {
public:
    // mode 1 edits application defaults, 2 a viewer's.
    Axis2DDialogNewMachO(BaseWindow* parent, char* title, int mode);
    // The matrix scatter form.
    Axis2DDialogNewMachO(BaseWindow* parent, char* title, int a, int b, int c, int matrix);
    // A chart's own; chart 104 takes the form with two zeros.
    Axis2DDialogNewMachO(BaseWindow* parent, char* title);
    Axis2DDialogNewMachO(BaseWindow* parent, char* title, int a, int b);
    ~Axis2DDialogNewMachO() override;
    // Tuning to the chart type: 0 X axes synchronised, 1 independent, 2 Y synchronised, 3
    // independent; all axes linear with the choice disabled (and the direction fixed);
    // standardised scales allowed.
    virtual void SendAxisSynchonizationMessage(int message);
    virtual void SetAllAxisLinearAndDisableLinLogSelection();
    virtual void SetAllAxisLinearAndDisableLinLogSelectionAndInverseDirection();
    virtual void SendAxisScaleStandardizedAllowedMessage(int message);

    virtual void InstallAxisObject(AxisProperty* axes, int retain, void* extra);
    virtual void SetAxisInDisableAdornmentState(int state);
    // 1 when the page's values were written into axes.
    virtual int FillInTheModifiedAxisProperty(AxisProperty* axes);
    virtual int ShouldWeRetainOverides();
    // The matrix form: the names of the variables the matrix draws on its X and its Y
    // side (the dialog owns both lists), and the cell axis it edits within the parameters.
    virtual void ProvideActuallyUsedXandYVariableNameListForMatrixTakeOverOwnership(SearchableBxNamedObjectList* x,
                                                                                  SearchableBxNamedObjectList* y);
    virtual void InstallTheInstance(SingleVariableParametersForMatrixScatter* parameters, char* variableName,
                                    WhichAxisAreWeGoingToDraw kind);
    SearchableBxNamedObjectList* usedNames[2] = {nullptr, nullptr};   // owned
};
