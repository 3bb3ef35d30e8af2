#pragma once
// The page's output: printing, PDF pages and Export All Pages as PDF, the copies of the page
// to the clipboard and the Copy commands. A file that calls only these and the layers below
// includes this header, not the whole class's.
#include "viewer/core/ViewerChartFamilies.h"

class ViewerPageOutput : public ViewerChartFamilies {
public:
    using ViewerChartFamilies::ViewerChartFamilies;

    // Page output. Printing draws the active page through the print session's Quartz
    // context; Export All Pages as PDF writes every page of the viewer into one PDF file
    // (title, author and creator in its document information), replacing the chosen file
    // only once the whole document is made, so a failure keeps the file that was there.
    void DrawPage(PMRect pageRect, unsigned long page) override;
    void DrawThePageAsPDF(PMPrintSession session, PMRect pageRect, unsigned long page, PMRect paper,
                          double scale) override;
    void DoWindowExportAllPagesAsPDF() override;
    // 1 when the file was written; 0 with no pages, when the user cancelled or on failure
    // (alerted).
    int ExportAllViewerPagesToPDF(const char* title, const char* author);
    // The page drawn for output into a y-up Quartz context whose page is pointsHigh tall,
    // each page-port pixel pointsPerPixel points.
    void DrawThePageIntoQuartzContext(CGContextRef context, double pointsHigh, double pointsPerPixel,
                                      int32_t pixelsWide, int32_t pixelsHigh, PMRect pageRect, unsigned long page);
    // Printing puts each page back as it was taken before its print re-map, instead of
    // mapping it back through integers (which drifts and empties the undo store).
    OSStatus DoPrintLoop(PMPrintSession session, PMPageFormat format, PMPrintSettings settings,
                         double resolution) override;
    void CopyGraphicsViewerToClipboard();
    Handle DoPageExportFromRectangleOfCurrentPageCreatePDF(longRect* rect);
    void DoPreDrawToCacheCorrectTextures();

    // ---- the Copy commands
    void DoCopyCommand() override;
    void DoCopyZavuDirerPCommand() override;
};
