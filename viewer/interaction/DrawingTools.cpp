// The drawing tools: lines, rectangles, rounded rectangles, ovals and polygons drawn with
// the mouse become page objects of the active page; the text tool edits a text line in
// place or in the one-line dialog, types a new one, retitles an axis, or opens the table
// editor.
//
// Coordinates: the click and the tracked shapes are window pixels; page objects keep page
// coordinates, which are window coordinates minus the page offsets (drawing.globalOffset).
// Editors and the in-place field refer to the object they edit by its serial number, so an
// object that the undo store freed meanwhile is simply not found.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationTextMenu.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PseudoControlWindow.h"
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "dialogs/viewer/ViewersTableEditor.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "model/view/DataView.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/services/PlotTemplateRecord.h"
#include "app/window/PortAndKindScopes.h"

#include <cstdlib>
#include <new>

namespace {

constexpr int kEditTargetTextLine = 16;
constexpr int32_t kMatrixScatterChart = 44;

// The 20 by 20 rectangle whose right edge is on the click: where in-place fields and
// editors start.
Rect SmallRectAroundClick(Point click)
{
    return Rect{click.v - 10, click.h - 20, click.v + 10, click.h};
}

}  // namespace

// ---- placing new objects

void ViewerInteraction::PlaceTheNewPageObject(BXOtherPlotObjects* object, const char* failure)
{
    if (!object) {
        SendCharMessage(failure);
        return;
    }
    object->SetSelected(0);
    if (!pages.objects || !pages.objects->Push(object)) {
        SendCharMessage(failure);
        delete object;
        return;
    }
    object->StartToReportChanges();
    InvalidateDrawingArea();
}

BXOtherPlotObjects* ViewerDrawingLoop::FindPageObjectBySerial(uint64_t serial)
{
    if (!serial || !pages.objects) return nullptr;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i)
        if (auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
            object && object->GetSerialNumber() == serial)
            return object;
    return nullptr;
}

BXOtherPlotObjects* ViewerInteraction::GetTheEditedPageObject()
{
    return FindPageObjectBySerial(textEditing.editedPageObject);
}

void ViewerInteraction::DeleteTheTextToolWindows()
{
    delete textEditing.textDialog;
    textEditing.textDialog = nullptr;
    delete textEditing.tableEditor;
    textEditing.tableEditor = nullptr;
    delete inlineTextEditor;
    inlineTextEditor = nullptr;
    textEditing.inPlace = InlineEditTargets{};
}

// ---- lines and shapes

int ViewerInteraction::WasLineToolUsed(Point* click)
{
    if (!click) return 0;
    const Point start = *click;
    DrawPoint(start);
    Rect end{};
    TrackLineToolPassive(start, &end);
    const int32_t dh = drawing.globalOffset[0], dv = drawing.globalOffset[1];
    auto* line = new (std::nothrow) BXOtherPlotObjects(this);
    if (line) {
        line->SetOrigo(start.h - dh, start.v - dv);
        line->SetLineEnd(end.left - dh, end.top - dv);
        line->SetState(kPageObjectLine);
    }
    PlaceTheNewPageObject(line, "failed to save Line");
    return 1;
}

namespace {
enum class ShapeKind { kRectangle = kPageObjectRectangle, kRoundRect = kPageObjectRoundRect, kOval = kPageObjectOval };

int DrawShape(ViewerInteraction* viewer, Point* click, int square, ShapeKind kind)
{
    if (!click) return 0;
    Rect r{};
    if (square)
        viewer->TrackMarqueePassiveSquare(*click, &r);
    else
        viewer->TrackMarqueePassive(*click, &r);
    const int32_t dh = viewer->drawing.globalOffset[0], dv = viewer->drawing.globalOffset[1];
    // Field by field: a longRect runs top, bottom, left, right.
    longRect frame{r.top - dv, r.bottom - dv, r.left - dh, r.right - dh};
    auto* shape = new (std::nothrow) BXOtherPlotObjects(viewer);
    if (shape) {
        // The object takes a frame only once it has a kind; a shape's frame is at least
        // one pixel wide and high, so a click without a drag gives a 1 by 1 shape.
        shape->SetState(static_cast<int>(kind));
        shape->SetFrame(&frame);
    }
    viewer->PlaceTheNewPageObject(shape, "@ shape not on page");
    return 1;
}
}  // namespace

int ViewerInteraction::WasRectToolUsed(Point* click, int square)
{
    return DrawShape(this, click, square, ShapeKind::kRectangle);
}

int ViewerInteraction::WasRoundRectToolUsed(Point* click, int square)
{
    return DrawShape(this, click, square, ShapeKind::kRoundRect);
}

int ViewerInteraction::WasOvalToolUsed(Point* click, int square)
{
    return DrawShape(this, click, square, ShapeKind::kOval);
}

// ---- polygons

int ViewerInteraction::WasPolygonToolUsed(Point* click)
{
    if (!click) return 0;
    Rect area{};
    MakeBigScreenClipRectForChart(&area);
    RgnHandle allowed = NewRgn();
    if (!allowed) return 0;
    RectRgn(allowed, &area);
    TrackNewLineSegments(*click, allowed, &area);
    DisposeRgn(allowed);
    SearchableBxNamedObjectList* points = GetThePolygonForTracking();
    if (!points) return 1;   // the button was up before the first point
    auto* polygon = new (std::nothrow) BXOtherPlotObjects(this);
    if (!polygon) {
        SendCharMessage("@ polygon not on page");
        DeleteThePolygonForTracking();
        return 1;
    }
    // The object takes the point list over.
    polygon->SetPolygon(points);
    SetThePolyLineForTracking(nullptr);
    polygon->OffsetPolygon(-drawing.globalOffset[0], -drawing.globalOffset[1]);
    polygon->SetState(kPageObjectPolygon);
    polygon->SetFrameFromPolygon();
    PlaceTheNewPageObject(polygon, "@ polygon not on page");
    return 1;
}

// ---- the corner that a resize moves

void ViewerInteraction::FillInMovablePointAndAnchorFromRect(Point* movable, Point* anchor, Rect* rect,
                                                                 Point* click)
{
    if (!movable || !anchor || !rect || !click) return;
    const Point corners[4] = {{rect->top, rect->left},
                              {rect->bottom, rect->left},
                              {rect->bottom, rect->right},
                              {rect->top, rect->right}};
    // Each corner's opposite is two places on.
    auto distance = [&](const Point& p) {
        const double dh = double(p.h) - click->h, dv = double(p.v) - click->v;
        return dh * dh + dv * dv;
    };
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (distance(corners[i]) < distance(corners[best])) best = i;
    *movable = corners[best];
    *anchor = corners[(best + 2) % 4];
}

// ---- the in-place field

void ViewerInteraction::CreateTheViewersMonoStyleOneLineUnicodeFloatingEditingWindow(Rect* localRect, short font,
                                                                                         BXFontStyle style, int size)
{
    if (!localRect || inlineTextEditor) return;
    Rect global = *localRect;
    {
        PortScope port(GetBaseWindowPort());
        LocalToGlobalRect(&global);
    }
    auto* field = new (std::nothrow) BasePseudoControlWindow(this, &global, kPseudoEditUnicodeText, font, style, size);
    if (!field) return;
    if (!field->WasWindowCreationSuccessful()) {
        delete field;
        return;
    }
    inlineTextEditor = field;
}

// ---- the text tool

namespace {

// The text line, rich-text frame or table under the click, the first of the page's list.
BXOtherPlotObjects* TextObjectUnderTheClick(ViewerInteraction* viewer, Point click)
{
    VoidPointerStack* objects = viewer->pages.objects;
    if (!objects || objects->Howmany() == 0) return nullptr;
    longRect well{};
    viewer->GetImageWellRect(well);
    const int32_t dh = viewer->drawing.globalOffset[0], dv = viewer->drawing.globalOffset[1];
    longRect shown = well;
    shown.left += dh;
    shown.right += dh;
    shown.top += dv;
    shown.bottom += dv;
    GraphicsPort port(shown);
    port.BeginDrawing(viewer->GetWindowPtr(), 1);
    port.World(well.left, well.top, well.right, well.bottom);
    port.SetPortATSUMode(1);
    port.AxisOrientation(0, 1);
    Rect area{};
    viewer->MakeBigScreenClipRectForChart(&area);
    BXOtherPlotObjects* hit = nullptr;
    for (int32_t i = 0; i < objects->Howmany() && !hit; ++i) {
        auto* object = static_cast<BXOtherPlotObjects*>(objects->GetItem(i));
        if (!object) continue;
        const int kind = object->GetState();
        if (kind != kPageObjectTextLine && kind != kPageObjectTextFrame && kind != kPageObjectTable) continue;
        if (object->IsThisAHitReturnAreaTypeIfHit(click.h, click.v, &port, viewer, 0, dh, dv, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  &area))
            hit = object;
    }
    port.EndDrawing();
    return hit;
}

// The title of an axis title box: 0 the lower X, 4 the upper X, 8 the left Y and 12 the
// right Y axis of the given axes.
const char* TitleOfBox(AxisProperty* axes, int type)
{
    if (!axes) return nullptr;
    AxisPropertyItem* item = type == 0   ? axes->GetLowerXAxis()
                             : type == 4 ? axes->GetUpperXAxis()
                             : type == 8 ? axes->GetLeftYAxis()
                             : type == 12 ? axes->GetRightYAxis()
                                          : nullptr;
    return item ? item->GetPointerToTitle() : nullptr;
}

}  // namespace

int ViewerInteraction::WasTextToolUsed(Point* click)
{
    if (!click) return 0;
    const Point at = *click;
    BXOtherPlotObjects* hit = TextObjectUnderTheClick(this, at);
    const int32_t dh = drawing.globalOffset[0], dv = drawing.globalOffset[1];
    Rect small = SmallRectAroundClick(at);
    Rect smallGlobal = small;
    {
        PortScope port(GetBaseWindowPort());
        LocalToGlobalRect(&smallGlobal);
    }
    // The one-line dialog beside the click, filled by `fill`; 0 when it cannot be made.
    auto openTextDialog = [&](auto fill) {
        if (textEditing.textDialog) return 1;   // one at a time: the open one stays
        auto* dialog = new (std::nothrow) TextInputGraphicViewerDialog(this, const_cast<char*>(""));
        if (!dialog) {
            SendCharMessage("Mem Err");
            return 0;
        }
        textEditing.textDialog = dialog;
        window.textToolPoint = at;
        dialog->MoveWindowRelativeGlobalCoorRect(&smallGlobal, kMoveWindowCentredOnCorner);
        fill(dialog);
        dialog->EnsureWidowIsPositionedOnScreen(0);
        if (WindowRef shown = dialog->GetWindowPtr())
            TransitionWindow(shown, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &smallGlobal);
        return 1;
    };
    // The in-place field over `where`, showing `text`, editing `target`; an open field stays
    // with what it edits.
    auto openField = [&](Rect* where, short font, BXFontStyle style, int size, const InlineEditTargets& target,
                         const char* text) {
        if (inlineTextEditor) return;
        CreateTheViewersMonoStyleOneLineUnicodeFloatingEditingWindow(where, font, style, size);
        if (!inlineTextEditor) return;
        textEditing.inPlace = target;
        inlineTextEditor->SetEditTextCharText(const_cast<char*>(text ? text : ""), 1);
    };

    const int variant = window.textTool;
    if (variant == 0) {
        const bool command = (GetCurrentKeyModifiers() & cmdKey) != 0;
        if (hit && hit->GetState() != kPageObjectTextLine) return 1;
        if (hit && command) {
            const int ok = openTextDialog([&](TextInputGraphicViewerDialog* dialog) {
                dialog->PopulateTextInputGraphicViewerDialog(hit->GetPointerToText(), hit->GetTextOrientation(),
                                                             hit->GetFont(), hit->GetFontStyle(), hit->GetFontSize(),
                                                             hit->GetPointerToLineColor());
            });
            if (ok) textEditing.editedPageObject = hit->GetSerialNumber();
            return ok;
        }
        if (hit) {
            const longRect* f = hit->GetFrame();
            Rect field{f->top + dv, f->left + dh, f->bottom + dv, f->right + dh};
            openField(&field, hit->GetFont(), hit->GetFontStyle(), hit->GetFontSize(),
                      InlineEditTargets{hit->GetSerialNumber(), nullptr, kEditTargetTextLine, {field.bottom, field.left}},
                      hit->GetPointerToText());
            return 1;
        }
        long pane = 0;
        typeoftextbox type = 0;
        TextBoxStructure* box = nullptr;
        Point probe = at;
        const bool onBox =
            TheGlobalApplicationClass && TheApplicationChartPane()->HitInLabelOrTitle(&probe, &pane, &type, &box);
        if (onBox && IsThisATitleTextBox(type)) {
            const bool matrixScatter = chart.chartType == kMatrixScatterChart;
            if (!UsesBinaryAxisClicks() && !matrixScatter) return 1;
            const char* title = nullptr;
            AxisPropertyItem* axisItem = nullptr;
            if (!matrixScatter) {
                PlotTemplateRecord* record = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
                AxisProperty* axes = record && record->GetAxisProperty() ? record->GetAxisProperty()
                                                                         : drawing.currentAxis;
                title = TitleOfBox(axes, type);
            } else if (chart.matrixScatter && box && type >= 0 && type <= 12 && type % 4 == 0) {
                // A matrix scatter cell's axes are kept per variable: the box's X variable
                // for the X axes, its Y variable for the Y axes.
                const long variable = type == 0 || type == 4 ? box->xAxisID : box->yAxisID;
                const char* name = chart.dataView ? chart.dataView->GetPointerToVariableName(variable) : nullptr;
                const WhichAxisAreWeGoingToDraw axis = static_cast<WhichAxisAreWeGoingToDraw>(type / 4);
                AxisPropertyItem* item =
                    name ? chart.matrixScatter->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(
                               const_cast<char*>(name), axis)
                         : nullptr;
                axisItem = item;
                title = item ? item->GetPointerToTitle() : nullptr;
            }
            openField(&small, 0, static_cast<BXFontStyle>(0), 0,
                      InlineEditTargets{0, axisItem, type, {at.v + 10, at.h - 20}}, title);
            return 1;
        }
        if (command) {
            textEditing.editedPageObject = 0;
            return openTextDialog([&](TextInputGraphicViewerDialog* dialog) {
                short font = 0;
                BXFontStyle style = static_cast<BXFontStyle>(0);
                int size = 12;
                if (!TheGlobalApplicationClass ||
                    !TheApplicationTextMenu()->GetMainMenuFontCharacteristics(&font, &style, &size)) {
                    font = 0;
                    style = static_cast<BXFontStyle>(0);
                    size = 12;
                }
                RGBColor colour{0, 0, 0};
                if (TheGlobalApplicationClass) colour = *TheApplicationSharedValues()->GetBlackColor();
                dialog->PopulateTextInputGraphicViewerDialog(const_cast<char*>(""), 0, font, style, size, &colour);
            });
        }
        openField(&small, 0, static_cast<BXFontStyle>(0), 0,
                  InlineEditTargets{0, nullptr, kEditTargetTextLine, {at.v + 10, at.h - 20}}, "");
        return 1;
    }

    if (variant == 2) {
        BXTableObjects* table = nullptr;
        if (hit) {
            if (hit->GetState() != kPageObjectTable || !hit->GetPointerToTable()) return 1;
            table = hit->GetPointerToTable();
        }
        if (textEditing.tableEditor) return 1;   // one at a time: the open one stays
        if (table) table->SetEditingSession(1);
        int result = 0;
        auto* editor = new (std::nothrow) ViewersTableEditor(this, const_cast<char*>("Table Editor"), table, &result);
        if (!editor) {
            if (table) table->SetEditingSession(0);
            SendCharMessage("Mem Err");
            return 0;
        }
        textEditing.tableEditor = editor;
        if (!table && editor->GetPointerToTableObject()) editor->GetPointerToTableObject()->SetEditingSession(1);
        editor->SetThePortMagnification(GetImageWellScaling());
        window.textToolPoint = at;
        editor->MoveWindowRelativeGlobalCoorRect(&smallGlobal, kMoveWindowCentredOnCorner);
        editor->EnsureWidowIsPositionedOnScreen(0);
        if (WindowRef shown = editor->GetWindowPtr())
            TransitionWindow(shown, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &smallGlobal);
        textEditing.editedPageObject = hit ? hit->GetSerialNumber() : 0;
        return 1;
    }
    // The rich-text frame variant has no editor here: no button selects it.
    return 1;
}
