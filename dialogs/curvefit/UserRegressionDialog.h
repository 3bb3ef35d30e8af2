#pragma once
// The user-defined regression sheet (dialog 3206): a model equation y = f(x) with parameters,
// previewed and fitted against two variables of a data view (the computing side is
// UserRegressionComputation), kept in the application's regression library, and stored as a
// user-defined curve-fit definition of the pair of variables handed over at opening.
//
// Four lists follow the resource's items: M+1 the library, M+2 and M+3 the independent and
// dependent variables, M+4 the messages (more than 1,000 lines start the list again). Row n
// stands for position n - 1 of its list. Library and pair-list edits are immediate and
// survive closing; item 1 asks before closing while no pair definition was stored.
#include "dialogs/common/AttributeDialogBase.h"
#include "dialogs/curvefit/UserRegressionFit.h"

#include <memory>
#include <string>

class BXVirtualDataBase;
class SearchableBxNamedObjectList;
struct FInfo;
struct FSSpec;

class UserRegressionDialog : public AttributeDialogBase, public UserRegressionComputation {
public:
    // A null view and -1 indices: the parent's view and the two names are used; otherwise
    // the names are those of the view's variables at the indices. Given names come from
    // fields of kHandedOverNameSize bytes, which keep a long name cut.
    static constexpr size_t kHandedOverNameSize = 256;
    UserRegressionDialog(BaseWindow* parent, char* title, char* independentName, char* dependentName,
                         BXVirtualDataBase* view, long independentIndex, long dependentIndex);
    ~UserRegressionDialog() override;

    // ---- what the computation shows
    void InsertMessage(const char* text) override;
    void ShowParameterText(const std::string& text) override;
    void Draw3(double* x, double* y, long n) override;

    // ---- library
    // Reads a library file into the application's list; 1 when there is no list. With an
    // info (a file the user chose) the library list is refilled when functions were added.
    int DoOpenTheUserDefAsciifile(FSSpec* file, FInfo* info);
    void LoadSelectedFunction();
    void SaveFunctionToSelected();
    void SaveNewFunction();
    void RenameSelectedFunction();
    void DeleteSelectedLibFunction();
    void EnableDisableAsRequired();

    // ---- preview and fit over the selected variables
    void GenerateCurrentFunction();
    void Calculate();

    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void MouseMoved(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void HandleMouseWheelAxisX(int, int, int, int, int) override {}
    void Draw() override {}

    // ---- for callers and tests
    ControlRef GetList(int which) const { return which >= 0 && which < 4 ? lists[which] : nullptr; }
    short ListItem(int which) const { return static_cast<short>(itemCount + 1 + which); }
    long GetIndependentIndex() const { return givenIndependent; }
    long GetDependentIndex() const { return givenDependent; }
    const std::string& GetIndependentName() const { return independentName; }
    const std::string& GetDependentName() const { return dependentName; }
    SearchableBxNamedObjectList* GetMessages() { return messages; }
    bool IsChanged() const { return changed; }
    bool IsSaved() const { return saved; }
    // The pane drawers, also installed as the panes' draw procedures.
    void DrawMainResultPane();
    void DrawFunctionRangePane();
    // How often the pair data (the two variables' defined values) were built from the view.
    long PairDataBuilds() const { return pairDataBuilds; }

protected:
    int ApplyItemHit(short item) override;

private:
    bool BuildTheLists();
    void RefillTheLibraryList(long select);
    long SelectedRow(int which);
    void StoreThePairDefinition();
    void RedrawThePanes();
    static OSStatus ItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                             DataBrowserItemDataRef data, Boolean set);
    static Boolean CompareRows(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID);
    static void RowNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
    static void MyUserPaneDrawProc1(ControlRef pane, ControlPartCode);
    static void MyUserPaneDrawProc2(ControlRef pane, ControlPartCode);
    static void MyUserPaneDrawProc3(ControlRef pane, ControlPartCode);
    void DrawIndepAndDep(ControlRef pane);
    // One fit's progress drawing: the pair data, the curve's x order and the result pane as
    // drawn under the curve, made at the first progress redraw and kept until the fit ends.
    struct ProgressLayer;
    void DrawProgressPane(ProgressLayer& layer, const Rect& pane);
    // Calculate, leaving the fit's layer for the preview and the panes drawn after it.
    void FitKeepingItsLayer();

    BXVirtualDataBase* view = nullptr;                // not owned
    SearchableBxNamedObjectList* messages = nullptr;  // owned, with owned texts
    ControlRef lists[4] = {nullptr, nullptr, nullptr, nullptr};
    short itemCount = 0;
    std::string independentName, dependentName;
    long givenIndependent = -1, givenDependent = -1;
    bool saved = false, changed = true;
    long lastIndependent = -1;     // the independent row chosen last
    long previewVariable = -2;     // the independent row the preview was made for
    double* progressX = nullptr;   // set only while Draw3 redraws
    double* progressY = nullptr;
    long progressCount = 0;
    std::unique_ptr<ProgressLayer> progressLayer;   // set only while a fit runs and is shown
    ProgressLayer* drawingLayer = nullptr;          // the layer Draw3 is drawing with
    long pairDataBuilds = 0;
};
