// The colour theme's page background: on screen only its picture (the plain colour is
// painted with the page area), in print, pictures and PDF its picture or its colour, fully
// opaque whatever the viewer's opacities.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationColourThemes.h"
#include "app/application/HeadlessApplication.h"
#include "graphics/port/GraphicsPort.h"
#include "prefs/themes/ColorThemes.h"
#include "viewer/drawing/ProcedureFrame.h"

#include <new>

namespace {

// The background colour's slot; its switch is the background's kind.
constexpr int kBackgroundSlot = 13;
constexpr uint8_t kBackgroundColour = 1;
constexpr uint8_t kBackgroundPicture = 3;

ViewerColorThemeRecord* ThemeOf(int32_t number)
{
    if (number == -1 || !TheGlobalApplicationClass) return nullptr;
    return TheApplicationColourThemes()->GetPointerToColorThemeNo(number);
}

// The theme's picture over the drawing area; 0 when it has none.
int FillWithThePicture(const ViewerColorThemeRecord* theme, GraphicsPort* port, const longRect& area)
{
    Picture** picture = nullptr;
    char** pdf = nullptr;
    TheApplicationColourThemes()->FillInPointerToThisThemeBacgroundImage(theme->backgroundPictureID, &picture, &pdf);
    if (!picture && !pdf) return 0;
    port->FillRectangleWithEitherPictOrPDF(picture, pdf, area.left, area.top, area.right, area.bottom);
    return 1;
}

} // namespace

void ViewerDrawingLoop::DrawViewerThemeScreenBackground()
{
    ViewerColorThemeRecord* theme = ThemeOf(window.colourTheme);
    if (!theme) return;
    ProcedureFrame frame(this);
    if (!frame.Drawable() || theme->switches[kBackgroundSlot] != kBackgroundPicture) return;
    GraphicsPort* port = frame.MakePort(true);
    if (!port) return;
    FillWithThePicture(theme, port, well.livePrintableArea);
    frame.EndPort(port);
}

void ViewerDrawingLoop::DrawViewerThemeBackground()
{
    ViewerColorThemeRecord* theme = ThemeOf(window.colourTheme);
    if (!theme) return;
    const longRect area = well.livePrintableArea;
    auto* port = new (std::nothrow) GraphicsPort(area);
    if (!port) return;
    ProvideCGContextToSubSystemsPrintOrMetaFile(port);
    port->SetPortMagnification(GetImageWellScaling());
    port->BeginDrawing(GetWindowPtr(), 1);
    port->World(area.left, area.top, area.right, area.bottom);
    port->AxisOrientation(0, 1);
    if (theme->backgroundOn) {
        float line = 1.0f, fill = 1.0f, axis = 1.0f;
        port->SetPortOpaquenessReturnCurrent(&line, &fill, &axis);
        const uint8_t kind = theme->switches[kBackgroundSlot];
        if (kind == kBackgroundPicture) {
            FillWithThePicture(theme, port, area);
        } else if (kind == kBackgroundColour) {
            port->FillSquare(area.left, area.top, area.right, area.bottom, &theme->colours[kBackgroundSlot], nullptr);
        }
        port->SetPortOpaquenessReturnCurrent(&line, &fill, &axis);
    }
    port->EndDrawing();
    if (drawing.handedPort == port) drawing.handedPort = nullptr;
    delete port;
}
