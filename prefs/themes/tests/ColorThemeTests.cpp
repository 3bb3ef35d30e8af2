// The colour-theme depot, its repository file and the background pictures.
#include "prefs/testing/PreferencesTest.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "platform/core/Memory.h"
#include "prefs/themes/ColorThemes.h"

#include <cstring>
#include <string>

namespace {

// The helpers build records that can be told apart by their values, so a test can see which theme
// sits at which ID after a deletion or a reload.
class ColorThemes : public PreferencesTest {
protected:
    // Starting from the initialised record keeps the fields not set here at their defaults. The
    // shade in slot 3 identifies the theme, and switch 27 is the last of the 28, so a copy that
    // stops one element short shows up.
    ViewerColorThemeRecord Theme(uint16_t shade, int32_t picture)
    {
        ViewerColorThemeRecord r;
        app->InitThisColorThemeRecord(&r);
        r.colours[3] = RGBColor{shade, 2, 3};
        r.switches[27] = 0;
        r.backgroundOn = 1;
        r.backgroundPictureID = picture;
        return r;
    }
    // The record comes by value because the depot call takes a pointer to a writable one. A failed
    // ASSERT_TRUE leaves only this helper, and the calling test runs on.
    void Store(const char* name, ViewerColorThemeRecord r) { ASSERT_TRUE(app->TakeACopyAndStoreNewColorTheme(&r, const_cast<char*>(name))); }
    std::string Folder() const { return root_ + "/config/Brennix/ColorThemesData"; }
    // The handle holds the text without its terminating zero, so its size is exactly the text's
    // length and the content must be read back by size.
    static char** PDF(const char* text)
    {
        Handle h = NewHandle((Size)std::strlen(text));
        std::memcpy(*h, text, std::strlen(text));
        return reinterpret_cast<char**>(h);
    }
};

TEST_F(ColorThemes, DepotDefaultsAndLookUps)
{
    ViewerColorThemeRecord r;
    app->InitThisColorThemeRecord(&r);
    // The defaults differ by slot: 65535 is the largest 16-bit component, found in slots 12 and
    // 15, while slot 0 has red 0. The switches differ as well.
    EXPECT_EQ(r.colours[12].red, 65535);
    EXPECT_EQ(r.colours[15].blue, 65535);
    EXPECT_EQ(r.colours[0].red, 0);
    EXPECT_EQ(r.switches[0], 1);
    EXPECT_EQ(r.switches[14], 0);
    EXPECT_EQ(r.backgroundPictureID, -1);
    EXPECT_EQ(app->GetTheNumberOfColorThemes(), 0);
    // In an empty depot even index 0 is out of range. A failed name search gives -1, since 0 is a
    // valid ID.
    EXPECT_EQ(app->GetPointerToColorThemeNo(0), nullptr);
    EXPECT_EQ(app->GetIDForThisColorThemeName(const_cast<char*>("Dark")), -1);

    Store("Dark", Theme(1, -1));
    Store("Paper", Theme(2, -1));
    // The search ignores case, and the ID is the position in the order of storing.
    EXPECT_EQ(app->GetIDForThisColorThemeName(const_cast<char*>("pAPer")), 1);
    EXPECT_EQ(app->GetPointerToColorThemeNo(-1), nullptr);
    EXPECT_EQ(app->GetPointerToColorThemeNo(2), nullptr);
    // The revert copy is a deep copy.
    SearchableBxNamedObjectList* copy = app->CreateACopyOfTheEntireColorThemeDepot();
    ASSERT_NE(copy, nullptr);
    // Deleting the first theme moves the second to ID 0.
    EXPECT_TRUE(app->DeleteTheColorThemeNo(0));
    // One theme is left, at ID 0, so ID 1 no longer exists.
    EXPECT_FALSE(app->DeleteTheColorThemeNo(1));
    EXPECT_STREQ(app->GetPointerToColorThemeNameNo(0), "Paper");
    // Red 2 is the shade Paper was stored with, so the record has moved together with its name.
    EXPECT_EQ(app->GetPointerToColorThemeNo(0)->colours[3].red, 2);
    // The copy was taken while both themes existed, so putting it in place undoes the deletion:
    // the count goes from 1 back to 2 and ID 0 is Dark again.
    app->ReplaceTheColorThemeDepotWithThis(copy);
    EXPECT_EQ(app->GetTheNumberOfColorThemes(), 2);
    EXPECT_STREQ(app->GetPointerToColorThemeNameNo(0), "Dark");
    EXPECT_TRUE(app->ChangeColorThemeNameNo(0, const_cast<char*>("Night")));
    EXPECT_FALSE(app->ChangeColorThemeNameNo(2, const_cast<char*>("x")));
}

TEST_F(ColorThemes, TheRepositoryFileRoundTrip)
{
    Store("Dark", Theme(1, 4));
    Store("", Theme(2, -1));
    Store("Paper", Theme(3, 7));
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);
    // This is a copy by value, because a pointer into the depot cannot be relied on after the
    // restart.
    const ViewerColorThemeRecord first = *app->GetPointerToColorThemeNo(0);
    Restart();
    ASSERT_EQ(app->LoadUpAllTheUsersPreferencesAndDataObjects(), 1);
    ASSERT_EQ(app->GetTheNumberOfColorThemes(), 3);
    EXPECT_STREQ(app->GetPointerToColorThemeNameNo(0), "Dark");
    EXPECT_STREQ(app->GetPointerToColorThemeNameNo(1), "Untitled");
    EXPECT_STREQ(app->GetPointerToColorThemeNameNo(2), "Paper");
    // The comparison covers the whole record, including the padding between backgroundOn and
    // backgroundPictureID, so those bytes have to match too.
    EXPECT_EQ(std::memcmp(app->GetPointerToColorThemeNo(0), &first, sizeof first), 0);
    EXPECT_EQ(app->GetPointerToColorThemeNo(2)->backgroundPictureID, 7);
    // The folder is the user's own.
    struct stat info;
    ASSERT_EQ(stat(Folder().c_str(), &info), 0);
    // The mask drops the file-type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((Folder() + "/ColorThemes.pre").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A count larger than the themes stored reads those there are and stops quietly.
    BxFile_Handler* file = app->OpenTheNewColorThemeFileForUser(kBxFileWrite);
    ASSERT_NE(file, nullptr);
    const int32_t count = 5;
    const ViewerColorThemeRecord r = Theme(9, -1);
    // This writes the file layout by hand: the count, then for the theme its name (5 bytes, "Only"
    // and its zero), colours, switches, background flag and picture ID. The order has to follow
    // the reader's. The count says 5 but one theme follows.
    ASSERT_TRUE(file->writeStartOfBlock("Color_Themes_2.0") && file->writeblock("Num ColorThemes", &count, kBlock_i_32, 1)
                && file->writeblock(nullptr, "Only", kBlock_i_8, 5) && file->writeblock(nullptr, r.colours, kBlock_rgb_48, 28)
                && file->writeblock(nullptr, r.switches, kBlock_i_8, 28) && file->writeblock(nullptr, &r.backgroundOn, kBlock_i_8, 1)
                && file->writeblock(nullptr, &r.backgroundPictureID, kBlock_i_32, 1) && file->writeEndOfBlock("Color_Themes_2.0"));
    ASSERT_TRUE(file->Close());
    delete file;
    Restart();
    app->ReadTheNewColorThemes();
    ASSERT_EQ(app->GetTheNumberOfColorThemes(), 1);
    EXPECT_STREQ(app->GetPointerToColorThemeNameNo(0), "Only");
}

TEST_F(ColorThemes, BackgroundPictures)
{
    // Missing: two null handles, and the next call tries the file again.
    Picture** picture = reinterpret_cast<Picture**>(1);
    // Both pointers start as non-null, so the null checks below prove that the call itself cleared
    // them.
    char** pdf = reinterpret_cast<char**>(1);
    app->FillInPointerToThisThemeBacgroundImage(1, &picture, &pdf);
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(pdf, nullptr);
    // With only the repository in the folder: IDs 1 then 2; a stray name that is no
    // picture ID, or one beyond the range, is ignored.
    ASSERT_EQ(app->SaveTheNewColorThemes(), 1);
    // 99999999999 lies beyond the 32-bit maximum of 2147483647. Had it counted as an ID, the first
    // saved picture below would not get 1.
    Make("config/Brennix/ColorThemesData/CTB_99999999999.pre", "x");
    Make("config/Brennix/ColorThemesData/notes.pre", "x");
    // With neither a picture nor a PDF there is nothing to save, and no ID is used up: the next
    // save still gets 1.
    EXPECT_EQ(app->SaveThemeBackground(nullptr, nullptr), -1);
    EXPECT_EQ(app->SaveThemeBackground(nullptr, PDF("%PDF-1.4 first")), 1);
    EXPECT_EQ(app->SaveThemeBackground(nullptr, PDF("%PDF-1.4 second")), 2);
    struct stat info;
    ASSERT_EQ(stat((Folder() + "/CTB_2.pre").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    app->FillInPointerToThisThemeBacgroundImage(1, &picture, &pdf);
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(std::string(*pdf, (size_t)GetHandleSize(reinterpret_cast<Handle>(pdf))), "%PDF-1.4 first");
    EXPECT_EQ(picture, nullptr);
    // A picture file that appears later is found at the next call.
    app->FillInPointerToThisThemeBacgroundImage(5, &picture, &pdf);
    // The variable still held the first PDF, so a miss must overwrite it with null.
    EXPECT_EQ(pdf, nullptr);
    Make("config/Brennix/ColorThemesData/CTB_5.pre", "%PDF-1.4 late");
    app->FillInPointerToThisThemeBacgroundImage(5, &picture, &pdf);
    EXPECT_NE(pdf, nullptr);
    // Data neither a PDF nor a picture gives nothing.
    Make("config/Brennix/ColorThemesData/CTB_6.pre", std::string(600, '\x01'));
    // Here pdf still holds the data of ID 5, so the null below again comes from this call.
    app->FillInPointerToThisThemeBacgroundImage(6, &picture, &pdf);
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(pdf, nullptr);
}

} // namespace
