// Review sheet: basic pies with boxed labels and routed connectors and with outside labels
// and a title, flat and extruded pie glyphs, triangle and square pies with a selected
// object, and bar glyphs (plain, spaced, signed, 3-D with miniature axes), drawn in
// QuickDraw and Quartz mode and kept as PNG files for the developer to look at, and drawn
// once into a PDF page.
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "numerics/labels/XYOffsetVector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GlyphSheet : public PrimitiveTest {};

// objects and names hold raw pointers into records and nameTexts, so a copied SheetData would
// still point into its source. Keep it in one place and pass it by reference, as the functions
// below do.
struct SheetData {
    std::vector<double> values{12, 7, 5, 3, 9, 2};
    // One entry for each value: Feldspar alone is pulled out, by 0.15.
    std::vector<double> pullOuts{0, 0.15, 0, 0, 0, 0};
    std::vector<ObjectParameters> records = std::vector<ObjectParameters>(6);
    std::vector<ObjectParameters*> objects;
    std::vector<std::string> nameTexts{"Quartz", "Feldspar", "Mica", "Calcite", "Clay", "Other"};
    std::vector<char*> names;
    std::vector<long> numbers{0, 1, 2, 3, 4, 5};
    RGBColor colours[256];
    unsigned short patternNumbers[256] = {};
    unsigned char patternFlags[256] = {};
    RGBColor black{0, 0, 0}, white{65535, 65535, 65535}, selected{65535, 65535, 0};
    RGBColor dark{0x4FFF, 0x4FFF, 0x4FFF}, light{0xDFFF, 0xDFFF, 0xDFFF}, medium{0xAFFF, 0xAFFF, 0xAFFF};
    PieAxisLineAndFontProperty settings;
    SheetData()
    {
        const RGBColor palette[6] = {{56000, 20000, 20000}, {20000, 40000, 60000}, {60000, 50000, 15000},
                                     {20000, 50000, 25000}, {45000, 30000, 55000}, {40000, 40000, 40000}};
        // The palette repeats every six entries, so index 6 has the colour of index 0. All 256 are
        // filled because a slice's colour is looked up modulo 256.
        for (int i = 0; i < 256; ++i) colours[i] = palette[i % 6];
        // Index 3 is the one entry with a pattern: Calcite, and the fourth slice or bar of the
        // four-value glyphs. The glyphs of three values don't reach it.
        patternFlags[3] = 1;
        patternNumbers[3] = 5;
        for (size_t i = 0; i < records.size(); ++i) {
            SetObjectBits(&records[i], kObjectNameToBeDrawnBit);
            SetObjectTextSize(&records[i], 9);
            SetObjectConnectionType(&records[i], 15);
            // These addresses hold because records and nameTexts already have their final size.
            // Adding elements to either later could leave the pointers dangling.
            objects.push_back(&records[i]);
            names.push_back(nameTexts[i].data());
        }
        // Index 2 is Mica.
        SetObjectBits(&records[2], kObjectSelectedBit);
        InitPieAxisLineAndFontProperty(&settings);
        settings.showTotal = 1;
    }
};

// Draws one basic pie into cell. The label style and position are written into the shared settings
// and stay there for later calls. The manual labels, port copy and offsets are handed over by
// address, so the drawer can set or replace them, and whatever the pointers hold afterwards is
// deleted here.
template <class Target>
void DrawPie(Target& target, SheetData& d, longRect cell, int manual, int style, int position)
{
    target.Place(cell);
    d.settings.labelStyle = style;
    d.settings.labelPosition = position;
    int32_t room = 8;
    ShortXYVectorWithDataPointer hits(&room);
    ShortXYVectorWithDataPointer* manualLabels = nullptr;
    GraphicsPort* copy = nullptr;
    Bx_XYOffset_Vector* offsets = nullptr;
    int ok = 0;
    offsets = new Bx_XYOffset_Vector(6, &ok);
    for (long i = 0; i < 6; ++i) {
        offsets->SetNamflag(1, i);
        SetObjectConnectionType(offsets->GetPointerToObject(i), 15);
        SetObjectTextSize(offsets->GetPointerToObject(i), 9);
    }
    longRect selection{0, 0, -1, 0}, box;
    DFPRect bounds{0, 0, 0, 0};
    int ran = 0;
    DrawSimplePieChartNew("Minerals", 1, 6, d.names.data(), d.values.data(), d.pullOuts.data(), d.objects.data(), d.colours,
                          d.patternNumbers, d.patternFlags, &d.black, nullptr, nullptr, nullptr, nullptr, &d.selected, nullptr,
                          &d.white, 0, 0, &cell, nullptr, target.port, 0, 0, 0, manual ? 3 : 5, 0, 0, 1, 1, 1, &selection,
                          &ran, 0, 0, &hits, d.numbers.data(), 0, 0, 0, &d.settings, 0, 1, &box, 0, manual, &manualLabels,
                          &copy, &bounds, &offsets, 6);
    // The vector yields untyped pointers, so each label is cast back to its class for its
    // destructor to run. This must come before the vector, and with it the array, is deleted.
    if (manualLabels) {
        void** labels = manualLabels->GetPointerArray();
        for (int32_t i = 0; i < manualLabels->HowMany(); ++i) delete static_cast<ObjectClassForManualPie*>(labels[i]);
    }
    delete manualLabels;
    delete copy;
    delete offsets;
}

// Kind 0 is a triangle, 1 a square and 2 bars. Without objects the glyph is drawn as for a scatter
// point: no title, records or hit list. values is taken by copy because the drawer wants a pointer
// to non-const doubles.
template <class Target>
void DrawGlyph(Target& target, SheetData& d, longRect cell, int kind, std::vector<double> values, bool withObjects,
               int mode, double minimum, double maximum, int threeD, double spacing, int axes)
{
    target.Place(cell);
    int ran = 0;
    longRect selection{0, 0, -1, 0}, box;
    int32_t room = 8;
    ShortXYVectorWithDataPointer hits(&room);
    // Position 2 puts the labels to the right of the glyph. It is set here so that the result
    // doesn't depend on which pie was drawn before.
    d.settings.labelPosition = 2;
    // The 1 and 2 before the selection are the active and the drawn chart. They differ on purpose:
    // with equal numbers and a real rectangle the call selects objects instead of drawing.
    DrawSimpleGeneralTriangleOrSquarePieOrBarChart(
        withObjects ? "Minerals" : "", withObjects, (long)values.size(), d.names.data(), kind, values.data(),
        withObjects ? d.objects.data() : nullptr, 0, 3, 0, 1, 1, 2, &selection, &ran, 0, 0, withObjects ? &hits : nullptr,
        nullptr, minimum, maximum, mode, 0, &d.white, d.colours, d.patternNumbers, d.patternFlags, 0, &d.dark, &d.light,
        &d.medium, &cell, target.port, threeD, spacing, !withObjects, &d.settings, axes, 0, 0, 2, &d.selected, &box, 1);
}

template <class Target>
void DrawGlyphSheet(Target& target)
{
    // Built anew for each target, so settings changed during one drawing don't reach the next.
    SheetData d;
    GraphicsPort* port = target.port;
    // Basic pies: boxed labels placed by hand with connectors; labels outside, with a title.
    DrawPie(target, d, longRect{60, 280, 80, 300}, 1, 2, 1);
    DrawPie(target, d, longRect{60, 280, 470, 690}, 0, 0, 2);
    // Pie glyphs, flat and extruded, with their names.
    const std::vector<double> slices{5, 3, 2, 4};
    // The largest pull-out shrinks the radius: in the 140-pixel cell it is trunc(70 / 1.2) = 58,
    // and the second slice moves out by 0.2 x 58 = 11.6.
    std::vector<double> explode{0, 0.2, 0, 0};
    for (int threeD = 0; threeD < 2; ++threeD) {
        // The flat glyph spans 60 to 200 across and the extruded one 240 to 380. The latter's
        // bottom face lies 140 / 20 = 7 pixels left of and above its top face, within the 40-pixel
        // gap.
        longRect cell{360, 500, (int32_t)(60 + threeD * 180), (int32_t)(200 + threeD * 180)};
        target.Place(cell);
        port->AxisOrientation(0, 0);
        // Name mode 11 is the lowest that draws the names; 10 and below leave them out.
        DrawSimpleGeneralPieChart(4, d.names.data(), const_cast<double*>(slices.data()), explode.data(), 11, d.colours,
                                  d.patternNumbers, d.patternFlags, &d.black, &cell, port, threeD, &d.medium, &d.black,
                                  &d.dark);
    }
    port->SetTextRotationAngle(0);   // the pie glyph leaves its names' rotation set
    // Triangle and square pies of the objects (Mica selected), and scatter-sized ones.
    DrawGlyph(target, d, longRect{360, 500, 440, 580}, 0, d.values, true, 0, 0, 1, 0, 0, 0);
    DrawGlyph(target, d, longRect{360, 500, 660, 800}, 1, d.values, true, 0, 0, 1, 0, 0.5, 0);
    DrawGlyph(target, d, longRect{560, 640, 60, 140}, 0, {1, 2, 3}, false, 0, 0, 1, 0, 0, 0);
    DrawGlyph(target, d, longRect{560, 640, 170, 250}, 1, {1, 2, 3}, false, 0, 0, 1, 0, 0.6, 0);
    // Bars: plain, spaced, signed with miniature axes, 3-D with miniature axes.
    DrawGlyph(target, d, longRect{560, 660, 300, 400}, 2, {3, 5, 2, 4}, false, 0, 0, 1, 0, 0, 1);
    // Spacing 1 makes each gap 0.6 of a bar: four bars and three gaps give a width of 100 / 5.8 =
    // 17.2 and gaps of 10.3.
    DrawGlyph(target, d, longRect{560, 660, 440, 540}, 2, {3, 5, 2, 4}, false, 0, 0, 1, 0, 1, 0);
    // Mode 7 measures from the signed scale -5 to 6, so the baseline lies 5/11 of the height,
    // about 45 pixels, above the cell's foot. The bars for -3 and -1 hang below it, and 5 rises to
    // about 91.
    DrawGlyph(target, d, longRect{560, 660, 580, 680}, 2, {-3, 5, 2, -1}, false, 7, -5, 6, 0, 0.5, 1);
    DrawGlyph(target, d, longRect{560, 660, 720, 820}, 2, {3, 5, 2, 4}, false, 0, 0, 1, 1, 0.5, 1);
}

TEST_F(GlyphSheet, EveryGlyphDrawnForReview)
{
    // The generic lambda lets the same drawing code compile for either kind of target. The cells
    // end at 820 across and 660 down, which leaves a margin on the 880 by 700 sheet for ticks and
    // labels outside them.
    DrawReviewSheetOnScreenAndPdf(880, 700, "glyph_sheet_quickdraw.png", "glyph_sheet_quartz.png",
                                  [](auto& target) { DrawGlyphSheet(target); });
}

} // namespace
