#pragma once
// PDF pages written into memory, for the PDF tests.
#include <cairo-pdf.h>
#include <cairo.h>

#include <string>

// A cairo write function that appends to the std::string it is given.
inline cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    ((std::string*)closure)->append((const char*)data, length);
    return CAIRO_STATUS_SUCCESS;
}

// The bytes of a PDF of width by height points drawn by `draw` on a context of its page.
template <class Draw>
std::string DrawnPDFBytes(double width, double height, Draw draw) {
    std::string bytes;
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(Append, &bytes, width, height);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
    return bytes;
}
