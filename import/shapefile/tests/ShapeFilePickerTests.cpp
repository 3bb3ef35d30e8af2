// The shapefile subset import and its picker on the headless window model: the geometry and
// attribute worksheets (names, row counts, types, projection records, extra names and
// colours), the picker's rows, sorting, buttons and Escape, and the map preview's extent,
// tools and thinning.
#include "app/application/ApplicationNumberFormat.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "import/shapefile/ImportDataFromShapeFileDialog.h"
#include "import/testing/PickerMenus.h"
#include "import/testing/TableAndShapeFixtures.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/testing/PortPixelProbe.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace import_fixtures;

namespace {

// Six records: 0 to 2 one part of 3, 7 and 5 points; 3 a null shape; 4 two parts of four
// points (the lake); 5 one part of ten thousand points within a hair of each other.
std::vector<uint8_t> Main()
{
    // The y values alternate between y0 and y0 + 1, so line(3, 0, 0) is (0,0), (1,1), (2,0). The x
    // values rise by one, which lets a test read the point's index from a cell: row 6 of the line
    // from 10 holds 16.
    auto line = [](int n, double x0, double y0) {
        PartPoints p;
        for (int i = 0; i < n; ++i) p.push_back({x0 + i, y0 + i % 2});
        return p;
    };
    PartPoints crowd;
    // The last point lies 9999 * 1e-7, about 0.001, from the first in both directions.
    for (int i = 0; i < 10000; ++i) crowd.push_back({50 + i * 1e-7, 50 + i * 1e-7});
    std::vector<uint8_t> null;
    Little(&null, 0);
    return MainFile({ShapeContent({line(3, 0, 0)}), ShapeContent({line(7, 10, 0)}, 3), ShapeContent({line(5, 20, 0)}),
                     null, ShapeContent({{{30, 30}, {34, 30}, {34, 34}, {30, 34}}, {{31, 31}, {32, 31}, {32, 32}, {31, 32}}}),
                     ShapeContent({crowd})});
}

// One table record for each shape record, in the same order, because attributes are found by
// position. The null shape therefore has its own line, "D", without which "Lake" would belong to
// record 3. The colour field names differ in case and the values include one above 255, one below
// 0 and an empty one, for the colour test.
std::vector<uint8_t> Attributes()
{
    const std::vector<FieldSpec> fields = {
        {"NAME", 'C', 6, 0}, {"RED", 'N', 5, 0}, {"Green", 'N', 5, 0}, {"blue", 'N', 5, 0}, {"WHEN", 'D', 8, 0}};
    auto record = [](std::string name, std::string r, std::string g, std::string b) {
        // The leading space is the dBase deletion flag of a record that is not deleted. The date
        // is stored as year, month, day and is expected back as 03/15/2004.
        return " " + Padded(name, 6) + Padded(r, 5, true) + Padded(g, 5, true) + Padded(b, 5, true) + "20040315";
    };
    return Table(fields, {record("A", "255", "128", "0"), record("B", "300", "0", "0"), record("C", "-5", "0", "0"),
                          record("D", "0", "0", "0"), record("Lake", "255", "128", "0"), record("F", "", "0", "0")});
}

std::unique_ptr<ShapeFileReader> Reader(bool withTable = true)
{
    int ok = 0;
    char message[64] = "";
    const std::vector<uint8_t> table = Attributes();
    auto reader = std::make_unique<ShapeFileReader>(Main(), withTable ? &table : nullptr, &ok, message);
    EXPECT_EQ(ok, 1) << message;
    return reader;
}

// Gives the column's index, or -1 when the worksheet has no such variable; a column without a name
// is passed over.
long VariableNamed(BXVirtualDataBase* view, const std::string& name)
{
    for (long j = 0; j < view->GetTheNumberOfVariables(); ++j)
        if (const char* n = view->GetPointerToVariableName(j); n && name == n) return j;
    return -1;
}

// Tells the geometry worksheet from the attribute worksheet by a column that just one of them has,
// such as "Lake_4_0_X" or "NAME", so tests do not depend on the order in which the windows were
// made.
BXTableWindow* WindowWith(const std::string& variable)
{
    for (BXTableWindow* w : WorksheetWindows())
        if (VariableNamed(w->GetVirtualDataBase(), variable) >= 0) return w;
    return nullptr;
}

std::vector<std::string> Names(BXTableWindow* w)
{
    std::vector<std::string> names;
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    for (long j = 0; j < view->GetTheNumberOfVariables(); ++j) names.push_back(view->GetPointerToVariableName(j));
    return names;
}

// Expected number texts go through the application's own format, so a test does not fix a number
// of decimals.
std::string Formatted(double value)
{
    char text[128] = "";
    TheApplicationNumberFormat()->realtostr(text, sizeof text, value);
    return text;
}

// Records every item hit the picker forwards.
class ShapePickerParent : public BaseWindow {
public:
    explicit ShapePickerParent(WindowRef w) : BaseWindow(w) {}
    // Replaces the parent's reaction by a record of the items in the order they arrive, so a test
    // can check what was forwarded without any dialog being closed.
    void MovableModalDialogWasHit(short item) override { hits.push_back(item); }
    std::vector<short> hits;
};

class ShapeFileImportTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // The display setting is global to the process, so its earlier value is kept here and put
        // back in TearDown. It is switched off before the platform is reset and the menus are
        // loaded.
        hadDisplay = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        ResetPlatformForTest();
        UseFakeClock(0);
        menutest::LoadTheFixedMenus();
    }
    void TearDown() override
    {
        // The picker goes before the parent it was constructed with. Both pointers are null in
        // tests that never made a picker, and deleting null does nothing.
        delete picker;
        delete parent;
        DeleteWorksheetWindows();
        ResetMenusForTesting();
        ResetPlatformForTest();
        PlatformSetHasDisplay(hadDisplay);
        ApplicationTest::TearDown();
    }
    // The import of the rows 0 to 5 (see Main) marked as given.
    void Import(ShapeFileReader* reader, std::vector<char> marked, std::vector<long> labels, int attributes,
                int longitudeLatitude = 0)
    {
        // The three arrays run in parallel, one entry per part: row 3 is record 4, part 0 and row
        // 4 is record 4, part 1. Record 3, the null shape, has no row, which is why rows and
        // record numbers differ from there on.
        std::vector<long> records = {0, 1, 2, 4, 4, 5}, parts = {0, 0, 0, 0, 1, 0}, points = {3, 7, 5, 4, 4, 10000};
        // Entry 0 is the field that names the columns and entries 1 to 4 are the extra names; -1
        // stands for no field. A test passing {0} thus asks for names from NAME and no extra ones.
        labels.resize(5, -1);
        app->ImportThisSubsetPutWSBehindThis(reader, records.data(), parts.data(), points.data(), marked.data(), 6,
                                             labels.data(), attributes, nullptr, longitudeLatitude, 0, kTableTextUTF8);
    }
    ImportDataFromShapeFileDialog* MakePicker(bool withTable = true) { return MakePickerOn(Reader(withTable)); }
    ImportDataFromShapeFileDialog* MakePickerOn(std::unique_ptr<ShapeFileReader> reader)
    {
        WindowRef w = nullptr;
        // A Rect is top, left, bottom, right, so this content area is 900 wide and 700 high.
        Rect content{100, 100, 800, 1000};
        EXPECT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &w), noErr);
        parent = new ShapePickerParent(w);
        char title[] = "Shape File Importer";
        // release() ends the test's ownership of the reader. A test that needs to import from the
        // same bytes directly has to build another reader.
        picker = new ImportDataFromShapeFileDialog(parent, title, reader.release());
        return picker;
    }
    // Items are numbered from 1 and rows from 0, so Select({2, 4}) means rows 1 and 3. The buttons
    // are then brought up to date by an explicit call, so that a following Active() sees the new
    // selection.
    void Select(std::vector<DataBrowserItemID> items)
    {
        SetDataBrowserSelectedItems(picker->GetList(), items.size(), items.data(), kDataBrowserItemsAssign);
        picker->EnableTriggerButtons();
    }
    bool Active(short item) { return UDialogUtils::IsDialogItemActive(picker->GetfDialogPtr(), item) != 0; }
    int Value(short item) { return UDialogUtils::GetItemValue(picker->GetfDialogPtr(), item); }
    // One flag per row in row order, taken from the list control itself rather than from the
    // picker's import or view flags.
    std::vector<bool> Selected()
    {
        std::vector<bool> s;
        for (long r = 0; r < picker->GetRowCount(); ++r)
            s.push_back(IsDataBrowserItemSelected(picker->GetList(), static_cast<DataBrowserItemID>(r + 1)));
        return s;
    }
    // The window point of a world point through the preview's last drawing.
    Point PixelOf(double x, double y)
    {
        const longRect& r = picker->GetDataRect();
        const DFPRect& e = picker->GetDataExtent();
        // A Point holds v before h. World y grows upwards and v downwards, so y is measured from
        // the bottom edge: with an extent of 30 to 34, y = 33 lies three quarters of the way up.
        // The casts cut off fractions, which is why results derived from a drag are compared with
        // a tolerance. Draw must have run, or there is no rectangle to map into.
        return Point{static_cast<int16_t>(r.bottom - (y - e.bottom) / (e.top - e.bottom) * (r.bottom - r.top)),
                     static_cast<int16_t>(r.left + (x - e.left) / (e.right - e.left) * (r.right - r.left))};
    }
    // Scripts the pointer path and then takes the mouse-down out of the queue, as an event loop
    // would before calling a tracker; the test calls the tracker itself with the starting point.
    // The modifiers are set on each call, so a drag without them also clears a Shift or Option
    // left by the one before.
    void Drag(const std::vector<Point>& path, EventModifiers modifiers = 0)
    {
        ScriptPointerPath(picker->GetWindowPtr(), path, modifiers, 2);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        SetCurrentKeyModifiersState(modifiers);
    }
    ShapePickerParent* parent = nullptr;
    ImportDataFromShapeFileDialog* picker = nullptr;
    int hadDisplay = 0;
};

// Marks both parts of record 4. Column names are built from the naming field, the record, the part
// and the axis, so "Lake_4_1_Y" is the y of the second part.
TEST_F(ShapeFileImportTest, TheTwoPartsOfTheLakeBecomeFourColumnsAndTwoIdenticalAttributeRows)
{
    auto reader = Reader();
    Import(reader.get(), {0, 0, 0, 1, 1, 0}, {0}, 1);
    BXTableWindow* geometry = WindowWith("Lake_4_0_X");
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(Names(geometry), (std::vector<std::string>{"Lake_4_0_X", "Lake_4_0_Y", "Lake_4_1_X", "Lake_4_1_Y"}));
    BXVirtualDataBase* g = geometry->GetVirtualDataBase();
    EXPECT_EQ(g->GetTheNumberOfObjects(), 4);
    // Row 2, column 2 is the x of the inner part's third point, (32, 32); row 3, column 3 is the y
    // of its fourth, (31, 32).
    EXPECT_EQ(g->GetValue(2, 2), 32.0);
    EXPECT_EQ(g->GetValue(3, 3), 32.0);
    BXTableWindow* attributes = WindowWith("NAME");
    ASSERT_NE(attributes, nullptr);
    ASSERT_NE(attributes, geometry);
    BXVirtualDataBase* a = attributes->GetVirtualDataBase();
    // The attribute worksheet has a row per marked part and not per record, so the lake's values
    // appear twice and match the geometry's column pairs in number.
    ASSERT_EQ(a->GetTheNumberOfObjects(), 2);
    EXPECT_EQ(a->GetVariableMenuIntegerTypeNumFromVariableList(0), kMenuText);
    EXPECT_EQ(a->GetVariableMenuIntegerTypeNumFromVariableList(1), kMenuNumber);
    for (long row : {0, 1}) {
        EXPECT_STREQ(a->GetPointerToTextValue(row, 0L), "Lake");
        EXPECT_EQ(a->GetValue(row, 1L), 255.0);
        EXPECT_STREQ(a->GetPointerToTextValue(row, 4L), "03/15/2004") << "a date as month/day/year";
    }
    EXPECT_TRUE(geometry->AreThereAnyUnsavedChanges() && attributes->AreThereAnyUnsavedChanges());
}

// Covers three variations: without a table the name starts with Var_ and the record number, a date
// field is formatted before it becomes part of a name, and with nothing marked no worksheet is
// made even though attributes are asked for. The worksheets are deleted between the steps so that
// each count starts from none.
TEST_F(ShapeFileImportTest, NamesWithoutATableOrWithADateFieldAndNothingMarked)
{
    auto bare = Reader(false);
    Import(bare.get(), {0, 0, 0, 1, 1, 0}, {0}, 1);
    ASSERT_EQ(WorksheetWindows().size(), 1u) << "no table, no attribute worksheet";
    EXPECT_EQ(Names(WorksheetWindows()[0]),
              (std::vector<std::string>{"Var_4_4_0_X", "Var_4_4_0_Y", "Var_4_4_1_X", "Var_4_4_1_Y"}));
    DeleteWorksheetWindows();

    auto reader = Reader();
    Import(reader.get(), {1, 0, 0, 0, 0, 0}, {4}, 0);
    ASSERT_EQ(WorksheetWindows().size(), 1u) << "box 11 off";
    EXPECT_EQ(Names(WorksheetWindows()[0]), (std::vector<std::string>{"03/15/2004_0_0_X", "03/15/2004_0_0_Y"}));
    DeleteWorksheetWindows();

    Import(reader.get(), {0, 0, 0, 0, 0, 0}, {0}, 1);
    EXPECT_TRUE(WorksheetWindows().empty());
}

// The longest marked part sets the number of rows. Columns come in x and y pairs in row order, so
// columns 0, 2 and 4 are the x values of the parts of 3, 7 and 5 points.
TEST_F(ShapeFileImportTest, PartsOfThreeSevenAndFivePointsGiveSevenRowsWithEmptyCellsBelowTheShortOnes)
{
    auto reader = Reader();
    Import(reader.get(), {1, 1, 1, 0, 0, 0}, {0}, 0);
    BXTableWindow* w = WindowWith("A_0_0_X");
    ASSERT_NE(w, nullptr);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    EXPECT_EQ(view->GetTheNumberOfObjects(), 7);
    // The part of three points fills rows 0 to 2: its last x is 2, and row 3 below it is
    // undefined.
    EXPECT_EQ(view->GetValue(2, 0L), 2.0);
    EXPECT_EQ(view->GetValue(3, 0L), UNDEFINED_VALUE);
    EXPECT_EQ(view->GetValue(6, 2L), 16.0);
    // The part of five points starts at x = 20, so its last row, 4, holds 24 and row 5 of its y
    // column is undefined.
    EXPECT_EQ(view->GetValue(4, 4L), 24.0);
    EXPECT_EQ(view->GetValue(5, 5L), UNDEFINED_VALUE);
    // Columns with empty cells at the bottom are still number columns.
    for (long j = 0; j < 6; ++j) EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(j), kMenuNumber);
}

// With longitudeLatitude set, the x column takes the longitude type and the y column the latitude
// type. The transformation object is expected on the first column and must be absent from the
// second.
TEST_F(ShapeFileImportTest, LongitudeAndLatitudeWithTheProjectionRecordOnTheLongitudeOnly)
{
    auto reader = Reader();
    Import(reader.get(), {1, 0, 0, 0, 0, 0}, {0}, 0, 1);
    BXTableWindow* w = WindowWith("A_0_0_X");
    ASSERT_NE(w, nullptr);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(0), kMenuLongitude);
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(1), kMenuLatitude);
    EXPECT_NE(view->GetVariableDescriptionForTableWindow(0L)->GetVariableTransformationObject(), nullptr);
    EXPECT_EQ(view->GetVariableDescriptionForTableWindow(1L)->GetVariableTransformationObject(), nullptr);
}

// A field value is divided by 255, limited to 0 to 1 and scaled to 16 bits, so 128 becomes 128 *
// 257 = 32896. The fields are found although their names are written RED, Green and blue.
TEST_F(ShapeFileImportTest, FillColoursFromTheRedGreenAndBlueFieldsClampedAndLeftOutWhenUndefined)
{
    auto reader = Reader();
    // Without the attribute worksheet no colour is set: the default to compare with.
    Import(reader.get(), {1, 1, 1, 1, 0, 1}, {0}, 0);
    BXTableWindow* plain = WindowWith("A_0_0_X");
    ASSERT_NE(plain, nullptr);
    // Copied by value, since the description that owns the colour goes away with the worksheets
    // deleted next.
    const RGBColor none = *plain->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(0L)->GetPointerToFillColor();
    DeleteWorksheetWindows();

    Import(reader.get(), {1, 1, 1, 1, 0, 1}, {0}, 1);
    BXTableWindow* w = WindowWith("A_0_0_X");
    ASSERT_NE(w, nullptr);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    struct Case {
        const char* x;
        RGBColor want;
    } cases[] = {
        {"A_0_0_X", {65535, 32896, 0}},   // 255, 128, 0
        {"B_1_0_X", {65535, 0, 0}},       // 300 is at most 1
        {"C_2_0_X", {0, 0, 0}},           // -5 is at least 0
        {"F_5_0_X", none},                // an empty field: no colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const long x = VariableNamed(view, c.x);
        ASSERT_GE(x, 0);
        // The x column and the y column after it must both carry the part's colour.
        for (long j : {x, x + 1}) {
            const RGBColor* fill = view->GetVariableDescriptionForTableWindow(j)->GetPointerToFillColor();
            EXPECT_EQ(fill->red, c.want.red);
            EXPECT_EQ(fill->green, c.want.green);
            EXPECT_EQ(fill->blue, c.want.blue);
        }
    }
}

// RED supplies the second name and the date field the third, both with the same record, part and
// axis ending as the main name. The fourth name has no field and may be either null or an empty
// text.
TEST_F(ShapeFileImportTest, ExtraNamesOneAndTwoOnly)
{
    auto reader = Reader();
    Import(reader.get(), {0, 0, 0, 1, 0, 0}, {0, 1, 4, -1, -1}, 0);
    BXTableWindow* w = WindowWith("Lake_4_0_X");
    ASSERT_NE(w, nullptr);
    VariableDescription* x = w->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(0L);
    VariableDescription* y = w->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(1L);
    EXPECT_EQ(std::string(x->GetPointerToSecondName()), Formatted(255) + "_4_0_X") << "a number as the application formats it";
    EXPECT_EQ(std::string(y->GetPointerToSecondName()), Formatted(255) + "_4_0_Y");
    EXPECT_STREQ(x->GetPointerToThirdName(), "03/15/2004_4_0_X");
    EXPECT_TRUE(!x->GetPointerToFourthName() || !x->GetPointerToFourthName()[0]);
}

// ---- the picker ----------------------------------------------------------------------------

TEST_F(ShapeFileImportTest, ThePickerListsOneRowPerPartWithTheRecordsBoxAndTableValues)
{
    MakePicker();
    ASSERT_EQ(picker->GetRowCount(), 6) << "the null shape gives no row";
    // Table fields take the property numbers from 1026 on, so five fields occupy 1026 to 1030 and
    // the picker's own columns follow: record 1031, set 1032, x minimum 1033 and, after the rest
    // of the box, points 1037.
    const DataBrowserPropertyID record = 1026 + 5, set = record + 1, xmin = record + 2, points = record + 6;
    // Record and set numbers are shown counted from 1: record 4 reads "5" and its parts 0 and 1
    // read "1" and "2".
    EXPECT_EQ(picker->RowText(3, record), "5");
    EXPECT_EQ(picker->RowText(4, record), "5");
    EXPECT_EQ(picker->RowText(3, set), "1");
    EXPECT_EQ(picker->RowText(4, set), "2");
    EXPECT_EQ(picker->RowText(4, xmin), Formatted(30));
    EXPECT_EQ(picker->RowText(4, points), "4");
    EXPECT_EQ(picker->RowText(4, 1026), "Lake");
    EXPECT_EQ(picker->RowText(0, 1026 + 4), "03/15/2004");
    // The same cell asked through the control, where row 4 is item 5.
    EXPECT_EQ(PlatformDataBrowserCellText(picker->GetList(), 5, 1026), "Lake");

    // A click on a check box cell flips the row's flag.
    PlatformDataBrowserSetButtonCell(picker->GetList(), 2, ImportDataFromShapeFileDialog::kImportColumn, kThemeButtonOn, nullptr);
    // The click went to item 2, which is row 1. One marked row is enough to enable the import
    // button.
    EXPECT_EQ(picker->ImportFlag(1), 1);
    EXPECT_TRUE(Active(ImportDataFromShapeFileDialog::kImport));
}

// Each column has its own order, and ties fall back to the record and then the part. The cases are
// chosen so that several disagree with plain row order, for example -5 in row 2 before 255 in row
// 0.
TEST_F(ShapeFileImportTest, SortingRules)
{
    MakePicker();
    auto less = [&](long a, long b, DataBrowserPropertyID p) {
        // The comparison receives item numbers, hence the + 1 on the row indices.
        return ImportDataFromShapeFileDialog::MyItemComparisonVList(picker->GetList(), a + 1, b + 1, p) != 0;
    };
    const DataBrowserPropertyID name = 1026, red = 1027, record = 1031, set = 1032, points = 1037;
    EXPECT_TRUE(less(3, 4, record)) << "one record: by part";
    EXPECT_FALSE(less(4, 3, record));
    EXPECT_TRUE(less(0, 4, set)) << "part 0 before part 1";
    EXPECT_TRUE(less(1, 3, set)) << "equal parts: by record";
    EXPECT_TRUE(less(0, 4, points)) << "3 points before 4";
    EXPECT_TRUE(less(2, 0, red)) << "numbers by value: -5 before 255";
    EXPECT_TRUE(less(3, 4, red)) << "equal values: by record, then part";
    // Both import flags are still 0 here, so the tie is settled by record, and record 5 does not
    // come before record 0.
    EXPECT_TRUE(less(5, 0, ImportDataFromShapeFileDialog::kImportColumn) == false);
    picker->ImportFlag(5) = 1;
    EXPECT_TRUE(less(0, 5, ImportDataFromShapeFileDialog::kImportColumn)) << "0 before 1";
    EXPECT_TRUE(less(0, 1, name)) << "texts byte by byte";
    // Here the text decides against the record order, since "F" belongs to record 5 and "Lake" to
    // record 4.
    EXPECT_TRUE(less(5, 3, name)) << "\"F\" before \"Lake\"";
}

// Follows the buttons from a picker with nothing selected or flagged, where all of them are off,
// through marking, copying flags and the chain of extra names. Each step builds on the state the
// one before left, so their order matters.
TEST_F(ShapeFileImportTest, ButtonsFollowTheSelectionTheFlagsAndTheExtraNameCascade)
{
    MakePicker();
    using D = ImportDataFromShapeFileDialog;
    for (short item : {D::kMarkImport, D::kUnmarkImport, D::kMarkView, D::kUnmarkView, D::kViewOnlySelected,
                       D::kImportOnlySelected, D::kImport, D::kImportToView, D::kViewToImport, D::kExtraField1})
        EXPECT_FALSE(Active(item)) << item;
    Select({2, 4});
    EXPECT_TRUE(Active(D::kMarkImport));
    picker->HandleItemHit(D::kMarkImport);
    EXPECT_EQ(picker->ImportFlag(1), 1);
    EXPECT_EQ(picker->ImportFlag(3), 1);
    EXPECT_TRUE(Active(D::kImport) && Active(D::kImportToView));
    // No row is flagged for viewing yet, so there is nothing to copy in this direction; the next
    // hit copies the import flags to the view flags.
    EXPECT_FALSE(Active(D::kViewToImport));
    picker->HandleItemHit(D::kImportToView);
    EXPECT_EQ(picker->ViewFlag(3), 1);
    Select({1});
    picker->HandleItemHit(D::kViewOnlySelected);
    EXPECT_EQ(picker->ViewFlag(0), 1);
    EXPECT_EQ(picker->ViewFlag(3), 0) << "cleared for the others";

    // The boxes are switched on in ascending order, each one having to be available by the time it
    // is hit.
    for (short box : {D::kExtraName1, D::kExtraName2, D::kExtraName3, D::kExtraName4}) picker->HandleItemHit(box);
    EXPECT_TRUE(Active(D::kExtraField4));
    long labels[5];
    picker->GetLabelFields(labels);
    // A box that is on without a choice made in its menu gives field 0, the table's first; a box
    // that is off gives -1.
    EXPECT_EQ(labels[1], 0);
    EXPECT_EQ(labels[4], 0);
    picker->HandleItemHit(D::kExtraName1);
    EXPECT_EQ(Value(D::kExtraName2) + Value(D::kExtraName3) + Value(D::kExtraName4), 0) << "the later boxes go too";
    for (short item : {D::kExtraField1, D::kExtraName2, D::kExtraField2, D::kExtraField3, D::kExtraField4})
        EXPECT_FALSE(Active(item)) << item;
    picker->GetLabelFields(labels);
    EXPECT_EQ(labels[1], -1);

    // Every hit reaches the chooser after the picker's own work; Escape is item 1 and marks
    // nothing.
    parent->hits.clear();
    // Row 5 is selected so that a wrongly handled Escape would have something to mark.
    Select({6});
    EventRecord escape{};
    escape.what = keyDown;
    escape.message = 27;
    picker->HandleKeyDown(escape);
    EXPECT_EQ(parent->hits, std::vector<short>{D::kBack});
    EXPECT_EQ(picker->ImportFlag(5), 0);
}

// The shortcut goes to whatever has the keyboard focus, so the window is shown and the focus given
// to the list before the key is pressed. Selecting through the menu must also update the buttons,
// here without the explicit call that Select makes.
TEST_F(ShapeFileImportTest, CommandASelectsEveryRowThroughTheEditMenuWhileTheListHasTheFocus)
{
    MakePicker();
    ShowWindow(picker->GetWindowPtr());
    SetKeyboardFocus(picker->GetWindowPtr(), picker->GetList(), kControlFocusNextPart);
    PressTheCommandKey('a');
    EXPECT_EQ(Selected(), std::vector<bool>(static_cast<size_t>(picker->GetRowCount()), true));
    EXPECT_TRUE(Active(ImportDataFromShapeFileDialog::kMarkImport));
    // Nothing else of the Edit menu acts on the list.
    EXPECT_EQ(EditItemsOn(), std::vector<int>{7});
}

// Without a table there is no field to name columns from, so the items from the attribute box to
// 23 are off and the main naming field itself is reported as -1.
TEST_F(ShapeFileImportTest, ATableWithoutFieldsDisablesTheNamingItems)
{
    MakePicker(false);
    for (short item = ImportDataFromShapeFileDialog::kAttributeSheet; item <= 23; ++item)
        EXPECT_FALSE(Active(item)) << item;
    long labels[5];
    picker->GetLabelFields(labels);
    EXPECT_EQ(labels[0], -1);
}

// Goes the whole way through the dialog: items 4 and 5 are the lake's two parts, and the names
// come from the first table field without any choice being made. The parent still receives the
// import hit after the worksheets exist.
TEST_F(ShapeFileImportTest, TheImportButtonBuildsTheWorksheetsFromTheMarkedRows)
{
    MakePicker();
    Select({4, 5});
    picker->HandleItemHit(ImportDataFromShapeFileDialog::kMarkImport);
    picker->HandleItemHit(ImportDataFromShapeFileDialog::kAttributeSheet);
    picker->HandleItemHit(ImportDataFromShapeFileDialog::kImport);
    EXPECT_NE(WindowWith("Lake_4_1_Y"), nullptr);
    EXPECT_NE(WindowWith("NAME"), nullptr);
    EXPECT_EQ(parent->hits.back(), ImportDataFromShapeFileDialog::kImport);
}

// The added height is shared equally between the list and the area below it. With 200 more each
// way the border drops by 100, items tied to the bottom drop by 200, and those tied to the right
// edge move 200 sideways.
TEST_F(ShapeFileImportTest, GrowingThePickerMovesTheLowerAreaByHalfTheGrowthAndKeepsTheRightColumnAtTheEdge)
{
    MakePicker();
    using D = ImportDataFromShapeFileDialog;
    auto bounds = [&](short item) {
        Rect r;
        UDialogUtils::GetItemRect(picker->GetfDialogPtr(), item, &r);
        return r;
    };
    auto mapBounds = [&] {
        Rect r;
        // The map is measured through its control, so this shows that the control itself was moved
        // and enlarged.
        GetControlBounds(UDialogUtils::GetItemControlHandle(picker->GetfDialogPtr(), D::kMap), &r);
        return r;
    };
    const Rect convert = bounds(D::kConvert), back = bounds(D::kBack), import = bounds(D::kImport), map = mapBounds();
    Rect content;
    GetWindowBounds(picker->GetWindowPtr(), kWindowContentRgn, &content);
    const int width = content.right - content.left, height = content.bottom - content.top;
    SizeWindow(picker->GetWindowPtr(), static_cast<short>(width + 200), static_cast<short>(height + 200), true);
    // SizeWindow changes the window, and the new layout is then requested directly with this call.
    picker->RespondToLiveResize(nullptr);
    EXPECT_EQ(bounds(D::kConvert).top, convert.top + 100) << "the border moves by half the growth";
    EXPECT_EQ(bounds(D::kConvert).left, convert.left + 200) << "the right column keeps its distance from the edge";
    EXPECT_EQ(bounds(D::kNameField).top - bounds(D::kConvert).top, 98) << "the column keeps its offsets";
    EXPECT_EQ(bounds(D::kBack).top, back.top + 200) << "and its distance from the bottom";
    EXPECT_EQ(bounds(D::kImport).left, import.left + 200);
    EXPECT_EQ(mapBounds().top, map.top + 100);
    EXPECT_EQ(mapBounds().bottom, map.bottom + 200);
    EXPECT_EQ(mapBounds().right, map.right + 200);
    picker->ViewFlag(0) = 1;
    picker->Draw();
    // The pane's bottom has moved by 200, so a drawing confined to the old pane would end too high
    // to pass this.
    EXPECT_GT(picker->GetDataRect().bottom, map.bottom + 100) << "the map draws in the moved pane";
    Rect list;
    GetControlBounds(picker->GetList(), &list);
    // The list ends 8 pixels above the border, which has moved by 100, so the list grew by the
    // other half of the height.
    EXPECT_EQ(list.bottom, bounds(D::kConvert).top - 8);
    EXPECT_EQ(list.right - list.left, width + 200);
    EXPECT_EQ(bounds(D::kMarkImport).top, 40) << "the buttons above the list stay";
}

// ---- the map preview ---------------------------------------------------------------------

TEST_F(ShapeFileImportTest, TheExtentIsTheViewedRecordsBoxAndNothingShownLeavesTheToolsIdle)
{
    MakePicker();
    picker->Draw();
    EXPECT_EQ(picker->GetDataRect().left, -1);
    Point p{400, 300};
    Drag({p, Point{420, 330}});
    picker->TrackMagnifierForView(&p);
    EXPECT_EQ(picker->ZoomDepth(), 0u) << "nothing shown: the magnifier does nothing";

    picker->ViewFlag(3) = 1;
    picker->Draw();
    const DFPRect& e = picker->GetDataExtent();
    EXPECT_EQ(e.left, 30);
    EXPECT_EQ(e.right, 34);
    EXPECT_EQ(e.bottom, 30);
    EXPECT_EQ(e.top, 34);
    // The margin of a twentieth on each side: the extent's pixels sit inside the pane.
    const Rect pane = [&] {
        Rect r;
        UDialogUtils::GetItemRect(picker->GetfDialogPtr(), ImportDataFromShapeFileDialog::kMap, &r);
        return r;
    }();
    const longRect& d = picker->GetDataRect();
    // The map is inset by 6 pixels on each side, 12 in all. With a twentieth added at both ends
    // the width covers 22 twentieths of the extent, so one margin is width / 22; 2 pixels are
    // allowed for rounding.
    const double width = pane.right - pane.left - 12.0;
    EXPECT_NEAR(d.left - (pane.left + 6), width / 22, 2);
    EXPECT_NEAR((pane.right - 6) - d.right, width / 22, 2);
}

// A part is selected only when all its points lie in the marquee, and without Shift the new result
// replaces the old selection. The lake's two nested parts allow the inner one to be caught without
// the outer.
TEST_F(ShapeFileImportTest, TheMarqueeSelectsWhollyInsidePartsAndShiftKeepsTheOthers)
{
    MakePicker();
    picker->ViewFlag(3) = picker->ViewFlag(4) = 1;
    picker->Draw();
    // Around the inner part only: the outer one is not wholly inside.
    Point from = PixelOf(30.5, 32.5), to = PixelOf(32.5, 30.5);
    Drag({from, to});
    picker->TrackMarqueForView(&from);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false, true, false}));

    // A marquee over all but one point of the outer part leaves it out; with Shift held
    // the inner part, already selected, stays.
    Select({4});
    // The top edge at 33.5 stays below the outer part's corners at y = 34, so only the inner part
    // is wholly inside.
    from = PixelOf(29.5, 33.5);
    to = PixelOf(34.5, 29.5);
    Drag({from, to});
    picker->TrackMarqueForView(&from);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false, true, false}));
    Drag({from, to}, shiftKey);
    picker->TrackMarqueForView(&from);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false, true, false}));
    // Raising the top edge to 34.5 brings in the remaining corners, and with Shift the outer part
    // joins the inner one.
    from = PixelOf(29.5, 34.5);
    Drag({from, to}, shiftKey);
    picker->TrackMarqueForView(&from);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, true, true, false}));
}

// The outline runs around the inner part at half a unit's distance and ends close to its start. A
// path of two equal points encloses nothing, which acts as a click on empty ground: it clears the
// selection, or leaves it alone with Shift.
TEST_F(ShapeFileImportTest, ALassoSelectsInsideItsOutlineAndOfTwoPointsClearsUnlessShift)
{
    MakePicker();
    picker->ViewFlag(3) = picker->ViewFlag(4) = 1;
    picker->Draw();
    Point a = PixelOf(30.5, 30.5);
    Drag({a, PixelOf(32.5, 30.5), PixelOf(32.5, 32.5), PixelOf(30.5, 32.5), PixelOf(30.5, 30.6)});
    picker->TrackLassoForView(&a);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false, true, false}));

    Point b = PixelOf(30.5, 30.5);
    Drag({b, b}, shiftKey);
    picker->TrackLassoForView(&b);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false, true, false})) << "Shift: unchanged";
    Drag({b, b});
    picker->TrackLassoForView(&b);
    EXPECT_EQ(Selected(), std::vector<bool>(6, false));
}

// Follows the two stacks of views: a drag pushes one, a click goes back and keeps the view left
// behind for an Option-click. Pixel positions are computed again before each drag, because the
// extent has changed in between.
TEST_F(ShapeFileImportTest, TheMagnifierZoomsInOutAndAgainAndAFlatRectangleIsAClick)
{
    MakePicker();
    picker->ViewFlag(3) = 1;
    picker->Draw();
    Point a = PixelOf(31, 33);
    Drag({a, PixelOf(33, 31)});
    picker->TrackMagnifierForView(&a);
    ASSERT_EQ(picker->ZoomDepth(), 1u);
    // The corners were cut to whole pixels on the way to the drag, so the new extent matches 31
    // and 33 only approximately.
    EXPECT_NEAR(picker->GetDataExtent().left, 31, 0.1);
    EXPECT_NEAR(picker->GetDataExtent().top, 33, 0.1);

    // 3 pixels wide: a click, which zooms out.
    Point c = PixelOf(32, 32);
    Drag({c, Point{c.v, static_cast<int16_t>(c.h + 3)}});
    picker->TrackMagnifierForView(&c);
    EXPECT_EQ(picker->ZoomDepth(), 0u);
    EXPECT_EQ(picker->RedoDepth(), 1u);
    // An exact comparison is right here: with no zoom left the extent is once more the record's
    // box.
    EXPECT_EQ(picker->GetDataExtent().left, 30);
    // Option-click zooms in again to the rectangle zoomed out of.
    c = PixelOf(32, 32);
    Drag({c, c}, optionKey);
    picker->TrackMagnifierForView(&c);
    EXPECT_EQ(picker->ZoomDepth(), 1u);
    EXPECT_NEAR(picker->GetDataExtent().left, 31, 0.1);
    // Wide but of no height: a click too, never a view without height.
    c = PixelOf(32, 32);
    Drag({c, Point{c.v, static_cast<int16_t>(c.h + 40)}});
    picker->TrackMagnifierForView(&c);
    EXPECT_EQ(picker->ZoomDepth(), 0u);
    // The full height of 4 is back, which shows that the flat rectangle was not taken as an
    // extent.
    EXPECT_GT(picker->GetDataExtent().top - picker->GetDataExtent().bottom, 1);
}

// A file whose writer left coordinates that are not numbers: the point without a position
// breaks its line on the map, does not keep its part from a marquee around the rest, and
// leaves its cells empty in the worksheet; a box without a position on one side leaves
// the extent to the other records.
TEST_F(ShapeFileImportTest, CoordinatesWithoutAPositionAreGapsOnTheMapAndEmptyCells)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<uint8_t> broken = ShapeContent({{{0, 0}, {1, 0}, {nan, nan}, {1, 1}, {0, 1}}});
    std::vector<uint8_t> boxless = ShapeContent({{{10, 10}, {12, 10}, {12, 12}}});
    const std::vector<uint8_t> infinite = [] {
        std::vector<uint8_t> b;
        Double(&b, std::numeric_limits<double>::infinity());
        return b;
    }();
    // The box starts after the 4-byte shape type with the x minimum, so these 8 bytes replace that
    // one side and leave the other three as they were.
    std::copy(infinite.begin(), infinite.end(), boxless.begin() + 4);   // its x minimum
    // The fixture's box of the broken ring takes no notice of its NaN: write the true one.
    std::vector<uint8_t> box;
    // In the order of the file: x minimum, y minimum, x maximum, y maximum.
    for (double side : {0.0, 0.0, 1.0, 1.0}) Double(&box, side);
    std::copy(box.begin(), box.end(), broken.begin() + 4);
    int ok = 0;
    char message[64] = "";
    const std::vector<uint8_t> file = MainFile({broken, boxless});
    MakePickerOn(std::make_unique<ShapeFileReader>(file, nullptr, &ok, message));
    ASSERT_EQ(picker->GetRowCount(), 2);
    picker->ViewFlag(0) = picker->ViewFlag(1) = 1;
    picker->Draw();
    const DFPRect& e = picker->GetDataExtent();
    EXPECT_EQ(e.left, 0);
    EXPECT_EQ(e.right, 1) << "the second record's box has no x minimum";
    // The second box reaches y = 12, so a top of 1 shows that a box lacking one side is left out
    // as a whole and not just on that side.
    EXPECT_EQ(e.top, 1);
    EXPECT_EQ(picker->DrawnPointCounts(), (std::vector<long>{4, 3})) << "two lines of two points, then three";

    // Slightly outside the unit square, so that cutting to whole pixels cannot leave a corner of
    // the ring outside the marquee.
    Point from = PixelOf(-0.02, 1.02), to = PixelOf(1.02, -0.02);
    Drag({from, to});
    picker->TrackMarqueForView(&from);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false}));

    // The arrays of Import describe the rows of Main, so this file's single part is passed
    // directly. The count of 5 includes the point without a position.
    std::vector<long> records = {0}, parts = {0}, points = {5}, labels = {-1, -1, -1, -1, -1};
    std::vector<char> marked = {1};
    ShapeFileReader reader(file, nullptr, &ok, message);
    app->ImportThisSubsetPutWSBehindThis(&reader, records.data(), parts.data(), points.data(),
                                         marked.data(), 1, labels.data(), 0, nullptr, 0, 0, kTableTextUTF8);
    BXTableWindow* geometry = WindowWith("Var_0_0_0_X");
    ASSERT_NE(geometry, nullptr);
    BXVirtualDataBase* view = geometry->GetVirtualDataBase();
    EXPECT_EQ(view->GetValue(1L, 0L), 1);
    // The point keeps its row with both cells undefined, so the points after it are not shifted:
    // row 3 still holds (1, 1).
    EXPECT_EQ(view->GetValue(2L, 0L), UNDEFINED_VALUE);
    EXPECT_EQ(view->GetValue(2L, 1L), UNDEFINED_VALUE);
    EXPECT_EQ(view->GetValue(3L, 1L), 1);
}

// Boxes near the largest double span more than a double holds, so no pixel can be found for
// them: such a record adds nothing to the extent, and records that only together span too
// much leave the map empty rather than drawn at no place.
TEST_F(ShapeFileImportTest, ExtentsWiderThanADoubleHoldsAreNotDrawn)
{
    // The largest double is about 1.8e308. The first record alone spans 2e308, which overflows;
    // the last two span 0.1e308 each, but together reach from -1.5e308 to 1.5e308, which overflows
    // as well.
    const std::vector<uint8_t> file =
        MainFile({ShapeContent({{{-1e308, 0}, {1e308, 1}, {0, 2}}}), ShapeContent({{{5, 5}, {6, 5}, {6, 7}}}),
                  ShapeContent({{{-1.5e308, 0}, {-1.4e308, 1}}}), ShapeContent({{{1.4e308, 0}, {1.5e308, 1}}})});
    int ok = 0;
    char message[64] = "";
    MakePickerOn(std::make_unique<ShapeFileReader>(file, nullptr, &ok, message));
    ASSERT_EQ(picker->GetRowCount(), 4);
    picker->ViewFlag(0) = picker->ViewFlag(1) = 1;
    picker->Draw();
    // The extent is that of the second record alone, although the first is flagged for viewing
    // too.
    EXPECT_EQ(picker->GetDataExtent().left, 5);
    EXPECT_EQ(picker->GetDataExtent().right, 6);
    picker->ViewFlag(1) = 0;
    picker->Draw();
    EXPECT_EQ(picker->GetDataRect().left, -1) << "only the record too wide to draw";
    picker->ViewFlag(0) = 0;
    picker->ViewFlag(2) = picker->ViewFlag(3) = 1;
    picker->Draw();
    EXPECT_EQ(picker->GetDataRect().left, -1) << "two records at opposite ends of the range";
    picker->ViewFlag(3) = 0;
    picker->Draw();
    EXPECT_NE(picker->GetDataRect().left, -1) << "one of them alone draws";
}

// A part's sides that lie on its extent's border are drawn over the frame, not hidden by
// it or cut off by the clip: a rectangle alone on the map shows all four of its sides.
TEST_F(ShapeFileImportTest, ARectangleAloneOnTheMapShowsAllFourSidesOverTheFrame)
{
    const std::vector<uint8_t> file = MainFile({ShapeContent({{{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}}})});
    int ok = 0;
    char message[64] = "";
    MakePickerOn(std::make_unique<ShapeFileReader>(file, nullptr, &ok, message));
    ASSERT_EQ(picker->GetRowCount(), 1);
    picker->ViewFlag(0) = 1;
    // Unselected, the part is drawn in black with smoothing; selected, in the darkened
    // highlight colour without it: its sides fall on other pixels. The frame is a grey of 0x8F.
    for (const bool selected : {false, true}) {
        Select(selected ? std::vector<DataBrowserItemID>{1} : std::vector<DataBrowserItemID>{});
        picker->Draw();
        const longRect d = picker->GetDataRect();
        ASSERT_NE(d.left, -1);
        // The sides are examined at their middles, away from the corners, where a neighbouring
        // side would also darken the pixels.
        const int32_t midH = (d.left + d.right) / 2, midV = (d.top + d.bottom) / 2;
        PortPixelProbe probe(GetWindowPort(picker->GetWindowPtr()));
        // The darkest colour component across a side, within a pixel of the extent's border.
        auto darkest = [&](int32_t h0, int32_t h1, int32_t v0, int32_t v1) {
            int least = 255;
            for (int32_t v = v0; v <= v1; ++v)
                for (int32_t h = h0; h <= h1; ++h) {
                    const uint32_t p = probe.At(h, v);
                    // The least of the three components is taken because a highlight colour may be
                    // dark in only one of them. The limit 0x40 lies well under the frame's 0x8F,
                    // so the frame alone cannot satisfy the checks below.
                    least = std::min({least, static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                                      static_cast<int>(p & 255)});
                }
            return least;
        };
        SCOPED_TRACE(selected ? "selected" : "not selected");
        EXPECT_LT(darkest(d.left - 1, d.left + 1, midV, midV), 0x40) << "left side";
        EXPECT_LT(darkest(d.right - 1, d.right + 1, midV, midV), 0x40) << "right side";
        EXPECT_LT(darkest(midH, midH, d.top - 1, d.top + 1), 0x40) << "top side";
        EXPECT_LT(darkest(midH, midH, d.bottom - 1, d.bottom + 1), 0x40) << "bottom side";
    }
}

// The two viewed records give an extent about 20 units wide, from 30 to just over 50. Even across
// 1000 pixels the crowd's 0.001 units would be 0.05 of a pixel, so its ten thousand points fall
// together into one, while the outer lake part keeps its four.
TEST_F(ShapeFileImportTest, APartOfTenThousandPointsWithinOnePixelDrawsOnePoint)
{
    MakePicker();
    picker->ViewFlag(3) = picker->ViewFlag(5) = 1;
    picker->Draw();
    EXPECT_EQ(picker->DrawnPointCounts(), (std::vector<long>{4, 1}));
}

} // namespace
