// The application's object-state snapshots: the permanent ones from text variables that
// hold marker records (named once), the numbered manual ones, and deleting one.

#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "palettes/snapshots/ObjectSelectionStateItem.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ObjectStateRecords = ApplicationTest;

// A null list gives an empty vector, just as an empty list does, so the ASSERT on the names in the
// test stops it before the list pointer is used directly.
std::vector<std::string> ObjectStateNames(SearchableBxNamedObjectList* list)
{
    std::vector<std::string> names;
    for (int32_t k = 0; list && k < list->Howmany(); ++k) names.push_back(list->GetPointerToTextAbsolutePos(k));
    return names;
}

} // namespace

TEST_F(ObjectStateRecords, PermanentSnapshotsComeFromMarkerRecordVariablesOnce)
{
    // Only the second row of Marks holds a marker record; Notes is text without one and X is
    // numeric, so neither may add a snapshot.
    HeadlessWorksheet sheet("Field.qws", {{"Marks", kBXSubText, {"", "CFFFF,0000,0000; M3; S8;", ""}},
                                          {"Notes", kBXSubText, {"plain", "text", ""}},
                                          {"X", kBXSubNumbers, {"1", "2", "3"}}});
    BXVirtualDataBase* view = sheet.GetVirtualDataBase();
    app->ShuffleInPermanentObjectRecords(view);
    app->ShuffleInPermanentObjectRecords(view);   // the name is there: nothing added
    SearchableBxNamedObjectList* list = app->GetPointerToListOfObjectStates();
    // The expected name joins the variable's name and the sheet's name without its extension.
    ASSERT_EQ(ObjectStateNames(list), (std::vector<std::string>{"Marks:Field:1"}));
    // The cast is unchecked, so it relies on the ASSERT above having shown that position 0 is the
    // permanent snapshot.
    auto* permanent = static_cast<ObjectSelectionStateItem*>(list->GetPointerToDataAbsolutePos(0));
    ASSERT_TRUE(permanent);
    EXPECT_EQ(permanent->GetObjectStateEventType(), 4);

    // With one record already listed, the first manual snapshot is numbered 2.
    app->AddNewObjectStateRecord(view, 1);
    EXPECT_EQ(ObjectStateNames(list), (std::vector<std::string>{"Marks:Field:1", "Snapshot 2"}));
    // Positions count from 0, so this removes the permanent record; the one left keeps its number.
    app->DeleteObjectStateRecord(0);
    app->DeleteObjectStateRecord(5);   // none such: nothing
    EXPECT_EQ(ObjectStateNames(list), (std::vector<std::string>{"Snapshot 2"}));
}
