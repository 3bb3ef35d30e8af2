// Viewer selection before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

// The axis-text selection flags as the clicks on axis texts leave them.
void BXGraphicsViewerWindow::GetLabelTitleAxisSelection(long, unsigned char* a, unsigned char* b, unsigned char* c,
                                                        unsigned char* d, unsigned char* e, unsigned char* f,
                                                        unsigned char* g, unsigned char* h)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: GetLabelTitleAxisSelection");
    unsigned char* out[8] = {a, b, c, d, e, f, g, h};
    for (int k = 0; k < 8; ++k)
        if (out[k]) *out[k] = window.axisTextSelected[k];
}
