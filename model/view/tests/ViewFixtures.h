#pragma once
// Worksheets, databases and windows made in memory for the data-view tests.
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace viewtest {

struct Column {
    const char* name;
    int menuType;   // 1 Number, 3 Longitude, 15 Text, ...
};

// A worksheet of `rows` rows named <name>0, <name>1, ... and the given columns; number
// column j holds 10 * j + row.
inline BXDataSheet* MakeSheet(const char* name, std::vector<Column> columns, int rows)
{
    int ok = 0;
    auto* sheet = new BXDataSheet(name, &ok);
    for (int r = 0; r < rows; ++r) sheet->AppendNewObjectRow((std::string(name) + std::to_string(r)).c_str());
    for (size_t j = 0; j < columns.size(); ++j) {
        BXSubVariableType sub = columns[j].menuType == kMenuText ? kBXSubText : kBXSubNumbers;
        sheet->InsertNewVariableColumn(columns[j].name, static_cast<long>(j), sub);
        sheet->GetVariableDescription(static_cast<long>(j))
            ->SetVariableType(GetVariableMainTypeFromPositionInMenuList(columns[j].menuType), sub);
        for (int r = 0; r < rows; ++r) {
            if (sub == kBXSubText)
                sheet->SetValue(r, columns[j].name, (std::string("t") + std::to_string(r)).c_str());
            else
                sheet->SetValue(static_cast<long>(r), columns[j].name, 10.0 * static_cast<double>(j) + r);
        }
    }
    return sheet;
}

// The view becomes a worksheet window's: it takes the sheets as its own and lists their
// variables.
inline void MakeAWindowsView(BXVirtualDataBase& view, std::vector<BXDataSheet*> sheets)
{
    view.SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    for (BXDataSheet* s : sheets) view.InsertDataSheet(s, 1);
    view.BuildTheVariableList();
}

// A view that owns its sheets, as a worksheet window's view does.
inline std::unique_ptr<BXVirtualDataBase> OwningView(std::vector<BXDataSheet*> sheets)
{
    auto view = std::make_unique<BXVirtualDataBase>();
    view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    for (BXDataSheet* s : sheets) view->InsertDataSheet(s, 1);
    return view;
}

// Cases whose views may ask the user: none of the scripted answers is left from before,
// and each case uses all it scripts.
class ScriptedAnswersCase : public ::testing::Test {
protected:
    void SetUp() override { ClearModalScripts(); }
    void TearDown() override { EXPECT_EQ(PendingScriptedAnswers(), 0u); }
};

// The numbers of a view's column over all its rows.
inline std::vector<double> ColumnNumbers(BXVirtualDataBase* view, long variable)
{
    std::vector<double> values;
    for (long row = 0; row < view->GetTheNumberOfObjects(); ++row) values.push_back(view->GetValue(row, variable));
    return values;
}

// Numbers, or texts, written down a view's column from its first row.
inline void SetColumnNumbers(BXVirtualDataBase* view, long variable, const std::vector<double>& values)
{
    for (size_t row = 0; row < values.size(); ++row) view->SetValue(static_cast<long>(row), variable, values[row]);
}

inline void SetColumnTexts(BXVirtualDataBase* view, long variable, const std::vector<const char*>& texts)
{
    for (size_t row = 0; row < texts.size(); ++row) view->SetTextValue(static_cast<long>(row), variable, texts[row]);
}

inline std::vector<std::string> VariableNames(BXVirtualDataBase& view)
{
    std::vector<std::string> names;
    for (int i = 0; i < view.GetTheNumberOfVariables(); ++i) names.push_back(view.GetPointerToVariableName(i));
    return names;
}

inline std::vector<std::string> SheetVariableNames(BXDataSheet* sheet)
{
    std::vector<std::string> names;
    for (long i = 0; i < sheet->GetNumVariables(); ++i) names.push_back(sheet->GetPointerToVariableName(static_cast<int>(i)));
    return names;
}

inline std::vector<std::string> SheetObjectNames(BXDataSheet* sheet)
{
    std::vector<std::string> names;
    for (long i = 0; i < sheet->GetNumObjects(); ++i) names.push_back(sheet->GetPointerToObjectName(static_cast<int>(i)));
    return names;
}

// A database root holding one linked file node of `rows` objects with the number
// variable "v" (value base + row).
struct Database {
    int ok = 0;
    BXDataBaseMainContainer root{"db", nullptr, &ok, 1};
    BXDataBaseNode* file = nullptr;
    Database(const char* name, int rows, double base, const char* variable = "v")
    {
        file = new BXDataBaseNode(name, &root, &ok, 9);
        file->SetNodeType(kNodeWorksheetFile);
        file->SetTheNodeLinkState(2);
        auto* vars = new SearchableBxNamedObjectList();
        auto* objects = new SearchableBxNamedObjectList();
        for (int i = 0; i < rows; ++i)
            objects->Insert((std::string(name) + std::to_string(i)).c_str(), CreateNewObjectData(), &ok);
        auto* c = new BXSheetVariableObject(10, 10, kBXSubNumbers, &ok);
        for (int i = 0; i < rows; ++i) c->SetDFPValue(i, base + i);
        vars->Insert(variable, c, &ok);
        file->SetVariableAndObjectLists(vars, objects);
        root.AddNewChildAndUpdateYourVariableList(file);
    }
    ObjectParameters* Record(int i)
    {
        return static_cast<ObjectParameters*>(file->GetObjectList()->GetPointerToDataAbsolutePos(i));
    }
};

// A window that records what the data view asks of it.
class FakeWindow : public BaseWindow {
public:
    explicit FakeWindow(const char* title = "Window") { SetWindowTitle(title); }
    int saveAnswer = 0;            // AcceptToSaveTheFile
    int navigation = kNavAnswerDontSave;
    int unsaved = 0;
    int origins = 0;               // GetTheNumberOfActiveDataObjects
    BXDataSheet* sheet = nullptr;  // gets a file on Save As, a column on append
    BXVirtualDataBase* rebuild = nullptr;   // view whose list a column append rebuilds
    std::vector<std::string> calls;

    int AcceptToSaveTheFile() override
    {
        calls.push_back("ask");
        navigationResult = navigation;
        return saveAnswer;
    }
    char AreThereAnyUnsavedChanges() override { return static_cast<char>(unsaved); }
    void DoWindowSave() override
    {
        calls.push_back("save");
        unsaved = 0;
    }
    void DoWindowSaveAs() override
    {
        calls.push_back("saveas");
        if (sheet) {
            FSSpec spec = {};
            sheet->TakeACopyOfTheFSSpec(&spec);
        }
        unsaved = 0;
    }
    int ExecuteAppendColumns(long count, char* name, int type) override
    {
        calls.push_back(std::string("append ") + name);
        if (sheet)
            for (long i = 0; i < count; ++i)
                sheet->InsertNewVariableColumn(name, sheet->GetNumVariables(),
                                               type == kMenuText ? kBXSubText : kBXSubNumbers);
        if (rebuild) rebuild->BuildTheVariableList();
        return 1;
    }
    int ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(char* name) override
    {
        calls.push_back(std::string("ensure ") + name);
        return 1;
    }
    int GetTheNumberOfActiveDataObjects() override { return origins; }
    char* GetPointerToActiveOriginDataSourceName(long i) override
    {
        originName = std::string(GetPointerToWindowTitle()) + "#" + std::to_string(i);
        return originName.data();
    }
    int GetTheSubUnitIndexForThis(long object) override { return origins ? static_cast<int>(object % origins) : 0; }
    int GetOriginColorAndMarkerForObject(long object, RGBColor*, int*, int*) override
    {
        return GetTheSubUnitIndexForThis(object);
    }
    void SetColour(RGBColor c, int marker, int size)
    {
        windowColour = c;
        markerNumber = marker;
        markerSize = size;
    }

private:
    std::string originName;
};

} // namespace viewtest
