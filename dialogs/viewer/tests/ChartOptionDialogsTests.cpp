// The action-button dialogs as a user sees them: the datum shown and read back, the range
// dialog's own labels on the bin dialog's record, and the wind-speed classes with an unset
// count left blank; each as drawn.
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/MapDataToMarkerSizeDialog.h"
#include "dialogs/viewer/NameOfNewGeochemicalSpiderPlotDialog.h"


#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ChartOptionDialogsTest = DisplayApplicationTest;

std::string Text(BaseDialog& d, short item)
{
    char text[256] = {};
    UDialogUtils::GetItemTextAsCString(d.GetfDialogPtr(), item, text, sizeof text);
    return text;
}

std::string StaticText(BaseDialog& d, short item)
{
    Str255 text = {};
    UDialogUtils::GetItemText(d.GetfDialogPtr(), item, text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void Picture(BaseDialog& d, const char* name)
{
    ShowWindow(d.GetWindowPtr());
    DrawControls(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath(name).c_str());
}

TEST_F(ChartOptionDialogsTest, EachShowsWhatItIsHandedAndReadsItsFieldsBack)
{
    RecordingWindow parent;
    char datumTitle[] = "Set Datum", rangeTitle[] = "Set Matrix Contour Range Filter",
         windTitle[] = "Set Wind-Speed Bin Parameters", caption[] = "Speed (m/s)";
    BarColumnDatumDialog datum(&parent, datumTitle);
    ASSERT_TRUE(datum.WasWindowCreationSuccessful());
    datum.ProvideValues(UNDEFINED_VALUE, 1);
    EXPECT_EQ(Text(datum, 4), "0");
    double value = -1;
    int use = -1;
    datum.GetValues(&value, &use);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(use, 1);
    UDialogUtils::SetItemTextWithCString(datum.GetfDialogPtr(), 4, "twelve");
    datum.GetValues(&value, &use);
    EXPECT_EQ(value, UNDEFINED_VALUE);
    Picture(datum, "dialog-5503-datum.png");

    MatrixContour_Z_Range_Filter_PropertiesDialog range(&parent, rangeTitle);
    ASSERT_TRUE(range.WasWindowCreationSuccessful());
    range.ProvideValues(0, UNDEFINED_VALUE, 0);
    EXPECT_EQ(StaticText(range, 6), "Minimum:");
    EXPECT_EQ(StaticText(range, 7), "Maximum:");
    EXPECT_EQ(Text(range, 5), "");
    Picture(range, "dialog-5500-range.png");

    WindRoseBinPropertiesDialog wind(&parent, windTitle);
    ASSERT_TRUE(wind.WasWindowCreationSuccessful());
    wind.ProvideValues(0, 30, 0.5, 1.25, 4, 2.0, 0, UNDEFINED_VALUE, 0, 0, 0, 0, 0, 0, 0, -1, 2, caption);
    EXPECT_EQ(Text(wind, 6), "1.25");
    EXPECT_EQ(Text(wind, 7), "4");
    EXPECT_EQ(Text(wind, 9), "");    // a count of 0 leaves the field blank
    EXPECT_EQ(Text(wind, 10), "");   // an undefined width shows empty
    EXPECT_EQ(Text(wind, 39), "Speed (m/s)");
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(wind.GetfDialogPtr(), 30), 1);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(wind.GetfDialogPtr(), 31), 3);
    Picture(wind, "dialog-5501-wind-speed.png");
}

// The size pop-ups keep the smallest below the largest and the classes within their span.
TEST_F(ChartOptionDialogsTest, TheMarkerSizePopUpsKeepTheirOrder)
{
    RecordingWindow parent;
    char title[] = "Map Data to Marker Size";
    MapDataToMarkerSizeDialog d(&parent, title);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    long smallest = 0, largest = 0, classes = 0;
    d.FillInResult(&smallest, &largest, &classes);
    EXPECT_EQ(smallest, 1);
    EXPECT_EQ(largest, 21);
    EXPECT_EQ(classes, 20);
    DialogRef r = d.GetfDialogPtr();
    struct Case {
        int smallest, largest;
        short chosen;
        long expectSmallest, expectLargest, expectClasses;
    } cases[] = {
        {21, 21, 4, 20, 21, 1},   // largest at the end: the smallest gives way
        {7, 5, 4, 7, 8, 1},       // the largest moves above the chosen smallest
        {1, 1, 5, 1, 2, 1},       // a largest of 1 moves up
        {3, 2, 5, 1, 2, 1},       // the chosen largest: the smallest gives way
        {2, 12, 7, 2, 12, 10},    // the classes within the span
    };
    for (const Case& c : cases) {
        UDialogUtils::SetPopupMenuItemMenuSelect(r, 7, 20);
        UDialogUtils::SetPopupMenuItemMenuSelect(r, 4, static_cast<int16_t>(c.smallest));
        UDialogUtils::SetPopupMenuItemMenuSelect(r, 5, static_cast<int16_t>(c.largest));
        d.HandleItemHit(c.chosen);
        d.FillInResult(&smallest, &largest, &classes);
        EXPECT_EQ(smallest, c.expectSmallest) << c.smallest << " " << c.largest;
        EXPECT_EQ(largest, c.expectLargest) << c.smallest << " " << c.largest;
        EXPECT_EQ(classes, c.expectClasses) << c.smallest << " " << c.largest;
    }
    Picture(d, "dialog-497-marker-sizes.png");
}

// The new-plot road: asked for by the palette, made at the next idle tick, a name already
// taken is offered again with "_2", a free one makes the definition and closes the dialog.
TEST_F(ChartOptionDialogsTest, ANewSpiderPlotIsNamedAndATakenNameIsOfferedWithASuffix)
{
    ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
    char taken[] = "Basalt";
    ASSERT_TRUE(app->CreateNewGeoChemicalSpiderDiagram(taken));
    app->RequestNameOfNewPlotDialogOnIdle(Point{80, 120});
    app->RespondToIdleTimer();
    auto* d = dynamic_cast<NameOfNewGeochemicalSpiderPlotDialog*>(app->GetTheNameOfNewPlotDialog());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    app->RequestNameOfNewPlotDialogOnIdle(Point{80, 120});
    app->RespondToIdleTimer();
    EXPECT_EQ(app->GetTheNameOfNewPlotDialog(), d) << "a second request is dropped";
    d->ReplaceTheEditFieldText(taken);
    d->HandleItemHit(1);
    EXPECT_TRUE(d->DidTheUserClickOK());
    app->RespondToCloseDownMovableModalWindow();
    ASSERT_EQ(app->GetTheNameOfNewPlotDialog(), d) << "a taken name keeps it open";
    char name[256] = {};
    d->FillInTheName(name);
    EXPECT_STREQ(name, "Basalt_2");
    Picture(*d, "dialog-3019-plot-name.png");
    d->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(app->GetTheNameOfNewPlotDialog(), nullptr);
    EXPECT_FALSE(app->CanICreateANewGeochemicalSpiderPlotWithThisName(name));
    for (char* made : {name, taken}) {
        const int index = app->GetIndexOfGeochemicalSpiderPlotWithThisName(made);
        ASSERT_GE(index, 0) << made;
        app->DeleteThisGeoSpiderPlot(index);
    }
}

}   // namespace
