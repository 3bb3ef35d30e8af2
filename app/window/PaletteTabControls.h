#pragma once
// The tab strips drawn in a palette's user pane: a row of trapezoid tabs with their titles
// in the small system font. Two forms: tabs standing on the strip's bottom edge with a
// menu icon at the top right (the layer manager), and tabs hanging from the strip's top
// edge (the marker picker). Parts: 0 none, 1 to n a tab, n + 1 the menu icon (its hit
// rectangle answers in both forms, though only the standing form draws it). Geometry is
// in the strip's window coordinates, measured from the strip's bounds b: tab 1 starts 4
// pixels in, each next one 20 pixels plus the previous title's width further on.
#include "platform/controls/Controls.h"

// The four corners of tab i (1-based) of a strip: the vertical side first, then the
// slanted one; the points are in drawing order (base left, top left, top right, base
// right). Titles are measured in the small system font.
struct PaletteTabShape {
    Point corner[4];
    int32_t titleWidth;
};
// The shape of tab i of n; hanging non-zero for the form hanging from the top edge.
PaletteTabShape PaletteTabShapeOf(const Rect& strip, char** titles, long n, long i, int hanging);
// Whether the point lies inside the tab's shape.
int PointInPaletteTab(const PaletteTabShape& tab, Point where);

// The standing form. selected and highlighted are parts (1-based); the caller's selected
// value is left as it is.
void DrawBrennixPalletteTabControl(ControlRef strip, long* selected, long highlighted, char** titles, long n);
// The part under a point of the strip's window.
long HitInBrennixPalletteTabControl(ControlRef strip, Point* where, char** titles, long n);
// Stores the part in chosen and redraws the strip; on the menu icon, pops up menu menuID
// (item states: 1 enable, -1 leave, else disable; item itemToRename, when positive, takes
// itemText) and answers the pop-up's result; otherwise 0.
long HitInBrennixPalletteTabControlAction(ControlRef strip, short part, long* selected, long* chosen, char** titles,
                                          long n, long menuID, int* itemStates, int itemToRename, char* itemText);

// The hanging form.
void DrawBrennixPalletteBottomTabControl(ControlRef strip, long* selected, long highlighted, char** titles, long n);
long HitInBrennixPalletteBottomTabControl(ControlRef strip, Point* where, char** titles, long n);
// Stores the part (0 for none) in chosen and redraws the strip; answers 0.
long HitInBrennixPalletteBottomTabControlAction(ControlRef strip, short part, long* selected, long* chosen);
