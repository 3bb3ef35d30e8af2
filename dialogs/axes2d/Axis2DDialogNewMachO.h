#pragma once
// The data-independent settings of two-dimensional plot axes (and, in its matrix form, of
// matrix scatter plots): a page of the preference windows and a viewer dialog.
//
// The dialog never edits the caller's record: the first install clones it with its four
// axes, every control change goes at once into the clone's axis shown, and the creator
// copies the four axes back with FillInTheModifiedAxisProperty after OK.
#include "dialogs/axes2d/Axis2DPaneTables.h"
#include "dialogs/axes2d/Axis2DRules.h"
#include "dialogs/common/AttributeDialogBase.h"

#include <string>
#include <vector>

class AxisProperty;
class AxisPropertyItem;
class SearchableBxNamedObjectList;
class SingleVariableParametersForMatrixScatter;
enum WhichAxisAreWeGoingToDraw : int;

class Axis2DDialogNewMachO : public AttributeDialogBase {
public:
    // A chart's own (1601).
    Axis2DDialogNewMachO(BaseWindow* parent, char* title);
    // The defaults of 2-D charts (1614); level 1 edits application defaults, 2 a viewer's
    // or a document's (with the retain-overrides box).
    Axis2DDialogNewMachO(BaseWindow* parent, char* title, int level);
    // The sequence-to-sequence mapping chart (1610, three panes).
    Axis2DDialogNewMachO(BaseWindow* parent, char* title, int, int);
    // The matrix-scatter instance mode (1611).
    Axis2DDialogNewMachO(BaseWindow* parent, char* title, int, int, int);
    // The defaults of matrix-scatter charts (1620) at the level given.
    Axis2DDialogNewMachO(BaseWindow* parent, char* title, int, int, int, int level);
    ~Axis2DDialogNewMachO() override;

    // Tuning to the chart type: 0 X axes synchronised, 1 independent, 2 Y synchronised, 3
    // independent; all axes linear with the choice disabled (and the direction fixed);
    // standardised scales allowed (1 X, 2 Y, 3 all, 0 none).
    virtual void SendAxisSynchonizationMessage(int message);
    virtual void SetAllAxisLinearAndDisableLinLogSelection();
    virtual void SetAllAxisLinearAndDisableLinLogSelectionAndInverseDirection();
    virtual void SendAxisScaleStandardizedAllowedMessage(int message);

    // index 0 to 3 the first install (the record is cloned; that axis is shown); -10 to -7
    // shows axis index + 10 of the dialog's own clone. 1 when every control was filled.
    virtual int InstallAxisObject(AxisProperty* axes, int index, AxisPropertyItem* item);
    virtual void SetAxisInDisableAdornmentState(int state);
    // 1 when the clone's four axes were written into axes (in the instance mode: nothing
    // to write, 1).
    virtual int FillInTheModifiedAxisProperty(AxisProperty* axes);
    // The matrix form: the names of the variables the matrix draws on its X and its Y
    // side (the dialog owns both lists), and the cell axis it edits within the parameters.
    virtual void ProvideActuallyUsedXandYVariableNameListForMatrixTakeOverOwnership(SearchableBxNamedObjectList* x,
                                                                                  SearchableBxNamedObjectList* y);
    // Clones the parameters, shows the entry of the variable and side, builds the variable
    // list on the first call and selects the entry's row. 0 when no entry of that name
    // exists, else the list's answer to showing the row (0 when it shows). Without a clone
    // nothing is shown and GetInstanceClone stays null: the creator deletes the dialog.
    virtual int InstallTheInstance(SingleVariableParametersForMatrixScatter* parameters, char* variableName,
                                   WhichAxisAreWeGoingToDraw kind);
    // The edited clone, handed over: whoever asks after OK owns it, and the dialog no longer
    // deletes it. Without that call the destructor deletes it (Cancel).
    SingleVariableParametersForMatrixScatter* GetPointerToEditedAxesProps();
    // The clone as it stands, still the dialog's.
    SingleVariableParametersForMatrixScatter* GetInstanceClone() const { return instanceClone; }
    // The validation of the entry shown: 1, or -2 after its alert.
    int CheckThatValuesAreOKMatrixScatter();
    // The wheel: the instance mode has its own (below), every other mode the kit's.
    void HandleMouseWheelAxisY(int a, int b, int c, int d, int delta) override;
    // Over the focused list it scrolls the list; in a slider group's field it steps the
    // group into the entry shown, mirroring nothing, and a label angle parallel to the
    // entry's side enables item 75 whatever the scale.
    void HandleMouseWheelAxisYForMatrixScatter(int a, int b, int c, int d, int delta);
    // Which attributes item 134 copies (dialog 1623): -1 for Cancel, else 1 the label format
    // to the same side, 2 the other attributes to the same side, 4 both to every entry.
    int GetInfoOfWhatToSynchronize();
    // The list's rows (positions in the clone, in shown order), the row selected, its item.
    const std::vector<int32_t>& GetInstanceRows() const { return instanceRows; }
    int GetSelectedInstanceRow() const { return selectedRow; }
    short GetInstanceListItem() const { return listItem; }
    ControlRef GetInstanceList() const { return variableList; }

    // Pane 2 takes format layout 0 to 3 (numbers, extended dates, system dates, times).
    void CopyInOffsetsForThisTypeOfFormat(int layout);
    int GetPreferenceLevel() const { return level; }
    short GetDialogResource() const { return table->dialogID; }
    // The axis shown: 0 lower X, 1 left Y, 2 upper X, 3 right Y; -1 before an install.
    int GetCurrentAxisIndex() const { return currentIndex; }
    AxisProperty* GetEditedRecord() const { return edited; }
    AxisPropertyItem* GetCurrentAxis() const { return current; }
    const AxisDisableGroups& GetDisableGroups() const { return disable; }
    int IsXSynchronised() const { return xSynchronised; }
    int IsYSynchronised() const { return ySynchronised; }
    int GetStandardisedScaleAllowed() const { return standardisedAllowed; }
    int MayScaleBeReenabled() const { return scaleMayBeReenabled; }
    SingleVariableParametersForMatrixScatter* GetInstanceParameters() const { return instanceParameters; }
    const std::string& GetInstanceVariableName() const { return instanceVariable; }
    int GetInstanceKind() const { return instanceKind; }
    // The name of the entry a row shows, style marks removed; "puooe" without one.
    std::string InstanceRowName(int row) const;

    SearchableBxNamedObjectList* usedNames[2] = {nullptr, nullptr};   // owned

protected:
    int ApplyItemHit(short item) override;
    int CheckThatValuesAreOK() override;
    int CommitField(short item) override;
    // Pane 2 shows the layout of the label format of the axis shown.
    void PaneAboutToShow(int pane) override;
    std::vector<int16_t> FieldsCommittedAtOK() override;

private:
    Axis2DDialogNewMachO(short dialogID, const Axis2DPaneTable& panes, BaseWindow* parent, const char* title,
                         int level, int instance);
    int FillTheControls(int index);
    void FillTheRangeTexts();
    void ApplyTheSwitchOffs();
    // The chart switched off the range of the axis shown (with its whole side, or alone): its
    // fields are disabled and show a blank, which is no value of the user's.
    bool RangeFieldsSwitchedOff() const;
    void EnableTheStuff(bool on);
    AxisPropertyItem* AxisOfIndex(AxisProperty* record, int index) const;
    AxisPropertyItem* PartnerOfCurrent() const;
    int LayoutForCurrentAxis() const;
    // A range field's text into the axis; with `report` an unreadable text says why.
    int ApplyRangeField(short item, bool report);
    void WriteColours();
    // The instance mode: the list above the panes, a hit of it, the mirror of an edit into
    // the opposite entry of the same variable, and item 134's copies.
    int BuildTheInstanceList();
    void InstanceListWasHit();
    void MirrorIntoTheOppositeEntry(short item);
    void PropagateTheInstanceAttributes();
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef data, Boolean set);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);

    const Axis2DPaneTable* table = nullptr;
    int level = 0;
    int instanceMode = 0;
    double minimumAtInstall = 0, maximumAtInstall = 1000;
    RGBColor colours[6] = {};   // axis, major, minor, title, label, shadow
    AxisDisableGroups disable;
    int scaleMayBeReenabled = 1;
    int standardisedAllowed = 0;
    int xSynchronised = 1, ySynchronised = 1;
    AxisProperty* edited = nullptr;   // owned
    AxisPropertyItem* current = nullptr;
    int currentIndex = -1;
    int shownLayout = 0;
    SingleVariableParametersForMatrixScatter* instanceParameters = nullptr;
    std::string instanceVariable;
    int instanceKind = -1;
    SingleVariableParametersForMatrixScatter* instanceClone = nullptr;   // owned until handed over
    int32_t instanceEntry = -1;   // the entry shown, a position in the clone
    std::vector<int32_t> instanceRows;
    ControlRef variableList = nullptr;
    int selectedRow = -1;
    short listItem = 0;
};
