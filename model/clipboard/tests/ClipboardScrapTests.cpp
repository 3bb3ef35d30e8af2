// The internal clipboard and the system clipboard: the exact text of copied columns,
// pasted text made ready for its destination, the watch on other programs' copies, the
// promises kept when asked for, and the round trip with another application.
#include "model/clipboard/tests/ClipboardFixture.h"

#include "foundation/collections/PointerList.h"
#include "platform/pict/Pict.h"
#include "platform/testing/ClipboardFake.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cairo-pdf.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace {
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A one-page PDF of 100 x 80 points: white with a red square at the top left.
Handle MakePDF()
{
    std::string bytes;
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, 100, 80);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 40, 40);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
    Handle h = NewHandle(static_cast<Size>(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

std::string ScrapBytes(ScrapFlavorType type)
{
    std::string bytes;
    return PlatformGetScrapFlavorBytes(type, &bytes) == noErr ? bytes : std::string("<none>");
}

std::string UTF16Of(const std::u16string& text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}
} // namespace

TEST_F(ClipboardTest, CopiedColumnsGiveTabsAndCarriageReturnsExactly)
{
    // A, tab, B, CR, 1, tab, CR, 2, tab, 3: no line end after the last field.
    ASSERT_EQ(clipboard->StartANewCopySession(), 1);
    clipboard->AddDFPColumn("A", Numbers({1, 2}));
    clipboard->AddDFPColumn("B", Numbers({UNDEFINED_VALUE, 3}));
    clipboard->PrivideAWorksheetCopyIndex(1, kCopyByColumns);
    clipboard->PrivideAWorksheetCopyIndex(2, kCopyByColumns);
    clipboard->CopySessionFinished(1);
    EXPECT_EQ(clipboard->CopyAnyTextStuffToScrap(), 1);
    EXPECT_EQ(HeldText(clipboard), "A\tB\r1\t\r2\t3");
    EXPECT_EQ(ScrapBytes(kScrapFlavorTypeText), "A\tB\r1\t\r2\t3");
    EXPECT_EQ(ScrapBytes(kScrapFlavorTypeUnicode), UTF16Of(u"A\tB\r1\t\r2\t3"));

    // The header comes with columns, with rows from the name row, and with an area from it.
    struct Case {
        IndexType kind;
        int32_t firstIndexOrTop;
        const char* text;
    } cases[] = {
        {kCopyContinuousArea, 2, "1\t\r2\t3"},
        {kCopyContinuousArea, 0, "A\tB\r1\t\r2\t3"},
        {kCopyByRows, 0, "A\tB\r1\t\r2\t3"},
        {kCopyByRows, 1, "1\t\r2\t3"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(clipboard->StartANewCopySession(), 1);
        clipboard->AddDFPColumn("A", Numbers({1, 2}));
        clipboard->AddDFPColumn("B", Numbers({UNDEFINED_VALUE, 3}));
        if (c.kind == kCopyContinuousArea) {
            longRect area{c.firstIndexOrTop, c.firstIndexOrTop + 1, 1, 2};
            clipboard->ProvideTheContinuousCopyArea(&area);
        } else {
            clipboard->PrivideAWorksheetCopyIndex(c.firstIndexOrTop, c.kind);
        }
        clipboard->CopySessionFinished(1);
        ASSERT_EQ(clipboard->BuildTheTextHandleScrap(), 1);
        EXPECT_EQ(HeldText(clipboard), c.text) << c.kind << " " << c.firstIndexOrTop;
    }
}

TEST_F(ClipboardTest, AnEmptyTextRowGivesNoBytesAndAHeaderItsName)
{
    for (bool header : {false, true}) {
        ASSERT_EQ(clipboard->StartANewCopySession(), 1);
        clipboard->AddTextColumn("Name", Texts({""}));
        clipboard->PrivideAWorksheetCopyIndex(header ? 0 : 3, kCopyByRows);
        clipboard->CopySessionFinished(1);
        ASSERT_EQ(clipboard->BuildTheTextHandleScrap(), 1);
        EXPECT_EQ(HeldText(clipboard), header ? "Name\r" : "");
    }
}

TEST_F(ClipboardTest, LeadingZerosAreAddedWhenThePreferenceSaysSo)
{
    const int32_t kept = TheGlobalApplicationFlags->cellFormatting;
    for (int on : {1, 0}) {
        TheGlobalApplicationFlags->cellFormatting = on;
        ASSERT_EQ(clipboard->StartANewCopySession(), 1);
        clipboard->AddDFPColumn("V", Numbers({0.5, -0.5, 12.25}, 2));
        clipboard->PrivideAWorksheetCopyIndex(1, kCopyByColumns);
        clipboard->CopySessionFinished(1);
        ASSERT_EQ(clipboard->BuildTheTextHandleScrap(), 1);
        EXPECT_EQ(HeldText(clipboard), on ? "V\r0.50\r-0.50\r12.25" : "V\r.50\r-.50\r12.25");
    }
    TheGlobalApplicationFlags->cellFormatting = kept;
}

TEST_F(ClipboardTest, AnEditTextWithoutATextHandleComesWithACarriageReturn)
{
    undo->PutEditControlTextStringToClipboard("abc");
    long size = 0;
    int owns = 0;
    Handle h = undo->GetATextHandleOfWhateverThereIsOnAnyClipboard(&size, &owns);
    EXPECT_EQ(size, 4);
    EXPECT_EQ(owns, 1);
    EXPECT_EQ(Bytes(h), "abc\r");
    DisposeHandle(h);

    // On the main clipboard the edit text goes to the system clipboard as it is.
    clipboard->PutEditControlTextStringToClipboard("abc");
    EXPECT_EQ(ScrapBytes(kScrapFlavorTypeText), "abc");
    EXPECT_EQ(clipboard->IsThereAValidTextCopyObject(), 1);
}

namespace {
// Splits like the worksheet window does: CR lines, tab fields, all text columns "Va".
void PasteAsTextColumns(InternalClipboard* c, const std::vector<std::vector<const char*>>& columns)
{
    ASSERT_EQ(c->StartANewCopySession(), 1);
    for (const auto& texts : columns) {
        auto* list = new SearchableBxNamedObjectList();
        int ok = 0;
        for (const char* t : texts) list->Insert(t, &ok);
        ASSERT_EQ(c->AddTextColumn("Va", list), 1);
    }
    longRect all{0, static_cast<int32_t>(columns[0].size()), 0, static_cast<int32_t>(columns.size())};
    c->ProvideTheContinuousCopyArea(&all);
    c->CopySessionFinished(1);
}

std::vector<double> ClipboardValues(InternalClipboard* c, int32_t j)
{
    int isText = -1;
    auto* column = static_cast<DFPColumnDescription*>(c->GetPointerToColumnObject(j, &isText));
    std::vector<double> out;
    if (!column || isText) return out;
    for (int32_t i = 0; i < column->GetNumAllocated(); ++i) out.push_back(column->GetValue(i));
    return out;
}
} // namespace

TEST_F(ClipboardTest, PastedColumnsOfNumbersAndBlanksBecomeNumeric)
{
    PasteAsTextColumns(clipboard, {{"1", "  ", "2.5"}, {"1", "a", ""}, {"", "4", "-1e3"}});
    clipboard->TryToTurnAllNonObjectnameColumnsIntoNumeric(0);
    EXPECT_EQ(ClipboardValues(clipboard, 0), (std::vector<double>{1, UNDEFINED_VALUE, 2.5}));
    int isText = 0;
    EXPECT_NE(clipboard->GetPointerToColumnObject(1, &isText), nullptr);
    EXPECT_EQ(isText, 1);  // a letter keeps the column text
    EXPECT_EQ(ClipboardValues(clipboard, 2), (std::vector<double>{UNDEFINED_VALUE, 4, -1000}));

    // A single pasted column is never made numeric.
    PasteAsTextColumns(clipboard, {{"1", "2"}});
    clipboard->TryToTurnAllNonObjectnameColumnsIntoNumeric(0);
    clipboard->GetPointerToColumnObject(0, &isText);
    EXPECT_EQ(isText, 1);
}

TEST_F(ClipboardTest, APasteAtTheNameRowAsksOnlyForSeveralLines)
{
    // One line: taken as names without a question (an unscripted alert fails the test).
    PasteAsTextColumns(clipboard, {{"X"}, {"Y"}});
    clipboard->PreProcessTheExternallyOriginatedWithRegardsToDestination(1, -1);
    int isText = 0;
    EXPECT_STREQ(clipboard->GetPointerToColumnObjectName(0, &isText), "X");
    EXPECT_STREQ(clipboard->GetPointerToColumnObjectName(1, &isText), "Y");
    EXPECT_EQ(clipboard->GetNumberOfRows(), 0);
    EXPECT_TRUE(ModalTranscript().empty());

    // Two lines: asked; "1. Row is Var Name" names the columns from the first line.
    PasteAsTextColumns(clipboard, {{"X", "1"}, {"", "2"}});
    ScriptStandardAlert(2);
    clipboard->PreProcessTheExternallyOriginatedWithRegardsToDestination(1, -1);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].title, "There are no variable names defined");
    EXPECT_STREQ(clipboard->GetPointerToColumnObjectName(0, &isText), "X");
    EXPECT_STREQ(clipboard->GetPointerToColumnObjectName(1, &isText), "Var");
    EXPECT_EQ(ClipboardValues(clipboard, 0), (std::vector<double>{1}));
    EXPECT_EQ(ClipboardValues(clipboard, 1), (std::vector<double>{2}));

    // At the object-name column, "Use Default" puts object names of its own in front.
    ClearModalScripts();
    PasteAsTextColumns(clipboard, {{"a", "b"}, {"1", "2"}});
    ScriptStandardAlert(1);
    clipboard->PreProcessTheExternallyOriginatedWithRegardsToDestination(-1, 1);
    ASSERT_EQ(clipboard->GetNumberOfColumnObjects(), 3);
    EXPECT_STREQ(clipboard->GetPointerToColumnObjectName(0, &isText), "Objectname");
    auto* names = static_cast<SearchableBxNamedObjectList*>(clipboard->GetPointerToColumnObject(0, &isText));
    ASSERT_NE(names, nullptr);
    EXPECT_STREQ(names->GetPointerToTextAbsolutePos(1), "Ob2");
    EXPECT_EQ(ClipboardValues(clipboard, 2), (std::vector<double>{1, 2}));
}

TEST_F(ClipboardTest, AnotherProgramsCopyOfTheSameSizeEmptiesTheClipboardOnResume)
{
    ASSERT_EQ(clipboard->StartANewCopySession(), 1);
    clipboard->AddTextColumn("T", Texts({"abc"}));
    clipboard->CopySessionFinished(1);
    clipboard->CopyAnyTextStuffToScrap();
    EXPECT_EQ(ScrapBytes(kScrapFlavorTypeText), "abc");

    // Coming back with nothing changed keeps the copy.
    clipboard->TheApphasBeenResumedSoCheckIfClipboardhasChanged(1);
    EXPECT_EQ(clipboard->GetNumberOfColumnObjects(), 1);
    long size = 0;
    EXPECT_EQ(clipboard->ConvertExternalScrapToInternalClipboardIfRequired(&size), nullptr);  // ours is pasted

    // The same three bytes copied elsewhere: the sizes match, the change is seen all the same.
    FakeForeignClipboard({{"UTF8_STRING", "xyz"}});
    clipboard->TheApphasBeenResumedSoCheckIfClipboardhasChanged(1);
    EXPECT_EQ(clipboard->GetNumberOfColumnObjects(), 0);
    Handle pasted = clipboard->ConvertExternalScrapToInternalClipboardIfRequired(&size);
    EXPECT_EQ(Bytes(pasted), "xyz");
    EXPECT_EQ(size, 3);
    DisposeHandle(pasted);

    // 'utxt' is read in preference to 'TEXT'.
    ScrapRef scrap = nullptr;
    ClearCurrentScrap();
    GetCurrentScrap(&scrap);
    std::u16string units = u"uni";
    PutScrapFlavor(scrap, kScrapFlavorTypeText, 0, 5, "plain");
    PutScrapFlavor(scrap, kScrapFlavorTypeUnicode, 0, 6, units.data());
    pasted = clipboard->GetUnicodeOrTEXTDataFromExternalClipboard(&size);
    EXPECT_EQ(Bytes(pasted), "uni");
    DisposeHandle(pasted);
    int pict = -1, pdf = -1, text = -1, utxt = -1;
    clipboard->CheckTheClipboardForFlavorsWeUnderstand(&pict, &pdf, &text, &utxt);
    EXPECT_EQ(pict + pdf + 10 * text + 100 * utxt, 110);
}

namespace {
// Copies two columns and has another application paste them, then pastes its text back.
void CheckRoundTripWithAnotherApplication(InternalClipboard* clipboard)
{
    ASSERT_EQ(clipboard->StartANewCopySession(), 1);
    clipboard->AddDFPColumn("A", NumberColumn({1, 2}));
    clipboard->AddTextColumn("B", TextColumn({"x", "y"}));
    clipboard->PrivideAWorksheetCopyIndex(1, kCopyByColumns);
    clipboard->CopySessionFinished(1);
    clipboard->CopyAnyTextStuffToScrap();
    std::string outside;
    ASSERT_TRUE(ReadClipboardAsForeignApplication("UTF8_STRING", &outside));
    EXPECT_EQ(outside, "A\tB\n1\tx\n2\ty");

    FakeForeignClipboard({{"UTF8_STRING", "p\tq\r\n3\t4\n"}});
    clipboard->TheApphasBeenResumedSoCheckIfClipboardhasChanged(1);
    long size = 0;
    Handle pasted = clipboard->ConvertExternalScrapToInternalClipboardIfRequired(&size);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(std::string(*pasted, static_cast<size_t>(size)), "p\tq\r3\t4\r");
    DisposeHandle(pasted);
}
} // namespace

TEST_F(ClipboardTest, TextTravelsWithLFOutsideAndCRInside) { CheckRoundTripWithAnotherApplication(clipboard); }

TEST_F(ClipboardTest, AnotherProgramsCopyWithoutAPictureBringsBackNoneOfOurOlderOnes)
{
    // A chart copied here as PDF, then text copied in another program while this one stays
    // in front: the paste finds no picture, not the chart copied before.
    clipboard->PutPDFOnClipboardAndGiveUpOwnership(MakePDF(), nullptr, nullptr, 0);
    FakeForeignClipboard({{"UTF8_STRING", "words"}});
    EXPECT_EQ(clipboard->CreateACopyOfThePDFDataOnClipboardAndGiveMeOwnership(), nullptr);
    EXPECT_EQ(clipboard->CreateACopyOfThePictureOnClipboardAndGiveMeOwnership(), nullptr);

    // The same with a picture of our own.
    OpenCPicParams frame{Rect{0, 0, 4, 6}, 72 << 16, 72 << 16, -2, 0, 0};
    PicHandle picture = OpenCPicture(&frame);
    ClosePicture();
    clipboard->PutPictureOnClipboardAndGiveUpOwnership(picture);
    FakeForeignClipboard({{"UTF8_STRING", "words"}});
    EXPECT_EQ(clipboard->CreateACopyOfThePictureOnClipboardAndGiveMeOwnership(), nullptr);

    // Another program's PDF is what comes.
    clipboard->PutPDFOnClipboardAndGiveUpOwnership(MakePDF(), nullptr, nullptr, 0);
    FakeForeignClipboard({{"application/pdf", "%PDF-1.4 theirs"}});
    Handle theirs = clipboard->CreateACopyOfThePDFDataOnClipboardAndGiveMeOwnership();
    EXPECT_EQ(Bytes(theirs), "%PDF-1.4 theirs");
    DisposeHandle(theirs);
}

// Through the display the test owns the X server's clipboard, which tests running beside it
// would take away: it runs one at a time, as the real-input suites do.
class ClipboardRealInputTest : public ClipboardTest {};

TEST_F(ClipboardRealInputTest, TextTravelsThroughTheDisplay)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    PlatformScrapReset();
    CheckRoundTripWithAnotherApplication(clipboard);
}

TEST_F(ClipboardTest, PromisedFlavoursAreDeliveredWhenAskedFor)
{
    // PDF data, with a picture promised from it and drawn only when asked for.
    OpenCPicParams parameters{};
    parameters.srcRect = Rect{10, 20, 90, 120};
    parameters.hRes = parameters.vRes = 72 << 16;
    parameters.version = -2;
    Handle pdf = MakePDF();
    const std::string pdfBytes = Bytes(pdf);
    clipboard->PutPDFOnClipboardAndGiveUpOwnership(pdf, &parameters, nullptr, 1);
    EXPECT_EQ(ScrapBytes(kScrapFlavorTypePDF), pdfBytes);
    std::string pict = ScrapBytes(kScrapFlavorTypePicture);
    Rect frame{};
    cairo_surface_t* pixels = nullptr;
    ASSERT_EQ(ReadPICTToSurface(reinterpret_cast<const uint8_t*>(pict.data()), pict.size(), &frame, &pixels), noErr);
    EXPECT_EQ(frame.right - frame.left, 100);
    EXPECT_EQ(frame.bottom - frame.top, 80);
    cairo_surface_flush(pixels);
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pixels) +
                                                        10 * cairo_image_surface_get_stride(pixels));
    EXPECT_EQ(row[10] & 0xFFFFFF, 0xFF0000u);  // the red square
    cairo_surface_destroy(pixels);
    // As another application receives it, kept in the test's working folder to look at.
    std::string png;
    ASSERT_TRUE(ReadClipboardAsForeignApplication("image/png", &png));
    std::ofstream("clipboard_picture_from_pdf.png", std::ios::binary) << png;
    std::string outside;
    ASSERT_TRUE(ReadClipboardAsForeignApplication("application/pdf", &outside));
    EXPECT_EQ(outside, pdfBytes);
    clipboard->SetPICTvsPDFStatus(kPICTPDFStatusPDF);
    EXPECT_EQ(clipboard->IsThereAValidPictOrPDFCopyObject(), 1);
    Handle copy = clipboard->CreateACopyOfThePDFDataOnClipboardAndGiveMeOwnership();
    EXPECT_EQ(Bytes(copy), pdfBytes);
    DisposeHandle(copy);

    // A picture of our own goes as its bytes and comes back as a copy.
    OpenCPicParams pictureFrame{Rect{0, 0, 4, 6}, 72 << 16, 72 << 16, -2, 0, 0};
    PicHandle picture = OpenCPicture(&pictureFrame);
    ClosePicture();
    clipboard->PutPictureOnClipboardAndGiveUpOwnership(picture);
    pict = ScrapBytes(kScrapFlavorTypePicture);
    ASSERT_EQ(ReadPICTToSurface(reinterpret_cast<const uint8_t*>(pict.data()), pict.size(), &frame, &pixels), noErr);
    EXPECT_EQ(frame.right - frame.left, 6);
    cairo_surface_destroy(pixels);
    PicHandle again = clipboard->CreateACopyOfThePictureOnClipboardAndGiveMeOwnership();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, picture);
    KillPicture(again);

    // Drawn objects hold no picture yet: a picture asked for is not delivered.
    auto* objects = new VoidPointerStack();
    objects->Push(new BXOtherPlotObjects());
    clipboard->PutOtherPlotObjectListOnClipboard(objects);
    EXPECT_EQ(clipboard->IsThereAValidOtherObjectListCopyObject(), 1);
    ScrapRef scrap = nullptr;
    GetCurrentScrap(&scrap);
    EXPECT_EQ(clipboard->MyScrapPromiseKeeperRealThing(scrap, kScrapFlavorTypePicture), 0);
    EXPECT_EQ(clipboard->MyScrapPromiseKeeperRealThing(scrap, 'abcd'), 0);
    EXPECT_EQ(ScrapBytes(kScrapFlavorTypePicture), "<none>");
}
