// The structural charts' shared text state and circle region.
#include "charts/structural/StructuralChartParts.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/port/GraphicsPort.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/records/ChartSettingCodes.h"

#include <cmath>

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

bool DrawTheMatchingFilterRegions(BXGraphicsViewerWindow* v, GraphicsPort* port, const Rect& plot, const char* xName,
                                  const char* yName, const char* tag)
{
    RgnHandle saved = NewRgn(), clip = NewRgn();
    if (!saved || !clip) {
        if (saved) DisposeRgn(saved);
        if (clip) DisposeRgn(clip);
        return false;
    }
    if (v->pages.loadedChart < 0) {
        SendCharMessage(tag);
        Core_Sys_Beep(100);
    } else if (v->ShouldWeDrawRegionsWhichMatchVariables(v->pages.loadedChart) && TheGlobalApplicationClass) {
        GetClip(saved);
        RectRgn(clip, &plot);
        SectRgn(clip, saved, clip);
        SetClip(clip);
        FilterStore* store = TheGlobalApplicationClass->GetFilterStore();
        SearchableBxNamedObjectList* regions = store ? store->GetPointerToRegionList() : nullptr;
        for (int32_t i = 0; regions && i < regions->Howmany(); i++) {
            auto* region = static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos(i));
            if (!region) continue;
            region->DrawTheFilterIfVariablesMatch(port, xName, yName, nullptr);
            port->DrawPolyLine(nullptr);
        }
        SetClip(saved);
    }
    DisposeRgn(saved);
    DisposeRgn(clip);
    return true;
}
