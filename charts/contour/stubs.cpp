// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

// Hands the drawing arguments of seven screen entries, unchanged, to one shared helper. Each entry
// adds the address of its own flag and its name as text, and none calls another or touches the
// window's state itself.
void BXGraphicsViewerWindow::NewTernaryScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Static, so the value outlives the call and is shared by all viewer windows; a plain local
    // would be 0 again at each redraw.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewTernaryScatterEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::DrawXYContourBasicEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "DrawXYContourBasicEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawMatrixWithColorPaletteEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    // The name is a plain literal that the compiler doesn't check against the method, so a rename
    // has to change both.
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawMatrixWithColorPaletteEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewTernaryContourEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewTernaryContourEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::XYTriThreedSurfaceNewModelEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "XYTriThreedSurfaceNewModelEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::DrawXYVoronoiDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "DrawXYVoronoiDiagramEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewGridderDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Kept apart from the other entries' flags: a value stored through another entry's pointer
    // leaves this one at 0.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewGridderDiagramEntry", depth, flags, device, viewer);
}
