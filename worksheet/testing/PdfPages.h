#pragma once
// Reading printed PDF files back in tests: the text of a page, and a page rendered at twice
// its size to a PNG file for review.
#include <cairo.h>
#include <glib.h>
#include <poppler.h>

#include <cmath>
#include <string>

inline std::string PageText(const std::string& path, int index)
{
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, nullptr) : nullptr;
    g_free(uri);
    if (!document) return "<no document>";
    std::string text;
    if (PopplerPage* page = poppler_document_get_page(document, index)) {
        gchar* t = poppler_page_get_text(page);
        text = t ? t : "";
        g_free(t);
        g_object_unref(page);
    }
    g_object_unref(document);
    return text;
}

inline void RenderPageToPNG(const std::string& pdf, int index, const std::string& png)
{
    gchar* uri = g_filename_to_uri(pdf.c_str(), nullptr, nullptr);
    PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, nullptr) : nullptr;
    g_free(uri);
    if (!document) return;
    if (PopplerPage* page = poppler_document_get_page(document, index)) {
        double w = 0, h = 0;
        poppler_page_get_size(page, &w, &h);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(w * 2)),
                                                            static_cast<int>(std::ceil(h * 2)));
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, 2, 2);
        poppler_page_render(page, cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(image, png.c_str());
        cairo_surface_destroy(image);
        g_object_unref(page);
    }
    g_object_unref(document);
}
