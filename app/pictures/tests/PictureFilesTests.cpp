// Picture files and graphics import: PICT files written and read back byte for byte, the
// header skipped, short files refused, failed writes that keep the old file, new PDF files
// that leave an existing one alone, the import of a picked PDF or JPEG file, and the
// fitting of an image into an area.
#include "app/pictures/PictureFiles.h"

#include "app/window/BaseWindow.h"
#include "platform/core/Memory.h"
#include "platform/images/Images.h"
#include "platform/pict/Pict.h"
#include "platform/testing/ScriptedAnswers.h"
#include "tests/support/OnePagePDF.h"
#include "tests/support/ScratchFolderTest.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 40 × 30 picture: red on the left half, blue on the right.
PicHandle TwoColourPicture()
{
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    cairo_t* cr = cairo_create(pixels);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 20, 30);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 20, 0, 20, 30);
    cairo_fill(cr);
    cairo_destroy(cr);
    PicHandle picture = NewPictureFromSurface(pixels);
    cairo_surface_destroy(pixels);
    return picture;
}

std::string PictBytes(PicHandle picture)
{
    std::vector<uint8_t> bytes;
    EXPECT_EQ(WritePICTFromPicture(picture, &bytes), 1);
    return std::string(bytes.begin(), bytes.end());
}

PicHandle ReadBack(const std::string& path, short* error)
{
    FSSpec spec{};
    FSPathMakeFSSpec(path.c_str(), &spec);
    int refNum = 0;
    *error = FSpOpenDF(&spec, fsRdPerm, &refNum);
    if (*error != noErr) return nullptr;
    return DoReadPICT(refNum, error);
}

class PictureFiles : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ClearModalScripts();
    }
    void TearDown() override
    {
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        ScratchFolderTest::TearDown();
    }
    BaseWindow window;
};

TEST_F(PictureFiles, ATemporaryPictureIsAHeaderThenThePictureInAPrivateFile)
{
    PicHandle picture = TwoColourPicture();
    ASSERT_NE(picture, nullptr);
    const std::string bytes = PictBytes(picture);
    FSSpec first{}, second{};
    ASSERT_EQ(window.SaveUnlockedPICTFileToTemporaryStorageReturnFSSpec(picture, &first, 'prvw'), 1);
    ASSERT_EQ(window.SaveUnlockedPICTFileToTemporaryStorageReturnFSSpec(picture, &second, 'prvw'), 1);
    // Each use has its own file in the private folder, never a fixed name in a shared one.
    EXPECT_STRNE(first.path, second.path);
    struct stat folder;
    ASSERT_EQ(stat(std::string(first.path).substr(0, std::string(first.path).rfind('/')).c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    const std::string file = Read(first.path);
    ASSERT_EQ(file.size(), 512 + bytes.size());
    EXPECT_EQ(file.substr(0, 512), std::string(512, '\0'));
    EXPECT_EQ(file.substr(512), bytes);
    short error = 1;
    PicHandle back = ReadBack(first.path, &error);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(error, noErr);
    EXPECT_EQ(PictBytes(back), bytes);
    KillPicture(back);
    KillPicture(picture);
}

TEST_F(PictureFiles, TheHeaderIsSkippedUnreadAndShortFilesAreRefused)
{
    PicHandle picture = TwoColourPicture();
    const std::string bytes = PictBytes(picture);
    KillPicture(picture);
    short error = 0;
    PicHandle back = ReadBack(Make("header.pict", std::string(512, '\xA5') + bytes), &error);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(PictBytes(back), bytes);
    KillPicture(back);

    for (size_t size : {size_t(0), size_t(100), size_t(511)}) {
        error = noErr;
        EXPECT_EQ(ReadBack(Make("short.pict", std::string(size, '\0')), &error), nullptr) << size;
        EXPECT_NE(error, noErr) << size;
    }
    // A header with nothing after it, or bytes that are no picture, give an error too.
    error = noErr;
    EXPECT_EQ(ReadBack(Make("empty.pict", std::string(512, '\0')), &error), nullptr);
    EXPECT_NE(error, noErr);
    error = noErr;
    EXPECT_EQ(ReadBack(Make("junk.pict", std::string(512, '\0') + "not a picture at all"), &error), nullptr);
    EXPECT_NE(error, noErr);
}

TEST_F(PictureFiles, SavingOverALongerFileLeavesExactlyThePicture)
{
    PicHandle picture = TwoColourPicture();
    const std::string bytes = PictBytes(picture);
    const std::string path = Make("over.pict", std::string(bytes.size() * 4, 'x'));
    ScriptPutFile(path);
    EXPECT_EQ(window.SaveUnlockedPICTFile(picture, 'BXq2'), noErr);
    const std::string file = Read(path);
    EXPECT_EQ(file.size(), 512 + bytes.size());
    EXPECT_EQ(file.substr(512), bytes);
    // The returning form names the file it wrote.
    const std::string other = PathOf("named.pict");
    ScriptPutFile(other);
    FSSpec spec{};
    EXPECT_EQ(window.SaveUnlockedPICTFileReturnFSSpec(picture, &spec), 1);
    EXPECT_EQ(std::string(spec.path), other);
    // Cancelled: nothing written.
    ScriptPutFileCancel();
    EXPECT_EQ(window.SaveUnlockedPICTFileReturnFSSpec(picture, &spec, 'BXq2'), 0);
    KillPicture(picture);
}

TEST_F(PictureFiles, AFailedWriteKeepsTheOldFileAndTellsThePerson)
{
    const std::string path = Make("kept.pict", "the older picture");
    Rect empty = {0, 0, 0, 0};
    PicHandle nothing = OpenPicture(&empty);
    ClosePicture();
    ScriptPutFile(path);
    ScriptStandardAlert(1);
    EXPECT_EQ(window.SaveUnlockedPICTFileReturnFSSpec(nothing, nullptr, 'BXq2'), 0);
    EXPECT_EQ(Read(path), "the older picture");
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().kind, kModalStandardAlert);
    KillPicture(nothing);
}

// The chooser names the file and proves the folder takes it; the export's write makes it,
// so an export that fails after the choice leaves no empty file behind.
TEST_F(PictureFiles, ANewPDFFileLeavesAnExistingOneUntouchedAndMakesNoEmptyOne)
{
    const std::string existing = Make("old.pdf", "an older PDF");
    ScriptPutFile(existing);
    FSSpec spec{};
    EXPECT_EQ(window.GetFSSpecForNewPDFFileToExport(&spec, 'BXq2'), 1);
    EXPECT_EQ(std::string(spec.path), existing);
    EXPECT_EQ(Read(existing), "an older PDF");
    const std::string fresh = PathOf("new.pdf");
    ScriptPutFile(fresh);
    EXPECT_EQ(window.GetFSSpecForNewPDFFileToExport(&spec, 'BXq2'), 1);
    EXPECT_EQ(std::string(spec.path), fresh);
    EXPECT_FALSE(Exists(fresh));
    // A folder gone since the dialog: nothing is made, and the user is told why.
    ScriptPutFile(PathOf("no such folder/new.pdf"));
    ScriptStandardAlert(1);
    EXPECT_EQ(window.GetFSSpecForNewPDFFileToExport(&spec, 'BXq2'), 0);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "The PDF file could not be made.");
    EXPECT_EQ(ModalTranscript().back().message, PathOf("no such folder/new.pdf") + "\nThe folder is no longer there.");
    ScriptPutFileCancel();
    EXPECT_EQ(window.GetFSSpecForNewPDFFileToExport(&spec, 'BXq2'), 0);
}

TEST_F(PictureFiles, APickedPDFGivesItsFirstPageAndAJPEGAPicture)
{
    const std::string pdf = PathOf("two.pdf");
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 200, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, 10, 10, 50, 50);
    cairo_fill(cr);
    cairo_show_page(cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    PicHandle picture = nullptr;
    char** page = nullptr;
    ScriptGetFile({pdf});
    EXPECT_EQ(DoOpenGraphicsDocument(&picture, &page), noErr);
    EXPECT_EQ(picture, nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(std::string(*page, 5), "%PDF-");
    DisposeHandle(page);
    // So is a page of the largest size taken.
    page = nullptr;
    ScriptGetFile({Make("large page.pdf", OnePagePDF("32767"))});
    EXPECT_EQ(DoOpenGraphicsDocument(&picture, &page), noErr);
    ASSERT_NE(page, nullptr);
    DisposeHandle(page);

    const std::string jpeg = PathOf("photo.jpg");
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 48);
    ASSERT_EQ(ExportSurfaceToImageFile(pixels, jpeg.c_str(), kImageExportJPEG, 72), noErr);
    cairo_surface_destroy(pixels);
    page = nullptr;
    ScriptGetFile({jpeg});
    EXPECT_EQ(DoOpenGraphicsDocument(&picture, &page), noErr);
    EXPECT_EQ(page, nullptr);
    ASSERT_NE(picture, nullptr);
    const Rect frame = (*picture)->picFrame;
    EXPECT_EQ(frame.right - frame.left, 64);
    EXPECT_EQ(frame.bottom - frame.top, 48);
    KillPicture(picture);

    // The filter offers image files by their type or their content, not plain text.
    FSSpec spec{};
    FSPathMakeFSSpec(jpeg.c_str(), &spec);
    EXPECT_TRUE(IsOfferedForGraphicsImport(&spec, 0));
    FSPathMakeFSSpec(Make("notes.txt", "plain words").c_str(), &spec);
    EXPECT_FALSE(IsOfferedForGraphicsImport(&spec, 'TEXT'));
    EXPECT_TRUE(IsOfferedForGraphicsImport(&spec, 'JPEG'));

    ScriptGetFileCancel();
    picture = nullptr;
    EXPECT_EQ(DoOpenGraphicsDocument(&picture, &page), userCanceledErr);
    EXPECT_EQ(picture, nullptr);
}

// A picked file the chooser offered by its first bytes but that nothing can read gives no
// image, and the person is told which file it was.
TEST_F(PictureFiles, APickedFileThatCannotBeReadIsNamedInAnAlert)
{
    const std::string jpeg = PathOf("whole.jpg");
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 48);
    ASSERT_EQ(ExportSurfaceToImageFile(pixels, jpeg.c_str(), kImageExportJPEG, 72), noErr);
    cairo_surface_destroy(pixels);
    const std::string whole = Read(jpeg);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut.jpg", whole.substr(0, 20)},
        {"header.pdf", "%PDF-1.4\nnothing else"},
        {"signature.png", std::string("\x89PNG\r\n\x1a\n", 8) + "no chunks"},
        {"huge page.pdf", OnePagePDF("30000000000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModalScripts();
        PicHandle picture = nullptr;
        char** page = nullptr;
        ScriptGetFile({Make(c.name, c.bytes)});
        ScriptStandardAlert(1);
        EXPECT_EQ(DoOpenGraphicsDocument(&picture, &page), noErr);
        EXPECT_EQ(picture, nullptr);
        EXPECT_EQ(page, nullptr);
        ASSERT_FALSE(ModalTranscript().empty());
        EXPECT_EQ(ModalTranscript().back().kind, kModalStandardAlert);
        EXPECT_EQ(ModalTranscript().back().title, std::string("The file \u201C") + c.name + "\u201D could not be read as an image.");
    }
}

TEST(ScaleImageToRect, ShrinksToFitKeepingProportionsAndNeverEnlarges)
{
    struct Case {
        Rect image, area, expected;
    } cases[] = {
        {{0, 0, 300, 400}, {0, 0, 200, 200}, {0, 0, 150, 200}},
        {{0, 0, 300, 400}, {10, 20, 610, 820}, {10, 20, 310, 420}},
        {{0, 0, 300, 400}, {0, 0, 100, 400}, {0, 0, 100, 133}},
        {{0, 0, 300, 400}, {5, 5, 5, 5}, {5, 5, 5, 5}},
        {{0, 0, 0, 0}, {0, 0, 50, 50}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Rect result{};
        ScaleImageToRect(&c.image, &c.area, &result);
        EXPECT_EQ(result.top, c.expected.top);
        EXPECT_EQ(result.left, c.expected.left);
        EXPECT_EQ(result.bottom, c.expected.bottom);
        EXPECT_EQ(result.right, c.expected.right);
    }
}

} // namespace
