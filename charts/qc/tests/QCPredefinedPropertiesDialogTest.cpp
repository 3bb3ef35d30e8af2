// The control chart's settings dialog on the display: its layout, its fields shown from and
// read into values (empty for undefined, the user's decimal separator, pairs whole or not at
// all) and its hits handed to the parent.
#include "charts/qc/QCPredefinedPropertiesDialog.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "dialogs/common/tests/PaneLayout.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/testing/TestFixtures.h"
#include "platform/core/CFString.h"
#include "platform/draw/Fonts.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class QCPredefinedPropertiesDialogTest : public DisplayApplicationTest {
protected:
    std::string Field(QCPredefinedPropertiesDialog& d, short item)
    {
        char text[1100] = {};
        UDialogUtils::GetItemTextAsCString(d.GetfDialogPtr(), item, text, sizeof text);
        return text;
    }
    void Type(QCPredefinedPropertiesDialog& d, short item, const char* text)
    {
        UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), item, text);
    }
    std::vector<double> Read(QCPredefinedPropertiesDialog& d)
    {
        std::vector<double> v(4, -1);
        double e = -7, f = -7;
        d.GetValues(&v[0], &v[1], &v[2], &v[3], &e, &f);
        EXPECT_EQ(e, -7) << "the fifth and sixth are never written";
        return v;
    }
};

constexpr double U = UNDEFINED_VALUE;

}  // namespace

TEST_F(QCPredefinedPropertiesDialogTest, FieldsShowAndReadTheValuesAsPairs)
{
    RecordingWindow parent;
    QCPredefinedPropertiesDialog d(&parent, "Quality Control Chart Settings: X-bar & R");
    ASSERT_NE(d.GetWindowPtr(), nullptr);
    EXPECT_EQ(std::string(d.GetPointerToWindowTitle()), "Quality Control Chart Settings: X-bar & R");
    ExpectItemsInsideAndApart(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "5510", true);

    d.ProvideValues(50, 2, U, U, 0, 0);
    EXPECT_EQ(Field(d, 4), "50");
    EXPECT_EQ(Field(d, 9), "") << "an undefined value shows as an empty field";
    EXPECT_EQ(Read(d), (std::vector<double>{50, 2, U, U}));
    d.MoveDialogTo(60, 60);
    ShowWindow(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("qc-settings-dialog.png").c_str());

    // Pairs: a lone value empties its partner; text that is no number reads as undefined.
    struct Case {
        const char* mean;
        const char* sd;
        const char* ucl;
        const char* lcl;
        std::vector<double> read;
    } cases[] = {
        {"50", "", "", "", {U, U, U, U}},
        {"", "", "9", "", {U, U, U, U}},
        {"abc", "2", "9", "1", {U, U, 9, 1}},
        {"-3", "-1", "1", "2", {-3, -1, 1, 2}},   // GetValues takes what OK's check let through
    };
    for (const Case& c : cases) {
        Type(d, 4, c.mean);
        Type(d, 5, c.sd);
        Type(d, 9, c.ucl);
        Type(d, 10, c.lcl);
        EXPECT_EQ(Read(d), c.read) << c.mean << "|" << c.sd << "|" << c.ucl << "|" << c.lcl;
    }
    // The user's decimal separator.
    TheGlobalApplicationFlags->decimalSeparator = ',';
    TheGlobalApplicationFlags->groupingCharacter = '.';
    Type(d, 4, "1,5");
    Type(d, 5, "0,25");
    const std::vector<double> comma = Read(d);
    TheGlobalApplicationFlags->decimalSeparator = '.';
    TheGlobalApplicationFlags->groupingCharacter = ',';
    EXPECT_EQ(comma[0], 1.5);
    EXPECT_EQ(comma[1], 0.25);
    // A field of 2,000 bytes is read within its bound.
    Type(d, 4, std::string(2000, '9').c_str());
    (void)Read(d);

    // Every item goes to the parent, which decides.
    d.HandleItemHit(1);
    d.HandleItemHit(2);
    d.HandleItemHit(4);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(1)", "MovableModalDialogWasHit(2)",
                                                      "MovableModalDialogWasHit(4)"}));
    QCPredefinedPropertiesDialog orphan(nullptr, static_cast<const char*>(nullptr));
    orphan.HandleItemHit(1);
}

TEST_F(QCPredefinedPropertiesDialogTest, TheDialogIsWideEnoughForTheTitleOfEveryKind)
{
    // The title names the kind of chart; the window manager cut the longest ("… Individual
    // Measurements") short. Beside the title the frame shows its icon and three buttons, and
    // a window manager's title font may be bolder than ours.
    constexpr int kTitleBarButtons = 140;
    MenuRef kinds = GetMenu(4051);
    ASSERT_NE(kinds, nullptr);
    ASSERT_GE(CountMenuItems(kinds), 12);
    RecordingWindow parent;
    for (MenuItemIndex item = 1; item <= CountMenuItems(kinds); ++item) {
        const std::string title = std::string("Quality Control Chart Settings: ") + GetMenuItemTextUTF8(kinds, item);
        QCPredefinedPropertiesDialog d(&parent, title.c_str());
        ASSERT_NE(d.GetWindowPtr(), nullptr);
        Rect content{};
        GetWindowBounds(d.GetWindowPtr(), kWindowContentRgn, &content);
        CFStringRef text = PlatformCFStringCreateWithUTF8(title.c_str());
        Point size{0, 0};
        int16_t baseline = 0;
        GetThemeTextDimensions(text, kThemeWindowTitleFont, kThemeStateActive, false, &size, &baseline);
        CFRelease(text);
        EXPECT_LE(size.h + kTitleBarButtons, content.right - content.left) << title;
    }
    DisposeMenu(kinds);
}
