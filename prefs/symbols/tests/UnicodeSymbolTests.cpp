// The glyph table of markers 1000 to 1175: factory table, repository, fonts, and the symbol
// page that edits it.
#include "prefs/testing/PreferencesTest.h"

#include "graphics/markers/GlyphMarkerTable.h"
#include "graphics/markers/SymbolMod.h"
#include "app/window/testing/ScreenPictures.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "prefs/symbols/UnicodeSymbolPalette.h"
#include "foundation/dialogs/DialogUtils.h"

#include <string>
#include <vector>

namespace {

class UnicodeSymbols : public PreferencesTest {
protected:
    void SetUp() override
    {
        PreferencesTest::SetUp();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
    }
    CFStringRef* Table() { return app->GetPointerToTheCFStringRefTableOfUnicodeGlyfsForSymbol(); }
    std::vector<uint16_t> Units()
    {
        std::vector<uint16_t> units;
        for (int i = 0; i < GlobalApplicationClass::kNumberOfUnicodeSymbols; ++i) {
            UniChar u = 0;
            if (Table()[i] && CFStringGetLength(Table()[i]) == 1) CFStringGetCharacters(Table()[i], CFRangeMake(0, 1), &u);
            units.push_back(u);
        }
        return units;
    }
    void Put(int slot, UniChar u)
    {
        CFRelease(Table()[slot]);
        Table()[slot] = CFStringCreateWithCharacters(nullptr, &u, 1);
    }
    void StartAgain()
    {
        Restart();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
    }
};

TEST_F(UnicodeSymbols, FactoryTableRepositoryAndFonts)
{
    EXPECT_EQ(Units(), GlyphMarkerCodePoints());
    // Every slot has a font, and the marker drawer holds both tables.
    ASSERT_NE(app->GetPointerToTheFontTableOfUnicodeGlyfsForSymbol(), nullptr);
    for (int i = 0; i < GlobalApplicationClass::kNumberOfUnicodeSymbols; ++i)
        EXPECT_NE(app->GetPointerToTheFontTableOfUnicodeGlyfsForSymbol()[i], 0u) << i;
    EXPECT_EQ(app->GetNumberOfSymbols(), 176);

    // A saved table with two slots changed comes back whole at the next start.
    Put(0, 0x03A9);
    Put(175, 'x');
    ASSERT_EQ(app->SaveTheUnicodeSymbolRepository(), 1);
    std::vector<uint16_t> saved = Units();
    StartAgain();
    EXPECT_EQ(Units(), saved);

    // A repository of 175 glyphs gives the whole factory table, not 175 of the user's.
    CFRelease(Table()[175]);
    Table()[175] = nullptr;
    ASSERT_EQ(app->SaveTheUnicodeSymbolRepository(), 1);
    StartAgain();
    EXPECT_EQ(Units(), GlyphMarkerCodePoints());

    // A foreign or damaged file gives the factory table too, silently.
    const std::string path = root_ + "/config/Brennix/Quorel_2U_UnicodeSymbols.pre";
    ASSERT_TRUE(Exists(path));
    for (const std::string& bytes : {std::string("not a block file"), Read(path).substr(0, 200)}) {
        Make("config/Brennix/Quorel_2U_UnicodeSymbols.pre", bytes);
        StartAgain();
        EXPECT_EQ(Units(), GlyphMarkerCodePoints());
    }
}

TEST_F(UnicodeSymbols, TheSymbolPageEditsOneGlyphPerCell)
{
    struct Number {
        DataBrowserItemID item;
        const char* text;
    };
    for (const Number& n : {Number{1, "No: 001"}, Number{9, "No: 009"}, Number{10, "No: 010"}, Number{99, "No: 099"},
                            Number{100, "No: 100"}, Number{176, "No: 176"}}) {
        char text[32];
        UnicodeSymbolPaletteTemplate::NumberText(n.item, text, sizeof text);
        EXPECT_STREQ(text, n.text);
    }
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    char title[] = "Unicode Symbols";
    auto* page = new UnicodeSymbolPaletteTemplate(nullptr, title);
    ASSERT_NE(page->GetTheList(), nullptr);
    page->ProvideStringRefTable(Table());
    ItemCount count = 0;
    GetDataBrowserItemCount(page->GetTheList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &count);
    EXPECT_EQ(count, 176u);

    // Typed texts: one unit is taken; two characters, none, or one outside the BMP are refused.
    struct Typed {
        const char* utf8;
        bool taken;
    };
    const UniChar before = GlyphMarkerCodePoints()[4];
    for (const Typed& t : {Typed{"ab", false}, Typed{"", false}, Typed{"\xF0\x9F\x98\x80", false}, Typed{"\xE2\x82\xBD", true}}) {
        SCOPED_TRACE(t.utf8);
        CFStringRef text = CFStringCreateWithCString(nullptr, t.utf8, kCFStringEncodingUTF8);
        EXPECT_EQ(page->TakeTheTypedGlyph(5, text), t.taken ? 1 : 0);
        CFRelease(text);
        UniChar now = 0;
        CFStringGetCharacters(Table()[4], CFRangeMake(0, 1), &now);
        EXPECT_EQ(now, t.taken ? 0x20BD : before);
    }

    // OK is disabled while a glyph cell is edited, and enabled again when the edit ends.
    ShowWindow(page->GetWindowPtr());
    PumpFor(200);
    DialogRef dialog = GetDialogFromWindow(page->GetWindowPtr());
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(dialog, 1));
    ASSERT_EQ(SetDataBrowserEditItem(page->GetTheList(), 3, kUnicodeSymbolGlyphColumn), noErr);
    PumpFor(100);
    EXPECT_EQ(page->AnyOpenEditSession(), 1);
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(dialog, 1));
    page->TerminateOpenEditSesssion();
    PumpFor(100);
    EXPECT_EQ(page->AnyOpenEditSession(), 0);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(dialog, 1));

    // The page scrolled to the Greek small letters, as the user sees it.
    RevealDataBrowserItem(page->GetTheList(), 111, kUnicodeSymbolNumberColumn, kDataBrowserRevealAndCenterInView);
    PumpFor(300);
    EXPECT_TRUE(SaveWindowsAsSeenToPNG({page->GetWindowPtr()}, "unicode_symbol_page.png"));
    delete page;
}

} // namespace
