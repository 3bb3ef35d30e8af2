// Marker groups and marker texts written into columns, the target column of each mode,
// and the deactivation of repeated texts.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationClipboards.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/MarkerDefinitions.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/worksheet/VariableDescription.h"

#include <string>

namespace {

using namespace commandtest;

// Full red, given to all three markers together with size 0, so that the symbol alone decides
// which of them are equal.
constexpr RGBColor kRed = {65535, 0, 0};

// Fixture whose three objects carry the symbols 1, 3 and 1, which makes the expected groups 1, 2
// and 1. Text and MarkerText give the two sides of a comparison: what a column holds, and what the
// marker formatter makes of the object's own record.
class MarkerGroupsTest : public CommandTest {
protected:
    // Column "n" (number) and "t" (text) over three objects with the markers (square,
    // size 0, red), (circle, size 0, red), (square, size 0, red).
    void OpenThreeMarkers()
    {
        OpenCommandWindow({{"n", kMenuNumber}, {"t", kMenuText}}, 3);
        const int16_t symbols[] = {1, 3, 1};
        for (long o = 0; o < 3; ++o) {
            ObjectParameters* record = View()->GetObject(o);
            // In a helper, a failed ASSERT leaves the helper but not the test that called it, so
            // the test would run on with markers half set.
            ASSERT_NE(record, nullptr);
            SetEditableSymbol(record, symbols[o]);
            SetEditableSymbolSize(record, 0);
            SetObjectSymbolColor(record, kRed);
        }
        // Listening and forgetting come after the markers are set, so the messages and changes
        // checked later are the command's.
        ListenToTheSheet();
        command->ForgetChanges();
    }
    BXVirtualDataBase* View() { return command->GetVirtualDataBase(); }
    std::string Text(long o, long v)
    {
        const char* text = View()->GetPointerToTextValue(o, v);
        // A missing text is read as an empty one, since a std::string must not be built from a
        // null pointer.
        return text ? text : "";
    }
    std::string MarkerText(long o)
    {
        char text[256];
        FillInSymbolicRepresentationForMarker(View()->GetObject(o), text, sizeof text);
        return text;
    }
};

TEST_F(MarkerGroupsTest, EqualMarkersShareAGroupNumberCountedFromOne)
{
    OpenThreeMarkers();
    command->SetVariableRangeCellSelection(1, 1, 0);
    command->DoWorkSheetMapMarkerGroupsToCategoryGroups();
    // Numbers are given in the order in which the markers first appear: the square gets 1, the
    // circle 2, and the second square takes up 1 again.
    EXPECT_EQ(View()->GetValue(0L, 0L), 1.0);
    EXPECT_EQ(View()->GetValue(1L, 0L), 2.0);
    EXPECT_EQ(View()->GetValue(2L, 0L), 1.0);
    VariableDescription* description = View()->GetVariableDescriptionForTableWindow(0L);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->GetNumericFormat(), 0);
    // No decimals, so a group shows as 1 and not as a fraction.
    EXPECT_EQ(description->GetNumericFormatDecimalPlaces(), 0u);
    EXPECT_EQ(user.messages, std::vector<int>{10});
    EXPECT_TRUE(command->Changed()) << "the column holds new values";
    InternalClipboard* undo = TheApplicationClipboards()->GetUndoClipboard();
    // Starts as kUndoNothing, so the kind found below was filled in by the call. The command wrote
    // over an existing column, and the undo store holds what is needed to put it back.
    UndoObjectType kind = kUndoNothing;
    EXPECT_TRUE(undo->IsThereAnUndoObject(&kind));
    EXPECT_EQ(kind, kUndoPastedArea);
}

TEST_F(MarkerGroupsTest, EveryModeWritesItsTargetAndMarksTheWindow)
{
    struct Case {
        int mode;
        bool selectText;        // select the text column (else the number column)
        int refuseInsert;
        long targetVariable;    // after the command; -1: nothing written
        bool texts;
        const char* call;
    };
    // Modes 1 to 3 write group numbers and 4 to 6 marker texts. Within each three, the first
    // writes over the selected column, the second inserts a column and the third appends one. An
    // inserted column takes the index of the selected one: 0 for "n" in mode 2, 1 for "t" in mode
    // 5. An appended column comes after the two others, at 2.
    const Case cases[] = {
        {1, false, 0, 0, false, ""},
        {2, false, 0, 0, false, "insert GroupVa 1"},
        {3, false, 0, 2, false, "append GroupVa 1"},
        {4, true, 0, 1, true, ""},
        {5, true, 0, 1, true, "insert GroupVa 15"},
        {6, false, 0, 2, true, "append GroupVa 15"},
        {2, false, 1, -1, false, "insert GroupVa 1"},
        {5, true, 1, -1, true, "insert GroupVa 15"},
    };
    for (const Case& c : cases) {
        OpenThreeMarkers();
        command->refuseInsert = c.refuseInsert;
        // Modes 3 and 6 run without a selection, since an appended column needs no place in the
        // sheet.
        if (c.mode != 3 && c.mode != 6) command->SetVariableRangeCellSelection(c.selectText ? 2 : 1, c.selectText ? 2 : 1, 0);
        const int before = View()->GetTheNumberOfVariables();
        command->DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(c.mode, 99);
        const std::string trace = "mode " + std::to_string(c.mode) + " refused " + std::to_string(c.refuseInsert);
        // An empty call text stands for no insert or append at all, as in modes 1 and 4. A refused
        // insert is still expected in the list, because it was asked for.
        EXPECT_EQ(command->structureCalls, c.call[0] ? std::vector<std::string>{c.call} : std::vector<std::string>{})
            << trace;
        // When the insert is refused the command must stop there. Going on would write over the
        // selected column, so its old contents, 0 and "t0", are checked along with the missing
        // message and change.
        if (c.targetVariable < 0) {
            EXPECT_EQ(View()->GetTheNumberOfVariables(), before) << trace;
            EXPECT_EQ(View()->GetValue(0L, 0L), 0.0) << trace << ": the selected column keeps its values";
            EXPECT_EQ(Text(0, 1), "t0") << trace;
            EXPECT_FALSE(command->Changed()) << trace;
            EXPECT_TRUE(user.messages.empty()) << trace;
        } else {
            if (c.mode == 2 || c.mode == 5) {
                EXPECT_EQ(View()->GetTheNumberOfVariables(), before + 1) << trace;
                EXPECT_STREQ(View()->GetPointerToVariableName(c.targetVariable), "GroupVa") << trace;
            }
            for (long o = 0; o < 3; ++o) {
                if (c.texts)
                    EXPECT_EQ(Text(o, c.targetVariable), MarkerText(o)) << trace;
                else
                    EXPECT_EQ(View()->GetValue(o, c.targetVariable), o == 1 ? 2.0 : 1.0) << trace;
            }
            EXPECT_TRUE(command->Changed()) << trace;
            EXPECT_EQ(user.messages, std::vector<int>{10}) << trace;
        }
        CloseCommandWindow();
    }
}

TEST_F(MarkerGroupsTest, MarkerTextsSpellColourMarkerAndSize)
{
    OpenThreeMarkers();
    // Object 0 changes from symbol 1 to 3, which the text must show as M3, with the size 0 as S0.
    // The mode test takes its expected texts from the formatter, so the spelling is checked here.
    SetEditableSymbol(View()->GetObject(0), 3);
    command->SetVariableRangeCellSelection(2, 2, 0);
    command->DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(4, 0);
    const std::string text = Text(0, 1);
    EXPECT_EQ(text.front(), 'C');
    EXPECT_NE(text.find("; M3; S0;"), std::string::npos) << text;
}

TEST_F(MarkerGroupsTest, AnAppendedColumnLeavesNothingForUndoToPutBack)
{
    OpenThreeMarkers();
    InternalClipboard* undo = TheApplicationClipboards()->GetUndoClipboard();
    // Something is put into the undo store first, so that finding it empty later means the command
    // emptied it. A column written over is different: there the store keeps the old values.
    undo->SetUndoObjectType(kUndoEditText);
    command->DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(3, 0);
    ASSERT_EQ(View()->GetTheNumberOfVariables(), 3);
    EXPECT_EQ(View()->GetValue(1L, 2L), 2.0);
    EXPECT_FALSE(undo->IsThereAnUndoObject());
}

TEST_F(MarkerGroupsTest, MissingPreconditionsDoNothing)
{
    OpenThreeMarkers();
    command->DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(1, 0);   // no selection
    // This selection stays in force for the calls below, so modes 7 and 0, which lie outside 1 to
    // 6, are tried with it.
    command->SetVariableRangeCellSelection(0, 1, 0);                       // the name column too
    command->DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(1, 0);
    command->DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(7, 0);
    command->DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(0, 0);
    // One check covers all four calls: a single write to "n" by any of them would have replaced
    // the 0 in row 0.
    EXPECT_EQ(View()->GetValue(0L, 0L), 0.0);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_FALSE(command->Changed());
}

TEST_F(MarkerGroupsTest, RepeatedTextsKeepOneActiveObjectAndEmptyTextsStay)
{
    OpenCommandWindow({{"t", kMenuText}}, 5);
    // "A" repeats in rows 0 and 2. The empty texts in rows 3 and 4 are equal as well, but do not
    // count as duplicates of each other.
    const char* texts[] = {"A", "B", "A", "", ""};
    for (long o = 0; o < 5; ++o) command->GetVirtualDataBase()->SetTextValue(o, 0, texts[o]);
    ListenToTheSheet();
    command->ForgetChanges();
    command->SetVariableRangeCellSelection(1, 1, 0);
    // Opening and selecting may already have invalidated the window, so the count is taken just
    // before the command and compared with the one after it.
    const int invalidations = command->invalidations;
    command->RemoveLinksFromDuplicates();
    BXVirtualDataBase* view = command->GetVirtualDataBase();
    // The sum asks for exactly one active "A" and leaves open whether it is row 0 or row 2.
    EXPECT_EQ(IsActive(view->GetObject(0)) + IsActive(view->GetObject(2)), 1) << "one A stays active";
    EXPECT_TRUE(IsActive(view->GetObject(1)));
    EXPECT_TRUE(IsActive(view->GetObject(3)));
    EXPECT_TRUE(IsActive(view->GetObject(4)));
    EXPECT_EQ(user.messages, std::vector<int>{10});
    EXPECT_GT(command->invalidations, invalidations);
    EXPECT_TRUE(command->Changed());
}

TEST_F(MarkerGroupsTest, ANumberColumnChangesNothingButStillAnnounces)
{
    OpenCommandWindow({{"n", kMenuNumber}}, 3);
    // Gives the number column a real repetition, so that all three objects staying active is due
    // to the kind of column and not to a lack of equal values.
    command->GetVirtualDataBase()->SetValue(1, 0, 0.0);   // equal to row 0
    ListenToTheSheet();
    command->ForgetChanges();
    command->SetVariableRangeCellSelection(1, 1, 0);
    const int invalidations = command->invalidations;
    command->RemoveLinksFromDuplicates();
    for (long o = 0; o < 3; ++o) EXPECT_TRUE(IsActive(command->GetVirtualDataBase()->GetObject(o)));
    EXPECT_EQ(user.messages, std::vector<int>{10});
    EXPECT_GT(command->invalidations, invalidations);
    // The message and the repaint come even when no object is deactivated, but the sheet is not
    // marked as changed. With a text column that had duplicates it is.
    EXPECT_FALSE(command->Changed());
}

} // namespace
