/*
 * Opens a PDF through poppler's GLib interface, reads one fact from it and releases the document
 * again, so no state is kept between calls.
 */
#include "platform/testing/PdfPageCount.h"

#include <glib.h>
#include <poppler.h>

int PDFFilePageCount(const char* path) {
    if (!path || !*path) return -1;
    // Poppler opens documents by URI, and GLib converts only absolute paths, so a relative path
    // ends here with -1.
    gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
    if (!uri) return -1;
    PopplerDocument* document = poppler_document_new_from_file(uri, nullptr, nullptr);
    g_free(uri);
    if (!document) return -1;
    int pages = poppler_document_get_n_pages(document);
    g_object_unref(document);
    return pages;
}

int PDFFilePageSize(const char* path, int index, double* width, double* height) {
    if (!path || !*path || index < 0) return 0;
    gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
    if (!uri) return 0;
    PopplerDocument* document = poppler_document_new_from_file(uri, nullptr, nullptr);
    g_free(uri);
    if (!document) return 0;
    int found = 0;
    if (PopplerPage* page = poppler_document_get_page(document, index)) {
        double w = 0.0, h = 0.0;
        poppler_page_get_size(page, &w, &h);
        // Either pointer may be null, and both targets stay untouched when 0 is answered.
        if (width) *width = w;
        if (height) *height = h;
        found = 1;
        g_object_unref(page);
    }
    g_object_unref(document);
    return found;
}
