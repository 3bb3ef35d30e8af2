#pragma once
// The palette design's default for one control of a chart type, as its design tables give
// it: the value and, for sliders, the range. The viewer's palette getters fall back on it.

enum PaletteControlKind : int { kPaletteCheckBox = 0, kPalettePopUp = 1, kPaletteSlider = 2 };

// 1 with the default (and the range: a slider's own, 0 to 1 for a check box, 1 to the item
// count for a pop-up, 255 items when its menu is not in the bundle) when a design that
// names the chart type has the control in that slot; 0 otherwise. Designs shared by every
// chart type of a design kind name no chart type and answer 0.
int GetPaletteDesignDefault(int chartType, PaletteControlKind kind, int slot, double* value, double* minimum,
                            double* maximum);

// Writes the defaults of design kind `kind` and chart type `chartType` into the record's
// entries that are not set (or that its controls cannot show), as the design does with a
// record; the counts of sliders and check boxes it installs go to *sliders and *checkBoxes.
// 0 when there is no design (nothing is written).
struct DiagramSlidersEtc;
int FillInThePaletteDesignDefaults(int kind, int chartType, DiagramSlidersEtc* record, int* sliders, int* checkBoxes);

// The design table as a list, for checks over every design: the number of designs; design
// n's kind and the chart types it names (answering their count, -1 past the end); the
// menus and default items of the pop-ups the design of a kind and chart type installs.
int CountPaletteDesigns();
int GetPaletteDesignKey(int n, int* kind, int* chartTypes, int size);
int ListPaletteDesignMenus(int kind, int chartType, int* menus, int* items, int size);
