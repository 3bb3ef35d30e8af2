// The colour palette of the basin module: the named colours of the global basin data,
// then a rainbow ramp, 254 entries of 0-255 channels, for image palettes and the strip
// that shows them.
#include "basin/data/GlobalObjectDataBase.h"

#include "foundation/platform/PlatformUtilities.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"

#include <gd.h>

int GlobalObjectDataBase::InitializeApplicationForColor()
{
    // The colour index starts at 0, hence the added one. Exactly 254 named colours still fit and
    // leave no ramp; one more fails before any entry is written.
    const int named = GetMaxColorIndex() + 1;
    if (named > kGlobalPaletteEntries)
        return RETURNZERO("GlobalObjectDataBase::InitializeApplicationForColor", "breathe", 0);
    for (int i = 0; i < named; i++)
        colours_.GetColor(i)->ColorNormalizedTo0_255(&paletteRed_[i], &paletteGreen_[i], &paletteBlue_[i]);
    const int ramp = kGlobalPaletteEntries - named;
    for (int i = 0; i < ramp; i++) {
        RGBColMod colour(0, 0, 0);
        // A ramp of one entry has no length: it takes the ramp's start colour.
        if (ramp == 1)
            colour.ContourColor(0, 1, 0);
        else
            colour.ContourColor(0, ramp - 1, i);
        // The ramp follows the named colours: 4 of them leave 250 ramp entries, at 4 to 253.
        colour.ColorNormalizedTo0_255(&paletteRed_[named + i], &paletteGreen_[named + i], &paletteBlue_[named + i]);
    }
    // Set last, because the methods below trust this count. Until then they refuse every index,
    // allocate nothing and draw nothing.
    paletteCount_ = kGlobalPaletteEntries;
    return 1;
}

int GlobalObjectDataBase::GetPalletteRGBNum(int index, int* red, int* green, int* blue) const
{
    if (index < 0 || index >= paletteCount_) return 0;
    if (red) *red = paletteRed_[index];
    if (green) *green = paletteGreen_[index];
    if (blue) *blue = paletteBlue_[index];
    return 1;
}

int GlobalObjectDataBase::AllocateColorsForGD(gdImageStruct* image) const
{
    if (!image) return 0;
    // A colour the image already has is reused, so repeated entries take no extra slot. When a new
    // one cannot be allocated the answer is 0, and those already added stay in the image.
    for (int i = 0; i < paletteCount_; i++)
        if (gdImageColorExact(image, paletteRed_[i], paletteGreen_[i], paletteBlue_[i]) == -1 &&
            gdImageColorAllocate(image, paletteRed_[i], paletteGreen_[i], paletteBlue_[i]) < 0)
            return 0;
    return 1;
}

void GlobalObjectDataBase::DrawColorPallette(GraphicsPort* port, double x1, double y1, double x2, double y2) const
{
    if (!port) return;
    const int n = paletteCount_;
    const double h = y2 - y1;
    // The strip is a fifth of the height, centred: 0 to 100 gives 40 to 60.
    const double lower = y1 + h / 2 - h / 10, upper = y1 + h / 2 + h / 10;
    // Dividing by n + 1 avoids a zero divisor for an empty palette and leaves one cell free at the
    // x2 end.
    const double w = (x2 - x1) / (n + 1);
    RGBColMod colour(0, 0, 0);
    for (int i = 0; i < n; i++) {
        colour.ChangeColor0_255(paletteRed_[i], paletteGreen_[i], paletteBlue_[i]);
        port->RGBPencolor(&colour);
        port->FillSquare(x1 + i * w, lower, x1 + (i + 1) * w, upper);
        port->PortMoveto(x1 + i * w, lower);
        port->Drawto(x1 + (i + 1) * w, lower);
    }
}
