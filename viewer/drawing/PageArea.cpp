// The page on screen: its top and left edge lines, and its area framed in black with a
// grey shadow at the right and bottom (painted in the theme's plain background colour
// when the viewer's colour theme has one).
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationColourThemes.h"
#include "app/application/HeadlessApplication.h"
#include "platform/draw/QuickDraw.h"
#include "prefs/themes/ColorThemes.h"

#include <algorithm>

namespace {
// The theme's slot of the background colour; its switch is the background's kind.
constexpr int kThemeBackgroundSlot = 13;
} // namespace

void ViewerDrawingLoop::DrawPrintableArea()
{
    Rect r{};
    MakeBigScreenClipRectForChart(&r);
    if (!drawing.rulersShown) {
        r.right = static_cast<int16_t>(well.printableArea.right - 2);
        r.bottom = static_cast<int16_t>(well.printableArea.bottom - 2);
    }
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    MoveTo(r.left, r.top);
    LineTo(r.right, r.top);
    MoveTo(r.left, r.top);
    LineTo(r.left, r.bottom);
}

void ViewerDrawingLoop::DrawLivePrintableArea()
{
    const longRect& D = well.livePrintableArea;
    PenSize(1, 1);
    const RGBColor black{0, 0, 0};
    ViewerColorThemeRecord* theme = window.colourTheme != -1 && TheGlobalApplicationClass
                                        ? TheApplicationColourThemes()->GetPointerToColorThemeNo(window.colourTheme)
                                        : nullptr;
    if (theme && theme->switches[kThemeBackgroundSlot] == 1) {
        // The rulers' band stays unpainted.
        Rect content{};
        GetContentRect(content);
        const Rect fill{static_cast<int16_t>(std::max<int32_t>(D.top, content.top + 17)),
                        static_cast<int16_t>(std::max<int32_t>(D.left, content.left + 17)),
                        static_cast<int16_t>(D.bottom), static_cast<int16_t>(D.right)};
        RGBForeColor(&theme->colours[kThemeBackgroundSlot]);
        PaintRect(&fill);
    }
    RGBForeColor(&black);
    const Rect frame{static_cast<int16_t>(D.top), static_cast<int16_t>(D.left), static_cast<int16_t>(D.bottom),
                     static_cast<int16_t>(D.right)};
    FrameRect(&frame);
    const RGBColor grey{0x8FFF, 0x8FFF, 0x8FFF};
    RGBForeColor(&grey);
    const Rect right{static_cast<int16_t>(D.top + 2), static_cast<int16_t>(D.right), static_cast<int16_t>(D.bottom + 4),
                     static_cast<int16_t>(D.right + 4)};
    const Rect bottom{static_cast<int16_t>(D.bottom), static_cast<int16_t>(D.left + 5),
                      static_cast<int16_t>(D.bottom + 4), static_cast<int16_t>(D.right + 4)};
    PaintRect(&right);
    PaintRect(&bottom);
    RGBForeColor(&black);
}
