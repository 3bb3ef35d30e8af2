/*
 * Builds a small database tree in memory and checks how link states decide which objects the root
 * can reach. Most tests start from a fresh Example, so values changed in one do not leak into the
 * next. They compare the root's view, where objects are numbered across files, with the nodes' own
 * answers. The expected numbers follow from one order: A's objects are 0 to 2, B's 3 and 4, E's 5
 * to 9.
 */
#include "model/database/BXDataBaseNode.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

// All folders made here share the unique ID 7 and all files the ID 9, so the tests must reach
// nodes by pointer, not by ID.
BXDataBaseNode* Folder(BXDataBaseNode* parent, const char* name, int link)
{
    int ok = 0;
    auto* f = new BXDataBaseNode(name, parent, &ok, 7);
    f->SetNodeType(kNodeFolder);
    f->SetTheNodeLinkState(link);
    parent->AddNewChild(f);
    return f;
}

// A file node of `rows` objects named name0, name1, ...; the variable "v" holds
// base + row when `withV`, and "t" texts when `withT`.
BXDataBaseNode* File(BXDataBaseNode* parent, const char* name, int rows, int link, double base, bool withV = true,
                     bool withT = false)
{
    int ok = 0;
    auto* f = new BXDataBaseNode(name, parent, &ok, 9);
    f->SetNodeType(kNodeWorksheetFile);
    f->SetTheNodeLinkState(link);
    auto* vars = new SearchableBxNamedObjectList();
    auto* objects = new SearchableBxNamedObjectList();
    for (int i = 0; i < rows; ++i) objects->Insert((std::string(name) + std::to_string(i)).c_str(), CreateNewObjectData(), &ok);
    if (withV) {
        auto* c = new BXSheetVariableObject(10, 10, kBXSubNumbers, &ok);
        for (int i = 0; i < rows; ++i) c->SetDFPValue(i, base + i);
        vars->Insert("v", c, &ok);
    }
    if (withT) {
        auto* c = new BXSheetVariableObject(10, 10, kBXSubText, &ok);
        for (int i = 0; i < rows; ++i) c->SetTextValue(i, "txt");
        vars->Insert("t", c, &ok);
    }
    // The lists are filled and attached before the node joins its parent, because the add that
    // follows also updates the parent's variable list.
    f->SetVariableAndObjectLists(vars, objects);
    parent->AddNewChildAndUpdateYourVariableList(f);
    return f;
}

// The example tree: root holds F (2), A (3 objects, linked) and G (1); F holds B (2,
// linked) and C (4, unlinked); G holds D (1, linked) and H (2) with E (5, linked).
struct Example {
    // Declared before root because root's initializer takes its address, and members are
    // initialized in order of declaration.
    int ok = 0;
    BXDataBaseMainContainer root{"db", nullptr, &ok, 1};
    BXDataBaseNode *F, *A, *G, *B, *C, *D, *H, *E;
    Example()
    {
        F = Folder(&root, "F", 2);
        // A is added after folder F, yet its objects come first in the sequence: a folder's own
        // files go before its subfolders.
        A = File(&root, "A", 3, 1, 100);
        G = Folder(&root, "G", 1);
        B = File(F, "B", 2, 1, 200, true, true);
        C = File(F, "C", 4, 0, 300);
        D = File(G, "D", 1, 1, 400);
        H = Folder(G, "H", 2);
        // E has no variable at all, so its base of 500 is never stored; it supplies the
        // missing-value cases.
        E = File(H, "E", 5, 1, 500, false);
    }
};
} // namespace

TEST(DataBaseAccess, ObjectSequenceOfTheExample)
{
    Example x;
    // 3 from A, 2 from B and 5 from E. C is unlinked, and D is linked but lies directly in the
    // partly linked G.
    EXPECT_EQ(x.root.GetNumObjects(), 10);
    EXPECT_STREQ(x.root.GetPointerToObjectName(0), "A0");
    EXPECT_STREQ(x.root.GetPointerToObjectName(3), "B0");
    EXPECT_STREQ(x.root.GetPointerToObjectName(5), "E0");
    EXPECT_EQ(x.root.GetPointerToObjectName(10), nullptr);
    EXPECT_EQ(x.root.CountNumOfVisibleFiles(), 3);
    EXPECT_STREQ(x.root.GetPointerToVisibleFileName(2), "E");
    // G is left out since its link state is 1, but H below it still counts.
    EXPECT_EQ(x.root.CountNumFolderFullyLinkedContainingData(), 3);
    EXPECT_STREQ(x.root.GetPointerToFolderFullyLinkedContainingDataName(0), "db");
    EXPECT_STREQ(x.root.GetPointerToFolderFullyLinkedContainingDataName(1), "F");
    EXPECT_STREQ(x.root.GetPointerToFolderFullyLinkedContainingDataName(2), "H");
    long index = 0;
    // B starts at object 3, so object 4 is its row 1. In the same way object 7 is row 2 of E,
    // whose parent is H.
    EXPECT_EQ(x.root.GetFileContainingDataObject(4, &index), x.B);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(x.root.GetParentOfFileContainingDataObject(7, &index), x.H);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(x.root.GetFileContainingDataObject(10, &index), nullptr);
    // The nonzero start values show that asking for file 3, one past the last visible file, writes
    // zeros.
    int color = 9, marker = 9, size = 9;
    x.root.GetOriginColorAndMarkerForVisibleFiles(3, &color, &marker, &size);
    EXPECT_EQ(color + marker + size, 0);
    // Visible file 1 is B, so the values set through the root must show up on that node.
    x.root.SetOriginColorAndMarkerForVisibleFiles(1, 4, 5, 6);
    x.B->GetNodesColorAndMarkerNums(&color, &marker, &size);
    EXPECT_EQ(color, 4);
    // Link states are ignored here: 3 + 2 + 4 + 1 + 5.
    EXPECT_EQ(x.root.GetTotalNumberOfObjectsRegardlessofLinkState(), 15);
}

TEST(DataBaseAccess, ValuesAndFills)
{
    Example x;
    // The capital letter checks that variable lookup ignores case.
    EXPECT_EQ(x.root.GetValue(1, "V"), 101);
    EXPECT_EQ(x.root.GetValue(4, "v"), 201);
    EXPECT_EQ(x.root.GetValue(6, "v"), U);   // E lacks v
    // The store fails because E lacks v, yet E is expected to be marked dirty all the same.
    EXPECT_EQ(x.root.SetValue(6, "v", 1.0), 0);
    EXPECT_EQ(x.E->IsDirty(), 1);
    // Object 3 is B's first, so its 200 becomes 7, which the later checks in this test rely on.
    EXPECT_EQ(x.root.SetValue(3, "v", 7.0), 1);
    EXPECT_EQ(x.root.GetValue(3, "v"), 7.0);

    // Ten objects written from slot 1 fill slots 1 to 10; the -1 at both ends proves that nothing
    // is written outside them.
    std::vector<double> out(12, -1);
    x.root.FillInValues("v", 1, out.data());
    EXPECT_EQ(out, (std::vector<double>{-1, 100, 101, 102, 7, 201, U, U, U, U, U, -1}));
    // After the fill the bit is expected on all ten objects, including E's five that only received
    // U.
    for (long i = 0; i < 10; ++i) EXPECT_EQ(IsUsedInDiagramBitOn(x.root.GetObject(i)), 1);

    std::vector<char*> texts(10, nullptr);
    x.root.FillInTextPointers("t", 0, texts.data());
    EXPECT_EQ(texts[0], nullptr);   // A lacks t
    EXPECT_STREQ(texts[3], "txt");

    double lo = 0, hi = 0;
    EXPECT_EQ(x.root.GetMinMaxValues("v", &lo, &hi), 1);
    // The minimum is the 7 stored above and the maximum is B's second value; E's missing entries
    // do not take part.
    EXPECT_EQ(lo, 7.0);
    EXPECT_EQ(hi, 201.0);

    // Pairs: the count equals the pairs filled.
    long pairs = x.root.GetLargestNumberOfObjectIndexSetInJointVariable("v", "v");
    std::vector<double> xs(20, -1), ys(20, -1);
    x.root.FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo("v", "v", 0, xs.data(), ys.data());
    // Only objects with both values form a pair: three from A and two from B. Slot 5 keeping its
    // -1 shows that the fill stops there.
    EXPECT_EQ(pairs, 5);
    EXPECT_EQ(xs[4], 201);
    EXPECT_EQ(xs[5], -1);
}

// The walkers carry the running base or position themselves, so a caller may start them at
// a folder below the root; the per-file operations answer for one file alone.
TEST(DataBaseAccess, WalkersAndPerFileOperations)
{
    Example x;
    long base = 0;
    double value = 0;
    EXPECT_EQ(x.root.GetTheValue("v", 4, &base, &value), 1);
    EXPECT_EQ(value, 201);
    // On success base is left at the number of the first object in the file that was found, here 3
    // after A's three rows.
    EXPECT_EQ(base, 3) << "B's first object";
    // The walker adds to base as it passes files, so it must be reset before each new search.
    base = 0;
    EXPECT_EQ(x.root.GetTheValueInDefaultUnit("v", 10, &base, &value), 0) << "past the last object";
    EXPECT_EQ(base, 10);
    base = 0;
    const char* text = nullptr;
    // Numbering starts at the folder the call is made on, so object 1 below F is B's second row.
    EXPECT_EQ(x.F->GetThePointerToTheTextValue("t", 1, &base, &text), 1);
    EXPECT_STREQ(text, "txt");
    base = 0;
    int stored = -1;
    // The walker's answer tells that the object was found; whether the value was stored comes back
    // separately.
    EXPECT_EQ(x.G->SetTheValue("v", 0, &base, 5.0, &stored), 1) << "G's only visible object is E's first";
    EXPECT_EQ(stored, 0) << "E lacks v";
    EXPECT_EQ(x.E->IsDirty(), 1);

    EXPECT_EQ(x.A->GetTheValueOfDataNode("v", 2), 102);
    EXPECT_EQ(x.E->GetTheValueOfDataNodeInDefaultUnit("v", 0), U);
    EXPECT_EQ(x.A->GetThePointerToTheTextValueOfDataNode("t", 0), nullptr);

    std::vector<double> out(6, -1);
    // position is the next slot to write: B's two values go to slots 1 and 2 and leave it at 3.
    long position = 1;
    x.F->FillInTheValuesNoUnitConversion("v", &position, out.data());
    EXPECT_EQ(out, (std::vector<double>{-1, 200, 201, -1, -1, -1})) << "C is unlinked";
    EXPECT_EQ(position, 3);
    position = 0;
    x.E->FillInTheDichotomousValuesOfDataNode("v", &position, out.data());
    EXPECT_EQ(out, (std::vector<double>{U, U, U, U, U, -1})) << "E's five objects lack v";

    // The limits start at opposite extremes so that any real value would replace them, which makes
    // an untouched limit easy to see.
    double lo = 1e99, hi = -1e99;
    EXPECT_EQ(x.E->GetTheMinMaxValuesOfDataNode("v", &lo, &hi), 1);
    EXPECT_EQ(lo, 1e99) << "a file without the variable changes nothing";
    EXPECT_EQ(x.G->GetTheMinMaxValues("v", &lo, &hi), 1);
    EXPECT_EQ(lo, 1e99) << "D lies in a partly linked folder";
    // Now A and B are reached: 100 is A's first value and 201 is B's last.
    EXPECT_EQ(x.root.GetTheMinMaxValues("v", &lo, &hi), 1);
    EXPECT_EQ(lo, 100);
    EXPECT_EQ(hi, 201);
}

// A name the database does not hold fills every object with the missing entry; a database
// without variables writes nothing.
TEST(DataBaseAccess, FillsOfAnUnknownName)
{
    Example x;
    std::vector<double> out(11, -1);
    x.root.FillInDichotomousValues("nowhere", 1, out.data());
    EXPECT_EQ(out[0], -1);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(out[i], U) << i;
    int ok = 0;
    BXDataBaseMainContainer empty("db", nullptr, &ok, 1);
    std::vector<double> untouched(3, -1);
    empty.FillInValues("v", 0, untouched.data());
    EXPECT_EQ(untouched, (std::vector<double>{-1, -1, -1}));
}

TEST(DataBaseAccess, MinMaxWithoutDataFails)
{
    int ok = 0;
    BXDataBaseMainContainer root("db", nullptr, &ok, 1);
    File(&root, "only", 2, 0, 1);   // unlinked: no visible file has v
    double lo = 0, hi = 0;
    // With no value found, the root's method returns 0 and sets both limits to U, unlike
    // GetTheMinMaxValues, which leaves them as they were.
    EXPECT_EQ(root.GetMinMaxValues("v", &lo, &hi), 0);
    EXPECT_EQ(lo, U);
    EXPECT_EQ(hi, U);
}

TEST(DataBaseAccess, AppendingColumns)
{
    Example x;
    EXPECT_EQ(x.root.AppendNewVariableColumn("w"), 1);
    EXPECT_GE(x.A->GetVariablePos("w"), 0);
    EXPECT_GE(x.E->GetVariablePos("w"), 0);
    EXPECT_LT(x.C->GetVariablePos("w"), 0);   // unlinked
    EXPECT_LT(x.D->GetVariablePos("w"), 0);   // in a partly linked folder
    // A and B already have v, so among the visible files only E gains the column.
    EXPECT_EQ(x.root.AppendNewVariableColumnToAllNodesWhichDoesNotHaveIt("v"), 1);
    EXPECT_GE(x.E->GetVariablePos("v"), 0);
    EXPECT_EQ(x.root.GetVariableMenuIntegerTypeNum(x.root.GetVariablePos("t")), kMenuText);
}

TEST(DataBaseSelection, ByColourAcrossVisibleFiles)
{
    Example x;
    const RGBColor red = {0xFFFF, 0, 0};
    x.A->GetObjectList();
    SetObjectSymbolColor(static_cast<ObjectParameters*>(x.A->GetObjectList()->GetPointerToDataAbsolutePos(1)), red);
    SetObjectSymbolColor(static_cast<ObjectParameters*>(x.E->GetObjectList()->GetPointerToDataAbsolutePos(4)), red);
    SetSelectedFlag(static_cast<ObjectParameters*>(x.B->GetObjectList()->GetPointerToDataAbsolutePos(0)));
    RGBColor colour = red;
    // A1 and E4 are added to the B0 selected above: two records handled, three selected.
    EXPECT_EQ(x.root.SetObjectSelectedFromColor(&colour, 1, 0), 2);   // add: only matches counted
    EXPECT_EQ(x.root.GetNumbeOfSelectedObjects(), 3);
    // With add and remove both 0 each visible object is handled, so the result is 10 although only
    // the two red ones stay selected.
    EXPECT_EQ(x.root.SetObjectSelectedFromColor(&colour, 0, 0), x.root.GetNumObjects());
    EXPECT_EQ(x.root.GetNumbeOfSelectedObjects(), 2);
    // No object has marker 77, and a remove without matches must leave the selection alone.
    EXPECT_EQ(x.root.SetObjectSelectedFromMarker(77, 0, 1), 0);
    // Unlinked and partly linked files are never touched.
    EXPECT_EQ(IsChanged(static_cast<ObjectParameters*>(x.C->GetObjectList()->GetPointerToDataAbsolutePos(0))), 0);
    EXPECT_EQ(IsChanged(static_cast<ObjectParameters*>(x.D->GetObjectList()->GetPointerToDataAbsolutePos(0))), 0);

    int ok = 0;
    FlagMap bits(1, 30, &ok);
    // Bits 9 and 20 lie just outside the ten bits from 10 that the fill may write, so they must
    // survive it.
    bits.SetBit(0, 9);
    bits.SetBit(0, 20);
    x.root.FillInTheBitStringWithCurrentSelectionsStartAt(&bits, 10);
    std::string row;
    for (int y = 0; y < 22; ++y) row += bits.GetBit(0, y) ? '1' : '0';
    // Objects 1 (A1) and 9 (E4) are selected: rows 11 and 19; rows 9 and 20 are left alone.
    EXPECT_EQ(row, "0000000001010000000110");

    RGBColor blue = {0, 0, 0xFFFF};
    EXPECT_EQ(x.root.SetNewColorForObjectsObjectsWithThisOriginalColor(&colour, &blue), 2);
    // Clearing the change flags first makes the later count show only what UnselectAllObjects
    // altered: A1 and E4.
    x.root.MarkAllObjectsAsUnChanged();
    x.root.UnselectAllObjects();
    EXPECT_EQ(x.root.GetNumbeOfChangedObjects(), 2);
    EXPECT_EQ(x.B->HaveObjectsOfDataNodeAnySelections(), 0);
}
