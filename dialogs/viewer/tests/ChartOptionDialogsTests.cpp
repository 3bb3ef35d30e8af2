// The action-button dialogs as a user sees them: the datum shown and read back, the range
// dialog's own labels on the bin dialog's record, and the wind-speed classes with an unset
// count left blank; each as drawn.
#include "dialogs/viewer/ViewerSettingDialogs.h"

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

}   // namespace
