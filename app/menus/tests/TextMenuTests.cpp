// The Text menu and the number format, headless over the menus the start-up loads: the
// style items each markup letter checks, the size and style checks of a text selection,
// choosing styles, reading the font back, moving the checks, and the separators and
// decimals of the shared number format.
#include "app/menus/tests/MenuTestSupport.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace menutest;

namespace {

// Each test gets a new application object and freshly loaded menus. The tests call the object's
// menu methods, then read the result back from the global menu list through the helpers of
// menutest. Because that list is shared by the whole process, SetUp loads it anew and TearDown
// empties it.
struct TextMenu : ::testing::Test {
    void SetUp() override
    {
        ClearModalScripts();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
        LoadTheFixedMenus();
        // The helpers answer quietly for a missing menu: -1 from ItemState, false from
        // ItemChecked. An expected "" would then pass without a menu, so a missing one has to stop
        // the test here, before its body runs.
        for (int id = 143; id <= 148; ++id) ASSERT_NE(GetMenuHandle(static_cast<MenuID>(id)), nullptr) << id;
    }
    void TearDown() override
    {
        ResetMenusForTesting();
        DisposeTheHeadlessApplicationObject();
        // The separators live in the global flags and not in the object just disposed of. They go
        // back to '.' and ',' so that a test which swaps them does not change the formats the next
        // one sees.
        if (TheGlobalApplicationFlags) {
            TheGlobalApplicationFlags->decimalSeparator = '.';
            TheGlobalApplicationFlags->groupingCharacter = ',';
        }
    }
    // The checked items of a menu as digits (items 1 to 9).
    static std::string Checked(int menu)
    {
        // Items 2 and 3 checked give "23", always in ascending order. An item from 10 on does not
        // show up here and has to be asked for with ItemChecked.
        std::string items;
        for (int item = 1; item <= 9; ++item)
            if (ItemChecked(menu, item)) items += static_cast<char>('0' + item);
        return items;
    }
    GlobalApplicationClass* app = nullptr;
};

} // namespace

TEST_F(TextMenu, EachMarkupLetterChecksItsStyleItems)
{
    // The expected digits are in ascending order, as Checked writes them. They leave out item 5 of
    // menu 146, which no letter is tested for.
    struct Case {
        char letter;
        const char* checked;
    } cases[] = {
        {'@', "178"}, {'A', "78"},   {'B', "2"},    {'C', "23"},    {'D', "24"},   {'E', "234"},  {'F', "34"},
        {'G', "68"},  {'H', "16"},   {'I', "3"},    {'J', "26"},    {'K', "36"},   {'L', "46"},   {'M', "236"},
        {'N', "246"}, {'O', "2346"}, {'P', "1"},    {'Q', "346"},   {'R', "17"},   {'S', "6"},    {'T', "27"},
        {'U', "4"},   {'V', "37"},   {'W', "47"},   {'X', "237"},   {'Y', "247"},  {'Z', "2347"}, {'a', "347"},
        {'b', "18"},  {'c', "28"},   {'d', "38"},   {'e', "48"},    {'f', "238"},  {'g', "8"},    {'h', "248"},
        {'i', "2348"}, {'j', "348"}, {'k', "168"},  {'l', "268"},   {'m', "368"},  {'n', "468"},  {'o', "2368"},
        {'p', "2468"}, {'q', "23468"}, {'r', "3468"}, {'s', "7"},   {'t', "278"},  {'u', "378"},  {'v', "478"},
        {'w', "2378"}, {'x', "2478"}, {'y', "23478"}, {'z', "3478"}, {' ', "1"},   {'?', ""},
    };
    for (const Case& c : cases) {
        CheckMenuItem(GetMenuHandle(146), 5, true);   // item 5 is never touched
        app->HandleTextMenuSettingsForEditTextControlSelection(0, c.letter);
        std::string checked = Checked(146);
        // With item 5 checked, 'P' reads as "15" and is compared as "1".
        checked.erase(std::remove(checked.begin(), checked.end(), '5'), checked.end());
        EXPECT_EQ(checked, c.checked) << "letter '" << c.letter << "'";
        CheckMenuItem(GetMenuHandle(146), 5, false);
    }
    // The script items go with a letter and not with a blank.
    app->HandleTextMenuSettingsForEditTextControlSelection(0, 'P');
    EXPECT_EQ(ItemState(146, 6), 1);
    app->HandleTextMenuSettingsForEditTextControlSelection(0, ' ');
    EXPECT_EQ(ItemState(146, 6), 0);
    // The first argument decides over the letter: with 1 in place of 0, the same 'P' leaves the
    // whole menu 143 disabled (item 0 stands for the menu itself).
    app->HandleTextMenuSettingsForEditTextControlSelection(1, 'P');
    EXPECT_EQ(ItemState(143, 0), 0);
}

TEST_F(TextMenu, TheSelectionsSizeAndStyleAreChecked)
{
    // Size 13 checks item 4, the item that size 12 checks in the next test. Style 4 checks items 2
    // and 3 together.
    app->HandleTextMenuSettings("Times", 13, 4, 3, 3, 0, 1);
    EXPECT_EQ(Checked(145), "4");
    EXPECT_EQ(Checked(146), "23");
    EXPECT_EQ(ItemState(143, 0), 1);
    // Items 2 and 3 are still checked from the call before, so "6" also shows that old checks are
    // taken off. The size's item is 13, beyond what Checked reports.
    app->HandleTextMenuSettings("Times", 72, 9, 3, 3, 1, 1);
    EXPECT_TRUE(ItemChecked(145, 13));
    EXPECT_EQ(Checked(146), "6");
    // No font, size or style: the Text menu goes.
    app->HandleTextMenuSettings(nullptr, 0, 8, 3, 3, 0, 0);
    EXPECT_EQ(ItemState(143, 0), 0);
    EXPECT_EQ(Checked(145), "");
}

TEST_F(TextMenu, TheStartupFontIsFoundInTheFontMenu)
{
    app->HandleTextMenuSettings("Helvetica", 12, 0, 3, 3, 0, 1);
    // The item number 1 expected further down rests on this name being the first in the font menu.
    EXPECT_EQ(ItemText(144, 1), "Helvetica");
    EXPECT_TRUE(ItemChecked(144, 1));
    EXPECT_EQ(Checked(145), "4");
    short family = -1;
    int item = 0, size = 0;
    BXFontStyle style;
    // The variables start at values other than the expected ones, so an item or size that was not
    // written would be noticed.
    EXPECT_TRUE(app->GetMainMenuFontCharacteristics(&family, &item, &style, &size));
    EXPECT_EQ(item, 1);
    EXPECT_EQ(size, 12);
    EXPECT_EQ(static_cast<int>(style), 0);
    // Without a checked font the form with the item says so.
    app->HandleTextMenuSettings(nullptr, 12, 0, 3, 3, 0, 1);
    // The two forms differ when no font is checked. The one with the item answers false, while the
    // one without it answers true and gives family 0, so a caller who must know whether a font is
    // checked needs the item.
    EXPECT_FALSE(app->GetMainMenuFontCharacteristics(&family, &item, &style, &size));
    EXPECT_EQ(item, 1);
    EXPECT_TRUE(app->GetMainMenuFontCharacteristics(&family, &style, &size));
    EXPECT_EQ(family, 0);
}

TEST_F(TextMenu, ChoosingStylesTogglesThemAgainstPlain)
{
    app->HandleTextMenuSettings("Times", 12, 0, 3, 3, 1, 1);   // only Plain checked
    int position = -1;
    // Style codes are not item numbers: item 2 alone is 2, item 3 alone is 1, both together are 4.
    // The steps go from Plain to 2, then 4, then 1 as item 2 is taken off again, and with the last
    // style gone back to 0 and Plain.
    EXPECT_EQ(static_cast<int>(app->GetNewSelectedFontStyleAndUpdateMenu(2, &position)), 2);
    EXPECT_EQ(Checked(146), "2");
    EXPECT_EQ(static_cast<int>(app->GetNewSelectedFontStyleAndUpdateMenu(3, &position)), 4);
    EXPECT_EQ(static_cast<int>(app->GetNewSelectedFontStyleAndUpdateMenu(2, &position)), 1);
    EXPECT_EQ(static_cast<int>(app->GetNewSelectedFontStyleAndUpdateMenu(3, &position)), 0);
    EXPECT_EQ(Checked(146), "1");
    // Item 6 changes the position and leaves the style code at 0. The same holds at the end, after
    // items 7 and 8.
    EXPECT_EQ(static_cast<int>(app->GetNewSelectedFontStyleAndUpdateMenu(6, &position)), 0);
    EXPECT_EQ(position, 1);
    app->GetNewSelectedFontStyleAndUpdateMenu(7, &position);   // excludes 6
    EXPECT_EQ(position, 2);
    app->GetNewSelectedFontStyleAndUpdateMenu(8, &position);
    EXPECT_EQ(position, 5);
    EXPECT_EQ(static_cast<int>(app->GetSelectedFontStyle()), 0);
}

TEST_F(TextMenu, ChecksMoveToTheChosenFontAndSize)
{
    app->SetGlobalFontMenuFont(3);
    EXPECT_EQ(Checked(144), "3");
    app->SetGlobalFontMenuSize(2);
    EXPECT_EQ(Checked(145), "2");
    // The count is asked for because the wanted item is the last but one, which is no size. The
    // check has to stay on item 2.
    const int count = CountMenuItems(GetMenuHandle(145));
    app->SetGlobalFontMenuSize(count - 1);   // past the sizes: nothing
    EXPECT_EQ(Checked(145), "2");
}

TEST_F(TextMenu, SeparatorsAndDecimalsOfTheNumberFormat)
{
    app->SetNewDecimalcharAndThousandToken(',', '.');
    // Whole numbers set the decimals directly, here two. The calls with fractions further down
    // give a range of values, from which the format is worked out.
    app->SetFloatingFormat(0, 2, 0);
    EXPECT_STREQ(app->GetCurrentFormatText(), "###.###.###.###.###.###.###.###,00");
    app->SetFloatingFormat(1, 3, 2);
    EXPECT_STREQ(app->GetCurrentFormatText(), "#,000E+00;-#,000E-00;0,0E+00");
    // The expectations below are written with ',' between groups and '.' before decimals, so the
    // characters are swapped back first.
    app->SetNewDecimalcharAndThousandToken('.', ',');
    app->SetFloatingFormat(0, 11, 0);
    app->IncreaseNumDecimalsForFloatingFormat();
    EXPECT_EQ(app->GetFloatingFormatDecimals(), 12);
    // Twelve decimals are the limit: 11 goes up to 12, and a further step changes nothing.
    app->IncreaseNumDecimalsForFloatingFormat();
    EXPECT_EQ(app->GetFloatingFormatDecimals(), 12);
    // A range from below 0.0001 to above 999999999 is written with an exponent.
    app->SetFloatingFormat(0, 0.00001, 1e10);
    EXPECT_STREQ(app->GetCurrentFormatText(), "#.####E+##");
    // This range stays inside both limits, so it is written without an exponent, and its lower end
    // of 0.05 leads to two decimals.
    app->SetFloatingFormat(0, 0.05, 100.0);
    EXPECT_STREQ(app->GetCurrentFormatText(), "###,###,###,###,###,###,###,###.##");
    EXPECT_EQ(app->CheckAndPatchIfNecessaryTheInternationalFloatingFormattable(), 1);
}
