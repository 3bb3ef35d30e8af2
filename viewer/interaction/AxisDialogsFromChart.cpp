// The axis dialogs a chart opens over itself. Charts whose axes are not four plain sides
// have one dialog per chart type; it is placed centred over the chart's region, takes the
// chart's axis record, is tuned to the chart type and zooms open from the region, which
// stays framed while the dialog is open. The four-sided dialog of two-dimensional charts
// is tuned here to the chart type too.
//
// Each kind has one slot: a kind already open comes to the front and no second dialog is
// made, so no dialog is ever left without its slot.
#include "viewer/core/ViewerInteraction.h"

#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/PieChartAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/StructAxisDialog.h"
#include "dialogs/axes/TernaryAxisDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "model/view/DataView.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "viewer/interaction/TriggeringAxisFrame.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <algorithm>
#include <initializer_list>
#include <new>

namespace {
constexpr const char* kAxesTitle = "Chart Instance: Set Plot Axes Parameters";
constexpr const char* kPieTitle = "Chart Instance: Set Pie Parameters";
// Both zoom constants go unchanged to ZoomRects in ZoomOpenTheAxisDialog, so axis dialogs opened
// here share the same opening movement.
constexpr short kZoomSteps = 8;
constexpr short kZoomAcceleration = 1;

// The dialog constructors are handed a plain char pointer, so the const of the title literal is
// cast away here. The text is still a literal, and writing through the returned pointer is
// undefined behaviour.
char* Title(const char* text) { return const_cast<char*>(text); }

// Linear search over a short list written at the call. An empty list gives false.
bool In(long value, std::initializer_list<long> set) { return std::find(set.begin(), set.end(), value) != set.end(); }

// Saturates instead of wrapping, because Rect fields are 16 bits wide. 40000 becomes 32767, where
// a bare cast would give -25536 and throw the rectangle to the opposite side.
int16_t Short(long value) { return static_cast<int16_t>(std::clamp<long>(value, -32768, 32767)); }

// The chart's axis description into the dialog: the template's when the chart has one
// (given the ranges the chart last used), else the chart's own with the colour theme's
// colours masked when a theme is in force.
template <typename Install>
void InstallTheChartsAxes(ViewerInteraction* v, Install install)
{
    // The chart's own axes are read first because both routes need them: the template route for
    // the last used ranges, the other as the description itself.
    AxisProperty* own = v->drawing.currentAxis;
    if (PlotTemplateRecord* record = v->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection()) {
        AxisProperty* axes = record->GetAxisProperty();
        // Ranges are copied only when both descriptions exist and the chart's own reports its
        // values as available. Otherwise the template keeps the ranges it already holds. The copy
        // writes into the template record's axes, not into a temporary.
        if (axes && own) {
            double m[12] = {};
            if (own->GetActualMinMaxValues(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8], &m[9], &m[10],
                                           &m[11]))
                axes->SetActualMinMaxValues(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11]);
        }
        // A template record without axes still reaches this call, so the callback must accept a
        // null pointer. The chart's own axes are not used as a fallback once a record exists.
        install(axes);
        return;
    }
    // With neither a template record nor axes of its own the chart has nothing to offer: a message
    // is sent and the callback is never called. A caller that must know this has to note the call
    // itself, as DoVieweOpenAxisDialog does.
    if (!own) {
        SendCharMessage("@ %%%@io");
        return;
    }
    // A colourTheme of -1 stands for no theme in force, so the description goes in unmasked.
    if (v->window.colourTheme == -1) {
        install(own);
        return;
    }
    // The masked description belongs to this function and is deleted straight after the install.
    // The callback must therefore take what it needs before it returns and not keep the pointer.
    // If no masked description could be made, the chart's own goes in, and deleting the null
    // pointer does nothing.
    AxisProperty* masked = v->CreateAxisPropertyFromCurrentButMaskThemeWithDefault();
    install(masked ? masked : own);
    delete masked;
}
} // namespace

Rect ViewerInteraction::ThePaneInWindowPixels()
{
    // The frame is shifted by the drawing's global offset, horizontal in element 0 and vertical in
    // element 1. A frame with left 20 and top 10 under an offset of 15 and 30 gives left 35 and
    // top 40. Sums beyond 16 bits are held at the limit by Short.
    const longRect& f = chart.frame;
    const int32_t dx = drawing.globalOffset[0], dy = drawing.globalOffset[1];
    return Rect{Short(f.top + dy), Short(f.left + dx), Short(f.bottom + dy), Short(f.right + dx)};
}

Rect ViewerInteraction::PlaceTheAxisDialogOver(BaseDialog* dialog, const Rect& reference)
{
    // The reference comes in window coordinates, while the dialog is moved in global ones, so it
    // is converted before the centre is worked out.
    const Rect r = GlobalRectOfTheWindow(reference);
    Rect bounds{0, 0, 0, 0};
    // Only the width and height of this rectangle are used. Its position says nothing about where
    // the dialog stands.
    dialog->GetWindowBoundRect(bounds);
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    // Centre of the region less half the dialog's width. A region from 100 to 500 and a dialog 300
    // wide give 100 + 200 - 150 = 150. A dialog wider than the region sticks out equally on both
    // sides.
    const int left = r.left + (r.right - r.left) / 2 - width / 2;
    // Vertically the same centring, two pixels lower, but the dialog's top never rises above the
    // region's top plus 2. For a region from 100 to 400, a dialog 200 high gets 102 + 150 - 100 =
    // 152. One 400 high would get 52 and is held at 102.
    const int top = std::max(r.top + 2 + (r.bottom - r.top) / 2 - height / 2, r.top + 2);
    dialog->MoveDialogTo(Short(left), Short(top));
    if (WindowRef w = dialog->GetWindowPtr()) SelectWindow(w);
    // This step may shift the dialog from the centred place just computed, which is why the bounds
    // are read again below and the computed left and top are not returned.
    dialog->EnsureWidowIsPositionedOnScreen(1);
    // Where the dialog now stands on the screen: the zoom's end. A dialog's own bound
    // rectangle is its port's, at the origin.
    if (WindowRef w = dialog->GetWindowPtr())
        GetWindowBounds(w, kWindowContentRgn, &bounds);
    else
        dialog->GetWindowBoundRect(bounds);
    // The result is in global coordinates when the dialog has a window, and callers pass it on as
    // the zoom's end without converting it.
    return bounds;
}

void ViewerInteraction::ZoomOpenTheAxisDialog(BaseDialog* dialog, const Rect& from, const Rect& to)
{
    // The two rectangles arrive in different systems: the start in window coordinates, the end
    // already global from PlaceTheAxisDialogOver. Converting both, or neither, would make the zoom
    // run between unrelated places.
    Rect start = GlobalRectOfTheWindow(from);
    ZoomRects(&start, &to, kZoomSteps, kZoomAcceleration);
    // Shown after the zoom, so the dialog appears where the moving outline ends.
    dialog->ShowDialog();
}

// Picks the dialog from the chart type, one group of types after another. The result is 1 only
// when a new dialog was made and shown. It is 0 when the kind was already open and merely came
// forward, when creation failed, and when no group holds the type.
int ViewerInteraction::OpenAxisDialogsForUnspecifiedAxisRegion()
{
    const long type = chart.chartType;
    const Rect pane = ThePaneInWindowPixels();
    // Charts that register their axes as regions of their own (the mosaic's segments) leave
    // the whole-plot band empty: their dialog goes over the pane, not to the screen's corner.
    const Rect& drawnBand = window.axisHotRects[kWholePlotBand];
    const Rect band = EmptyRect(&drawnBand) ? pane : drawnBand;
    // What every row does with its dialog once made: the slot, the flag, the region it is
    // placed over and the one it zooms from, framed or not, and its records installed.
    struct Row {
        // Slot and flag are pointers, so that the shared routine can write to whichever members
        // the group names.
        BaseDialog** slot;
        int32_t* flag;
        // Both are in window coordinates. They differ for the mosaic alone, which is centred over
        // the plot band but zooms from the whole pane.
        Rect reference, zoomFrom;
        // The pie is the one kind that passes false, so no frame is drawn around its pane.
        bool frame;
    };
    // The order matters. Slot and flag are set as soon as the dialog exists, the dialog is placed
    // to learn the zoom's end, and the region is framed. The records go in while the dialog has
    // not yet been shown, then it zooms open, and the last callback runs on the visible dialog.
    // Both callbacks run before this returns, so they may capture locals of the caller.
    auto open = [&](const Row& row, BaseDialog* dialog, const char* failure, auto install, auto afterZoom) {
        // Allocation is nothrow, so failure arrives as a null pointer. Slot, flag and
        // axisDialogRect are then left as they were.
        if (!dialog) {
            SendCharMessage(failure);
            return 0;
        }
        *row.slot = dialog;
        *row.flag = 1;
        // Stored before the framing call, which reads it back from the window record.
        window.axisDialogRect = row.zoomFrom;
        const Rect to = PlaceTheAxisDialogOver(dialog, row.reference);
        if (row.frame) FrameTheTriggeringAxisRectInTheWindow(GetWindowPtr(), window.axisDialogRect);
        install(dialog);
        ZoomOpenTheAxisDialog(dialog, row.zoomFrom, to);
        afterZoom(dialog);
        return 1;
    };
    // Stands in for the last callback in groups that need no step after the dialog is shown.
    auto nothing = [](BaseDialog*) {};
    // A kind already open comes to the front instead of a second dialog in its slot.
    auto alreadyOpen = [&](BaseDialog* slot, const char* message) {
        // An empty slot lets the caller go on to make the dialog. Each group must ask this before
        // its new expression, since the shared routine overwrites the slot without looking at it.
        if (!slot) return false;
        SendCharMessage(message);
        BringTheOpenDialogToFront(slot);
        return true;
    };
    constexpr const char* kTernaryFailure = "could not create ter ax dia";
    constexpr const char* kStructFailure = "could not create struc ax dia";

    if (type == bxTernaryScatterID || type == bxContourTernaryID) {
        if (alreadyOpen(dialogSlots.ternaryAxes, "Ter axis not nil")) return 0;
        // The concrete pointer is kept beside the slot and captured by the callback, because the
        // shared routine hands over only a BaseDialog, which lacks the type's own install method.
        auto* d = new (std::nothrow) TernaryAxisDialog(this, Title(kAxesTitle));
        return open({&dialogSlots.ternaryAxes, &well.axisDialogOpen[kAxisDialogFromTernary], band, band, true}, d,
                    kTernaryFailure,
                    [this, d](BaseDialog*) {
                        TernaryAxisProperty& t = chart.ternaryAxis;
                        const int32_t* p = chart.picks;
                        BXVirtualDataBase* view = chart.dataView;
                        // Titles are renewed from the variable names only when all three variables
                        // are picked (-1 marks an empty pick) and at least one differs from the
                        // variable its title belongs to. With picks 4, 5, 6 and title variables 4,
                        // 5, 6 the stored titles stay, including ones the user typed. With 4, 5, 7
                        // all three are written again.
                        if (view && p[0] != -1 && p[1] != -1 && p[2] != -1 &&
                            (p[0] != t.firstTitleVariable || p[1] != t.secondTitleVariable ||
                             p[2] != t.thirdTitleVariable)) {
                            char* titles[3] = {t.firstAxisTitle, t.secondAxisTitle, t.thirdAxisTitle};
                            // A variable without a name keeps its old title. The size is taken
                            // from the first title array, since titles[k] is a mere pointer and
                            // its sizeof would be the pointer's. The three arrays must therefore
                            // stay equally long.
                            for (int k = 0; k < 3; ++k)
                                if (const char* name = view->GetPointerToVariableName(p[k]))
                                    CopyTextWithinSize(titles[k], sizeof t.firstAxisTitle, name);
                        }
                        d->InstallAxisProperty(&t);
                    },
                    nothing);
    }
    if (In(type,
           {bxSimpleObjectPieID, bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID, bxPieNew3D_BS_ID,
            bxDonutNew3D_BS_ID})) {
        if (alreadyOpen(dialogSlots.pieAxes, "Pie axis not nil")) return 0;
        // The pie's record goes in through the constructor, so its install callback has only
        // controls to switch off.
        auto* d = new (std::nothrow) PieChartAxisDialog(this, Title(kPieTitle), &mirrors.pieAxis, 0);
        return open({&dialogSlots.pieAxes, &well.axisDialogOpen[kAxisDialogFromPie], pane, pane, false}, d,
                    kTernaryFailure,
                    [this, d, type](BaseDialog*) {
                        // Controls are only ever disabled here, and the three tests are
                        // independent: a chart can lose more than one set. A simple pie with check
                        // box 2 off and 3 on loses both the outline colour and the controls not
                        // used for manual.
                        const bool unicolourOutline = GetPallettesCheckBoxValue(2) != 0;
                        if (type == bxPieNew3D_BS_ID || type == bxDonutNew3D_BS_ID)
                            d->DisableControlsFor3DPieAndDonutChart();
                        if (!unicolourOutline) d->DisableOutlineColorControl();
                        if (type == bxSimpleObjectPieID && GetPallettesCheckBoxValue(3) != 0)
                            d->DisableControlsNotUsedForManual();
                    },
                    nothing);
    }
    if (In(type, {bxStructuralContourID, bxStructuralScatterID, bxStructuralRoseID, bxStereoLineamentID})) {
        if (alreadyOpen(dialogSlots.structuralAxes, "Stru axis not nil")) return 0;
        auto* d = new (std::nothrow) StructAxisDialog(this, Title(kAxesTitle));
        return open({&dialogSlots.structuralAxes, &well.axisDialogOpen[kAxisDialogFromStructural], band, band, true},
                    d, kStructFailure, [this, d](BaseDialog*) { d->InstallAxisProperty(&chart.structuralAxis); },
                    nothing);
    }
    // Polar and wind rose charts use the same dialog class as the structural ones but have their
    // own slot, flag and records. A structural dialog can thus stay open beside a polar one.
    if (In(type,
           {bxPolarDiagram, bxPolarScatterSeriesDiagram, bxPolarStackedAreaDiagram, bxWindRoseFrequencyDiagram,
            bxWindRoseStackedDiagram, bxWindRoseOverLapAreaDiagram})) {
        if (alreadyOpen(dialogSlots.polarAxes, "Stru axis not nil")) return 0;
        // The third argument tells the two families apart: 0 for the three polar types, 100 for
        // the three wind rose types.
        auto* d = new (std::nothrow) StructAxisDialog(
            this, Title(kAxesTitle),
            In(type, {bxPolarDiagram, bxPolarScatterSeriesDiagram, bxPolarStackedAreaDiagram}) ? 0 : 100);
        return open({&dialogSlots.polarAxes, &axisDialogFromChart.polar, band, band, true}, d, kStructFailure,
                    [this, d](BaseDialog*) {
                        d->InstallAxisProperty(&chart.polarAxis);
                        // The extras live in a second record next to the axis record, and both
                        // must be installed before the dialog is shown.
                        d->InstallAxisPropertyExtrasForPolar(&chart.polarExtras);
                    },
                    nothing);
    }
    if (In(type,
           {bxSpiderID, bxMultiLineMultiVarDiagram, bxMultiLineMultiVarDiagram2, bxMultiLineMultiVarDiagram3,
            bx_VAS_ODI_TimeSeries, bx_MultiComparisonFreescale_TimeSeries,
            bx_MultiComparisonIndependentFreescale_TimeSeries})) {
        if (alreadyOpen(dialogSlots.spiderAxes, "spi axis not nil")) return 0;
        // The four constructor calls differ only in their trailing arguments. The last branch
        // takes every type of this group not named above it, so a type added to the list gets 1,
        // 1, 1 unless it has a branch of its own.
        SpiderAxisDialog* d = nullptr;
        if (type == bxMultiLineMultiVarDiagram)
            d = new (std::nothrow) SpiderAxisDialog(this, Title(kAxesTitle), 1, 2);
        else if (type == bxMultiLineMultiVarDiagram2 || type == bxMultiLineMultiVarDiagram3)
            d = new (std::nothrow) SpiderAxisDialog(this, Title(kAxesTitle), 1, 1);
        else if (type == bxSpiderID)
            d = new (std::nothrow) SpiderAxisDialog(this, Title(kAxesTitle));
        else
            d = new (std::nothrow) SpiderAxisDialog(this, Title(kAxesTitle), 1, 1, 1);
        return open({&dialogSlots.spiderAxes, &well.axisDialogOpen[kAxisDialogFromSpider], pane, pane, true}, d,
                    kTernaryFailure,
                    [this, d, type](BaseDialog*) {
                        d->InstallAxisProperty(&chart.spiderAxis);
                        // The dot-combination charts show their value range in the dialog.
                        if (type == bx_VAS_ODI_TimeSeries || type == bx_MultiComparisonFreescale_TimeSeries ||
                            type == bx_MultiComparisonIndependentFreescale_TimeSeries)
                            d->ProvideExtemalValues(DotCombinationRange()[0], DotCombinationRange()[1], DotCombinationRange()[2]);
                    },
                    nothing);
    }
    if (type == bxHierClusterID) {
        if (alreadyOpen(dialogSlots.dendrogramAxes, "clu axis not nil")) return 0;
        auto* d = new (std::nothrow) ClusterAxisDialog(this, Title(kAxesTitle));
        return open({&dialogSlots.dendrogramAxes, &axisDialogFromChart.cluster, pane, pane, true}, d, kStructFailure,
                    [this, d](BaseDialog*) {
                        // The cluster chart keeps its axes inside the tree's parameters. Without
                        // them a message is sent and nothing is installed, but the dialog still
                        // zooms open, because the callback cannot stop the shared routine.
                        ClusterDiagramParameters* tree = chart.cluster;
                        if (!tree || !tree->axes) {
                            SendCharMessage("@ %%%@ioqq1");
                            return;
                        }
                        AxisProperty* axes = tree->axes;
                        // All four axes are marked synchronized before the install, so the dialog
                        // receives them in that state. A missing axis is skipped.
                        for (AxisPropertyItem* item : {axes->GetLowerXAxis(), axes->GetLeftYAxis(),
                                                       axes->GetUpperXAxis(), axes->GetRightYAxis()})
                            if (item) item->IsSynchronized(1);
                        d->InstallAxisObject(axes, 0);
                        d->InstallDendogramSpecifics(tree->treeLineWidth, &tree->treeLineColour, tree->labelFont);
                    },
                    [this, d](BaseDialog*) {
                        // Runs after the dialog is shown, unlike the setup of the other groups.
                        // Popup 3 with value 2 asks for orientation 1, and with other values the
                        // dialog keeps the orientation it was built with.
                        if (GetPallettesPopupMenuValue(3) == 2) d->SetupTheClusterDialogForOrientation(1);
                    });
    }
    if (type == bxMosaicMatrixChart) {
        if (alreadyOpen(dialogSlots.mosaicAxes, "Axis!  NULL before create")) return 0;
        auto* d = new (std::nothrow) Axis2DDialogNewMosaicDiagramMachO(this, Title(kAxesTitle));
        // The mosaic has no axis record of its own kind. It takes the common description, so a
        // plot template or colour theme affects it as it does the two-dimensional dialog.
        return open({&dialogSlots.mosaicAxes, &axisDialogFromChart.mosaic, band, pane, true}, d,
                    "Faild to build axis2d dia",
                    [this, d](BaseDialog*) { InstallTheChartsAxes(this, [d](AxisProperty* a) { d->InstallAxisObject(a, 0); }); },
                    nothing);
    }
    if (type == bxNormalizedBarSeries || type == bxNormalizedBarSeriesVerticalVersion) {
        if (BringTheOpenDialogToFront(dialogSlots.barSeriesAxes)) return 0;
        auto* d =
            new (std::nothrow) BarSeriesDialogNewMachO(type == bxNormalizedBarSeries ? 1 : 2, this, Title(kAxesTitle));
        // This kind keeps no open flag, yet the shared routine writes through the pointer, so a
        // local takes the write. It lives until the call has returned, which is long enough.
        int32_t noFlag = 0;
        return open({&dialogSlots.barSeriesAxes, &noFlag, pane, pane, true}, d, kTernaryFailure,
                    [this, d](BaseDialog*) { d->InstallAxisObject(&mirrors.barSeriesAxis); }, nothing);
    }
    if (In(type, {bx3DScatterID, bx3DHistogramID, bxContour3DID, bxContour3DIDXY})) {
        if (alreadyOpen(dialogSlots.threeDAxes, "Ter axis not nil")) return 0;
        if (type == bx3DScatterID || type == bxContour3DIDXY) {
            // Axes whose number format the user never set show their variable's.
            BXVirtualDataBase* view = chart.dataView;
            // The names start as null and stay so without a data view, which makes the test below
            // skip the format update.
            char* names[3] = {};
            for (int k = 0; k < 3 && view; ++k) names[k] = view->GetPointerToVariableName(chart.picks[k]);
            // All or nothing: one missing name leaves all three formats as they are. The chart's
            // record is changed here, before the dialog is made, so the new formats remain even if
            // creation fails.
            if (names[0] && names[1] && names[2])
                for (int k = 0; k < 3; ++k)
                    if (!chart.threeDAxis.edited[k])
                        GetVariableNumericFormatFor3DAxis(names[k], &chart.threeDAxis.numberFormat[k], nullptr);
        }
        ThreeDAxisDialog* d = nullptr;
        if (type == bx3DHistogramID)
            d = new (std::nothrow) ThreeDAxisDialog(this, Title(kAxesTitle), 0, 0);
        else if (type == bxContour3DID)
            d = new (std::nothrow) ThreeDAxisDialog(this, Title(kAxesTitle), 0, 0, 0);
        else
            d = new (std::nothrow) ThreeDAxisDialog(this, Title(kAxesTitle));
        return open({&dialogSlots.threeDAxes, &well.axisDialogOpen[kAxisDialogFromThreeD], pane, pane, true}, d,
                    kTernaryFailure,
                    [this, d, type](BaseDialog*) {
                        // Must come before the install, so that the record handed to the dialog
                        // already holds the variables' properties.
                        InsertVariableSpecificPropertiesFor3DAxisIfAvailable(&chart.threeDAxis);
                        d->InstallAxisProperty(&chart.threeDAxis);
                        struct Groups {
                            long type;
                            unsigned char labels[3], numbers[3], scales[2];
                        };
                        // Rows are keyed by the chart type's number. Type 43, for example, gets
                        // its three label fields off, its three numeric fields on, and scale and
                        // direction off. A type with no row would leave the controls as the dialog
                        // built them.
                        static constexpr Groups kGroups[] = {
                            {18, {1, 1, 1}, {1, 1, 1}, {0, 0}},
                            {10, {1, 1, 1}, {0, 0, 1}, {0, 0}},
                            {43, {0, 0, 0}, {1, 1, 1}, {0, 0}},
                            {5, {0, 0, 0}, {1, 1, 1}, {1, 1}},
                        };
                        for (const Groups& g : kGroups) {
                            if (g.type != type) continue;
                            d->EnableAxisLabelFields(g.labels[0], g.labels[1], g.labels[2]);
                            d->EnableAxisNumericFieldsFields(g.numbers[0], g.numbers[1], g.numbers[2]);
                            d->EnableAxiLinLogScaleAndAxisDirection(g.scales[0], g.scales[1]);
                        }
                    },
                    nothing);
    }
    return 0;
}

// Tunes an open two-dimensional dialog to the chart type in four steps that run one after the
// other. Within a step the first match wins, but a type may match in several steps, so the effects
// add up. A value-Y bar and line combination gets D(0) and L() in step 1 and S(3) in step 2.
void ViewerInteraction::SendAxisSynchronisationMessages()
{
    // The dialog is found through its slot, so the slot must be filled before this is called. An
    // empty slot, or a dialog of another class, means no message is sent.
    auto* d = dynamic_cast<Axis2DDialogNewMachO*>(dialogSlots.axes2D);
    if (!d) return;
    const long type = chart.chartType;
    const int p0 = GetPallettesPopupMenuValue(0);
    // Short names for the dialog's calls. In the tables below they are joined with commas, which
    // keeps each branch a single statement and the else chain intact.
    auto D = [d](int n) { d->SetAxisInDisableAdornmentState(n); };
    auto S = [d](int n) { d->SendAxisSynchonizationMessage(n); };
    auto L = [d] { d->SetAllAxisLinearAndDisableLinLogSelection(); };

    // 1. Which of a pair's axes the chart draws.
    if (type == bxBarAreaLineCat_Y_Value_X_Cat_ID)
        D(0);
    else if (type == bxBarAreaLineCat_X_Value_Y_Cat_ID)
        D(1);
    else if (type == bxBarLineCombinationCat_Y_Value_X_Cat_ID || type == bxAreaLineCombinationCat_Y_Value_X_Cat_ID)
        D(0), L();
    else if (type == bxBarLineCombinationCat_X_Value_Y_Cat_ID || type == bxAreaLineCombinationCat_X_Value_Y_Cat_ID)
        D(1), L();
    else if (type == bxLineCat_2Y_Val_X_Cat_Line_ID)
        D(0), S(3);
    else if (type == bxLineCat_2X_Val_Y_Cat_Line_ID)
        D(1), S(1);

    // 2. Adornments and synchronised axes of the chart type.
    if (In(type, {bx_WaterFallLineSeriesDiagram, bx_WaterFallAreaSeriesDiagram, bx_WaterFallPseudoSurfaceDiagram}))
        d->SetAllAxisLinearAndDisableLinLogSelectionAndInverseDirection();
    else if (In(type,
                {bxGeochemicalSpider, bxHorizontalHighLowCategoryChartID, bxLineCat_Y_Val_X_Cat_ScatterSeries_ID,
                 bxLineCat_Y_Val_X_Cat_Line_ID}))
        D(0);
    else if (In(type,
                {bxVerticalHighLowCategoryChartID, bxLineCat_X_Val_Y_Cat_ScatterSeries_ID,
                 bxLineCat_X_Val_Y_Cat_Line_ID}))
        D(1);
    else if (In(type,
                {bxBoxAndWhisker, bxBoxAndWhiskerByGroup, bx_2Way_Split_BW_BarEtc_Diagram, bx_3_Way_MeanBarChart}))
        D(6), D(9), D(12);
    else if (In(type,
                {bxBinarySeriesHorizontalDoubleY, bxHorizontalLineDiaDoubleY, bxBarLineCombinationCat_Y_Value_X_Cat_ID,
                 bxAreaLineCombinationCat_Y_Value_X_Cat_ID}))
        S(3);
    else if (In(type,
                {bxBinarySeriesVerticalDoubleX, bxVerticalLineDiaDoubleX, bxSequenceToSequenceID,
                 bxBarLineCombinationCat_X_Value_Y_Cat_ID, bxAreaLineCombinationCat_X_Value_Y_Cat_ID}))
        S(1);
    else if (type == bxHorizontalLineDiaDoubleYDoubleX || type == bxBinarySeriesHorizontalDoubleYDoubleX)
        S(3), S(1);
    else if (type == bxVerticalLineDiaDoubleXDoubleY || type == bxBinarySeriesVerticalDoubleXDoubleY)
        S(1), S(3);
    else if (type == bxUnivariateCategoricalHistHorisontalID) {
        // Axis 0 loses its adornments in any case, and axis 3 is synchronised only when popup 0 is
        // 3. The same type matches again in step 3, where its scales are made linear.
        D(0);
        if (p0 == 3) S(3);
    } else if (type == bxUnivariateCategoricalHistverticalID) {
        D(1);
        if (p0 == 3) S(1);
    } else if (type == bxBubbleMatrixID)
        S(3), S(1), D(8), D(17);
    else if (type == bxHeatMapDiagram)
        D(8);

    // 3. Linear scales only.
    if (type == bxBarAreaLineCat_Y_Value_X_Cat_ID || type == bxBarAreaLineCat_X_Value_Y_Cat_ID) {
        // With popup 0 at 4 or 6 the linear and logarithmic choice stays open and one more axis, 6
        // or 7 by direction, loses its adornments. Other values force linear scales. The value-Y
        // type at popup 6 thus ends with D(0) and D(6), and at popup 1 with D(0) and L().
        if (p0 == 6 || p0 == 4)
            D(type == bxBarAreaLineCat_Y_Value_X_Cat_ID ? 6 : 7);
        else L();
    } else if (In(type,
                  {bxXValueHistID, bxYValueHistID, bxContourXYID, bxContourMapID,
                   bxUnivariateCategoricalHistHorisontalID, bxUnivariateCategoricalHistverticalID,
                   bxContourMapID_Thematic})) {
        L();
    }

    // 4. Standardised scales.
    if (type == bxUnivariateHistHorisontalID || type == bxDotPlotDiagram)
        d->SendAxisScaleStandardizedAllowedMessage(2);
    else if (type == bxUnivariateHistverticalID)
        d->SendAxisScaleStandardizedAllowedMessage(1);
}

void ViewerInteraction::DoVieweOpenAxisDialog()
{
    // Charts with a dialog per type are settled here. Control never falls through to the
    // two-dimensional dialog, even when the call opens nothing.
    if (CanWeOpenAxisDialogsForUnspecifiedAxisRegion()) {
        OpenAxisDialogsForUnspecifiedAxisRegion();
        return;
    }
    int titles = 0, ranges = 0, fromTemplate = 0;
    if (!CanWeOpenAxisDialogsForBinaryAxis(&titles, &ranges, &fromTemplate)) return;
    // Checked before anything is allocated, so the existing dialog and its slot stay untouched.
    if (dialogSlots.axes2D) {
        SendCharMessage("Axis!  NULL before create");
        BringTheOpenDialogToFront(dialogSlots.axes2D);
        return;
    }
    auto* d = chart.chartType == bxSequenceToSequenceID
        ? new (std::nothrow) Axis2DDialogNewMachO(this, Title(kAxesTitle), 0, 0)
        : new (std::nothrow) Axis2DDialogNewMachO(this, Title(kAxesTitle));
    // The object can exist without its window, so both are tested. The slot is still empty at this
    // point, so the deleted dialog leaves no pointer behind.
    if (!d || !d->WasWindowCreationSuccessful()) {
        SendCharMessage("Faild to build axis2d dia");
        delete d;
        return;
    }
    // The dialog edits a clone of the axes; one that could not make it is not shown.
    bool offered = false;
    // Records whether real axes were handed over. It stays false when the callback gets null or is
    // not called at all, and the missing clone is then no reason to give up: the dialog opens
    // without axes.
    InstallTheChartsAxes(this, [d, &offered](AxisProperty* a) {
        offered = a != nullptr;
        d->InstallAxisObject(a, 0, nullptr);
    });
    if (offered && !d->GetEditedRecord()) {
        SendCharMessage("Faild to build axis2d dia");
        delete d;
        return;
    }
    // The slot has to be set before SendAxisSynchronisationMessages below, which looks the dialog
    // up there. It is set only after the last failure exit, so a failed dialog never reaches it.
    dialogSlots.axes2D = d;
    well.axisDialogOpen[kAxisDialogFrom2D] = 1;
    const Rect pane = ThePaneInWindowPixels();
    window.axisDialogRect = pane;
    const Rect to = PlaceTheAxisDialogOver(d, pane);
    FrameTheTriggeringAxisRectInTheWindow(GetWindowPtr(), window.axisDialogRect);
    // Sent after the axes are installed and before the dialog is shown, so the user first sees the
    // controls already matched to the chart type.
    SendAxisSynchronisationMessages();
    ZoomOpenTheAxisDialog(d, pane, to);
}
