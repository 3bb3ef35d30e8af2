// The designer's item-to-value rules, its activation table, and drops on its list over a
// small tree and variable list (no window).
#include "palettes/stratigraphy/DesignerRules.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "palettes/stratigraphy/tests/StratigraphyTreeTestSupport.h"
#include "platform/events/Events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

// The pop-up rules are pure functions, so each is checked in both directions where the mapping
// allows it. Values that no item stands for are checked one way only, because several of them
// share an item.
TEST(StratDesignerItems, ItemsAndRecordValuesFollowTheTables)
{
    struct WidthCase { int width, item; };
    // Widths 1 to 20 are their own item numbers. Above that the items go in steps of five: 25 is
    // item 21 and 40 is item 24. A width between the steps, such as 27, or past the end, such as
    // 99, lands on the last item.
    for (WidthCase c : std::vector<WidthCase>{{1, 1}, {7, 7}, {20, 20}, {25, 21}, {30, 22}, {35, 23}, {40, 24}, {27, 24}, {99, 24}})
        EXPECT_EQ(ColumnWidthItem(c.width), c.item) << c.width;
    // The round trip starts from the item because a width need not survive it: 27 and 99 both give
    // item 24.
    for (int item = 1; item <= 24; ++item) EXPECT_EQ(ColumnWidthItem(ColumnWidthForItem(item)), item) << item;

    // RMD and spacing survive the round trip through their tenths.
    for (int item = 1; item <= 11; ++item) {
        EXPECT_EQ(RmdItem(RmdForItem(item)), item) << item;
        EXPECT_EQ(ColumnSpacingItem(ColumnSpacingForItem(item)), item) << item;
    }
    // A tenth has no exact binary form, so the value is compared within a tolerance.
    EXPECT_NEAR(RmdForItem(3), 0.2, 1e-12);
    for (int item = 1; item <= 10; ++item) EXPECT_EQ(BarWidthItem(BarWidthForItem(item)), item) << item;
    EXPECT_EQ(BarWidthItem(1.5), 3);

    struct SizeCase { int size; const char* text; int item; };
    // Each size step is 5 percent around 100 and the item is the size plus 11. Size -10 gives 100
    // - 50 = 50 percent and item 1, and size 10 gives 200 percent and item 21. The text is padded
    // to four characters, hence the leading blank before two-digit values.
    for (SizeCase c : std::vector<SizeCase>{{-10, " 50%", 1}, {-1, " 95%", 10}, {0, "100%", 11}, {10, "200%", 21}, {5, "150%", 16}}) {
        EXPECT_EQ(MarkerSizeText(c.size), c.text) << c.size;
        EXPECT_EQ(MarkerSizeItem(c.size), c.item) << c.size;
        EXPECT_EQ(MarkerSizeForItem(c.item), c.size) << c.size;
    }

    // The value 255 occupies the first item, which pushes the ordinary widths down by one: width 3
    // is item 4.
    EXPECT_EQ(PenWidthItem(255), 1);
    EXPECT_EQ(PenWidthForItem(1), 255);
    EXPECT_EQ(PenWidthItem(3), 4);
    EXPECT_EQ(PenWidthForItem(4), 3);

    for (int item = 1; item <= 8; ++item) EXPECT_EQ(StyleItemForCode(StyleCodeForItem(item)), item);
    // Style codes do not follow item order. Taking the item number minus one would swap items 2
    // and 3 and give 5 instead of 7 for item 6.
    EXPECT_EQ(StyleCodeForItem(2), 2);
    EXPECT_EQ(StyleCodeForItem(3), 1);
    EXPECT_EQ(StyleCodeForItem(6), 7);

    for (int kind = 0; kind <= 7; ++kind) EXPECT_EQ(KindForColumnTypeItem(ColumnTypeItemForKind(kind)), kind);
    // Kinds 6 and 7 sit in the pop-up in reverse order, at items 9 and 8. Item 7 stands for no
    // kind and gives -1, so callers must be ready for that answer.
    EXPECT_EQ(ColumnTypeItemForKind(6), 9);
    EXPECT_EQ(ColumnTypeItemForKind(7), 8);
    EXPECT_EQ(KindForColumnTypeItem(7), -1);

    // Record values no pop-up shows, as a damaged file may hold them, give the first item.
    for (double bad : {UNDEFINED_VALUE, -UNDEFINED_VALUE, 1e300, std::nan("")}) {
        // NaN fails every ordered comparison and 1e300 fits no int, so a rule that converted to an
        // integer before checking the range would have undefined behaviour here.
        EXPECT_EQ(RmdItem(bad), 1) << bad;
        EXPECT_EQ(ColumnSpacingItem(bad), 1) << bad;
        EXPECT_EQ(BarWidthItem(bad), 1) << bad;
    }

    struct SettingCase { int setting; double value; int item; };
    // Each setting has its own scale. Header size is five per item (25 is item 5), axis top starts
    // at 10 (15 is item 2), the group label offset starts at 15 (25 is item 3), and the top offset
    // goes in halves from 1 (5.0 is item 9). Values off the scale, such as 27 or 1.2, fall back to
    // item 1.
    for (SettingCase c : std::vector<SettingCase>{{kHeaderSize, 0, 1},        {kHeaderSize, 25, 5},   {kHeaderSize, 100, 20},
                                                  {kHeaderSize, 5, 1},        {kHeaderSize, 27, 1},   {kAxisTop, 15, 2},
                                                  {kAxisTop, 35, 6},          {kAxisTop, 10, 1},      {kGroupLabelOffset, 25, 3},
                                                  {kGroupLabelOffset, 40, 6}, {kGroupLabelOffset, 15, 1}, {kTopOffset, 1.5, 2},
                                                  {kTopOffset, 5.0, 9},       {kTopOffset, 1.2, 1},   {kTopOffset, 7, 1},
                                                  // an unset setting and values no whole number holds
                                                  {kHeaderSize, UNDEFINED_VALUE, 1}, {kAxisTop, -1e300, 1},
                                                  {kGroupLabelOffset, std::nan(""), 1}, {kTopOffset, UNDEFINED_VALUE, 1}}) {
        EXPECT_EQ(DiagramSettingItem(c.setting, c.value), c.item) << c.setting << " " << c.value;
        // Item 1 is also the fallback, so it cannot lead back to the value that produced it: a
        // header size of 27 gives item 1. Only higher items are checked in reverse.
        if (c.item > 1) EXPECT_DOUBLE_EQ(DiagramSettingForItem(c.setting, c.item), c.value);
    }
}

TEST(StratDesignerItems, ControlsActiveByKind)
{
    struct Case { int group; const char* kinds; }; // the characters '0' to '7' of the kinds that use it
    const std::vector<Case> cases = {{kGroupTitleText, "012345"}, {kGroupTitleColour, "01267"}, {kGroupTextColumn, "012"},
                                     {kGroupLine, "012457"},      {kGroupFill, "016"},            {kGroupMarker, "7"},
                                     {kGroupRmd, "01"},           {kGroupBarWidth, "01345"},      {kGroupNumberFormat, "2"},
                                     {kGroupColumnType, "01245"}, {kGroupFlipTitle, "012345"}};
    // Every group is tried with every kind, so a control that is wrongly active fails just as one
    // that is wrongly inactive does.
    for (const Case& c : cases)
        for (int kind = 0; kind <= 7; ++kind)
            EXPECT_EQ(IsStratControlGroupActive(c.group, kind), std::strchr(c.kinds, '0' + kind) ? 1 : 0)
                << "group " << c.group << " kind " << kind;
    // A kind past the end of the table activates nothing.
    EXPECT_EQ(IsStratControlGroupActive(kGroupTitleText, 8), 0);
}

namespace {

// A tree of a curve (1), a stacked-area container (2) with members 21 and 22, a line-graph
// container (3) and a text column (4), over variables Depth, Ca, Mg, Notes (text), When
// (date), At (time).
class StratDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree = new SearchableBxNamedObjectList();
        Add(tree, "Depth", 1, 0);
        auto* stack = Add(tree, "100% Stacked Area", 2, 4);
        stack->members = new SearchableBxNamedObjectList();
        Add(stack->members, "Ca", 21, 6);
        Add(stack->members, "Mg", 22, 6);
        auto* line = Add(tree, "Line Graph", 3, 3);
        // These fixed values are set so that a later test can see a drop on the line graph clear
        // them.
        line->fixedMinimum = 0;
        line->fixedMaximum = 10;
        line->fixedStep = 1;
        Add(tree, "Notes", 4, 2);
        // The context holds the address of the fixture's pointer, not the tree itself. A drop that
        // makes a new tree therefore stores it here, and TearDown frees it.
        context.tree = &tree;
        context.variableCount = static_cast<long>(variables.size());
        // Positions count from zero, while the numbers carried by a drag count from one: dragged
        // number 3 is position 2, Mg. A return of 0 means there is no such variable.
        context.variable = [this](long position, StratDropVariable* out) {
            if (position < 0 || position >= static_cast<long>(variables.size())) return 0;
            *out = variables[static_cast<size_t>(position)];
            return 1;
        };
        // The palette index is stored as the red component, so a test can read from a record's
        // colour which entry was chosen.
        context.markerColour = [](int index, RGBColor* out) { *out = RGBColor{static_cast<uint16_t>(index), 0, 0}; };
    }
    void TearDown() override
    {
        if (DragRef d = drag) DisposeDrag(d);
        FreeTheStratigraphyTree(tree);
    }
    static StratigraphicDiagramColumnDescription* Add(SearchableBxNamedObjectList* list, const char* name, int32_t id, int kind)
    {
        auto* record = NewStratColumnRecord(kind != 2, 1);
        // The fixed identifier replaces whatever the new record came with, so tests can name rows
        // by number.
        record->identifier = id;
        record->kind = kind;
        int ok = 0;
        list->InsertAtAbsolutePos(list->Howmany(), name, record, &ok);
        return record;
    }
    // A drag of items (marker, 'magn' bytes) from the palette or from the list itself.
    DragRef Drag(const std::vector<std::pair<std::string, std::string>>& items, bool inside = false, SInt16 keys = 0)
    {
        // Only one drag exists at a time. Making another disposes the previous one, so a DragRef
        // must not be kept across calls; tests build a fresh one for each accept or receive.
        if (drag) DisposeDrag(drag);
        drag = nullptr;
        NewDrag(&drag);
        DragItemRef ref = 1;
        for (const auto& [marker, number] : items) {
            // Both flavours go under the same item reference, which ties a number to its marker.
            // The size leaves out the string's terminating zero.
            AddDragItemFlavor(drag, ref, 'BXdi', marker.data(), static_cast<Size>(marker.size()), 0);
            AddDragItemFlavor(drag, ref, 'magn', number.data(), static_cast<Size>(number.size()), 0);
            ++ref;
        }
        PlatformSetDragAttributesAndModifiers(drag, inside ? kDragInsideSenderWindow : 0, keys);
        return drag;
    }
    // The number travels as its four raw bytes in the machine's own order. The explicit length
    // matters because N(1) contains zero bytes that would otherwise end the string.
    static std::string N(int32_t n) { return std::string(reinterpret_cast<const char*>(&n), 4); }
    DragRef Variables(std::vector<int32_t> items)
    {
        std::vector<std::pair<std::string, std::string>> list;
        for (int32_t n : items) list.push_back({kStratPaletteMarker, N(n)});
        return Drag(list);
    }
    DragRef Row(int32_t id) { return Drag({{kStratInternalMarker, N(id)}}, true); }
    bool Accept(DragRef d, int32_t target, bool inside = false, EventModifiers keys = 0)
    {
        return StratAcceptDrop(context, d, target, inside, keys);
    }
    std::vector<std::string> Names(SearchableBxNamedObjectList* list)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < list->Howmany(); ++i) names.push_back(list->GetPointerToTextAbsolutePos(i));
        return names;
    }

    // The last number is the count of decimals a new column takes over; Depth's 2 is checked after
    // a drop.
    std::vector<StratDropVariable> variables = {{"Depth", 1, 0, 2}, {"Ca", 1, 1, 3}, {"Mg", 1, 0, 1},
                                                {"Notes", 15, 0, 0}, {"When", 12, 0, 0}, {"At", 13, 0, 0}};
    SearchableBxNamedObjectList* tree = nullptr;
    StratDropContext context;
    DragRef drag = nullptr;
};

} // namespace

TEST_F(StratDropTest, RowsMoveOnlyBehindARowOfTheirOwnList)
{
    EXPECT_FALSE(Accept(Row(1), 1, true));   // onto itself
    EXPECT_FALSE(Accept(Row(21), 3, true));  // onto another level
    EXPECT_FALSE(Accept(Row(1), 0, true));   // onto the empty area
    EXPECT_FALSE(Accept(Row(99), 3, true));  // a row that names nothing
    EXPECT_FALSE(Accept(Drag({{kStratInternalMarker, N(1)}, {kStratInternalMarker, N(3)}}, true), 4, true)); // two at once
    EXPECT_FALSE(Accept(Drag({{kStratPaletteMarker, N(1)}}, true), 4, true)); // not our own marker
    // Members may be reordered too, as long as both rows are in the same container.
    EXPECT_TRUE(Accept(Row(22), 21, true));
    ASSERT_TRUE(Accept(Row(1), 4, true));
    const StratDropResult moved = StratReceiveDrop(context, Row(1), 4, true);
    EXPECT_EQ(moved.moved, 1);
    EXPECT_EQ(Names(tree), (std::vector<std::string>{"100% Stacked Area", "Line Graph", "Notes", "Depth"}));
}

TEST_F(StratDropTest, VariablesAreAcceptedByTheirTypeAndTarget)
{
    struct Case { std::vector<int32_t> items; int32_t target; bool accepted; };
    const std::vector<Case> cases = {
        {{1}, 0, true},      {{4}, 0, true},      {{5}, 0, false},  {{6}, 0, false},  {{1, 2, 5}, 0, false},
        {{2}, 2, true},      {{4}, 2, false},     {{5}, 3, false},  {{2}, 1, false},  {{2}, 4, false},
        {{2}, 21, false},    {{2}, 99, false},    {{0}, 0, false},  {{7}, 0, false},  {{-5}, 0, false},
        {{2, 3}, 3, true},
    };
    // On the empty area numbers and text are accepted, but dates and times are not, and one
    // unsuitable item refuses the whole drag. Containers take numeric variables only; other rows
    // take none. Numbers outside 1 to 6 name no variable.
    for (const Case& c : cases) EXPECT_EQ(Accept(Variables(c.items), c.target), c.accepted) << c.items[0] << " on " << c.target;
    // Command alone refuses a drop on a row, not on the empty area.
    EXPECT_FALSE(Accept(Variables({2}), 2, false, cmdKey));
    EXPECT_TRUE(Accept(Variables({2}), 0, false, cmdKey));
    // A marker is read up to its length: a longer flavour that begins with it matches, a
    // shorter or different one does not; a 'magn' of another size names nothing.
    EXPECT_TRUE(Accept(Drag({{std::string(kStratPaletteMarker) + " extra", N(1)}}), 0));
    EXPECT_FALSE(Accept(Drag({{"Certified BX Drag", N(1)}}), 0));
    // The literal ends at its zero byte when it becomes a string, so this flavour is one byte
    // long; the next one is six. Neither is the four bytes a number needs.
    EXPECT_FALSE(Accept(Drag({{kStratPaletteMarker, "\x01\x00"}}), 0));
    EXPECT_FALSE(Accept(Drag({{kStratPaletteMarker, N(1) + "xx"}}), 0));
}

TEST_F(StratDropTest, DroppedVariablesBecomeColumnsInListOrder)
{
    // The drag names Mg, Depth and Notes in that order, but the columns are appended as Depth, Mg,
    // Notes, and the result lists the new identifiers in that same order.
    const StratDropResult result = StratReceiveDrop(context, Variables({3, 1, 4}), 0, false);
    ASSERT_EQ(result.failed, 0);
    ASSERT_EQ(result.added.size(), 3u);
    EXPECT_EQ(Names(tree), (std::vector<std::string>{"Depth", "100% Stacked Area", "Line Graph", "Notes", "Depth", "Mg", "Notes"}));
    // Colours step through the marker palette by 16 entries with each new top-level column.
    const int reds[3] = {16 * 6, 16 * 7, 16 * 8};
    // Four columns stood at the top level before the drop, so the first new one gets entry 96,
    // then 112 and 128.
    for (int i = 0; i < 3; ++i) {
        const auto* record = GetPointerToStratPlotObjectByID(tree, result.added[static_cast<size_t>(i)]);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->fillColour.red, reds[i]);
    }
    const auto* notes = GetPointerToStratPlotObjectByID(tree, result.added[2]);
    EXPECT_EQ(notes->kind, 2);
    EXPECT_EQ(notes->numeric, 0);
    const auto* depth = GetPointerToStratPlotObjectByID(tree, result.added[0]);
    EXPECT_EQ(depth->decimals, 2);
}

TEST_F(StratDropTest, MembersJoinTheirContainer)
{
    // The container already has a member called Mg; a second one of the same name is still added.
    const StratDropResult stacked = StratReceiveDrop(context, Variables({3}), 2, false);
    ASSERT_EQ(stacked.added.size(), 1u);
    const auto* member = GetPointerToStratPlotObjectByID(tree, stacked.added[0]);
    EXPECT_EQ(member->kind, 6);
    // Members step through the palette by 10 instead of 16, counted within their container: 10 * 2
    // + 10 is entry 30.
    EXPECT_EQ(member->fillColour.red, 10 * 2 + 10); // two members were there
    EXPECT_EQ(GetTheMembersDaddysID(tree, stacked.added[0]), 2);

    const StratDropResult line = StratReceiveDrop(context, Variables({2}), 3, false);
    ASSERT_EQ(line.added.size(), 1u);
    const auto* container = GetPointerToStratPlotObjectByID(tree, 3);
    EXPECT_EQ(GetPointerToStratPlotObjectByID(tree, line.added[0])->kind, 7);
    // The container's fixed axis of 0 to 10 in steps of 1 is unset once a new curve joins.
    EXPECT_EQ(container->fixedMinimum, UNDEFINED_VALUE);
    EXPECT_EQ(container->fixedStep, UNDEFINED_VALUE);
}

TEST_F(StratDropTest, ADropWithoutATreeMakesOneWithTheDiagramSettings)
{
    // The drop must find a null pointer through the context, so this relies on the call clearing
    // the variable it is given.
    FreeTheStratigraphyTree(tree);
    const StratDropResult result = StratReceiveDrop(context, Variables({1}), 0, false);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(result.added.size(), 1u);
    // The new tree's settings match pop-up entries: a header size of 25 is item 5 and a top offset
    // of 1.5 is item 2.
    EXPECT_EQ(tree->GetDFPValueNo(kHeaderSize), 25);
    EXPECT_EQ(tree->GetDFPValueNo(kTopOffset), 1.5);
}

TEST_F(StratDropTest, AnUnknownVariableEndsTheDropKeepingEarlierOnes)
{
    variables[2].name = "Mg";
    // Number 8 now passes a check against the count, but the lookup of position 7 returns 0. That
    // makes the drop fail midway instead of being refused at the start.
    context.variableCount = 9; // the list claims more than it holds
    const StratDropResult result = StratReceiveDrop(context, Variables({1, 8}), 0, false);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.added.size(), 1u);
    // Four columns plus Depth make five: a failed drop does not take back what it has already
    // added.
    EXPECT_EQ(tree->Howmany(), 5);
}
