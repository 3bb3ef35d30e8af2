#pragma once
// Poppler builds its global tables (glyph names, encodings, font lists) when its first
// document opens and throws them away when its last one closes, so a target that opens and
// closes its document each input spent most of its time rebuilding them. One small document
// kept open for the life of the process keeps the tables, as an application with a PDF open
// would; the inputs are read exactly as before.
#include "platform/draw/Quartz.h"

inline void KeepPdfTablesLoaded()
{
    static const char kOnePage[] = "%PDF-1.4\n"
                                   "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                                   "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
                                   "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] >>\nendobj\n"
                                   "xref\n0 4\n"
                                   "0000000000 65535 f \n"
                                   "0000000009 00000 n \n"
                                   "0000000058 00000 n \n"
                                   "0000000115 00000 n \n"
                                   "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n184\n%%EOF\n";
    static CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, kOnePage, sizeof kOnePage - 1, nullptr);
    static CGPDFDocumentRef kept = CGPDFDocumentCreateWithProvider(provider);
    (void)kept;
}
