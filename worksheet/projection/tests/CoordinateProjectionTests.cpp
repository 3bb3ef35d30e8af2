// Projection of coordinate columns: pairing of the selected columns, the pair types and
// records after initialising, the checks before a transformation, what is written back,
// and the records kept through a saved and opened file.
#include "app/application/ApplicationCommands.h"
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "app/commands/Commands.h"
#include "app/documents/Documents.h"
#include "app/window/testing/ScreenPictures.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/testing/WorksheetWindows.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/worksheet/VariableDescription.h"
#include "foundation/dialogs/DialogUtils.h"
#include "projections/dialogs/CartographicProjDialogSetOrInit.h"
#include "projections/editor/ProjectionEditor.h"
#include "projections/editor/ProjectionParameters.h"
#include "projections/records/TransformationObject.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

using namespace tablewindowtest;


// Exercises a worksheet window's two projection runs, initialising and changing, and reads the
// outcome from the columns' main types, records and values. Dialog builds a settings sheet
// directly on the window and feeds it the item hits a user would cause; several tests hand that
// sheet to the window's run methods, while others open the sheet by command and press its OK item.
// A pair has main types 1 and 2 in degrees and 3 and 4 once projected, with the record on its
// first variable. Tests that loop over cases delete the window before opening the next.
class CoordinateProjectionTest : public tablewindowtest::TableWindowTest {
protected:
    // Goes through window at each call, so it follows the window a loop has just opened instead of
    // keeping a view from the one before.
    BXVirtualDataBase* View() { return window->GetVirtualDataBase(); }
    // The projection sheet a worksheet command opened, among the windows; null when none is.
    static CartographicProjDialogSetOrInit* OpenProjectionSheet()
    {
        // The walk does not stop at a match, so with several such sheets open the last one met in
        // window order would be returned.
        CartographicProjDialogSetOrInit* sheet = nullptr;
        for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
            BaseWindow* object = nullptr;
            if (TheApplicationMenus()->GetObjectFromWindow(w, &object))
                if (auto* d = dynamic_cast<CartographicProjDialogSetOrInit*>(object)) sheet = d;
        }
        return sheet;
    }
    // The change argument is 0 for an initialising sheet and 1 for a changing one. The caller owns
    // the sheet and has to release it before deleting the window it was built on.
    std::unique_ptr<CartographicProjDialogSetOrInit> Dialog(int change, int system = kProjectionGeographic,
                                                            const char* zone = nullptr)
    {
        char title[] = "Projection";
        // One variable serves both ways: it carries the kind of session in and comes back as 1
        // when the sheet was built.
        int status = change;
        auto d = std::make_unique<CartographicProjDialogSetOrInit>(window, title, &status);
        EXPECT_EQ(status, 1);
        if (system != kProjectionGeographic) {
            // The pop-up wants a menu position, which is not the system number, hence the
            // conversion. The item hit that follows stands in for the user's choice, since the
            // code sets the control itself.
            UDialogUtils::SetPopupMenuItemMenuSelect(
                d->GetfDialogPtr(), kProjectionItem,
                static_cast<int16_t>(d->GetProjectionSystemAsMenuPositionFromGCTPNum(system)));
            d->HandleItemHit(kProjectionItem);
        }
        // The zone is typed after the system is chosen, because the first parameter field is
        // filled in for the system then showing.
        if (zone) {
            UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), kFirstParameterItem, zone);
            d->HandleItemHit(kFirstParameterItem);
        }
        return d;
    }
    VariableDescription* Description(long v) { return View()->GetVariableDescriptionForTableWindow(v); }
    // False both for a column without a description and for one whose description holds no record.
    bool HasRecord(long v)
    {
        VariableDescription* d = Description(v);
        return d && d->GetVariableTransformationObject();
    }
    // The -1 for a missing description stays apart from 0, the type of a column that belongs to no
    // pair.
    BXMainVariableType MainType(long v)
    {
        VariableDescription* d = Description(v);
        return d ? d->GetVariableMainType() : -1;
    }
    // Takes window columns, where column 0 holds the object names, so variable v is selected as
    // column v + 1. Earlier selections are dropped first.
    void Select(std::vector<long> columns)
    {
        window->ClearAllSelections();
        for (long c : columns) window->SetVariableRangeCellSelection(c, c, 1);
    }
};

TEST_F(CoordinateProjectionTest, SelectedColumnsPairWithTheirRightHandNeighbours)
{
    struct Case {
        std::vector<long> columns;
        std::vector<long> firsts;   // the variables that get a record
    };
    // In the second case columns 2, 3 and 4 are variables 1, 2 and 3. Variable 1 takes 2 as its
    // partner, and 3 takes 4 although column 5 was not selected, so the records land on 1 and 3.
    for (const Case& c : std::vector<Case>{{{2, 3, 4, 5}, {1, 3}}, {{2, 3, 4}, {1, 3}}, {{3}, {2}}, {{1, 2}, {0}}}) {
        Open({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}, {"d", kMenuNumber}, {"e", kMenuNumber},
              {"f", kMenuNumber}},
             2);
        Select(c.columns);
        auto dialog = Dialog(0);
        EXPECT_EQ(window->InitCartoForAllRelevantVariables(dialog.get()), 1);
        for (long v = 0; v < 6; ++v) {
            // A variable is the second of a pair when its left neighbour is a first. It is
            // expected to have main type 2 but no record, for the pair's record sits on the first
            // variable alone.
            const bool first = std::find(c.firsts.begin(), c.firsts.end(), v) != c.firsts.end();
            const bool second = std::find(c.firsts.begin(), c.firsts.end(), v - 1) != c.firsts.end();
            EXPECT_EQ(HasRecord(v), first) << "variable " << v;
            EXPECT_EQ(MainType(v), first ? 1 : second ? 2 : 0) << "variable " << v;
        }
        // The sheet was built on this window, so it goes first; the pointer is then cleared so
        // that the fixture does not hold a deleted window.
        dialog.reset();
        delete window;
        window = nullptr;
    }
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}}, 2);
    window->ClearAllSelections();
    auto dialog = Dialog(0);
    EXPECT_EQ(window->InitCartoForAllRelevantVariables(dialog.get()), 0) << "nothing selected";
    // This range starts at column 0. The run answers 0 for it, the same result as for an empty
    // selection.
    window->SetVariableRangeCellSelection(0, 1, 0);
    EXPECT_EQ(window->InitCartoForAllRelevantVariables(dialog.get()), 0) << "the object-name column";
}

TEST_F(CoordinateProjectionTest, AProjectedSystemMakesEastingAndNorthingAndACancelledChangeSkipsThePair)
{
    Open({{"x", kMenuNumber}, {"y", kMenuNumber}, {"t", kMenuText}, {"u", kMenuNumber}}, 2);
    // Columns 1 and 3 start the pairs (0, 1) and (2, 3); the second has a text column as its
    // would-be easting, which is what raises the alert.
    Select({1, 3});
    auto dialog = Dialog(0, kProjectionUTM, "32");
    // The answer is queued beforehand because the alert comes up inside the run.
    ScriptStandardAlert(2);   // turning texts into eastings would lose them: Cancel
    // One pair was set, so the result is 1 even though the other was refused.
    EXPECT_EQ(window->InitCartoForAllRelevantVariables(dialog.get()), 1);
    EXPECT_EQ(MainType(0), 3);
    EXPECT_EQ(MainType(1), 4);
    ASSERT_TRUE(HasRecord(0));
    EXPECT_EQ(Description(0)->GetVariableTransformationObject()->GetTheZone(), 32);
    EXPECT_FALSE(HasRecord(2)) << "the refused pair keeps no record";
    EXPECT_EQ(View()->GetVariableMenuIntegerTypeNumFromVariableList(2), kMenuText);
}

TEST_F(CoordinateProjectionTest, ThePairChecksBeforeTransforming)
{
    // The results are 1 for a transformed pair, 0 for a pair held back because of its coordinates
    // and -1 for settings the projection cannot use. A negative zone stands for the southern
    // hemisphere: latitudes -5 and -3 are held back with zone 10 and pass with zone -10.
    struct Case {
        std::vector<double> latitudes;
        int system, zone;
        double parallel1, parallel2;
        int result;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{-5, 3}, kProjectionUTM, 10, 0, 0, 0, "Coordinates exist both south and north of equator"},
        {{-5, -3}, kProjectionUTM, 10, 0, 0, 0, "The coordinates are on the southern hemisphere."},
        {{-5, -3}, kProjectionUTM, -10, 0, 0, 1, ""},
        {{5, 3}, kProjectionLambertConformalConic, 0, 30, -30, -1,
         "This projection cannot use equal latitudes for Standard Parallels on opposite sides of equator"},
    };
    for (const Case& c : cases) {
        Open({{"x", kMenuNumber}, {"y", kMenuNumber}}, 2);
        for (long r = 0; r < 2; ++r) {
            View()->SetValue(r, 0L, -123.0);
            View()->SetValue(r, 1L, c.latitudes[r]);
        }
        // The pair method is called directly with a present and a target record, so the messages
        // come back in the two buffers and no alert has to be answered. The columns hold degrees
        // at this point.
        TransformationObject current;
        double parameters[15] = {};
        // Elements 2 and 3 are the two standard parallels, the same values the sheet takes in its
        // third and fourth parameter fields.
        parameters[2] = c.parallel1;
        parameters[3] = c.parallel2;
        TransformationObject target(c.system, 12, c.zone, parameters, kUnitMeters);
        char message[kProjectionMessageSize] = {}, explanation[kProjectionMessageSize] = {};
        EXPECT_EQ(window->ExecuteNewProjectionForVariablePair(&current, &target, 0, 1, message, explanation),
                  c.result);
        EXPECT_EQ(std::string(message), c.message);
        // Both sides are truth values: the first longitude must still be -123 in the cases that do
        // not return 1, and must differ in the one that does.
        EXPECT_EQ(View()->GetValue(0L, 0L) == -123.0, c.result != 1) << "values change only when transformed";
        delete window;
        window = nullptr;
    }
}

TEST_F(CoordinateProjectionTest, ValuesAreWrittenBackDownToTheLastCompleteRowAndRoundTrip)
{
    Open({{"lon", kMenuNumber}, {"lat", kMenuNumber}}, 4);
    // Row 1 and row 3 have no latitude. Row 2 is the last complete one, so writing back covers
    // rows 0 to 2 and leaves row 3 out altogether, while row 1 lies inside the range and is passed
    // over.
    const double lon[] = {9.5, 10, 11, 8}, lat[] = {45, U, 46.25, U};
    for (long r = 0; r < 4; ++r) {
        View()->SetValue(r, 0L, lon[r]);
        View()->SetValue(r, 1L, lat[r]);
    }
    // One selected column is enough, as its right-hand neighbour completes the pair.
    Select({1});
    auto init = Dialog(0);
    ASSERT_EQ(window->InitCartoForAllRelevantVariables(init.get()), 1);
    // The pair needs its record before a change, because that record tells the run which system
    // the present values are in.
    auto toUTM = Dialog(1, kProjectionUTM, "32");
    ASSERT_EQ(window->TransformCartoForAllRelevantVariables(toUTM.get()), 1);
    EXPECT_EQ(MainType(0), 3);
    EXPECT_EQ(Description(0)->GetVariableTransformationObject()->GetProjectionSystem(), kProjectionUTM);
    // The dialog's UTM unit is the US survey foot: 539.4 km east, 4984 km north.
    EXPECT_NEAR(View()->GetValue(0L, 0L), 539400.0 / 0.3048006, 7000.0);
    // The tolerance is in feet too, about 2.1 km, as the expected metres are rounded. A northing
    // left in metres, 4,984,000 instead of some 16,351,700, would still fail.
    EXPECT_NEAR(View()->GetValue(0L, 1L), 4984000.0 / 0.3048006, 7000.0);
    EXPECT_EQ(View()->GetValue(1L, 0L), 10.0) << "a row without latitude stays";
    EXPECT_EQ(View()->GetValue(3L, 0L), 8.0) << "below the last complete row nothing is written";

    // Without a system argument the target is geographic. The run now starts from the UTM record
    // the first change stored, so the degrees come back only if that record matches the written
    // values.
    auto back = Dialog(1);
    ASSERT_EQ(window->TransformCartoForAllRelevantVariables(back.get()), 1);
    EXPECT_EQ(MainType(0), 1);
    EXPECT_NEAR(View()->GetValue(0L, 0L), 9.5, 1e-6);
    EXPECT_NEAR(View()->GetValue(0L, 1L), 45.0, 1e-6);
    EXPECT_NEAR(View()->GetValue(2L, 0L), 11.0, 1e-6);
    EXPECT_NEAR(View()->GetValue(2L, 1L), 46.25, 1e-6);
}

TEST_F(CoordinateProjectionTest, AChangeAsksWhetherToGoOnAndPassesUninitialisedPairsSilently)
{
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}, {"d", kMenuNumber}}, 2);
    // Latitudes -5 and 3 put the first pair on both sides of the equator, which a single UTM zone
    // does not accept.
    View()->SetValue(0L, 1L, -5.0);
    View()->SetValue(1L, 1L, 3.0);
    Select({1, 3});
    auto init = Dialog(0);
    ASSERT_EQ(window->InitCartoForAllRelevantVariables(init.get()), 1);
    // Both pairs were initialised together; taking the record away from variable 2 turns the
    // second pair into one that was never initialised.
    Description(2)->KillTheTransformationObject();
    // Clearing here makes the transcript below hold just what the change itself shows.
    ClearModalScripts();
    ScriptStandardAlert(1);   // go on with the other pairs
    auto change = Dialog(1, kProjectionUTM, "10");
    EXPECT_EQ(window->TransformCartoForAllRelevantVariables(change.get()), 1);
    // A single entry means that the second pair was passed over without an alert of its own.
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].title, "Variable: a   Coordinates exist both south and north of equator");
    EXPECT_EQ(ModalTranscript()[0].message, "You must transform these coordiantes separately !");
    EXPECT_EQ(Description(0)->GetVariableTransformationObject()->GetProjectionSystem(), kProjectionGeographic)
        << "a pair that was not transformed keeps its record";
    EXPECT_EQ(View()->GetValue(0L, 2L), 20.0) << "the uninitialised pair is left alone";
}

// A pair the change leaves untransformed keeps the types of the values it still holds: given
// the new system's types before the run, degrees stayed typed as eastings and northings under
// a geographic record once the user stopped at the question or the settings were refused, and
// a pair without a record (never re-projected) had its types changed all the same.
TEST_F(CoordinateProjectionTest, APairLeftUntransformedKeepsItsTypes)
{
    // A null zone leaves the first parameter field untouched; the case that uses it types standard
    // parallels instead.
    struct Case {
        const char* what;
        bool initialised;
        int system;
        const char* zone;
    };
    const Case cases[] = {
        {"stopped at the question", true, kProjectionUTM, "10"},
        {"refused settings", true, kProjectionLambertConformalConic, nullptr},
        {"no record", false, kProjectionUTM, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open({{"lon", kMenuNumber}, {"lat", kMenuNumber}}, 2);
        View()->SetValue(0L, 0L, -100.0);
        View()->SetValue(0L, 1L, -5.0);
        View()->SetValue(1L, 0L, -95.0);
        View()->SetValue(1L, 1L, 3.0);
        Select({1});
        if (c.initialised) {
            auto init = Dialog(0);
            ASSERT_EQ(window->InitCartoForAllRelevantVariables(init.get()), 1);
        }
        // The types are read after the optional initialising, so the same comparison serves pairs
        // with a record (1 and 2) and the pair without one, whatever it started with.
        const BXMainVariableType x = MainType(0), y = MainType(1);
        auto change = Dialog(1, c.system, c.zone);
        if (c.system == kProjectionLambertConformalConic) {
            // Standard parallels 30 and -30 (fields 3 and 4).
            const char* typed[] = {"30", "-30"};
            for (short k = 0; k < 2; ++k) {
                const short item = static_cast<short>(kFirstParameterItem + 2 + k);
                UDialogUtils::SetItemTextWithCString(change->GetfDialogPtr(), item, typed[k]);
                change->HandleItemHit(item);
            }
        }
        ClearModalScripts();
        ScriptStandardAlert(2);   // the question: do not go on
        bool stopped = false;
        // The run returns 1 though no value changed, so the stopped flag is what tells a caller
        // that it broke off.
        EXPECT_EQ(window->TransformCartoForAllRelevantVariables(change.get(), &stopped), 1);
        // Both the question answered with a stop and the refused settings set the flag. The pair
        // without a record is passed over before either can arise, so there the flag stays false.
        EXPECT_EQ(stopped, c.initialised);
        EXPECT_EQ(View()->GetValue(0L, 0L), -100.0) << "no value changed";
        EXPECT_EQ(MainType(0), x);
        EXPECT_EQ(MainType(1), y);
        if (c.initialised)
            EXPECT_EQ(Description(0)->GetVariableTransformationObject()->GetProjectionSystem(), kProjectionGeographic);
        change.reset();
        delete window;
        window = nullptr;
    }
}

// A change whose new settings are refused (the alert asks for other standard parallels)
// keeps its sheet with everything typed in it and the columns as they were; corrected and
// sent again, it transforms the pair and goes.
TEST_F(CoordinateProjectionTest, ARefusedChangeKeepsItsSheetWithTheTypedSettings)
{
    Open({{"lon", kMenuNumber}, {"lat", kMenuNumber}}, 2, 0);
    View()->SetValue(0L, 0L, -100.5);
    View()->SetValue(0L, 1L, 40.25);
    View()->SetValue(1L, 0L, -95.0);
    View()->SetValue(1L, 1L, 35.0);
    Select({1, 2});
    auto init = Dialog(0);
    ASSERT_EQ(window->InitCartoForAllRelevantVariables(init.get()), 1);
    // The first sheet has to be gone before the command opens its own, or the search below could
    // find the wrong one.
    init.reset();
    // Going through the command makes the window keep the sheet as its own, so the OK hit below
    // reaches the window's handling of item hits.
    window->DoWorkSheetChangeProjectionSystemForSelectedColumns();
    CartographicProjDialogSetOrInit* sheet = OpenProjectionSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->IsThisAChangeSession(), 1);
    auto* items = sheet->GetfDialogPtr();
    WindowRef sheetWindow = sheet->GetWindowPtr();   // compared only once the sheet may be gone
    UDialogUtils::SetPopupMenuItemMenuSelect(
        items, kProjectionItem,
        static_cast<int16_t>(sheet->GetProjectionSystemAsMenuPositionFromGCTPNum(kProjectionLambertConformalConic)));
    sheet->HandleItemHit(kProjectionItem);
    // Standard parallels 30 and -30 (fields 3 and 4), central meridian -96 (field 5).
    const char* typed[] = {"30", "-30", "-96"};
    for (short k = 0; k < 3; ++k) {
        UDialogUtils::SetItemTextWithCString(items, static_cast<short>(kFirstParameterItem + 2 + k), typed[k]);
        sheet->HandleItemHit(static_cast<short>(kFirstParameterItem + 2 + k));
    }
    ClearModalScripts();
    ScriptStandardAlert(1);
    sheet->HandleItemHit(kProjectionOKItem);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].message, "Please modify the Standard Parallels to remove this symmetry.");
    // Closing is scheduled, not immediate. Running the close-down here would remove the sheet if
    // OK had asked for that, so the search after it really shows that the sheet was kept.
    RunTheCloseDown();
    bool stillShown = false;
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) stillShown |= w == sheetWindow;
    // The test must end here on failure, since the lines below use the sheet and its items.
    ASSERT_TRUE(stillShown) << "the refused settings went with their sheet";
    EXPECT_EQ(sheet->GetProgressFraction(), 0.0) << "the stopped run's progress stays in the title";
    for (short k = 0; k < 3; ++k) {
        char text[64] = {};
        UDialogUtils::GetItemTextAsCString(items, static_cast<short>(kFirstParameterItem + 2 + k), text);
        EXPECT_STREQ(text, typed[k]);
    }
    EXPECT_EQ(View()->GetValue(0L, 0L), -100.5) << "no value changed";
    EXPECT_EQ(View()->GetValue(1L, 1L), 35.0);
    EXPECT_EQ(Description(0)->GetVariableTransformationObject()->GetProjectionSystem(), kProjectionGeographic);

    // This is field 4, the second parallel: the pair 30 and -30 becomes 30 and 45, and the other
    // fields keep what was typed.
    UDialogUtils::SetItemTextWithCString(items, static_cast<short>(kFirstParameterItem + 3), "45");
    sheet->HandleItemHit(static_cast<short>(kFirstParameterItem + 3));
    sheet->HandleItemHit(kProjectionOKItem);
    // The transformation runs inside the OK hit, so the new record can be read before the
    // close-down takes the sheet away.
    EXPECT_EQ(Description(0)->GetVariableTransformationObject()->GetProjectionSystem(),
              kProjectionLambertConformalConic);
    EXPECT_NE(View()->GetValue(0L, 0L), -100.5) << "the corrected settings transform the pair";
    RunTheCloseDown();
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) EXPECT_NE(w, sheetWindow) << "the sheet goes";
}

TEST_F(CoordinateProjectionTest, TheInitializeCommandOpensItsSheetAndOKSetsThePairs)
{
    Open({{"lon", kMenuNumber}, {"lat", kMenuNumber}}, 2, 0);
    Select({1, 2});
    window->DoWorkSheeInitializeProjectionSystemForSelectedColumns();
    CartographicProjDialogSetOrInit* sheet = OpenProjectionSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->IsThisAChangeSession(), 0);
    EXPECT_STREQ(GetWindowTitleUTF8(sheet->GetWindowPtr()), "Initialize Projection System");
    window->DoWorkSheeInitializeProjectionSystemForSelectedColumns();   // one sheet at a time
    UDialogUtils::SetPopupMenuItemMenuSelect(sheet->GetfDialogPtr(), kProjectionItem,
                                             static_cast<int16_t>(sheet->GetProjectionSystemAsMenuPositionFromGCTPNum(kProjectionUTM)));
    sheet->HandleItemHit(kProjectionItem);
    UDialogUtils::SetItemTextWithCString(sheet->GetfDialogPtr(), kFirstParameterItem, "32");
    sheet->HandleItemHit(kFirstParameterItem);
    const std::string png = ReviewPicturePath("projection-initialize-sheet.png");
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window->GetWindowPtr(), sheet->GetWindowPtr()}, png.c_str()), 1);
    sheet->HandleItemHit(kProjectionOKItem);
    PumpFor(50);
    EXPECT_EQ(MainType(0), 3);
    EXPECT_EQ(MainType(1), 4);
    ASSERT_TRUE(HasRecord(0));
    EXPECT_EQ(Description(0)->GetVariableTransformationObject()->GetTheZone(), 32);
    EXPECT_EQ(View()->GetValue(1L, 1L), 11.0) << "initialising changes no value";
    EXPECT_NE(window->AreThereAnyUnsavedChanges(), 0);

    // File > Save (an untitled sheet asks for a name), then File > Open: the same record.
    char saved[kTransformationRecordSize] = {};
    // The record is flattened to bytes now because the window, and the description holding the
    // record, are deleted before the file is opened again.
    Description(0)->GetVariableTransformationObject()->Flatten(saved);
    const std::string path = PathOf("Projected.qws");
    // The file name is queued before the save command, which asks for it while it runs.
    ScriptPutFile(path);
    TheApplicationCommands()->RespondToCloseDownMovableModalWindow();   // the sheet goes
    // The worksheet is brought to the front so that the save command applies to it.
    SelectWindow(window->GetWindowPtr());
    ASSERT_TRUE(DoHandleKBCommandNew('SaFi'));
    EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 0) << TakeLog();
    delete window;
    window = nullptr;
    FSSpec spec = {};
    FInfo info = {};
    ASSERT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), noErr);
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    ASSERT_EQ(DoOpenBXFile(&spec, &info), noErr) << TakeLog();
    std::vector<BXTableWindow*> opened = WorksheetWindows();
    ASSERT_EQ(opened.size(), 1u);
    VariableDescription* reopened = opened[0]->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(0L);
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->GetVariableTransformationObject(), nullptr);
    char read[kTransformationRecordSize] = {};
    reopened->GetVariableTransformationObject()->Flatten(read);
    // Both strings are built with an explicit size, so zero bytes inside the record are compared
    // as well instead of ending the comparison.
    EXPECT_EQ(std::string(read, sizeof read), std::string(saved, sizeof saved));
    EXPECT_EQ(reopened->GetVariableMainType(), 3);
    // The reopened window is not the fixture's own, so the test removes it here.
    DeleteWorksheetWindows();
}

} // namespace
