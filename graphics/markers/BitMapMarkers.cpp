// The bit-map form of the marker drawer: a marker defined as pixel layers (skeleton, fill and
// four labels, for the screen and for print) with a colour and a colour name per layer,
// drawn pixel by pixel and compared with another. The vector form refuses every definition.
#include "foundation/numeric/BitMapsAndArrays.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/markers/SymbolMod.h"
#include "platform/draw/QuickDraw.h"

#include <cstring>
#include <new>

namespace {
// Returns a new array the caller owns and releases with delete[], or null when memory runs out.
// The text itself must not be null, since its length is taken at once; both callers test for null
// and empty text first.
char* CopyOfText(const char* text) {
    const size_t n = std::strlen(text);
    char* copy = new (std::nothrow) char[n + 1];
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}
// These values index the layers, the colours and the colour names alike, and a layer's bit in the
// ownership map. For layers the print set is shifted by six, so print label 1 is 6 + 2 = 8.
// GetData hands the layers out in this same order, so reordering the names changes what its
// callers receive.
enum { kSkeleton, kFill, kLabel1, kLabel2, kLabel3, kLabel4 };
constexpr int kPrint = 6;  // the print layers follow the six screen layers
}  // namespace

// ok becomes 1 only on the last line; every early return leaves it 0 with ownershipMap not yet
// assigned here. The Define methods test ownershipMap before anything else, so a marker that
// failed here takes no layers, colours or names.
SymbolMod::SymbolMod(int sWidth, int sHeight, int pWidth, int pHeight, char* markerName, int* ok) {
    if (ok) *ok = 0;
    InitialiseShared();
    const int dims[4] = {sWidth, sHeight, pWidth, pHeight};
    // A size is either 0, meaning that form is not used, or odd, so that a marker has a middle
    // pixel. 7 passes and 8 is refused.
    for (int d : dims)
        if (d != 0 && d % 2 == 0) return;
    if (markerName && markerName[0]) {
        name = CopyOfText(markerName);
        if (!name) return;
    }
    int made = 0;
    // One bit for each of the twelve layers: set when this object made the layer's map itself,
    // clear when the map belongs to the caller. DefineLayer reads it to decide whether the old map
    // may be deleted.
    FlagMap* map = new (std::nothrow) FlagMap(12, 1, &made);
    if (!map || !made) {
        delete map;
        return;
    }
    ownershipMap = map;
    screenWidth = sWidth;
    screenHeight = sHeight;
    printWidth = pWidth;
    printHeight = pHeight;
    bitMapFirst = 1;
    bitMapSecond = 1;
    if (ok) *ok = 1;
}

// Writes one row of text into a layer, making the layer's map on the first row that is accepted.
// Rows may come in any order. The layer index is not checked, so callers must pass 0 to 11.
int SymbolMod::DefineLayerRow(int layer, int row, const char* text) {
    if (!ownershipMap || !text) return 0;
    const int width = layer < kPrint ? screenWidth : printWidth, height = layer < kPrint ? screenHeight : printHeight;
    // The text must be exactly as long as the layer is wide. Looking at no more than width + 1
    // characters is enough to tell: for width 5, a text of 4 gives 4, a text of 5 gives 5, and
    // anything longer gives 6. A form with width 0 is refused here too.
    if (width <= 0 || row < 0 || row >= height || (int)strnlen(text, (size_t)width + 1) != width) return 0;
    if (!layers[layer]) {
        int made = 0;
        FlagMap* map = new (std::nothrow) FlagMap(width, height, &made);
        if (!map || !made) {
            delete map;
            return 0;
        }
        layers[layer] = map;
        // Marks the map as made here, so that a later DefineLayer deletes it when replacing it.
        ownershipMap->SetBit(layer, 0);
    }
    // Only a capital X sets a pixel. Other characters leave the bit as it was, so giving the same
    // row twice joins the two texts instead of replacing the first.
    for (int i = 0; i < width; ++i)
        if (text[i] == 'X') layers[layer]->SetBit(i, row);
    return 1;
}

// Puts a whole map in place of a layer without copying it. The size must match the marker's screen
// or print size exactly, and a refused map leaves the old layer as it was.
int SymbolMod::DefineLayer(int layer, FlagMap* map) {
    if (!ownershipMap || !map) return 0;
    int32_t w = 0, h = 0;
    map->GetDimensions(&w, &h);
    if (layer < kPrint ? (w != screenWidth || h != screenHeight) : (w != printWidth || h != printHeight)) return 0;
    if (layers[layer] && ownershipMap->GetBit(layer, 0)) {
        // Handing back the map this object made itself is refused: the delete below would free it
        // and the layer would then point at freed memory.
        if (layers[layer] == map) return 0;
        delete layers[layer];
    }
    layers[layer] = map;  // the caller keeps it alive
    // The new map is the caller's, so the bit is cleared even if the layer it replaces was made
    // here. Otherwise the next replacement would delete a map that the caller still holds.
    ownershipMap->ClearBit(layer, 0);
    return 1;
}

int SymbolMod::DefineScreenSkelletRow(int row, char* text) { return DefineLayerRow(kSkeleton, row, text); }
int SymbolMod::DefineScreenHasTheFillColorRow(int row, char* text) { return DefineLayerRow(kFill, row, text); }
int SymbolMod::DefineScreenLabel1Row(int row, char* text) { return DefineLayerRow(kLabel1, row, text); }
int SymbolMod::DefineScreenLabel2Row(int row, char* text) { return DefineLayerRow(kLabel2, row, text); }
int SymbolMod::DefineScreenLabel3Row(int row, char* text) { return DefineLayerRow(kLabel3, row, text); }
int SymbolMod::DefineScreenLabel4Row(int row, char* text) { return DefineLayerRow(kLabel4, row, text); }
// The print rows are measured against the print width and height, because their layer index is 6
// or more.
int SymbolMod::DefinePrintSkelletRow(int row, char* text) { return DefineLayerRow(kPrint + kSkeleton, row, text); }
int SymbolMod::DefinePrintHasTheFillColorRow(int row, char* text) { return DefineLayerRow(kPrint + kFill, row, text); }
int SymbolMod::DefinePrintLabel1Row(int row, char* text) { return DefineLayerRow(kPrint + kLabel1, row, text); }
int SymbolMod::DefinePrintLabel2Row(int row, char* text) { return DefineLayerRow(kPrint + kLabel2, row, text); }
int SymbolMod::DefinePrintLabel3Row(int row, char* text) { return DefineLayerRow(kPrint + kLabel3, row, text); }
int SymbolMod::DefinePrintLabel4Row(int row, char* text) { return DefineLayerRow(kPrint + kLabel4, row, text); }
int SymbolMod::DefineScreenSkellet(FlagMap* map) { return DefineLayer(kSkeleton, map); }
int SymbolMod::DefineScreenHasTheFillColor(FlagMap* map) { return DefineLayer(kFill, map); }
int SymbolMod::DefineScreenLabel1(FlagMap* map) { return DefineLayer(kLabel1, map); }
int SymbolMod::DefineScreenLabel2(FlagMap* map) { return DefineLayer(kLabel2, map); }
int SymbolMod::DefineScreenLabel3(FlagMap* map) { return DefineLayer(kLabel3, map); }
int SymbolMod::DefineScreenLabel4(FlagMap* map) { return DefineLayer(kLabel4, map); }
int SymbolMod::DefinePrintSkellet(FlagMap* map) { return DefineLayer(kPrint + kSkeleton, map); }
int SymbolMod::DefinePrintHasTheFillColor(FlagMap* map) { return DefineLayer(kPrint + kFill, map); }
int SymbolMod::DefinePrintLabel1(FlagMap* map) { return DefineLayer(kPrint + kLabel1, map); }
int SymbolMod::DefinePrintLabel2(FlagMap* map) { return DefineLayer(kPrint + kLabel2, map); }
int SymbolMod::DefinePrintLabel3(FlagMap* map) { return DefineLayer(kPrint + kLabel3, map); }
int SymbolMod::DefinePrintLabel4(FlagMap* map) { return DefineLayer(kPrint + kLabel4, map); }

namespace {
// The ownership map serves here only as the sign that the constructor succeeded. The colour object
// is made on first use and overwritten in place afterwards, so its address stays the same when the
// colour is defined again.
int DefineScreenColour(FlagMap* ownership, RGBColMod** slot, const RGBColMod* colour) {
    if (!ownership) return 0;
    if (!*slot) {
        *slot = new (std::nothrow) RGBColMod(0, 0, 0);
        if (!*slot) return 0;
    }
    (*slot)->CopyColor(colour);
    return 1;
}
int DefinePrintColour(FlagMap* ownership, CMYKColorCode** slot, const CMYKColorCode* colour) {
    if (!ownership) return 0;
    if (!*slot) {
        *slot = new (std::nothrow) CMYKColorCode(0, 0, 0, 0);
        if (!*slot) return 0;
    }
    (*slot)->CopyColor(colour);
    return 1;
}
// The old name is released before the new text is looked at. Null or empty text therefore clears
// the name and still returns 0, so a 0 does not mean that the earlier name was kept.
int DefineColourName(FlagMap* ownership, char** slot, const char* text) {
    if (!ownership) return 0;
    delete[] *slot;
    *slot = nullptr;
    if (!text || !text[0]) return 0;
    *slot = CopyOfText(text);
    return *slot != nullptr;
}
}  // namespace

int SymbolMod::DefineScreenSkelletColor(RGBColMod* c) { return DefineScreenColour(ownershipMap, &screenColours[kSkeleton], c); }
int SymbolMod::DefineScreenFillColor(RGBColMod* c) { return DefineScreenColour(ownershipMap, &screenColours[kFill], c); }
int SymbolMod::DefineScreenLabel1Color(RGBColMod* c) { return DefineScreenColour(ownershipMap, &screenColours[kLabel1], c); }
int SymbolMod::DefineScreenLabel2Color(RGBColMod* c) { return DefineScreenColour(ownershipMap, &screenColours[kLabel2], c); }
int SymbolMod::DefineScreenLabel3Color(RGBColMod* c) { return DefineScreenColour(ownershipMap, &screenColours[kLabel3], c); }
int SymbolMod::DefineScreenLabel4Color(RGBColMod* c) { return DefineScreenColour(ownershipMap, &screenColours[kLabel4], c); }
// Print colours have an array of their own, indexed from 0, so kPrint is not added as it is for
// the layers.
int SymbolMod::DefinePrintSkelletColor(CMYKColorCode* c) { return DefinePrintColour(ownershipMap, &printColours[kSkeleton], c); }
int SymbolMod::DefinePrintFillColor(CMYKColorCode* c) { return DefinePrintColour(ownershipMap, &printColours[kFill], c); }
int SymbolMod::DefinePrintLabel1Color(CMYKColorCode* c) { return DefinePrintColour(ownershipMap, &printColours[kLabel1], c); }
int SymbolMod::DefinePrintLabel2Color(CMYKColorCode* c) { return DefinePrintColour(ownershipMap, &printColours[kLabel2], c); }
int SymbolMod::DefinePrintLabel3Color(CMYKColorCode* c) { return DefinePrintColour(ownershipMap, &printColours[kLabel3], c); }
int SymbolMod::DefinePrintLabel4Color(CMYKColorCode* c) { return DefinePrintColour(ownershipMap, &printColours[kLabel4], c); }
// There is one name per kind of layer, shared by the screen and print forms.
int SymbolMod::DefineSymbSkelletColor(char* text) { return DefineColourName(ownershipMap, &colourNames[kSkeleton], text); }
int SymbolMod::DefineSymbFillColor(char* text) { return DefineColourName(ownershipMap, &colourNames[kFill], text); }
int SymbolMod::DefineSymbLabel1Color(char* text) { return DefineColourName(ownershipMap, &colourNames[kLabel1], text); }
int SymbolMod::DefineSymbLabel2Color(char* text) { return DefineColourName(ownershipMap, &colourNames[kLabel2], text); }
int SymbolMod::DefineSymbLabel3Color(char* text) { return DefineColourName(ownershipMap, &colourNames[kLabel3], text); }
int SymbolMod::DefineSymbLabel4Color(char* text) { return DefineColourName(ownershipMap, &colourNames[kLabel4], text); }

// ---------------------------------------------------------------------------------------
// Read-backs

int SymbolMod::GetData(int* sWidth, int* sHeight, int* pWidth, int* pHeight, int* first, FlagMap** l0, FlagMap** l1, FlagMap** l2,
                       FlagMap** l3, FlagMap** l4, FlagMap** l5, FlagMap** l6, FlagMap** l7, FlagMap** l8, FlagMap** l9, FlagMap** l10,
                       FlagMap** l11) {
    if (sWidth) *sWidth = screenWidth;
    if (sHeight) *sHeight = screenHeight;
    if (pWidth) *pWidth = printWidth;
    if (pHeight) *pHeight = printHeight;
    if (first) *first = bitMapFirst;
    // The caller receives the marker's own map pointers, not copies, and null for a layer that is
    // not defined. Each output may be null if it is not wanted. The result is 1 when any layer
    // exists, whether or not it was asked for.
    FlagMap** out[12] = {l0, l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, l11};
    int any = 0;
    for (int k = 0; k < 12; ++k) {
        if (out[k]) *out[k] = layers[k];
        any |= layers[k] != nullptr;
    }
    return any;
}

int SymbolMod::GetScreenData(int* width, int* height, FlagMap** l0, FlagMap** l1, FlagMap** l2, FlagMap** l3, FlagMap** l4, FlagMap** l5) {
    if (width) *width = screenWidth;
    if (height) *height = screenHeight;
    FlagMap** out[6] = {l0, l1, l2, l3, l4, l5};
    int any = 0;
    for (int k = 0; k < 6; ++k) {
        if (out[k]) *out[k] = layers[k];
        any |= layers[k] != nullptr;
    }
    return any;
}

int SymbolMod::GetScreenData(int* width, int* height, FlagMap** l0, FlagMap** l1, FlagMap** l2, FlagMap** l3, FlagMap** l4, FlagMap** l5,
                             RGBColMod* c0, RGBColMod* c1, RGBColMod* c2, RGBColMod* c3, RGBColMod* c4, RGBColMod* c5) {
    // The colours are filled in on the way and that call's result is dropped: the value returned
    // speaks of the layers alone.
    GetScreenData(c0, c1, c2, c3, c4, c5);
    return GetScreenData(width, height, l0, l1, l2, l3, l4, l5);
}

int SymbolMod::GetScreenData(RGBColMod* c0, RGBColMod* c1, RGBColMod* c2, RGBColMod* c3, RGBColMod* c4, RGBColMod* c5) {
    RGBColMod* out[6] = {c0, c1, c2, c3, c4, c5};
    int any = 0;
    for (int k = 0; k < 6; ++k) {
        // An output whose colour is not defined is left untouched, so the caller should give it a
        // starting value.
        if (out[k] && screenColours[k]) out[k]->CopyColor(screenColours[k]);
        any |= screenColours[k] != nullptr;
    }
    return any;
}

int SymbolMod::GetPointersToSymbolicColors(char*, char*, char*, char*, char*, char*) {
    for (int k = 0; k < 6; ++k)
        if (colourNames[k]) return 1;
    return 0;
}

// ---------------------------------------------------------------------------------------
// Comparison

int SymbolMod::EqualScreenSymbol(SymbolMod* other) { return EqualScreenSymbol(other, 1, 1, 1, 1, 1, 1); }

int SymbolMod::EqualScreenSymbol(SymbolMod* other, int s0, int s1, int s2, int s3, int s4, int s5) {
    // The eight null pointers pick the overload that reports on layers, used here purely to ask
    // whether the other marker has any screen layer.
    if (!other || !other->GetScreenData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) return 0;
    if (other->screenWidth != screenWidth || other->screenHeight != screenHeight) return 0;
    const int selected[6] = {s0, s1, s2, s3, s4, s5};
    // Counts the layers really compared. If the only selected layer is missing from both markers,
    // nothing differs but the count stays 0, and the markers are not called equal.
    int compared = 0;
    for (int k = 0; k < 6; ++k) {
        if (!selected[k]) continue;
        if (layers[k]) {
            if (!layers[k]->EqualFlagMap(other->layers[k])) return 0;
            ++compared;
        } else if (other->layers[k]) {
            return 0;
        }
    }
    return compared > 0;
}

int SymbolMod::EqualScreenSymbolColor(SymbolMod* other) { return EqualScreenSymbolColor(other, 1, 1, 1, 1, 1, 1); }

// A colour of this marker that the other lacks counts as a difference.
int SymbolMod::EqualScreenSymbolColor(SymbolMod* other, int s0, int s1, int s2, int s3, int s4, int s5) {
    // Six null pointers pick the overload for colours, so a marker without any screen colour never
    // matches.
    if (!other || !other->GetScreenData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) return 0;
    const int selected[6] = {s0, s1, s2, s3, s4, s5};
    for (int k = 0; k < 6; ++k) {
        // Colours that only the other marker has are passed over, so the order matters. If A has a
        // red skeleton and B has the same plus a fill colour, A compared with B gives 1, while B
        // compared with A gives 0.
        if (!selected[k] || !screenColours[k]) continue;
        if (!other->screenColours[k] || !screenColours[k]->EqualColor(other->screenColours[k])) return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------
// Drawing and location

void SymbolMod::DrawLayerPixels(FlagMap* map, int x0, int y0, const RGBColor* colour) {
    int32_t w = 0, h = 0;
    map->GetDimensions(&w, &h);
    // Clear bits draw nothing, so whatever lies below shows through and layers can be laid over
    // each other.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (map->GetBit(i, j)) SetCPixel(x0 + i, y0 + j, colour);
}

void SymbolMod::DrawSymbol(int x, int y) {
    // The skeleton gives both the position and the colour, so without its layer or its colour
    // nothing is drawn, not even a label.
    if (!layers[kSkeleton] || !screenColours[kSkeleton]) return;
    int32_t w = 0, h = 0;
    layers[kSkeleton]->GetDimensions(&w, &h);
    const RGBColor skeleton = *screenColours[kSkeleton]->GetRGBolor();
    // With odd sizes the halving puts the middle pixel on the given point: 7 wide at x = 20 covers
    // 17 to 23.
    DrawLayerPixels(layers[kSkeleton], x - w / 2, y - h / 2, &skeleton);
    if (layers[kLabel1]) DrawLayerPixels(layers[kLabel1], x - w / 2, y - h / 2, &skeleton);
}

// With a fill layer, the given colour goes to the fill and the lines keep the skeleton's colour,
// whatever useColour says; a null colour leaves the fill out. Without a fill layer, the given
// colour replaces the line colour, but only if useColour is set.
void SymbolMod::DrawSymbol(int x, int y, RGBColor* colour, int useColour) {
    if (!layers[kSkeleton] || !screenColours[kSkeleton]) return;
    int32_t w = 0, h = 0;
    layers[kSkeleton]->GetDimensions(&w, &h);
    const int x0 = x - w / 2, y0 = y - h / 2;
    const RGBColor skeleton = *screenColours[kSkeleton]->GetRGBolor();
    const RGBColor* lines = &skeleton;
    if (layers[kFill]) {
        if (colour) DrawLayerPixels(layers[kFill], x0, y0, colour);
    } else if (useColour && colour) {
        lines = colour;
    }
    // Drawn after the fill, so that the lines stay visible where both have a pixel.
    DrawLayerPixels(layers[kSkeleton], x0, y0, lines);
    if (layers[kLabel1]) DrawLayerPixels(layers[kLabel1], x0, y0, lines);
}

// The rectangle is kept in workRect even when out is null. Its sides are 16-bit, so the position
// must fit that range.
void SymbolMod::FillInSymbolLocation(int x, int y, Rect* out) {
    int32_t w = 8, h = 8;  // without a skeleton: 4 pixels on each side
    if (layers[kSkeleton]) layers[kSkeleton]->GetDimensions(&w, &h);
    // Rect takes top, left, bottom, right, so y comes before x. Without a skeleton, the point (20,
    // 30) gives 26, 16, 34, 24.
    workRect = Rect{(int16_t)(y - h / 2), (int16_t)(x - w / 2), (int16_t)(y + h / 2), (int16_t)(x + w / 2)};
    if (out) *out = workRect;
}
