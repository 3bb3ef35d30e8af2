#pragma once
// What the date and the time property sheets share: the minimum, maximum and mean shown as
// dates or times with the counts of defined and missing values, the look pane with its
// controls, and the look written on OK. The date sheet adds the representation (extended
// date and time, or Mac OS date) and its format.
#include "foundation/numeric/UndefinedValue.h"
#include "worksheet/dialogs/look/VariableLookControls.h"

#include <memory>
#include <string>
#include <vector>

class BXVirtualDataBase;
class DefinedDataArrays;
class VariableDescription;

class DatedVariableSheet : public VariableLookDialog {
public:
    // The item numbers of one of the two sheets.
    struct Items {
        short typePane;          // 0 for none
        short lastValuePane;     // 14 or 15: clicks on 10 to it are ignored
        VariableLookItems look;
        LookPane pane;
        std::vector<short> ownLookControls;
        short slider;
    };
    DatedVariableSheet(short dialogID, BaseWindow* parent, char* name, const Items& items);
    ~DatedVariableSheet() override;

    void PopulateVariablePropertyDialog(BXVirtualDataBase* view, long variable);
    virtual void CopyResultsIntoTheVariableDescription();

    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;

    double GetMinimum() const { return minimum; }
    double GetMaximum() const { return maximum; }
    double GetMean() const { return mean; }
    long GetDefinedCount() const { return definedCount; }
    long GetMissingCount() const { return missingCount; }
    // The text a value pane (10 to 15) shows.
    virtual std::string PaneText(short item);

    static void MyUserPaneDrawProc2(ControlRef control, ControlPartCode part);

protected:
    // The date sheet's representation and format, read before the values.
    virtual void FillTheFormat() {}
    // Dates of the extended representation: the range and mean over every row.
    virtual void TakeTheValuesOverEveryRow() {}
    // A value as the sheet shows it.
    virtual std::string ValueText(double value) = 0;
    void DrawOnePane(ControlRef pane);
    void RedrawTheValues();
    void WriteTheLook();

    Items items;
    BXVirtualDataBase* view = nullptr;
    long variable = -1;
    VariableDescription* description = nullptr;
    std::unique_ptr<DefinedDataArrays> values;
    double minimum = UNDEFINED_VALUE, maximum = UNDEFINED_VALUE, mean = UNDEFINED_VALUE;
    long definedCount = 0, missingCount = 0;
    std::string typeName;
};
