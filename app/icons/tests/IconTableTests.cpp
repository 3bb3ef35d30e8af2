// The icon table: every shipped icon file registers into its slot, a missing file is named
// once and shows the worksheet icon, the gap between the lists stays empty, and the unique
// numbers count from 1.
#include "app/icons/IconFileLists.h"
#include "app/window/testing/ApplicationTest.h"

#include "platform/icons/Icons.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "tests/support/SourceFolder.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The pixels of an icon at 32 pixels, to tell which file it came from.
std::string PixelsOf(IconRef icon)
{
    // A null icon or one that gives no pixbuf becomes an empty string, so two icons that both fail
    // compare as equal.
    GdkPixbuf* pixbuf = icon ? CopyIconRefPixbuf(icon, 32) : nullptr;
    if (!pixbuf) return std::string();
    std::string bytes(reinterpret_cast<const char*>(gdk_pixbuf_read_pixels(pixbuf)), gdk_pixbuf_get_byte_length(pixbuf));
    g_object_unref(pixbuf);
    return bytes;
}

class IconTable : public ApplicationTest {};

TEST_F(IconTable, EveryShippedIconFileRegistersIntoItsSlot)
{
    // The general list starts at slot 9, so entry i lands in slot 9 + i; the viewer list is
    // addressed by its own index from 0.
    ASSERT_EQ(app->Load_Miscellanoeus_Icons(9), 1);
    ASSERT_EQ(app->Load_Viewers_IconRef_Icons(0), 1);
    // An empty transcript means that no file was reported missing during either load.
    EXPECT_TRUE(ModalTranscript().empty());
    // The bounds are literal: slots 9 to 83 hold 75 files, so a 76th general file would land in
    // slot 84 and fail the next loop.
    for (int slot = 9; slot <= 83; ++slot) EXPECT_NE(app->GetIconRef(slot), nullptr) << slot;
    for (int slot = 84; slot <= 119; ++slot) EXPECT_EQ(app->GetIconRef(slot), nullptr) << slot;
    for (int n = 0; n < kViewerIconFileCount; ++n) EXPECT_NE(app->GetViewersIconRef(n), nullptr) << n;
    // One past the last index must give null.
    EXPECT_EQ(app->GetViewersIconRef(kViewerIconFileCount), nullptr);
    // Each file is its own: neighbours differ.
    EXPECT_NE(PixelsOf(app->GetIconRef(10)), PixelsOf(app->GetIconRef(11)));
    EXPECT_NE(PixelsOf(app->GetViewersIconRef(0)), PixelsOf(app->GetViewersIconRef(3)));
}

TEST_F(IconTable, AMissingIconFileIsNamedOnceAndShowsTheWorksheetIcon)
{
    ScopedResourceFolder resources("/tmp/quorel-icons-XXXXXX", "none.rsrc", "");
    const std::string folder = std::getenv("QUOREL_RESOURCES_DIR");
    const std::string source = std::string(QUOREL_SOURCE_DIR) + "/resources/";
    // The test deletes from a copy, so the source tree stays whole. The quotes close before
    // Tarno*.icns so that the shell expands the pattern.
    ASSERT_EQ(std::system(("cp -r '" + source + "Misc_Icons' '" + source + "Viewer_Icons' '" + source +
                           "'Tarno*.icns '" + folder + "/'")
                              .c_str()),
              0);
    ASSERT_EQ(std::remove((folder + "/Viewer_Icons/Menu_1/Series3.icns").c_str()), 0);
    // The answer is scripted before the loads because the alert comes up during them.
    ScriptStandardAlert(1);

    ASSERT_EQ(app->Load_Miscellanoeus_Icons(9), 1);
    ASSERT_EQ(app->Load_Viewers_IconRef_Icons(0), 1);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    // Title and message are joined, so the text is found in whichever holds it.
    EXPECT_NE((ModalTranscript()[0].title + ModalTranscript()[0].message)
                  .find("The system refused access to the file: :Resources:Viewer_Icons:Menu_1:Series3.icns"),
              std::string::npos);
    // Index 3 is the removed Series3 and slot 10 holds the worksheet icon.
    EXPECT_EQ(PixelsOf(app->GetViewersIconRef(3)), PixelsOf(app->GetIconRef(10)));
    // Indexes 2 and 4 show that the missing file neither shifts its neighbours nor stops the load.
    EXPECT_NE(PixelsOf(app->GetViewersIconRef(2)), PixelsOf(app->GetIconRef(10)));
    EXPECT_NE(app->GetViewersIconRef(4), nullptr);
    (void)std::system(("rm -rf '" + folder + "/Misc_Icons' '" + folder + "/Viewer_Icons' '" + folder + "'/*.icns")
                          .c_str());
}

TEST_F(IconTable, UniqueNumbersCountFromOne)
{
    char text[12];
    for (const char* expected : {"1", "2", "3"}) {
        app->FillInUniqueInteger(text);
        EXPECT_STREQ(text, expected);
    }
    // Two bytes fit exactly one digit and the terminator; the count carries on from the calls
    // above.
    char small[2];
    app->FillInUniqueInteger(small, sizeof small);
    EXPECT_STREQ(small, "4");
}

} // namespace
