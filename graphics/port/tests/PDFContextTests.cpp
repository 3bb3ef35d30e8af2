// PDF data in memory: pages cut out and redrawn through temporary files that do not stay,
// whole files read and safely replaced, bitmap contexts.
#include "graphics/port/PDFContexts.h"
#include "platform/core/Memory.h"
#include "graphics/port/tests/PdfBytes.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

Handle MakePDF(int pages) {
    const std::string bytes = DrawnPDFBytes(100, 50, [pages](cairo_t* cr) {
        for (int p = 0; p < pages; ++p) {
            cairo_rectangle(cr, 10, 10, 20 + p, 20);
            cairo_fill(cr);
            cairo_show_page(cr);
        }
    });
    Handle h = NewHandle((Size)bytes.size());
    std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

int TemporaryFiles() {
    std::string folder = PlatformPrivateTemporaryFolderPath();
    int n = 0;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(folder, ec)) n += e.is_regular_file();
    return n;
}

void PagesAndBox(Handle h, size_t* pages, CGRect* box) {
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, *h, (size_t)GetHandleSize(h), nullptr);
    CGPDFDocumentRef doc = CGPDFDocumentCreateWithProvider(provider);
    *pages = doc ? CGPDFDocumentGetNumberOfPages(doc) : 0;
    if (doc) *box = CGPDFDocumentGetMediaBox(doc, 1);
    if (doc) CGPDFDocumentRelease(doc);
    CGDataProviderRelease(provider);
}

TEST(PDFContexts, PageExtraction) {
    int before = TemporaryFiles();
    Handle one = MakePDF(1);
    EXPECT_EQ(ExtractPDFPageFromPDFAndKillOriginal(one, 1), one);
    DisposeHandle(one);
    EXPECT_EQ(ExtractPDFPageFromPDFAndKillOriginal(MakePDF(3), 4), nullptr);
    EXPECT_EQ(ExtractPDFPageFromPDFAndKillOriginal(MakePDF(3), 0), nullptr);  // pages count from 1
    Handle page = ExtractPDFPageFromPDFAndKillOriginal(MakePDF(3), 2);
    ASSERT_NE(page, nullptr);
    size_t pages = 0;
    CGRect box;
    PagesAndBox(page, &pages, &box);
    EXPECT_EQ(pages, 1u);
    DisposeHandle(page);
    EXPECT_EQ(TemporaryFiles(), before);  // nothing left behind
}

TEST(PDFContexts, RescaleGivesTheNewMediaBoxAndKeepsTheOriginalOnFailure) {
    int before = TemporaryFiles();
    Handle scaled = CreateNewHandleToRescaledPDFAndKillOriginal(MakePDF(2), 0, 0, 200, 100);
    ASSERT_NE(scaled, nullptr);
    size_t pages = 0;
    CGRect box{};
    PagesAndBox(scaled, &pages, &box);
    EXPECT_EQ(pages, 1u);
    EXPECT_NEAR(box.size.width, 200, 0.01);
    EXPECT_NEAR(box.size.height, 100, 0.01);
    DisposeHandle(scaled);
    Handle junk = NewHandle(5);
    std::memcpy(*junk, "junk!", 5);
    EXPECT_EQ(CreateNewHandleToRescaledPDFAndKillOriginal(junk, 0, 0, 200, 100), junk);
    DisposeHandle(junk);
    EXPECT_EQ(TemporaryFiles(), before);
}

TEST(PDFContexts, SavingReplacesTheWholeFileAndEmptyFilesReadAsNothing) {
    FSSpec spec;
    ASSERT_EQ(CreatePrivateTemporaryFile("save_test_", ".bin", &spec), noErr);
    EXPECT_EQ(ReadHandleDataFromExistingFile(&spec), nullptr);  // empty
    FILE* f = std::fopen(spec.path, "wb");
    std::string hundred(100, 'x');
    std::fwrite(hundred.data(), 1, 100, f);
    std::fclose(f);
    Handle ten = NewHandle(10);
    std::memcpy(*ten, "0123456789", 10);
    EXPECT_EQ(SaveTheHandleDataToFile(&spec, ten), noErr);
    Handle back = ReadHandleDataFromExistingFile(&spec);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(GetHandleSize(back), 10);
    EXPECT_EQ(std::memcmp(*back, "0123456789", 10), 0);
    DisposeHandle(ten);
    DisposeHandle(back);
    FSpDelete(&spec);
}

TEST(PDFContexts, BitmapContexts) {
    void* memory = nullptr;
    CGContextRef c = BxCreateBitmapContext(4, 3, &memory);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(memory, nullptr);
    CGContextSetRGBFillColor(c, 0, 0, 1, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 4, 3));
    CGContextFlush(c);
    EXPECT_EQ(((uint32_t*)memory)[5], 0xFF0000FFu);  // premultiplied BGRA bytes: blue
    CGContextRelease(c);
    std::free(memory);
    EXPECT_EQ(BxCreateBitmapContext(0L, 5L), nullptr);
}

}  // namespace
