#pragma once
// The tab strips drawn in a palette's user pane: a row of trapezoid tabs with their titles.
// The hanging form (tabs reaching down from the strip's top edge) serves the marker picker.
// Parts: 0 none, 1 to n a tab, n + 1 the menu icon of the standing form.
#include "platform/controls/Controls.h"

// Draws the strip with the selected tab as a placard and the highlighted part lit.
void DrawBrennixPalletteBottomTabControl(ControlRef strip, long* selected, long highlighted, char** titles, long n);
// The part under a point of the strip's window.
long HitInBrennixPalletteBottomTabControl(ControlRef strip, Point* where, char** titles, long n);
// Stores the part (0 for none) in chosen and redraws the strip; answers 0.
long HitInBrennixPalletteBottomTabControlAction(ControlRef strip, short part, long* selected, long* chosen);
