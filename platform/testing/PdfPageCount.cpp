#include "platform/testing/PdfPageCount.h"

#include <glib.h>
#include <poppler.h>

int PDFFilePageCount(const char* path) {
    if (!path || !*path) return -1;
    gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
    if (!uri) return -1;
    PopplerDocument* document = poppler_document_new_from_file(uri, nullptr, nullptr);
    g_free(uri);
    if (!document) return -1;
    int pages = poppler_document_get_n_pages(document);
    g_object_unref(document);
    return pages;
}
