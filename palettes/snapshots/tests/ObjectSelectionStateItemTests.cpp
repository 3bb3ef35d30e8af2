// Object selection snapshots: capture, group numbering by marker look, re-mapping by a
// legend list, the live-record checks, restore, the marker-text column and saving it.
#include "palettes/snapshots/ObjectSelectionStateItem.h"

#include "foundation/records/ObjectParameters.h"
#include "foundation/text/MarkerDefinitions.h"
#include "model/view/tests/ViewFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using viewtest::FakeWindow;
using viewtest::MakeSheet;

struct SnapshotLookCase {
    short marker;
    short size;
    RGBColor colour;
};

// A view over one worksheet whose rows carry the given looks.
struct SnapshotView {
    BXDataSheet* sheet = nullptr;
    BXVirtualDataBase view;
    explicit SnapshotView(const std::vector<SnapshotLookCase>& looks)
    {
        // The sheet has a column named Marks from the start, which the saving test relies on to
        // find that name taken.
        sheet = MakeSheet("S", {{"X", 1}, {"Marks", 15}}, static_cast<int>(looks.size()));
        view.InsertDataSheet(sheet, 1);
        view.BuildTheVariableList();
        for (size_t i = 0; i < looks.size(); ++i) {
            ObjectParameters* r = view.GetObject(static_cast<long>(i));
            SetEditableSymbol(r, looks[i].marker);
            SetEditableSymbolSize(r, looks[i].size);
            SetObjectSymbolColor(r, looks[i].colour);
        }
    }
    ObjectParameters* Row(long i) { return view.GetObject(i); }
};

// Copies the ids out, so a comparison does not depend on the snapshot's list. A null list becomes
// an empty vector and can be compared with {}.
std::vector<int32_t> Ids(ObjectSelectionStateItem& s)
{
    long count = 0;
    int32_t* ids = s.GetPointerToUniqueIDList(&count);
    return ids ? std::vector<int32_t>(ids, ids + count) : std::vector<int32_t>{};
}

constexpr RGBColor kSnapRed = {65535, 0, 0}, kSnapBlue = {0, 0, 65535}, kSnapGrey = {30000, 30000, 30000};

} // namespace

TEST(ObjectSnapshots, GroupsNumberLooksInOrderOfFirstAppearance)
{
    // The third look in "A, B, A', C" repeats the first and must reuse id 0, while the fourth
    // differs in size alone and opens group 2. Size 200 does not fit a signed byte, so the next
    // case shows that it survives the capture unchanged.
    struct Case {
        const char* name;
        std::vector<SnapshotLookCase> looks;
        std::vector<int32_t> ids;
        int32_t groups;
    } cases[] = {
        {"no objects", {}, {}, 0},
        {"one", {{1, 10, kSnapRed}}, {0}, 1},
        {"A, B, A', C", {{1, 10, kSnapRed}, {2, 10, kSnapRed}, {1, 10, kSnapRed}, {1, 12, kSnapRed}}, {0, 1, 0, 2}, 3},
        {"sizes past 127 differ", {{1, 200, kSnapBlue}, {1, 72, kSnapBlue}, {1, 200, kSnapBlue}}, {0, 1, 0}, 2},
        {"colour alone differs", {{3, 9, kSnapRed}, {3, 9, kSnapBlue}}, {0, 1}, 2},
    };
    for (const Case& c : cases) {
        SnapshotView v(c.looks);
        ObjectSelectionStateItem s(&v.view, 4);
        s.CreateUniqueIDListForEntirePipeline();
        EXPECT_EQ(Ids(s), c.ids) << c.name;
        EXPECT_EQ(s.GetGroupCount(), c.groups) << c.name;
        EXPECT_EQ(s.GetObjectStateEventType(), 4);
        // Starts at -1 so that the empty case proves the getter wrote a 0 and did not just leave
        // the variable alone.
        long count = -1;
        EXPECT_EQ(s.GetObjectParameterList(&count) == nullptr, c.looks.empty()) << c.name;
        EXPECT_EQ(count, static_cast<long>(c.looks.size()));
    }
}

TEST(ObjectSnapshots, ReMappingFollowsTheLegendListAndItsFlags)
{
    // Looks: A (1, 200, red), B (2, 72, blue), A again, C (3, 9, grey).
    SnapshotView v({{1, 200, kSnapRed}, {2, 72, kSnapBlue}, {1, 200, kSnapRed}, {3, 9, kSnapGrey}});
    // The bits are changed on the live rows before any snapshot is taken, because re-mapping reads
    // them from the copies. Row 1 (B) leaves the zoomed subset and row 3 (C) is filtered out.
    ClearBelongsToZoomedSubsetBitOn(v.Row(1));
    SetFilteredOutBitOn(v.Row(3));
    // In "legend order" C stands at 0, A at 1 and B at 2, so the rows A, B, A, C become 1, 2, 1,
    // 0. The last two cases list all three looks, so a -1 there comes from the flag and not from a
    // missing entry. Each turns on one flag, which leaves the row marked by the other bit with its
    // normal id.
    struct Case {
        const char* name;
        char zoomOnly, filtered;
        std::vector<SnapshotLookCase> legend;
        std::vector<int32_t> ids;
    } cases[] = {
        // As many entries as groups, in another order than first appearance: the legend's
        // order holds.
        {"legend order", 0, 0, {{3, 9, kSnapGrey}, {1, 200, kSnapRed}, {2, 72, kSnapBlue}}, {1, 2, 1, 0}},
        {"a look missing", 0, 0, {{2, 72, kSnapBlue}}, {-1, 0, -1, -1}},
        // A size of 200 is not the 8-bit -56.
        {"full-width sizes", 0, 0, {{1, -56, kSnapRed}, {1, 200, kSnapRed}}, {1, -1, 1, -1}},
        {"zoom only", 1, 0, {{1, 200, kSnapRed}, {2, 72, kSnapBlue}, {3, 9, kSnapGrey}}, {0, -1, 0, 2}},
        {"filtered", 0, 1, {{1, 200, kSnapRed}, {2, 72, kSnapBlue}, {3, 9, kSnapGrey}}, {0, 1, 0, -1}},
    };
    for (const Case& c : cases) {
        ObjectSelectionStateItem s(&v.view, 4, c.zoomOnly, c.filtered, nullptr);
        // Numbering first fills the list with first-appearance ids, so the expected values also
        // show that re-mapping replaces them.
        s.CreateUniqueIDListForEntirePipeline();
        std::vector<RGBColor> colours;
        std::vector<short> markers, sizes;
        for (const SnapshotLookCase& l : c.legend) {
            colours.push_back(l.colour);
            markers.push_back(l.marker);
            sizes.push_back(l.size);
        }
        s.ReMapTheGroupIDForEveryObject(colours.data(), markers.data(), sizes.data(), static_cast<long>(c.legend.size()));
        EXPECT_EQ(Ids(s), c.ids) << c.name;
    }
    // An empty snapshot re-maps and restores nothing.
    BXVirtualDataBase empty;
    // This view has no worksheet, so the capture finds no objects. A legend of one entry must then
    // leave the id list empty, and Load must return without touching anything.
    ObjectSelectionStateItem none(&empty, 4);
    RGBColor colour = kSnapRed;
    short marker = 1, size = 1;
    none.ReMapTheGroupIDForEveryObject(&colour, &marker, &size, 1);
    EXPECT_EQ(Ids(none), std::vector<int32_t>{});
    none.Load(&empty);
}

TEST(ObjectSnapshots, RestoreAndTheSourceListSkipDeletedRows)
{
    SnapshotView v({{1, 10, kSnapRed}, {2, 10, kSnapRed}, {3, 10, kSnapRed}, {4, 10, kSnapRed}});
    ObjectSelectionStateItem s(&v.view, 3);
    // Held as pointers because row numbers shift once row 1 is deleted, and the checks below
    // follow the records themselves.
    ObjectParameters* first = v.Row(0);
    ObjectParameters* last = v.Row(3);
    // Marker 99 occurs in none of the captured looks, so a row still showing it at the end was not
    // restored.
    for (long i = 0; i < 4; ++i) SetEditableSymbol(v.Row(i), 99);
    ASSERT_EQ(v.view.DeleteObject(1), 1);
    long count = 0;
    ObjectParameters** sources = s.GetObjectParameterListPointerToSource(&count);
    // The count stays at the four captured objects although the view now has three rows; the
    // deleted one is a null entry in its old place.
    ASSERT_EQ(count, 4);
    EXPECT_EQ(sources[0], first);
    EXPECT_EQ(sources[1], nullptr) << "a deleted row's record is not handed out";
    EXPECT_EQ(sources[3], last);
    // Shuffle what is left: matching is by identity, not position.
    const int32_t order[3] = {2, 0, 1};
    v.view.ReorderObjectNameListAccordingToIndexList(order, 3);
    s.Load(&v.view);
    EXPECT_EQ(GetEditableSymbol(first), 1);
    EXPECT_EQ(GetEditableSymbol(last), 4);
    long rows = v.view.GetTheNumberOfObjects();
    // Looks at the surviving rows by position as well, which also covers the record that is not
    // checked by name above.
    for (long i = 0; i < rows; ++i) EXPECT_NE(GetEditableSymbol(v.Row(i)), 99) << i;
}

TEST(ObjectSnapshots, MarkerTextColumnsFillAndSaveSnapshots)
{
    SnapshotView v({{1, 10, kSnapRed}, {2, 11, kSnapBlue}, {3, 12, kSnapGrey}});
    FakeWindow window("S");
    // Saving appends its column through the view's windows, so sheet and window are tied to each
    // other here. Without a window no column would appear and the save would end early.
    window.sheet = v.sheet;
    window.rebuild = &v.view;
    v.sheet->SetOwnerBaseWindow(&window);
    ObjectSelectionStateItem taken(&v.view, 4);
    // Saved twice under a name whose "_1" form exists too: "Marks_2".
    char name[] = "Marks";
    // The fixture already owns Marks and this call takes Marks_1, so the first free name is
    // Marks_2.
    window.ExecuteAppendColumns(1, const_cast<char*>("Marks_1"), 15);
    taken.SaveToSources(&v.view, name);
    const int32_t column = v.view.GetVariableList()->DoesItExistReturnAbsolutePosBinarySearch("Marks_2");
    ASSERT_GE(column, 0);
    char expected[256];
    // Built from the live row, which still looks as it did at capture, so this is the text the
    // save must have written.
    FillInSymbolicRepresentationForMarkerIncludingFlags(v.Row(1), expected, sizeof expected);
    ASSERT_NE(v.view.GetPointerToTextValue(1, column), nullptr);
    EXPECT_STREQ(v.view.GetPointerToTextValue(1, column), expected);

    // Read back from the column into a snapshot of rows that look different now.
    for (long i = 0; i < 3; ++i) SetEditableSymbol(v.Row(i), 50);
    v.view.SetTextValue(2, column, "not a marker");
    ObjectSelectionStateItem fromColumn(&v.view, column, 4);
    long count = 0;
    ObjectParameters* stored = fromColumn.GetObjectParameterList(&count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(GetEditableSymbol(&stored[0]), 1);
    EXPECT_EQ(GetEditableSymbol(&stored[1]), 2);
    EXPECT_EQ(GetEditableSymbolSize(&stored[1]), 11);
    EXPECT_EQ(GetEditableSymbol(&stored[2]), 50) << "an unreadable text keeps the copy";
    // The window is destroyed before the view because it was declared later, so the sheet must
    // drop its pointer to it first.
    v.sheet->SetOwnerBaseWindow(nullptr);
}
