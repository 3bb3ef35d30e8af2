#pragma once
// The dialogs that edit attributes of the loaded chart: its error bars. (The contour dialog
// is in dialogs/contour, the histogram bin dialog in dialogs/legends.)
#include "dialogs/common/AttributeDialogBase.h"

class BXVirtualDataBase;
class SearchableBxNamedObjectList;
struct ErrorBarSettingsForAVariable;

// The error bars of a viewer's variables (dialog 3090, shown as a sheet). The settings are
// a list of records named by variable whose byte slot 0 is the show-error-bars switch; the
// dialog edits a copy of the opener's list and hands a list back: the edited one after OK
// and Apply (31), the copy made at opening after Cancel, so Cancel also undoes applies.
// Item 32 lists the target variables, 33 and 34 the variables that give the plus and minus
// values (kind 5); rows are the data view's variables in its order.
class SelecErrorBarsDialog : public AttributeDialogBase {
public:
    SelecErrorBarsDialog(BaseWindow* parent, char* title);
    ~SelecErrorBarsDialog() override;

    // Copies the settings (none: a default record for variable 0) and shows the target:
    // the entry of the variable last chosen in any such dialog, else the first entry that
    // names a variable of the view. A second call does nothing.
    virtual void InstallTheErrorBarParameters(SearchableBxNamedObjectList* settings);
    // Deletes *list with its records and puts in its place the opening copy after Cancel,
    // else the edited list; the dialog no longer owns what it gave.
    virtual void KillProvidedAndInsertYourOwnAndGiveUpOwnership(SearchableBxNamedObjectList** list);
    // Replaces *list (deleted with its records) by a copy of the edited list; without an
    // edited list, or without memory for the copy, *list stays.
    virtual void KillProvidedAndCLONEAndInsertYourOwn(SearchableBxNamedObjectList** list);

    // The variable selected in list 32 (which 1), 33 (2) or 34 (any other); -1 for none.
    int GetSelectedVariableIfActive(long which);
    void SetVarBrowserSelectionDialog(long which, long index);
    void SetVarBrowserSelectionDialogByVariableName(long which, char* name);

    void InstallErrorBarParametersFromThisParaStructure(ErrorBarSettingsForAVariable* record);
    void InstallControlValuesIntoErrorBarSettings(ErrorBarSettingsForAVariable* record);
    void InstallParametersFromMainDataBrowser();
    void PutErrorBarParametersBackIntoLastSelectedVarSinceChangehasOccured();
    void EnforceSomethingInTheDataBrowsersInContext();
    void SynchronizeEnabledDisabled();

    void HandleClick(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void HandleMouseWheelAxisX(int, int, int, int, int) override {}
    void Draw() override {}
    void PostYAnimationActions() override;

    // ---- for callers and tests
    ControlRef GetList(long which) const;
    long GetCurrentTarget() const { return currentTarget; }
    SearchableBxNamedObjectList* GetWorkingList() const { return working; }
    const RGBColor& GetDialogColour() const { return colour; }

    static OSStatus MyGetSetItemDataVList(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                          DataBrowserItemDataRef data, Boolean set);
    static Boolean MyItemComparisonVList(ControlRef, DataBrowserItemID, DataBrowserItemID, DataBrowserPropertyID);
    static void MyItemNotificationVList(ControlRef, DataBrowserItemID, DataBrowserItemNotification);

protected:
    int ApplyItemHit(short item) override;

private:
    OSStatus MyGetSetItemDataVListRealThing(ControlRef browser, DataBrowserItemID item,
                                            DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                            Boolean set);
    bool BuildTheLists();
    long VariableCount() const;
    long VariableNamed(const char* name) const;
    ErrorBarSettingsForAVariable* RecordOfVariable(long variable);
    ErrorBarSettingsForAVariable* AppendADefaultRecord(long variable);
    void ShowTarget(long variable);
    void Able(short item, bool on);
    bool On(short item);
    void Set(short item, int value);
    void FocusTheTargetList();

    BXVirtualDataBase* view = nullptr;                  // the parent's, not owned
    SearchableBxNamedObjectList* working = nullptr;     // owned, with its records
    SearchableBxNamedObjectList* opening = nullptr;
    long currentTarget = -1;
    bool differentMinus = false;
    bool cancelled = false;
    RGBColor colour = {0, 0, 0};
    ControlRef lists[3] = {nullptr, nullptr, nullptr};
};
