// The chart gallery over a small test gallery: categories and the pop-up, the column rule
// and the scroll bar, the keys, clicks, the enabling rule, the description text and what
// the dialog hands back.
#include "app/application/GlobalApplicationClass.h"
#include "dialogs/viewer/ViewerToolDialogs.h"

#include "app/icons/ChartGalleryImages.h"
#include "app/window/PortAndKindScopes.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/SolidPictures.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "dialogs/common/tests/RealHand.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/pict/Pict.h"
#include "platform/windows/Windows.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the chart gallery dialog with synthetic keys, clicks and item hits, then checks its
// selection, scroll bar, buttons and the hits its parent window records. Most tests first build a
// gallery of numbered entries and give it to the application, because the dialog takes its charts
// from there. The dialog is opened after that, in a one-button or a two-button form. The last test
// uses the application's own gallery instead and follows its pictures into the cache.
PicHandle SmallPicture(int w, int h, double red)
{
    return SolidColourPicture(w, h, red, 0.4, 0.8);
}

// The recording parent and the list belong to the fixture, so they outlive each dialog a test
// opens. The list stays null in a test that builds no gallery.
class ChartGalleryTest : public DisplayApplicationTest {
protected:
    // n entries; entry i is in "Lines" when even, in "bars" when i % 3 == 0.
    void MakeGallery(int n)
    {
        list = new SearchableBxNamedObjectList;
        for (int i = 0; i < n; ++i) {
            auto* entry = new ChartGalleryImage;
            entry->picture = SmallPicture(60 + (i % 3) * 10, 50, i / double(n));
            // Entry 0 and every sixth one after it fall in both categories. Entries such as 1, 5
            // and 7 fall in neither, so they show up under all categories alone.
            std::vector<const char*> names;
            if (i % 2 == 0) names.push_back("Lines");
            if (i % 3 == 0) names.push_back("bars");
            entry->count = static_cast<int32_t>(names.size());
            // The extra zeroed slot ends the array with a null pointer and keeps the request above
            // zero bytes for an entry without categories.
            entry->pointers = static_cast<char**>(std::calloc(names.size() + 1, sizeof(char*)));
            for (size_t j = 0; j < names.size(); ++j) entry->pointers[j] = strdup(names[j]);
            std::snprintf(entry->settings, sizeof entry->settings, "0 0 ScatterPlot %d", i);
            // Entry 1 has no colon, to reach the fallback title. The doubled and trailing spaces
            // in the others check that the shown text is trimmed.
            entry->description = i == 1 ? "No colon and <Alt PB> here " : "Entry " + std::to_string(i) + ":  Press <Alt PB> now  ";
            int ok = 0;
            list->Insert(("Chart " + std::to_string(i)).c_str(), entry, &ok);
        }
        app->SetTheChartGalleryImages(list);
    }
    void TearDown() override
    {
        // The gallery must go while the application still exists, so this comes before the base
        // class's teardown. A null list means the test has released its own galleries.
        if (app && list) app->KillListForChartGalleryImages(list);
        DisplayApplicationTest::TearDown();
    }
    // With 0 the dialog offers the replace and add buttons (items 6 and 9); with 1 it offers the
    // single select button (item 1).
    std::unique_ptr<ViewerChartGalleryDialog> Open(int noChart)
    {
        char title[] = "Chart Gallery";
        return std::make_unique<ViewerChartGalleryDialog>(&parent, title, noChart);
    }
    static ControlRef Bar(ViewerChartGalleryDialog& d) { return UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 5); }
    static void Key(ViewerChartGalleryDialog& d, char key)
    {
        EventRecord e{};
        e.what = keyDown;
        // Going through unsigned char keeps a code above 127 from being sign-extended into the
        // upper bits of the message.
        e.message = static_cast<unsigned char>(key);
        d.HandleKeyDown(e);
    }
    // A click at a local point of the dialog.
    static void ClickAt(ViewerChartGalleryDialog& d, int h, int v, uint32_t when)
    {
        Point p{static_cast<int16_t>(v), static_cast<int16_t>(h)};
        // LocalToGlobal converts from the current port, so the dialog's port has to be set first.
        PortScope scope(GetWindowPort(d.GetWindowPtr()));
        LocalToGlobal(&p);
        EventRecord e{};
        e.what = mouseDown;
        e.where = p;
        // The caller supplies the time in ticks, which lets a test decide whether two clicks make
        // a double click without waiting.
        e.when = when;
        e.window = d.GetWindowPtr();
        d.HandleClick(e);
    }
    static Rect ItemRect(ViewerChartGalleryDialog& d, short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
        return r;
    }
    static std::string Category(ViewerChartGalleryDialog& d)
    {
        char text[256] = {};
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), 10, text, sizeof text);
        return text;
    }
    static bool Enabled(ViewerChartGalleryDialog& d, short item)
    {
        return UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), item) != 0;
    }
    RecordingWindow parent;
    SearchableBxNamedObjectList* list = nullptr;
};

// With nothing to choose, the pop-up holds a single entry and Cancel (item 2) becomes the default.
// Return must still send nothing, while Escape sends item 2.
TEST_F(ChartGalleryTest, AnEmptyGalleryLeavesOnlyCancelUsable)
{
    MakeGallery(0);
    auto d = Open(1);
    ASSERT_NE(d->GetfDialogPtr(), nullptr);
    EXPECT_EQ(Category(*d), "2-D & 3-D: All Categories");
    EXPECT_EQ(UDialogUtils::GetItemMaxValue(d->GetfDialogPtr(), 10), 1);
    EXPECT_FALSE(IsControlEnabled(Bar(*d)));
    for (short item : {1, 6, 9}) EXPECT_FALSE(Enabled(*d, item)) << item;
    EXPECT_EQ(GetDialogDefaultItem(d->GetfDialogPtr()), 2);
    Key(*d, kReturnCharCode);
    EXPECT_TRUE(realhand::HitsOf(parent).empty());
    Key(*d, kEscapeCharCode);
    EXPECT_EQ(realhand::HitsOf(parent), std::vector<std::string>{"MovableModalDialogWasHit(2)"});
    EXPECT_EQ(d->GetPointerToSelectedChartSettingsString(), nullptr);
    // The menu handle is fetched while the dialog is alive, so that its validity can be tested
    // again after the dialog is gone.
    MenuRef categories = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 10));
    ASSERT_TRUE(IsValidMenu(categories));
    d.reset();
    EXPECT_FALSE(IsValidMenu(categories)) << "the category menu goes with the gallery";
}

TEST_F(ChartGalleryTest, CategoriesColumnsScrollBarAndButtons)
{
    MakeGallery(24);
    {
        // This dialog is closed at the end of the block, so the category found by the second one
        // must have been kept outside the dialog.
        auto d = Open(0);
        ASSERT_NE(d->GetfDialogPtr(), nullptr);
        // No "All Charts": the first category in alphabetical order, ignoring case.
        EXPECT_EQ(Category(*d), "2-D & 3-D: All Categories");
        EXPECT_EQ(UDialogUtils::GetItemMaxValue(d->GetfDialogPtr(), 10), 3);
        const Rect pane = ItemRect(*d, 4);
        // The cells lie inside a margin of 8 at the left and right and 6 at the top and bottom,
        // hence 16 and 12.
        const int width = pane.right - pane.left - 16, height = pane.bottom - pane.top - 12;
        // A cut-off column counts when more than 22 of its 105 pixels show. A width of 440 leaves
        // 20 and gives 4 columns; 443 leaves 23 and gives 5.
        const long columns = width / 105 + (width % 105 > 22 ? 1 : 0);
        EXPECT_EQ(d->GetColumnCount(), columns);
        // The view size counts a partly shown row, but the scroll range uses whole rows, so the
        // last row can be brought fully into view.
        const long visible = height / 105 + (height % 105 > 22 ? 1 : 0), whole = height / 105;
        const long rows = (24 + columns - 1) / columns;
        ASSERT_GT(rows, visible) << "the fixture must need the bar";
        EXPECT_TRUE(IsControlEnabled(Bar(*d)));
        // The bar counts from 1. With 5 rows of which 2 fit whole, the maximum is 4, and that
        // position shows rows 4 and 5.
        EXPECT_EQ(GetControl32BitMaximum(Bar(*d)), rows - whole + 1);
        EXPECT_EQ(GetControlViewSize(Bar(*d)), visible);
        // Two buttons with an active chart: item 1 out of sight.
        EXPECT_LT(ItemRect(*d, 1).left, -1000);
        EXPECT_GT(ItemRect(*d, 6).left, 0);
        EXPECT_GT(ItemRect(*d, 9).left, 0);

        // "bars" (entries 0, 3, ..., 21) fits: the bar is disabled.
        UDialogUtils::SetItemValue(d->GetfDialogPtr(), 10, 2);
        d->HandleItemHit(10);
        EXPECT_EQ(Category(*d), "bars");
        EXPECT_FALSE(IsControlEnabled(Bar(*d)));
        EXPECT_EQ(GetControl32BitMaximum(Bar(*d)), 1);
        Key(*d, kEndCharCode);
        // End picks the last entry of the category, and the settings string carries the entry's
        // number in the whole gallery, here 21.
        EXPECT_STREQ(d->GetPointerToSelectedChartSettingsString(), "0 0 ScatterPlot 21");
        UDialogUtils::SetItemValue(d->GetfDialogPtr(), 10, 3);
        d->HandleItemHit(10);
        EXPECT_EQ(Category(*d), "Lines");
        EXPECT_EQ(d->GetSelectedEntry(), -1) << "a new category clears the selection";
    }
    // The category is kept for the next opening.
    auto d = Open(1);
    EXPECT_EQ(Category(*d), "Lines");
    EXPECT_LT(ItemRect(*d, 6).left, -1000);
    EXPECT_LT(ItemRect(*d, 9).left, -1000);
    EXPECT_GT(ItemRect(*d, 1).left, 0);
}

// The 22 entries have indexes 0 to 21, and -1 means no selection. Up and Down move by one row,
// that is by the column count, and a move past either end leaves the selection valid.
TEST_F(ChartGalleryTest, KeysMoveTheSelectionAndScroll)
{
    MakeGallery(22);
    auto d = Open(0);
    ASSERT_NE(d->GetfDialogPtr(), nullptr);
    const long c = d->GetColumnCount();
    struct Case {
        long before;
        // Down with no selection adds a row to -1: with 5 columns it lands on 4, the end of the
        // first row.
        char key;
        long after;
    } cases[] = {
        {-1, kLeftArrowCharCode, -1}, {-1, kUpArrowCharCode, -1},   {-1, kRightArrowCharCode, 0},
        {-1, kDownArrowCharCode, c - 1}, {0, kLeftArrowCharCode, 0}, {3, kRightArrowCharCode, 4},
        {c + 1, kUpArrowCharCode, 1},  {21, kRightArrowCharCode, 21}, {21, kDownArrowCharCode, 21},
        {5, kHomeCharCode, 0},          {5, kEndCharCode, 21},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.before << " key " << int(k.key));
        // Reach the starting selection through Home and Right.
        Key(*d, kHomeCharCode);
        if (k.before < 0) {
            // Home has just selected entry 0, and no key here leads back to -1. Choosing a
            // category again clears the selection.
            UDialogUtils::SetItemValue(d->GetfDialogPtr(), 10, 1);
            d->HandleItemHit(10);
        }
        for (long i = 0; i < k.before; ++i) Key(*d, kRightArrowCharCode);
        ASSERT_EQ(d->GetSelectedEntry(), k.before);
        Key(*d, k.key);
        EXPECT_EQ(d->GetSelectedEntry(), k.after);
    }
    Key(*d, kEndCharCode);
    EXPECT_EQ(GetControl32BitValue(Bar(*d)), GetControl32BitMaximum(Bar(*d)));
    Key(*d, kHomeCharCode);
    EXPECT_EQ(GetControl32BitValue(Bar(*d)), 1);
    Key(*d, kPageDownCharCode);
    // A page is the view size, held at the maximum: from 1 with 3 rows in view it goes to 4, or
    // less if the range ends sooner.
    EXPECT_EQ(GetControl32BitValue(Bar(*d)), std::min<SInt32>(1 + GetControlViewSize(Bar(*d)), GetControl32BitMaximum(Bar(*d))));
    Key(*d, kPageUpCharCode);
    EXPECT_EQ(GetControl32BitValue(Bar(*d)), 1);
    // A negative delta scrolls down, here by one row. The two positive ones would pass the top, so
    // the bar must stop at 1.
    d->HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    EXPECT_EQ(GetControl32BitValue(Bar(*d)), 2);
    d->HandleMouseWheelAxisY(0, 0, 0, 0, 3);
    d->HandleMouseWheelAxisY(0, 0, 0, 0, 3);
    EXPECT_EQ(GetControl32BitValue(Bar(*d)), 1);
    // The enabling rule follows the selection; Return hands item 1 to the viewer.
    EXPECT_TRUE(Enabled(*d, 9));
    EXPECT_EQ(GetDialogDefaultItem(d->GetfDialogPtr()), 9);
    Key(*d, kReturnCharCode);
    // The default button is item 9, yet the parent receives item 1. The last hit is compared, so
    // earlier ones do not matter.
    EXPECT_EQ(realhand::HitsOf(parent).back(), "MovableModalDialogWasHit(1)");
}

TEST_F(ChartGalleryTest, ClicksDescriptionsAndAPicture)
{
    MakeGallery(12);
    auto d = Open(0);
    ASSERT_NE(d->GetfDialogPtr(), nullptr);
    ShowWindow(d->GetWindowPtr());
    const Rect pane = ItemRect(*d, 4);
    // Entry 1: the second cell of the first row.
    ClickAt(*d, pane.left + 8 + 105 + 50, pane.top + 6 + 50, 1000);
    EXPECT_EQ(d->GetSelectedEntry(), 1);
    std::string title;
    // The placeholder becomes the names of the buttons this form offers, and the trailing space is
    // dropped. Without a colon the title falls back to a general one.
    EXPECT_EQ(d->DescriptionText(&title), "No colon and the \"Replace Active Chart\" or \"Add New Chart\" button here");
    EXPECT_EQ(title, "Chart Description:");
    EXPECT_TRUE(realhand::HitsOf(parent).empty());
    // A double click on the entry forwards item 1.
    ClickAt(*d, pane.left + 8 + 105 + 50, pane.top + 6 + 50, 1005);
    EXPECT_EQ(realhand::HitsOf(parent), std::vector<std::string>{"MovableModalDialogWasHit(1)"});
    Key(*d, kRightArrowCharCode);
    // With a colon, the part before it becomes the title and the rest, without its leading spaces,
    // the description.
    EXPECT_EQ(d->DescriptionText(&title), "Press the \"Replace Active Chart\" or \"Add New Chart\" button now");
    EXPECT_EQ(title, "Entry 2");
    d->Draw();
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("chart-gallery-518.png").c_str());
    // Clicks on empty space clear the selection and close nothing.
    const long before = static_cast<long>(realhand::HitsOf(parent).size());
    ClickAt(*d, pane.right - 10, pane.bottom - 8, 2000);
    ClickAt(*d, pane.right - 10, pane.bottom - 8, 2004);
    EXPECT_EQ(d->GetSelectedEntry(), -1);
    EXPECT_EQ(static_cast<long>(realhand::HitsOf(parent).size()), before);
    EXPECT_FALSE(Enabled(*d, 9));

    // The same entry in the one-button form must name that button instead.
    auto one = Open(1);
    Key(*one, kHomeCharCode);
    Key(*one, kRightArrowCharCode);
    EXPECT_EQ(one->DescriptionText(&title), "No colon and the \"Select Chart\" button here");
}

// The application's own gallery: the entries the pane shows get their pictures when it
// draws, drawn by their charts from the gallery's sample; when the gallery closes they go to
// the picture cache, from which the next gallery takes them without drawing again.
TEST_F(ChartGalleryTest, TheShownEntriesArePicturedOnceAndKeptInTheCache)
{
    // The fixed menus, symbols and palettes are set up before the gallery opens, because its
    // entries are drawn by real charts here.
    menutest::LoadTheFixedMenus();
    ASSERT_EQ(app->SetupTheSymbols(), 1);
    app->BuildColorPalettesForWindows();
    // Declared outside the block because the count is compared again after the dialog has closed.
    long shown = 0;
    {
        auto d = Open(0);
        ASSERT_NE(d->GetfDialogPtr(), nullptr);
        auto* gallery = static_cast<SearchableBxNamedObjectList*>(app->GetTheChartGalleryImages());
        ASSERT_NE(gallery, nullptr);
        ASSERT_EQ(gallery->Howmany(), 102);
        // Drawing the pane (item 4) directly fills in the pictures, so the window need not be
        // shown.
        d->DrawChartGallery(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 4));
        for (int32_t i = 0; i < gallery->Howmany(); ++i) {
            auto* e = static_cast<ChartGalleryImage*>(gallery->GetPointerToDataAbsolutePos(i));
            if (!e->picture) continue;
            ++shown;
            EXPECT_EQ((*e->picture)->picFrame.right - (*e->picture)->picFrame.left, 96);
        }
        EXPECT_GT(shown, 5) << "the first rows are pictured";
        EXPECT_LT(shown, 102) << "the rows out of sight are not";
    }
    // The list outlives the dialog: closing releases the pictures but leaves the entries, whose
    // sizes are read below.
    auto* gallery = static_cast<SearchableBxNamedObjectList*>(app->GetTheChartGalleryImages());
    long cached = 0;
    for (int32_t i = 0; i < gallery->Howmany(); ++i) {
        auto* e = static_cast<ChartGalleryImage*>(gallery->GetPointerToDataAbsolutePos(i));
        EXPECT_EQ(e->picture, nullptr) << "released when the gallery closed";
        // Each entry with a nonzero size adds one, and the total must match the number pictured
        // while the dialog was open.
        cached += e->size > 0;
    }
    EXPECT_EQ(cached, shown);
    // The old gallery is dropped first, so any picture found in the next one must have come from
    // the cache.
    app->KillListForChartGalleryImages(gallery);
    auto* again = static_cast<SearchableBxNamedObjectList*>(TheGlobalApplicationClass->GetPointerToFullyLoadedChartGallery());
    ASSERT_NE(again, nullptr);
    long loaded = 0;
    for (int32_t i = 0; i < again->Howmany(); ++i)
        loaded += static_cast<ChartGalleryImage*>(again->GetPointerToDataAbsolutePos(i))->picture != nullptr;
    EXPECT_EQ(loaded, shown) << "the next gallery reads them from the cache";
    // The fixture's list was never set in this test, so its teardown will not release this
    // gallery.
    app->KillListForChartGalleryImages(again);
    ResetMenusForTesting();
}

} // namespace
