// The colour picker: the grid, the readout, picking by click and by drag, the system
// colour chooser for one entry, and the loop that keeps the readout under the mouse.
#include "palettes/pickers/ColorPaletteSelection.h"

#include "foundation/log/ErrorLog.h"
#include "palettes/pickers/PopUpWindow.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/dialogs/ColorPicker.h"
#include "platform/draw/Fonts.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

// Lets the user choose one of 256 table entries while keeping two colours apart: the selected one,
// held as an index with a copy in windowColour, and the one the readout displays, held in shown.
// The modal loop passes events to the base class, and idle passes go to drag tracking when the
// button is down or to the hover readout when it is up. Clicks and drags both move the selection
// through MoveRingTo. Hit testing reads the size variables below, which the constructor sets,
// while swatches and rings use a literal pitch of 16, so the two have to agree.
long ColPallNumberOfColorsPrRow = 16;
long ColPallNumberOfColorsPrColum = 16;
long ColPalItemSize = 16;
long ThePalWindowWidth = 270;
long ThePalWindowHeight = 284;

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{65535, 65535, 65535};
constexpr RGBColor kRingGrey{16383, 16383, 16383};

// What the taller picker's explanation names, by purpose.
const char* PurposeWords(long purpose)
{
    // Purpose 1 is index 0, so purpose 3 gives "marker color ". The trailing space joins the words
    // to the rest of the sentence, and a purpose outside 1 to 10 yields an empty string instead of
    // an index past the array.
    static const char* const kWords[] = {"fill color ", "line color ", "marker color ", "bar/column/area color ",
                                         "contour line color ", "color ", "pie slice color ", "polygon color ",
                                         "color gradient color ", "label backdrop color "};
    return purpose >= 1 && purpose <= 10 ? kWords[purpose - 1] : "";
}

bool SameColour(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

void DrawTextBox(const std::string& text, ThemeFontID font, Boolean wrap, const Rect& box, int16_t just)
{
    CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    // Creation gives null when the bytes are not valid UTF-8, and CFRelease must not be handed
    // null, so such a text is left undrawn.
    if (!s) return;
    DrawThemeTextBox(s, font, kThemeStateActive, wrap, &box, just, nullptr);
    CFRelease(s);
}

void ComponentText(char* text, size_t size, const char* name, uint16_t c)
{
    int value = 0, percent = 0;
    ColorPaletteSelection::ComponentReadout(c, &value, &percent);
    std::snprintf(text, size, "%s%d (%d%%)", name, value, percent);
}

} // namespace

void ColorPaletteSelection::ComponentReadout(uint16_t c, int* value, int* percent)
{
    // Adding a half before the cast rounds to the nearest whole number: 32768 gives 127.502 + 0.5,
    // cut to 128, and as a percentage 50.001 + 0.5, cut to 50. Either pointer may be null when one
    // figure is enough.
    if (value) *value = static_cast<int>(c / 65535.0 * 255.0 + 0.5);
    if (percent) *percent = static_cast<int>(c / 65535.0 * 100.0 + 0.5);
}

ColorPaletteSelection::ColorPaletteSelection(long purposeIn, Point where, RGBColor* tableIn, long* number)
   
{
    // The same variable carries the colour number in and the status out, so it is read before it
    // is zeroed. The early return below then leaves 0 behind.
    const long initial = number ? *number : 0;
    if (number) *number = 0;
    if (!WasWindowCreationSuccessful() || !tableIn) return;
    purpose = purposeIn;
    // The pointer is kept, not the colours: a replacement from the system chooser is written
    // straight into the opener's array, which has to stay alive as long as the picker uses it.
    table = tableIn;
    // The table has 256 entries: a number outside it is logged and held to it.
    selected = std::clamp(initial, 0L, 255L);
    if (initial != selected) SendCharMessage("Colorpal ok err");
    ColPallNumberOfColorsPrRow = 16;
    ColPallNumberOfColorsPrColum = 16;
    ColPalItemSize = 16;
    ThePalWindowWidth = 270;
    // The extra 78 pixels make room for the explanation and the lightness strip that DrawRGBValues
    // adds.
    ThePalWindowHeight = purpose > 0 ? 362 : 284;
    // Taken from the clamped index, so an opener that reads the colour without a pick having been
    // made gets the entry the picker opened on.
    windowColour = table[selected];
    shown = windowColour;
    endsOnMouseUp = 1;
    pressedInside = 0;
    PlacePopUpWindow(this, where, static_cast<short>(ThePalWindowWidth), static_cast<short>(ThePalWindowHeight),
                     "@ 78gr45ww");
    if (number) *number = 1;
}

// ---- geometry

bool ColorPaletteSelection::InHitArea(Point p) const
{
    // In the plain picker this spans 8 to 260 across and 8 to 276 down. In the taller one it
    // reaches down to 354, over the explanation and the strip.
    return p.h >= 8 && p.h < ThePalWindowWidth - 9 && p.v >= 8 && p.v < ThePalWindowHeight - 7;
}

long ColorPaletteSelection::CellAt(Point p) const
{
    // The point (v 100, h 50) gives row 94 / 16 = 5 and column 44 / 16 = 2, hence cell 82. A point
    // at v 300 in the taller picker gives 18, which the clamp brings back to 15, so the table
    // index cannot pass 255.
    const long row = std::clamp<long>((p.v - 6) / ColPalItemSize, 0, ColPallNumberOfColorsPrColum - 1);
    const long column = std::clamp<long>((p.h - 6) / ColPalItemSize, 0, ColPallNumberOfColorsPrRow - 1);
    return row * ColPallNumberOfColorsPrRow + column;
}

Rect ColorPaletteSelection::RingOf(long cell) const
{
    // Cell 82 is row 5, column 2, and its ring is top 86, left 38, bottom 104, right 56: two
    // pixels outside the swatch on each side. Rings are 18 wide at a pitch of 16, so those of
    // neighbours overlap by two pixels.
    const int32_t r = static_cast<int32_t>(cell / 16), c = static_cast<int32_t>(cell % 16);
    return Rect{6 + 16 * r, 6 + 16 * c, 24 + 16 * r, 24 + 16 * c};
}

void ColorPaletteSelection::MoveRingTo(long cell)
{
    // The old ring is erased before the new one is drawn; because neighbouring rings overlap, the
    // reverse order would cut a piece out of the new one. The caller must already have made the
    // window's port current.
    FrameSelectionRing(RingOf(selected), kWhite);
    FrameSelectionRing(RingOf(cell), kRingGrey);
    selected = cell;
    windowColour = table[cell];
}

Point ColorPaletteSelection::LocalMouse()
{
    Point p{0, 0};
    // GetMouse answers in the coordinates of the current port, so the picker's port has to be
    // current for the point to match the grid.
    const PortScope scope(windowPort);
    GetMouse(&p);
    return p;
}

// ---- drawing

void ColorPaletteSelection::DrawBackground(int16_t, int16_t, GDHandle, SRefCon data)
{
    // The device loop passes back a plain reference value, which here is the picker itself; this
    // is how a static drawer reaches the members.
    auto* self = reinterpret_cast<ColorPaletteSelection*>(data);
    Rect content;
    self->GetContentRect(&content);
    EraseWithListBackground(self->platformWindow, content);
    for (int32_t r = 0; r < 16; ++r)
        for (int32_t c = 0; c < 16; ++c) {
            const Rect swatch{8 + 16 * r, 8 + 16 * c, 22 + 16 * r, 22 + 16 * c};
            RGBForeColor(&self->table[16 * r + c]);
            PaintRect(&swatch);
            RGBForeColor(&kBlack);
            FrameRect(&swatch);
        }
    FrameSelectionRing(self->RingOf(self->selected), kRingGrey);
    const Rect frame{4, 4, static_cast<int32_t>(ThePalWindowHeight - 4), static_cast<int32_t>(ThePalWindowWidth - 4)};
    RGBForeColor(&kBlack);
    FrameRect(&frame);
}

void ColorPaletteSelection::Draw()
{
    if (!windowPort || !table) return;
    const PortScope scope(windowPort);
    DrawContentThroughDeviceLoop(&ColorPaletteSelection::DrawBackground);
    // A full repaint returns the readout to the selected colour. If the mouse rests on another
    // swatch, the next idle pass with the button up shows that one again.
    shown = table[selected];
    readoutDrawn = false;
    DrawRGBValues();
    FlushPortBuffer();
}

void ColorPaletteSelection::DrawRGBValues()
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    readoutDrawn = true;
    const Rect box{263, 10, 276, 264};
    // New figures can be shorter than the old ones, 5 after 128 for instance, so the row is erased
    // first or old digits would remain beside them.
    EraseWithListBackground(platformWindow, box);
    char text[64];
    const struct {
        const char* name;
        uint16_t value;
        int32_t left;
    } parts[] = {{"R: ", shown.red, 10}, {"G: ", shown.green, 95}, {"B: ", shown.blue, 180}};
    RGBForeColor(&kBlack);
    for (const auto& part : parts) {
        ComponentText(text, sizeof text, part.name, part.value);
        DrawTextBox(text, kThemeViewsFont, false, Rect{box.top, part.left, box.bottom, box.right}, teFlushLeft);
    }
    if (purpose > 0) {
        const Rect explanation{284, 8, 336, 262};
        EraseWithListBackground(platformWindow, explanation);
        RGBForeColor(&kBlack);
        DrawTextBox(std::string("The resulting ") + PurposeWords(purpose) +
                     "is controlled by the transparency level that can be changed in the Graphic Sublayer Manager on a "
                     "chart/object-specific basis.",
                 kThemeLabelFont, true, explanation, teCenter);
        // The strip from the colour itself to almost white, at the same hue and saturation.
        HSLColor hsl;
        RGB2HSL(&shown, &hsl);
        const double lightness = hsl.lightness;
        // The strip has 254 one-pixel columns. From a lightness of 32768 the step is about 129,
        // and the last column, j = 253, comes to 65405, one step short of white. A colour already
        // at 65535 gets a step of 0 and an even strip.
        const double step = (65535.0 - lightness) / 254.0;
        for (int32_t j = 0; j < 254; ++j) {
            HSLColor line = hsl;
            // Column 0 takes the lightness unchanged, and the upper limit keeps a rounding excess
            // from wrapping round in the 16-bit component.
            line.lightness = static_cast<uint16_t>(j == 0 ? lightness : std::min(65535.0, std::trunc(j * step + lightness)));
            RGBColor colour;
            HSL2RGB(&line, &colour);
            RGBForeColor(&colour);
            MoveTo(9 + j, 339);
            LineTo(9 + j, 352);
        }
    }
    RGBForeColor(&kBlack);
}

// ---- the loop and the mouse

void ColorPaletteSelection::ModalMainEventLoop()
{
    modalLoopFlag = 1;
    while (modalLoopFlag) {
        EventRecord event = {};
        if (WaitNextEvent(everyEvent, &event, 1, nullptr))
            HandleModalEvent(&event);
        else if (Button())
            TrackMouseDownMovementsIfRequired();
        else
            TrackForDrawingRGBValues();
    }
}

void ColorPaletteSelection::TrackForDrawingRGBValues()
{
    if (!windowPort || !table) return;
    const Point p = LocalMouse();
    Rect content;
    GetContentRect(&content);
    RGBColor now = shown;
    // Three zones are told apart: outside the window the selected colour comes back, over the hit
    // area the cell under the mouse counts, and on the margin between them the readout keeps what
    // it has.
    if (!PtInRect(p, &content))
        now = table[selected];
    else if (InHitArea(p))
        now = table[CellAt(p)];
    else
        return;
    // The readout is drawn again only when what it shows changes.
    if (readoutDrawn && SameColour(now, shown)) return;
    shown = now;
    DrawRGBValues();
    FlushPortBuffer();
}

void ColorPaletteSelection::TrackMouseDownMovementsIfRequired()
{
    if (!windowPort || !table) return;
    Point p{0, 0};
    if (!NextMovementOverThePicker(&p)) return;
    const PortScope scope(windowPort);
    const Rect ring = RingOf(selected);
    // Points inside the current ring are ignored, which steadies a drag at cell borders. With cell
    // 82 selected, h 54 and 55 already belong to column 3 by CellAt but still lie within the ring,
    // so the selection changes at 56.
    if (!PtInRect(p, &ring) && InHitArea(p)) {
        MoveRingTo(CellAt(p));
        shown = windowColour;
        DrawRGBValues();
        FlushPortBuffer();
    }
}

void ColorPaletteSelection::HandleClick(EventRecord& event)
{
    if (!windowPort || !table) return;
    const PortScope scope(windowPort);
    pressedInside = 1;
    Point p = event.where;
    GlobalToLocal(&p);
    const bool anyModifier = (event.modifiers & (shiftKey | optionKey | cmdKey | controlKey)) != 0;
    const Rect ring = RingOf(selected);
    // A plain click on the ring has nothing to move. With a modifier it goes on, since otherwise
    // the entry already selected could not be opened in the chooser.
    if ((PtInRect(p, &ring) && !anyModifier) || !InHitArea(p)) return;
    MoveRingTo(CellAt(p));
    FlushPortBuffer();
    // Shift, Command or Control opens the system chooser for this entry; Option alone does not.
    if (event.modifiers & (shiftKey | cmdKey | controlKey)) {
        Point at{10, 10};
        LocalToGlobal(&at);
        // A Pascal string: the leading octal 014 is its length, 12, and must follow any change of
        // the words.
        static const unsigned char kPrompt[] = "\014Select color";
        RGBColor chosen = windowColour;
        // When the chooser is cancelled neither the table nor windowColour is touched.
        if (GetColor(at, kPrompt, &windowColour, &chosen)) {
            table[selected] = chosen;
            windowColour = chosen;
        }
        // The chooser is a window of its own and may leave another port current. The full redraw
        // afterwards shows the replaced entry in the grid.
        SetPort(windowPort);
        Draw();
    }
    // The new ring stays in sight a moment before the release ends the picker.
    Delay(20, nullptr);
}
