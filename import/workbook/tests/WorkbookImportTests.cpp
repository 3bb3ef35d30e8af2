// The workbook import: options, worksheet windows per sheet with number, text, date and
// time columns, and the alerts of workbooks that cannot be imported.
#include "app/application/GlobalApplicationClass.h"
#include "foundation/numeric/UndefinedValue.h"
#include "import/workbook/WorkbookImport.h"
#include "import/workbook/testing/WorkbookFixtures.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/files/Files.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "worksheet/testing/WorksheetWindowTest.h"
#include "worksheet/testing/WorksheetWindows.h"

#include "foundation/platform/WindowUtilities.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace workbook_fixtures;

namespace {

Bytes Label(unsigned r, unsigned c, const std::string& text) { return Record(kLABEL, LabelData(r, c, 0, text, true)); }
Bytes Number(unsigned r, unsigned c, double v, unsigned xf = kGeneralXf) { return Record(kNUMBER, NumberData(r, c, xf, v)); }

// Days from 1 January 1904 to a civil date.
long DaysFrom1904(int y, unsigned m, unsigned d)
{
    auto civil = [](int year, unsigned month, unsigned day) {
        year -= month <= 2;
        const long era = (year >= 0 ? year : year - 399) / 400;
        const unsigned yoe = static_cast<unsigned>(year - era * 400);
        const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + static_cast<long>(doe);
    };
    return civil(y, m, d) - civil(1904, 1, 1);
}

// The serial of the 1900 date system for a date from March 1900 on, or before 1900.
double Serial1900(int y, unsigned m, unsigned d) { return static_cast<double>(DaysFrom1904(y, m, d) + 1462); }

std::string Text(const char* p) { return p ? p : "<none>"; }
} // namespace

class WorkbookImportTest : public WorksheetWindowTest {
protected:
    void TearDown() override
    {
        if (!IsSkipped()) DeleteWorksheetWindows();
        WorksheetWindowTest::TearDown();
    }
    // Writes the file and imports it, answering the options dialog with these clicks.
    std::vector<BXTableWindow*> Import(const Bytes& file, std::vector<short> clicks = {1})
    {
        FSSpec spec;
        const std::string path = Make("book" + std::to_string(++files) + ".xls", std::string(file.begin(), file.end()));
        EXPECT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), noErr);
        if (!clicks.empty()) {
            std::vector<ModalDialogStep> steps;
            for (short item : clicks) steps.push_back({ModalDialogStep::kClick, item, {}});
            ScriptModalDialog(steps);
        }
        EXPECT_TRUE(app->IsThisAValidExcelFile(&spec));
        TheGlobalApplicationClass->ImportExcelFile(&spec);
        std::vector<BXTableWindow*> windows = WorksheetWindows();
        std::reverse(windows.begin(), windows.end());   // in the order they were made
        return windows;
    }
    static std::string Title(BXTableWindow* w) { return GetWindowTitleUTF8(w->GetWindowPtr()); }
    int files = 0;
};

TEST_F(WorkbookImportTest, TheOptionsDecideVariableNamesObjectNamesAndColumnTypes)
{
    const Bytes sheet = Join({Label(0, 0, "Name"), Label(0, 1, "Height"), Label(1, 0, "Ann"), Number(1, 1, 1.6),
                              Label(2, 0, "Bob"), Number(2, 1, 1.8)});
    const Bytes file = WorkbookFile(WorkbookStream(StandardGlobals(), {{"Q1", sheet}}));
    {
        // Both options on (the first row starts on; item 4 turns the first column on).
        auto windows = Import(file, {4, 1});
        ASSERT_EQ(windows.size(), 1u);
        BXVirtualDataBase* view = windows[0]->GetVirtualDataBase();
        EXPECT_EQ(Title(windows[0]), "Q1.qws");
        ASSERT_EQ(view->GetTheNumberOfVariables(), 1);
        EXPECT_EQ(Text(view->GetPointerToVariableName(0)), "Height");
        EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(0), kMenuNumber);
        ASSERT_EQ(view->GetTheNumberOfObjects(), 2);
        EXPECT_EQ(Text(view->GetPointerToObjectName(0)), "Ann");
        EXPECT_EQ(Text(view->GetPointerToObjectName(1)), "Bob");
        EXPECT_EQ(view->GetValue(0, 0L), 1.6);
        EXPECT_EQ(view->GetValue(1, 0L), 1.8);
        EXPECT_TRUE(IsWindowModified(windows[0]->GetWindowPtr()));
        EXPECT_TRUE(IsWindowVisible(windows[0]->GetWindowPtr()));
        DeleteWorksheetWindows();
    }
    {
        // Both off: the options came back from the last import, so both are clicked.
        auto windows = Import(file, {3, 4, 1});
        ASSERT_EQ(windows.size(), 1u);
        BXVirtualDataBase* view = windows[0]->GetVirtualDataBase();
        ASSERT_EQ(view->GetTheNumberOfVariables(), 2);
        EXPECT_EQ(Text(view->GetPointerToVariableName(0)), "Var");
        ASSERT_EQ(view->GetTheNumberOfObjects(), 3);
        for (long i = 0; i < 3; ++i) EXPECT_EQ(Text(view->GetPointerToObjectName(i)), "Ob" + std::to_string(i + 1));
        EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(1), kMenuText);
        const char* texts[3][2] = {{"Name", "Height"}, {"Ann", "1.6"}, {"Bob", "1.8"}};
        for (long r = 0; r < 3; ++r)
            for (long c = 0; c < 2; ++c) EXPECT_EQ(Text(view->GetPointerToTextValue(r, c)), texts[r][c]) << r << c;
    }
    EXPECT_EQ(TheGlobalApplicationClass->TheWorkbookImportFirstRowNames, 0);
    EXPECT_EQ(TheGlobalApplicationClass->TheWorkbookImportFirstColumnNames, 0);
}

// A sheet may state more rows than hold cells: every stated row is a row of the worksheet,
// and those below the last cell stay empty.
TEST_F(WorkbookImportTest, RowsStatedBelowTheLastCellComeInEmpty)
{
    const Bytes sheet = Join({Record(kDIMENSIONS, DimensionsData(6, 2, true)), Label(0, 0, "Height"), Number(1, 0, 1.6),
                              Number(2, 0, 1.8)});
    auto windows = Import(WorkbookFile(WorkbookStream(StandardGlobals(), {{"Tall", sheet}})), {1});
    ASSERT_EQ(windows.size(), 1u);
    BXVirtualDataBase* view = windows[0]->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfObjects(), 5);
    EXPECT_EQ(view->GetValue(0, 0L), 1.6);
    EXPECT_EQ(view->GetValue(1, 0L), 1.8);
    for (long r = 2; r < 5; ++r) EXPECT_EQ(view->GetValue(r, 0L), UNDEFINED_VALUE) << r;
}

TEST_F(WorkbookImportTest, ColumnsBecomeNumberTextDateAndTimeVariables)
{
    const double dates[] = {Serial1900(1850, 6, 1), 1.0, Serial1900(2100, 1, 1)};
    const long days[] = {DaysFrom1904(1850, 6, 1), DaysFrom1904(1900, 1, 1), DaysFrom1904(2100, 1, 1)};
    const std::string longText(300, 'x');
    Bytes sheet = Join({Label(0, 0, "When"), Label(0, 1, "At"), Label(0, 2, "Mixed"), Label(0, 3, "Formula"),
                        Label(0, 4, "Flag"), Label(0, 5, "Long")});
    for (unsigned r = 1; r <= 3; ++r) {
        PutBytes(sheet, Number(r, 0, dates[r - 1], kDateXf));
        PutBytes(sheet, Number(r, 1, 0.25 * r, kTimeXf));
        PutBytes(sheet, Number(r, 2, r == 2 ? 0.5 : 40000, kDateXf));
        PutBytes(sheet, Record(kFORMULA, FormulaData(r, 3, 0, FormulaNumberResult(1234.567891 * r))));
        PutBytes(sheet, Record(kBOOLERR, BoolErrData(r, 4, 0, r % 2, false)));
    }
    PutBytes(sheet, Record(kLABEL, LabelData(1, 5, 0, longText, true)));
    auto windows = Import(WorkbookFile(WorkbookStream(StandardGlobals(), {{"", sheet}})));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Title(windows[0]).rfind("untitled worksheet", 0), 0u);
    BXVirtualDataBase* view = windows[0]->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 6);
    EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(0), kMenuDate);
    EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(1), kMenuTime);
    EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(2), kMenuText);
    EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(3), kMenuNumber);
    EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(4), kMenuText);
    for (long r = 0; r < 3; ++r) {
        double seconds = days[r] * 86400.0;
        EXPECT_EQ(view->GetValue(r, 0L), app->GetExtendedBitPatternFromMacOSBitPattern(&seconds)) << r;
        EXPECT_EQ(view->GetValue(r, 1L), 21600.0 * (r + 1)) << r;
        EXPECT_EQ(view->GetValue(r, 3L), 1234.567891 * (r + 1)) << r;
        EXPECT_EQ(Text(view->GetPointerToTextValue(r, 4)), r % 2 ? "false" : "true") << r;
    }
    EXPECT_EQ(Text(view->GetPointerToTextValue(0, 5)), longText);
}

TEST_F(WorkbookImportTest, SheetsWithoutCellsMakeNoWindowAndCancelMakesNone)
{
    const Bytes file = WorkbookFile(WorkbookStream(StandardGlobals(), {{"One", Number(0, 0, 1)}, {"Empty", {}},
                                                                       {"Three", Label(0, 0, "x")}}));
    EXPECT_TRUE(Import(file, {2}).empty());
    auto windows = Import(file);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(Title(windows[0]), "One.qws");
    EXPECT_EQ(Title(windows[1]), "Three.qws");
}

TEST_F(WorkbookImportTest, WorkbooksThatCannotBeImportedSayWhyAndMakeNothing)
{
    const Bytes encrypted = WorkbookFile(WorkbookStream(Join({Record(kFILEPASS, FilePassData()), StandardGlobals()}), {{"S", Number(0, 0, 1)}}));
    const Bytes foreign = CompoundFile({{"WordDocument", Bytes(5000, 1)}}).bytes;
    Bytes damaged = WorkbookFile(WorkbookStream(StandardGlobals(), {{"S", Number(0, 0, 1)}}));
    damaged.resize(700);
    const struct {
        const char* what;
        Bytes file;
        const char* message;
    } cases[] = {{"encrypted", encrypted, "This Excel file is password protected and only Excel can unlock the file !"},
                 {"no workbook stream", foreign, "A format error was detected in this file."},
                 {"cut short", damaged, "A format error was detected in this file."},
                 {"no sheet BOF", WorkbookFile(Join({Record(kBOF, BofData(kVersion8, kGlobals)), Record(kEOF, {}), Bytes(200, 0)})),
                  "A format error was detected in this file."}};
    for (const auto& c : cases) {
        ClearModalScripts();
        ScriptStandardAlert(1);
        EXPECT_TRUE(Import(c.file, {}).empty()) << c.what;
        bool alerted = false;
        for (const ModalTranscriptEntry& e : ModalTranscript()) alerted = alerted || e.message.find(c.message) != std::string::npos || e.title.find(c.message) != std::string::npos;
        EXPECT_TRUE(alerted) << c.what;
        EXPECT_EQ(PendingScriptedAnswers(), 0u) << c.what;
    }
}

TEST_F(WorkbookImportTest, AWindowThatCannotBeMadeEndsTheImportWithAnAlert)
{
    const Bytes file = WorkbookFile(WorkbookStream(StandardGlobals(), {{"One", Number(0, 0, 1)}}));
    std::ifstream in(std::string(QUOREL_SOURCE_DIR) + "/resources/rsrc/import.rsrc");
    const std::string records = BundleRecordsWithoutTheWorksheetWindow() + std::string(std::istreambuf_iterator<char>(in), {});
    ScopedResourceFolder bundle("/tmp/quorel-wb-XXXXXX", "all.rsrc", records.c_str());
    ScriptModalDialog({{ModalDialogStep::kClick, 1, {}}});
    ScriptStandardAlert(1);
    EXPECT_TRUE(Import(file, {}).empty());
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

namespace {
std::string PngPath(const char* name) { return ReviewPicturePath(name); }

// The options dialog as the import sets it up, drawn with its widgets.
bool DrawTheOptionsDialog(const std::string& path)
{
    DialogRef dialog = GetNewDialog(kWorkbookImportOptionsDialog, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!dialog) return false;
    WindowRef window = GetDialogWindow(dialog);
    SetWTitle_Try_To_ConvertToSystemScript(window, "Set Excel Import Options");
    ControlRef box = nullptr;
    if (GetDialogItemAsControl(dialog, 3, &box) == noErr) SetControlValue(box, 1);
    ShowWindow(window);
    DrawDialog(dialog);
    for (int i = 0; i < 60; ++i) {
        PumpPlatformEvents();
        g_usleep(5000);
    }
    GtkWidget* widget = GetWindowGtkWindow(window);
    const int width = widget ? gtk_widget_get_allocated_width(widget) : 0, height = widget ? gtk_widget_get_allocated_height(widget) : 0;
    bool written = false;
    if (width > 0 && height > 0) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        gtk_widget_draw(widget, cr);
        cairo_destroy(cr);
        written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
    }
    DisposeDialog(dialog);
    return written;
}
} // namespace

TEST_F(WorkbookImportTest, TheImportCommandMakesWindowsAsTheUserSeesThem)
{
    // Three sheets: numbers and dates, texts, and one without cells.
    Bytes measurements = Join({Label(0, 0, "Day"), Label(0, 1, "Depth"), Label(0, 2, "Site")});
    const double days[] = {Serial1900(2024, 3, 1), Serial1900(2024, 3, 2), Serial1900(2024, 3, 5)};
    const double depths[] = {12.5, 13.25, 9.0};
    for (unsigned r = 1; r <= 3; ++r) {
        PutBytes(measurements, Number(r, 0, days[r - 1], kDateXf));
        PutBytes(measurements, Record(kRK, RkData(r, 1, 0, RkInteger(static_cast<int32_t>(depths[r - 1] * 100), true))));
        PutBytes(measurements, Label(r, 2, r == 2 ? "Fjell\xF8y" : "Site " + std::to_string(r)));
    }
    const Bytes notes = Join({Label(0, 0, "Note"), Label(1, 0, "calm sea"), Label(2, 0, "storm")});
    const Bytes file = WorkbookFile(WorkbookStream(StandardGlobals(), {{"Measurements", measurements}, {"Notes", notes}, {"Empty", {}}}));
    const std::string path = Make("survey.xls", std::string(file.begin(), file.end()));

    EXPECT_TRUE(DrawTheOptionsDialog(PngPath("workbook-import-options.png")));

    ScriptGetFile({path});
    ScriptModalDialog({{ModalDialogStep::kClick, 1, {}}});
    EXPECT_EQ(app->DoWindowImport(), noErr);
    std::vector<BXTableWindow*> windows = WorksheetWindows();
    std::reverse(windows.begin(), windows.end());
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(Title(windows[0]), "Measurements.qws");
    EXPECT_EQ(Title(windows[1]), "Notes.qws");
    for (BXTableWindow* w : windows) EXPECT_TRUE(IsWindowModified(w->GetWindowPtr()));
    BXVirtualDataBase* view = windows[0]->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 3);
    EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(0), kMenuDate);
    EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(1), kMenuNumber);
    EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(2), kMenuText);
    EXPECT_EQ(Text(view->GetPointerToVariableName(1)), "Depth");
    for (long r = 0; r < 3; ++r) EXPECT_EQ(view->GetValue(r, 1L), depths[r]);
    EXPECT_EQ(Text(view->GetPointerToTextValue(1, 2)), "Fjell\xC3\xB8y");
    char shown[256];
    view->GetDateOfAnyKindCStringfromDFP(view->GetValue(2, 0L), shown, sizeof shown, 0);
    EXPECT_NE(std::string(shown).find("2024"), std::string::npos) << shown;
    BXVirtualDataBase* second = windows[1]->GetVirtualDataBase();
    EXPECT_EQ(Text(second->GetPointerToTextValue(1, 0L)), "storm");

    BXTableWindow* first = windows[0];
    SizeWindow(first->GetWindowPtr(), 900, 300, true);
    first->EnsureACleanCGContextForTableWindow();
    first->CalculateSpreadsheetSize();
    first->SetupVerticalScrollBarValues(1);
    PumpFor(200);
    SetPort(first->GetBaseWindowPort());
    first->Draw();
    EXPECT_EQ(SnapshotWindowToPNG(first->GetWindowPtr(), PngPath("workbook-import-sheet.png").c_str()), 1);
}
