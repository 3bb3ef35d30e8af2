#pragma once
// The record merger window: a description-built window over a data view that joins the
// records of the view's sources. Its run makes a new worksheet in which the records sharing
// a key value are one row, with the chosen variables copied and repeated values combined
// (the merge pass of RecordMergerCore), and to which it can add columns of Y variables
// interpolated at the values of the X-guide variables.
//
// Controls are found by the IDs of the window's description ("DataRecordMerger.def" in the
// bundle's window definitions). The pages of "The Tab Control": 1 the keys and the copied
// variables (the merge runs from it), 2 the interpolation pairs and their guides, 3 the page
// the interpolation runs from. The data view is the creator's and must outlive the window.
#include "palettes/described/BaseNewBxWindow.h"

#include <string>
#include <vector>

class BXTableWindow;
class BXVirtualDataBase;

class DataRecordMergerWindow : public BaseNewBxWindow {
public:
    // Builds the window (type 9) from the description over the view, sets the first values,
    // applies the enabling rules and shows it.
    DataRecordMergerWindow(WindowOrControlObject* description, const char* title, BXVirtualDataBase* view);
    ~DataRecordMergerWindow() override;

    void Bx_HandleClick(const char* ID, ControlRef control) override;
    OSStatus GetSetDataBrowserData(const char* ID, ControlRef browser, DataBrowserItemID item,
                                   DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                   Boolean set) override;

    void InitializeWindowControlValues();
    void InstallDataInTheControl(WindowOrControlObject* description, ControlRef control);
    void UpdateLastThreeBrowsersConten(const char* ID);
    void EnableDisableControls();
    int CanExecute();
    int CanExecuteInterpolate();
    // Runs the merger into a new worksheet; the worksheet made (null when none was).
    BXTableWindow* ExecuteRecordMerger();

    // The lists as the browsers show them: copy entries (name, type name), interpolation
    // pairs (X, Y) and the X guides.
    struct NamedEntry {
        std::string name;
        std::string second;
    };
    const std::vector<NamedEntry>& GetCopyList() const { return copyList; }
    const std::vector<NamedEntry>& GetInterpolationList() const { return interpolationList; }
    const std::vector<std::string>& GetXGuideList() const { return guideList; }
    // A cell's text as a browser of the window shows it (for the reader of the window).
    std::string CellText(const char* ID, DataBrowserItemID item, DataBrowserPropertyID property);
    // The worksheet of the last run (still the application's; null before a run).
    BXTableWindow* GetLastMadeWorksheet() const { return lastMade; }

private:
    // The view's variable index of a key text: -1 for "<Object Name>", -2 for none.
    int KeyIndexOfText(const char* text);
    // The type position of the variable named (0 when the view has none of that name).
    int TypeOfVariableNamed(const char* name);
    int VariableIsExtendedDate(int index);
    std::string TypeNameOfVariable(int index);
    std::string VariableName(int index);
    void EnableKeyByItsType(int key);
    void EnableKeyControls(int key, int on);
    void ExecuteCopyVars(BXTableWindow* made, int key1, int key2, int key3);
    void BuildWSVariables(BXTableWindow* made, const std::vector<int>& copied);
    void ExecuteInterPolate(BXTableWindow* made, long firstRow, long firstColumn);
    int SelectedPair();

    BXVirtualDataBase* view = nullptr;
    std::vector<NamedEntry> copyList;
    std::vector<NamedEntry> interpolationList;
    std::vector<std::string> guideList;
    BXTableWindow* lastMade = nullptr;
};
