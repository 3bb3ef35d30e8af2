#include "model/database/BXDataBaseNode.h"

#include "foundation/collections/NamedObjectList.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <gtest/gtest.h>

#include <memory>

TEST(DataBaseLending, ALentWorksheetReportsBackAndReturnsTheData)
{
    int ok = 0;
    BXDataBaseMainContainer root("db", nullptr, &ok, 1);
    auto* node = new BXDataBaseNode("ws", nullptr, &ok, 2);
    node->SetNodeType(kNodeWorksheetFile);
    auto* vars = new SearchableBxNamedObjectList();
    auto* objects = new SearchableBxNamedObjectList();
    for (const char* n : {"o1", "o2"}) objects->Insert(n, CreateNewObjectData(), &ok);
    vars->Insert("a", new BXSheetVariableObject(10, 10, kBXSubNumbers, &ok), &ok);
    node->SetVariableAndObjectLists(vars, objects);
    root.AddNewChildAndUpdateYourVariableList(node);
    FSSpec spec;
    OSErr made = FSPathMakeFSSpec("/tmp/quorel-lent.qws", &spec);
    ASSERT_TRUE(made == 0 || made == fnfErr);   // a file not made yet still has its record
    char leaf[] = "quorel-lent.qws";
    ASSERT_EQ(node->BuildFileObject(leaf, &spec), 1);
    EXPECT_EQ(node->HaveYouGotAnAssociatedFile(), 1);
    FileObject* lentFile = node->GetFileObject();

    {
        BXDataSheet sheet("ws", node->GetVariableList(), node->GetObjectList(), lentFile, node->GetDatabaseFFSpec(), &ok);
        sheet.ThisIsTheDataNodeWhichYouMustReportChangesTo(node);
        node->SetAsOpenedInAWorksheetWindow(1, &sheet);
        ASSERT_EQ(sheet.AppendNewVariableColumnSafeName("b"), 1);
        EXPECT_GE(root.GetVariablePos("b"), 0);
        ASSERT_EQ(sheet.ChangeVariableName(0, "c"), 1);
        EXPECT_LT(root.GetVariablePos("a"), 0);
        EXPECT_GE(root.GetVariablePos("c"), 0);
        const int32_t order[] = {1, 0};
        ASSERT_EQ(sheet.ReorderObjectNameListAccordingToIndexList(order, 2), 1);
        EXPECT_EQ(node->GetObjectList(), sheet.GetPointerToSheetsObjectList());
        ASSERT_EQ(sheet.ReorderVariableNameListAccordingToIndexList(order, 2), 1);
        EXPECT_EQ(node->GetVariableList(), sheet.GetPointerToSheetsVariableList());
        EXPECT_EQ(sheet.SetValue(0L, "b", 4.0), 1);
    }
    node->SetAsOpenedInAWorksheetWindow(0, nullptr);
    EXPECT_EQ(node->GetFileObject(), lentFile);
    EXPECT_EQ(node->AreYouOpenedInAWorksheetWindow(), 0);
    EXPECT_EQ(root.GetValue(0, "b"), 4.0);
    EXPECT_STREQ(root.GetPointerToObjectName(0), "o2");
    node->SetDataBaseNodeIsDirty(1);
    EXPECT_EQ(node->HaveYouBeenSaved(), 0);
    root.TakeACopyOfTheFSSpec(&spec);
    EXPECT_EQ(root.HaveYouGotAnAssociatedFile(), 1);
    node->SetDataBaseNodeIsDirty(0);   // the root frees the subtree without losing anything
}
