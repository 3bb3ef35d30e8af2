// The structural charts' shared text state and circle region.
#include "charts/structural/StructuralChartParts.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/port/GraphicsPort.h"

void StructuralTextSetUp(GraphicsPort* port)
{
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->SetTextRotationAngle(0);
    port->SetPortATSUMode(0);
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    port->SetFont(static_cast<short>(0));
}

void StructuralTextTearDown(GraphicsPort* port)
{
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->SetFont(static_cast<short>(0));
    port->EndDrawing();
}

void OfferTheCircleAsAxisRegion(const longRect& circle, int kind)
{
    if (!TheGlobalApplicationClass) return;
    TextBoxStructure region{};
    region.type = kind;
    region.cornerX[0] = circle.left;
    region.cornerY[0] = circle.top;
    region.cornerX[1] = circle.right;
    region.cornerY[1] = circle.bottom;
    region.cornerX[2] = circle.right;
    region.cornerY[2] = circle.bottom;
    region.cornerX[3] = circle.left;
    region.cornerY[3] = circle.top;
    TheGlobalApplicationClass->AxisDrawingMethodProvidesThisAxisRegion(&region);
}
