// Which axis labels and titles of the active chart are selected: eight flags of the window,
// set by clicks on axis texts and read by the frame drawer and the text commands.
#include "viewer/core/ViewerDrawingLoop.h"

#include <algorithm>
#include <iterator>

void ViewerDrawingLoop::GetLabelTitleAxisSelection(long, unsigned char* a, unsigned char* b, unsigned char* c,
                                                        unsigned char* d, unsigned char* e, unsigned char* f,
                                                        unsigned char* g, unsigned char* h)
{
    unsigned char* out[8] = {a, b, c, d, e, f, g, h};
    for (int k = 0; k < 8; ++k)
        if (out[k]) *out[k] = window.axisTextSelected[k];
}

void ViewerDrawingLoop::SetLabelTitleAxisSelection(long, unsigned char a, unsigned char b, unsigned char c,
                                                        unsigned char d, unsigned char e, unsigned char f,
                                                        unsigned char g, unsigned char h)
{
    const unsigned char in[8] = {a, b, c, d, e, f, g, h};
    std::copy(std::begin(in), std::end(in), std::begin(window.axisTextSelected));
}

void ViewerDrawingLoop::UnselectAllAxisLabelAndTitleSelections()
{
    std::fill(std::begin(window.axisTextSelected), std::end(window.axisTextSelected), 0);
}
