/*
 * Checks how a BXDataSheet selects rows and restyles the selected ones. The state lies in each
 * row's record as flags, symbol, colours and label settings, which the tests set and read through
 * the record helpers. The changed flags build up over calls, so a test clears them before a step
 * whose changes it wants to count.
 */
#include "model/worksheet/DataSheet.h"

#include "foundation/numeric/BitMapsAndArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
std::unique_ptr<BXDataSheet> SelectionSheet(int rows)
{
    int ok = 0;
    auto s = std::make_unique<BXDataSheet>("sel", &ok);
    for (int i = 0; i < rows; ++i) s->AppendNewObjectRow(("r" + std::to_string(i)).c_str());
    return s;
}
const RGBColor kRed = {0xFFFF, 0, 0};
const RGBColor kBlue = {0, 0, 0xFFFF};
} // namespace

TEST(DataSheetSelection, SelectAllAndUndo)
{
    auto s = SelectionSheet(3);
    // The three rows cover three cases: row 0 is active and unselected, row 1 inactive, row 2
    // selected beforehand. Selecting all skips the inactive row, which gives 2.
    ClearActiveFlag(s->GetObject(1));
    SetSelectedFlag(s->GetObject(2));
    s->SelectAllObjects();
    EXPECT_EQ(s->GetNumbeOfSelectedObjects(), 2);
    EXPECT_EQ(IsSelected(s->GetObject(1)), 0);
    EXPECT_EQ(IsChanged(s->GetObject(0)) + IsChanged(s->GetObject(1)), 2);
    EXPECT_EQ(IsChanged(s->GetObject(2)), 0);   // it was selected already
    // Clears the marks left by the selection, so the count below shows just what the undo changed.
    s->MarkAllObjectsAsUnChanged();
    // Goes back to the selection before SelectAllObjects, not to an empty one: row 0 is unselected
    // again, row 2 stays selected, and so one row is marked changed.
    s->UndoLastSelectionChange();
    EXPECT_EQ(IsSelected(s->GetObject(0)), 0);
    EXPECT_EQ(IsSelected(s->GetObject(2)), 1);
    EXPECT_EQ(s->GetNumbeOfChangedObjects(), 1);
    EXPECT_EQ(IsChanged(s->GetObject(0)), 1);
}

TEST(DataSheetSelection, SelectionByMarkerTable)
{
    enum Kind { Color, MarkerNotColor };
    // In selectedAfter, character i stands for row i. With neither extend nor remove the old
    // selection is replaced and touched is all 5 rows. Otherwise it counts the matching rows, even
    // those already in the wanted state: removing red touches rows 0 and 1, though neither was
    // selected.
    struct Case { Kind kind; int extend, remove; long touched; const char* selectedAfter; };
    // Rows: 0 red/1, 1 red/2, 2 blue/1, 3 blue/2, 4 blue/1. Rows 3 and 4 start selected.
    const Case cases[] = {
        {Color, 0, 0, 5, "11000"},
        {Color, 1, 0, 2, "11011"},
        {Color, 0, 1, 2, "00011"},
        {MarkerNotColor, 0, 1, 2, "00010"},   // symbol 1 with another colour than red: rows 2 and 4
        {MarkerNotColor, 1, 0, 2, "00111"},
    };
    for (const Case& c : cases) {
        auto s = SelectionSheet(5);
        for (int i = 0; i < 5; ++i) {
            ObjectParameters* r = s->GetObject(i);
            SetObjectSymbolColor(r, i < 2 ? kRed : kBlue);
            SetEditableSymbol(r, i % 2 == 0 ? 1 : 2);
            if (i >= 3) SetSelectedFlag(r);
        }
        RGBColor red = kRed;
        long touched = c.kind == Color ? s->SetObjectSelectedFromColor(&red, c.extend, c.remove)
                                       : s->SetObjectSelectedFromMarkerNotColor(&red, 1, c.extend, c.remove);
        EXPECT_EQ(touched, c.touched) << c.kind << c.extend << c.remove;
        std::string selected;
        for (int i = 0; i < 5; ++i) selected += IsSelected(s->GetObject(i)) ? '1' : '0';
        EXPECT_EQ(selected, c.selectedAfter) << c.kind << c.extend << c.remove;
    }
}

TEST(DataSheetSelection, LooksAndLabels)
{
    auto s = SelectionSheet(3);
    s->SelectAllObjects();
    s->MarkAllObjectsAsUnChanged();
    // Setting the symbol the rows already have counts as no change: the result is 0 and no row is
    // marked.
    EXPECT_EQ(s->SetNewMarkerForSelectedObjects(0), 0);   // already symbol 0
    EXPECT_EQ(s->GetNumbeOfChangedObjects(), 0);
    EXPECT_EQ(s->SetNewMarkerForSelectedObjects(5), 3);
    ObjectParameters* r = s->GetObject(0);
    SetObjectConnectionType(r, 8);
    SetObjectNameOffsets(r, 30, GetObjectNameOffsetY(r));
    // Just row 0 has its name drawn, so the text colour reaches that row alone, although all three
    // are selected.
    SetNameToBeDrawnFlag(r);
    RGBColor blue = kBlue;
    s->SetTextColorForSelectedAndIsDrawnObjects(&blue);
    EXPECT_EQ(GetObjectTextColor(s->GetObject(0)).blue, 0xFFFF);
    EXPECT_EQ(GetObjectTextColor(s->GetObject(1)).blue, 0);
    EXPECT_EQ(s->GetNumObjectsSelectedAndNameDrawn(), 1);
    // Does more than clear the flag: the connection type goes from 8 to 0 and the X offset from 30
    // back to 8.
    s->ClearNameDrawFlagForSelectedObjects();
    EXPECT_EQ(GetObjectConnectionType(r), 0);
    EXPECT_EQ(GetObjectNameOffsetX(r), 8);
    EXPECT_EQ(IsNameToBeDrawn(r), 0);

    int ok = 0;
    FlagMap map(1, 20, &ok);
    ClearSelectedFlag(s->GetObject(1));
    // Row r goes to bit 10 + r. With row 1 unselected, rows 0 and 2 set bits 10 and 12, and the
    // rest of the map stays clear.
    s->FillInTheBitStringWithCurrentSelectionsStartAt(&map, 10);
    std::string bits;
    for (int y = 0; y < 20; ++y) bits += map.GetBit(0, y) ? '1' : '0';
    EXPECT_EQ(bits, "00000000001010000000");

    // On a sheet without rows the selection calls must cope and report 0.
    auto empty = SelectionSheet(0);
    RGBColor red = kRed;
    EXPECT_EQ(empty->SetObjectSelectedFromColor(&red, 0, 0), 0);
    empty->SelectAllObjects();
    EXPECT_EQ(empty->GetNumbeOfSelectedObjects(), 0);
}
