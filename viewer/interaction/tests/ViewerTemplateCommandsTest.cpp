// The template commands through the choosers: a template saved from one viewer and loaded
// into another, saves over an old template that succeed, are cancelled or fail, and the
// open chooser's filter.
#include "app/application/ApplicationMessageHub.h"
#include "viewer/files/tests/ViewerFileFixture.h"

#include "foundation/files/FileHeaders.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/navigation/Navigation.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Saves and loads viewer templates through file choosers whose answers are scripted, then checks
// the result in the file's bytes, the second viewer's settings and the recorded alerts. Each
// answer has to be scripted before the call that opens the chooser. Tests mark a viewer with a
// recognisable line width, so a template that was carried over, kept or replaced can be told
// apart.
class ViewerTemplateCommandsTest : public ViewerOverRocksTest {
protected:
    // Writes the width in two places, the chart's 256 line widths and the ternary axes' grid
    // lines, so a template has to carry both. The chart's widths are single bytes, so the value
    // must lie between 0 and 255.
    static void Restyle(BXGraphicsViewerWindow* v, int width)
    {
        for (int i = 0; i < 256; ++i) v->chart.lineWidth[i] = static_cast<uint8_t>(width);
        v->factory.ternary->gridLineThickness = width;
    }
};

} // namespace

TEST_F(ViewerTemplateCommandsTest, ASavedTemplateGivesASecondViewerTheLook)
{
    Restyle(viewer, 7);
    const std::string path = PathOf("Look.vis");
    ScriptPutFile(path);
    viewer->DoViewerSaveViewerTemplateAttributesAs();
    ASSERT_TRUE(Exists(path)) << ReadLog();
    EXPECT_EQ(TheApplicationMessageHub()->GetBlockTheVariableFloatingPaletteState(), 0) << "the palette is released";
    FSSpec spec = SpecOf(path);
    long kind = 0;
    // The file is also identified from its own contents as a viewer template, not just found to
    // exist.
    EXPECT_TRUE(IsThisVAV_ViewerOrA_DB(&spec, &kind));
    EXPECT_EQ(kind, kDocumentKindViewerTemplate);

    BXGraphicsViewerWindow* other = MakeViewerOverSources({"Other.qws"});
    ASSERT_NE(other, nullptr);
    // If the second viewer already had width 7, the check after the load would prove nothing.
    ASSERT_NE(other->chart.lineWidth[7], 7);
    ScriptGetFile({path});
    other->DoViewerLoadViewerTemplateAttributes(nullptr);
    EXPECT_EQ(other->chart.lineWidth[7], 7);
    EXPECT_EQ(other->factory.ternary->gridLineThickness, 7);
    EXPECT_FALSE(TranscriptHas("The file could not be read."));

    // A cancelled chooser loads nothing.
    Restyle(other, 2);
    ScriptGetFileCancel();
    other->DoViewerLoadViewerTemplateAttributes(nullptr);
    EXPECT_EQ(other->chart.lineWidth[7], 2);
}

TEST_F(ViewerTemplateCommandsTest, SavingOverAnOldTemplateReplacesItOnlyWhenTheNewOneIsWhole)
{
    const std::string path = PathOf("Kept.vis");
    Restyle(viewer, 3);
    ScriptPutFile(path);
    viewer->DoViewerSaveViewerTemplateAttributesAs();
    const std::string old = Read(path);
    ASSERT_FALSE(old.empty()) << ReadLog();

    // A cancelled chooser leaves it.
    Restyle(viewer, 6);
    ScriptPutFileCancel();
    viewer->DoViewerSaveViewerTemplateAttributesAs();
    EXPECT_EQ(Read(path), old);

    // A write that fails part way keeps the old bytes and says so, naming the file.
    TernaryAxisProperty* ternary = viewer->factory.ternary;
    // Without the ternary axes the save cannot finish. The pointer is put back straight after the
    // call, because the later save needs it.
    viewer->factory.ternary = nullptr;
    ScriptPutFile(path);
    viewer->DoViewerSaveViewerTemplateAttributesAs();
    viewer->factory.ternary = ternary;
    EXPECT_EQ(Read(path), old);
    EXPECT_TRUE(TranscriptHas("An unknown error occurred during the save operation."));
    bool named = false;
    // The whole transcript is searched, since the alert need not be its last entry.
    for (const ModalTranscriptEntry& e : ModalTranscript()) named = named || e.message.find("Kept.vis") != std::string::npos;
    EXPECT_TRUE(named) << "the alert names the file";

    // A save that works replaces it.
    ScriptPutFile(path);
    viewer->DoViewerSaveViewerTemplateAttributesAs();
    // The viewer still has width 6 while the old file was saved with 3, so a completed save must
    // give different bytes.
    EXPECT_NE(Read(path), old);
}

TEST_F(ViewerTemplateCommandsTest, AnUnwritableFolderKeepsTheOldTemplate)
{
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not stop the superuser";
    const std::string folder = PathOf("Locked");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string path = folder + "/Old.vis";
    ScriptPutFile(path);
    viewer->DoViewerSaveViewerTemplateAttributesAs();
    const std::string old = Read(path);
    ASSERT_FALSE(old.empty());
    // Mode 0555 lets the folder be read and entered but takes no new entries. The old file itself
    // stays writable, so the expected failure shows that a save needs to make an entry in the
    // folder.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    Restyle(viewer, 6);
    ScriptPutFile(path);
    viewer->DoViewerSaveViewerTemplateAttributesAs();
    // Write permission is restored before the checks, so a failed expectation cannot leave a
    // locked folder behind.
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(Read(path), old);
    EXPECT_TRUE(TranscriptHas("An unknown error occurred during the save operation."));
}

TEST_F(ViewerTemplateCommandsTest, AFileThatCannotBeCreatedIsReportedByName)
{
    // The chosen folder is a plain file: nothing can be made inside it, whoever runs.
    const std::string notAFolder = PathOf("Plain");
    // A normal save makes the plain file that the next path then treats as a folder.
    ScriptPutFile(notAFolder);
    viewer->DoViewerSaveViewerTemplateAttributesAs();
    ASSERT_TRUE(Exists(notAFolder));
    ScriptPutFile(notAFolder + "/Inside.vis");
    viewer->DoViewerSaveViewerTemplateAttributesAs();
    EXPECT_FALSE(Exists(notAFolder + "/Inside.vis"));
    bool named = false;
    // Title and file name must occur in the same entry, so two unrelated alerts cannot satisfy the
    // check together.
    for (const ModalTranscriptEntry& e : ModalTranscript())
        named = named || (e.title == "An unknown error occurred during the save operation." &&
                          e.message.find("Inside.vis") != std::string::npos);
    EXPECT_TRUE(named) << "the stop alert names the file";
}

TEST_F(ViewerTemplateCommandsTest, TheOpenChooserOffersFoldersAndTemplatesOnly)
{
    const std::string templ = PathOf("Shown.vis");
    ScriptPutFile(templ);
    viewer->DoViewerSaveViewerTemplateAttributesAs();
    ASSERT_TRUE(Exists(templ));
    const std::string folder = PathOf("Folder");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // Calls the filter directly with the kind of item a chooser would pass, so no chooser has to
    // open.
    auto offered = [](const std::string& path, bool isFolder) {
        AEDesc item{};
        // The size counts the terminating zero, and the descriptor must be disposed of once the
        // filter has answered.
        AECreateDesc(typeFileURL, path.c_str(), path.size() + 1, &item);
        NavFileOrFolderInfo info{};
        info.isFolder = isFolder;
        const Boolean shown = BXGraphicsViewerWindow::myOpenAttributeFileFilterProc(&item, &info, nullptr, 0);
        AEDisposeDesc(&item);
        return shown != 0;
    };
    EXPECT_TRUE(offered(templ, false));
    EXPECT_TRUE(offered(folder, true));
    // The worksheet is not a folder and not a template, so neither ground for showing an item
    // applies.
    EXPECT_FALSE(offered(PathOf("Rocks.qws"), false)) << "a worksheet is greyed out";
}
