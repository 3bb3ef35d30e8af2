// Commands on the selected page objects of the active page: images put into an object or
// onto the page, image scaling, snapping to the grid, fill, line and equation-tag removal,
// line ends, thickness and type, flips, locks, polygon smoothing, deselection, duplication,
// and the two contextual menus that reach them.
//
// Every command walks the page's object list from its first to its last entry, so "the
// first eligible object" is the first in drawing order. The lock rules differ on purpose:
// line type, locks, image scaling and duplication ignore a lock; line ends, thickness,
// flips, fills, lines, smoothing, snapping and the file form of putting an image into an
// object respect it. The objects record their own undo steps once they report changes.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "app/pictures/PictureFiles.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/platform/PortGeometry.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/core/Memory.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr int kLowestUnduplicatedKind = 100;   // chart anchors and deleted objects

// The objects menu and its neighbours, by menu id.
enum ObjectMenu : int {
    kObjectsMenu = 3014,
    kPolygonMenu = 133,
    kLineEndMenu = 160,
    kLineThicknessMenu = 161,
    kRemoveMenu = 162,
    kLineTypeMenu = 170,
    kSnapMenu = 172,
    kImageSizeMenu = 173,
    kChartsMenu = 3007,
};
constexpr int kThinnestPen = 255;
constexpr int kZLevelPurpose = 4;
// The page's objects in list order; the walk is taken before a command changes the list.
std::vector<BXOtherPlotObjects*> Objects(VoidPointerStack* list)
{
    std::vector<BXOtherPlotObjects*> out;
    if (!list) return out;
    for (int32_t i = 0; i < list->Howmany(); ++i)
        if (auto* o = static_cast<BXOtherPlotObjects*>(list->GetItem(i))) out.push_back(o);
    return out;
}

std::vector<BXOtherPlotObjects*> SelectedObjects(VoidPointerStack* list, bool unlockedOnly)
{
    std::vector<BXOtherPlotObjects*> out;
    for (BXOtherPlotObjects* o : Objects(list))
        if (o->IsSelected() && !(unlockedOnly && o->IsLocked())) out.push_back(o);
    return out;
}

bool IsFilledKind(int k) { return k == 3 || k == 5 || k == 7 || k == 9; }

void ReleaseImages(PicHandle picture, char** pdf)
{
    if (picture) KillPicture(picture);
    if (pdf) DisposeHandle(pdf);
}

// An owned copy of the internal clipboard's image: under Quartz the PDF first, otherwise
// the picture first. False when the clipboard holds neither.
bool TakeTheClipboardImage(int quartz, PicHandle* picture, char*** pdf)
{
    *picture = nullptr;
    *pdf = nullptr;
    InternalClipboard* clipboard = TheGlobalApplicationClass ? TheApplicationClipboards()->GetInternalClipboard() : nullptr;
    if (!clipboard || !clipboard->IsThereAValidPictOrPDFCopyObject()) return false;
    if (quartz) {
        *pdf = clipboard->CreateACopyOfThePDFDataOnClipboardAndGiveMeOwnership();
        if (!*pdf) *picture = clipboard->CreateACopyOfThePictureOnClipboardAndGiveMeOwnership();
    } else {
        *picture = clipboard->CreateACopyOfThePictureOnClipboardAndGiveMeOwnership();
        if (!*picture) *pdf = clipboard->CreateACopyOfThePDFDataOnClipboardAndGiveMeOwnership();
    }
    // PDF data from another program go onto the page at their page's size: a page of an
    // absurd size is not taken, as a file of it is not; the picture beside it may be.
    if (*pdf && !IsAPlaceablePDFPage(reinterpret_cast<Handle>(*pdf))) {
        DisposeHandle(*pdf);
        *pdf = nullptr;
        if (!*picture) *picture = clipboard->CreateACopyOfThePictureOnClipboardAndGiveMeOwnership();
    }
    return *picture || *pdf;
}

} // namespace

// ---- images

int ViewerEditCommands::PutThisImageIntoTheFirstSelectedHolder(PicHandle picture, char** pdf, int skipLocked)
{
    for (BXOtherPlotObjects* o : Objects(pages.objects)) {
        if (!o->IsSelected() || !o->CanYouHoldAnImage() || (skipLocked && o->IsLocked())) continue;
        if (picture ? o->AssociatePictureWithObject(picture) : o->AssociatePDFWithObject(pdf)) {
            // The object took the one it was given; the other is not needed.
            ReleaseImages(nullptr, picture ? pdf : nullptr);
            return 1;
        }
        break;
    }
    ReleaseImages(picture, pdf);
    return 0;
}

void ViewerEditCommands::AddImageToTheSelectedFillableObjects()
{
    PicHandle picture = nullptr;
    char** pdf = nullptr;
    DoOpenGraphicsDocument(&picture, &pdf);
    if (!picture && !pdf) return;
    PutThisImageIntoTheFirstSelectedHolder(picture, pdf, 1);
}

void ViewerEditCommands::AddImageToTheSelectedFillableObjectsFromClipboard()
{
    PicHandle picture = nullptr;
    char** pdf = nullptr;
    if (!TakeTheClipboardImage(ShouldWeUseQuartzForGraphics(), &picture, &pdf)) return;
    PutThisImageIntoTheFirstSelectedHolder(picture, pdf, 0);
}

void ViewerEditCommands::ImagePlaceholderForTheContent(Rect* placeholder)
{
    if (!placeholder) return;
    Rect content{};
    GetContentRect(content);
    const int32_t hw = static_cast<int32_t>(std::trunc((content.right - content.left) * 0.5));
    const int32_t hh = static_cast<int32_t>(std::trunc((content.bottom - content.top) * 0.5));
    placeholder->left = static_cast<int32_t>(std::trunc(content.left + hw + hw * -0.5));
    // The vertical place is measured with half the width, as it always was; in a window
    // much wider than high that would lie above the content, so it stops at its top.
    placeholder->top = static_cast<int32_t>(std::trunc(content.top + hh + hw * -0.5));
    if (placeholder->top < content.top) placeholder->top = content.top;
    placeholder->bottom = static_cast<int32_t>(std::trunc(content.bottom + hh * -0.05));
    placeholder->right = static_cast<int32_t>(std::trunc(content.right + hw * -0.05));
}

void ViewerDrawingLoop::FitTheNewImageObjectIntoItsPlaceholder(BXOtherPlotObjects* object,
                                                                    const longRect& placeholder)
{
    if (!object) return;
    const int32_t frameWidth = placeholder.right - placeholder.left;
    const int32_t frameHeight = placeholder.bottom - placeholder.top;
    object->SetPictureFrame(100);
    auto width = [&]() { return object->GetFrame()->right - object->GetFrame()->left; };
    auto height = [&]() { return object->GetFrame()->bottom - object->GetFrame()->top; };
    if (width() > frameWidth) {
        object->SetPictureFrame(50);
        if (width() > frameWidth) object->SetPictureFrame(25);
    } else if (height() > frameHeight) {
        object->SetPictureFrame(50);
        if (height() > frameHeight) object->SetPictureFrame(25);
    }
}

int ViewerEditCommands::PlaceThisImageAsANewObject(PicHandle picture, char** pdf)
{
    Rect placeholder{};
    ImagePlaceholderForTheContent(&placeholder);
    // Window pixels to page pixels.
    longRect page{placeholder.top - drawing.globalOffset[1], placeholder.bottom - drawing.globalOffset[1],
                  placeholder.left - drawing.globalOffset[0], placeholder.right - drawing.globalOffset[0]};
    auto* object = new (std::nothrow) BXOtherPlotObjects(this);
    if (!object) {
        ReleaseImages(picture, pdf);
        return 0;
    }
    object->SetState(kPageObjectRectangle);   // the kind first: a new object takes no frame until it has one
    object->SetFrame(&page);
    object->SetSelected(0);
    if (!pages.objects || !pages.objects->Push(object)) {
        SendCharMessage("failed to save text");
        delete object;
        ReleaseImages(picture, pdf);
        return 0;
    }
    // The image and its size are how the object comes onto the page, not changes of it:
    // Undo takes the whole object off the page, as it does a pasted one, and leaves alone
    // what the user did before.
    const int taken = picture ? object->AssociatePictureWithObject(picture) : object->AssociatePDFWithObject(pdf);
    if (!taken) {
        object->StartToReportChanges();
        ReleaseImages(picture, pdf);
        return 0;
    }
    if (picture) ReleaseImages(nullptr, pdf);
    FitTheNewImageObjectIntoItsPlaceholder(object, page);
    RecordThePlacedObjectsForUndo({object});
    return 1;
}

void ViewerEditCommands::AddImageToTheViewerAsFilledObjectObjects()
{
    PicHandle picture = nullptr;
    char** pdf = nullptr;
    DoOpenGraphicsDocument(&picture, &pdf);
    if (!picture && !pdf) return;
    PlaceThisImageAsANewObject(picture, pdf);
}

void ViewerEditCommands::AddImageToTheViewerAsFilledObjectObjectsFromClipboard()
{
    PicHandle picture = nullptr;
    char** pdf = nullptr;
    if (!TakeTheClipboardImage(ShouldWeUseQuartzForGraphics(), &picture, &pdf)) return;
    PlaceThisImageAsANewObject(picture, pdf);
}

void ViewerEditCommands::SetPictureFrameForSelectedObjects(long percent)
{
    const long v = static_cast<long>(std::trunc(percent * GetImageWellScaling()));
    if (v <= 0) return;
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, false)) o->SetPictureFrame(v);
}

// ---- the grid

void ViewerEditCommands::SnapSelectedObjectsToGrid(int mode)
{
    auto wideEnough = [](const longRect& f) { return f.right - f.left >= 3 && f.bottom - f.top >= 3; };
    auto nearest = [this](long h, long v, long* gh, long* gv) {
        *gh = h;
        *gv = v;
        FindNearestGridPosition(h, v, gh, gv);
    };
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, true)) {
        // A line's frame runs from its origin's corner to its end's, upside down or mirrored
        // when drawn downwards or leftwards: the corners snapped are those the page shows.
        longRect f = *o->GetFrame();
        ChecklongRectangle(&f);
        if (!wideEnough(f)) continue;
        const int32_t w = f.right - f.left, h = f.bottom - f.top;
        long gh = 0, gv = 0;
        longRect next = f;
        switch (mode) {
        case 1:
            nearest(f.left, f.top, &gh, &gv);
            next = longRect{static_cast<int32_t>(gv), static_cast<int32_t>(gv) + h, static_cast<int32_t>(gh),
                            static_cast<int32_t>(gh) + w};
            break;
        case 2:
            nearest(f.right, f.bottom, &gh, &gv);
            next = longRect{static_cast<int32_t>(gv) - h, static_cast<int32_t>(gv), static_cast<int32_t>(gh) - w,
                            static_cast<int32_t>(gh)};
            break;
        case 4:
            nearest(f.left, f.top, &gh, &gv);
            next.left = static_cast<int32_t>(gh);
            next.top = static_cast<int32_t>(gv);
            if (!wideEnough(next)) continue;
            break;
        case 5:
            nearest(f.right, f.bottom, &gh, &gv);
            next.right = static_cast<int32_t>(gh);
            next.bottom = static_cast<int32_t>(gv);
            if (!wideEnough(next)) continue;
            break;
        case 7:
            nearest(f.left, f.top, &gh, &gv);
            next.left = static_cast<int32_t>(gh);
            next.top = static_cast<int32_t>(gv);
            if (!wideEnough(next)) continue;
            nearest(next.right, next.bottom, &gh, &gv);
            next.right = static_cast<int32_t>(gh);
            next.bottom = static_cast<int32_t>(gv);
            if (!wideEnough(next)) continue;
            break;
        default: continue;
        }
        o->SetFrame(&next);
    }
    SnapSelectedLiveChartOrLegendToGrid(mode);
}

// ---- fills, lines and tags

void ViewerEditCommands::RemoveFillFromAllSelectedOtherObjects()
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, true))
        if (IsFilledKind(o->GetState())) o->RemoveFill();
}

void ViewerEditCommands::RemoveLineFromAllSelectedOtherObjects()
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, true))
        if (o->GetState() >= 2 && o->GetState() <= 9) o->RemoveLine();
}

void ViewerEditCommands::RemoveEquationTagFromAllSelectedOtherObjects()
{
    // Selected or not: afterwards a recomputed regression rewrites none of these texts.
    for (BXOtherPlotObjects* o : Objects(pages.objects))
        if (o->GetState() == kPageObjectTextLine && o->IsItInsertedAsEquation()) o->SetInsertedAsEquation(-1);
    chart.curveFit.equationLabel = 0;
    if (!pages.chartList) return;
    for (long i = 0; i < HowmanyViewerLiveChartsInSwapSpace(); ++i)
        if (TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(i)) record->curveFit.equationLabel = 0;
}

void ViewerEditCommands::SetLineTerminationForAllSelectedOtherObjects(int termination)
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, true)) o->SetLineTermination(termination);
}

void ViewerEditCommands::SetLineThicknessForAllSelectedOtherObjects(int thickness)
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, true)) o->SetLineThickness(thickness);
}

void ViewerEditCommands::SetLineTypeForAllSelectedOtherObjects(int type)
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, false)) o->SetLineType(type);
}

// ---- flips, locks, smoothing and selection

void ViewerEditCommands::FlipHorizontalForRelevantSelectedOtherObjects()
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, true)) o->FlipHorizontal();
}

void ViewerEditCommands::FlipVerticalForRelevantSelectedOtherObjects()
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, true)) o->FlipVertical();
}

void ViewerEditCommands::LockAllSelectedOtherObjects()
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, false)) o->SetLockState(1);
}

void ViewerEditCommands::UnlockAllSelectedOtherObjects()
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, false)) o->SetLockState(0);
}

int ViewerEditCommands::LockAllSelectedObjects()
{
    LockAllSelectedOtherObjects();
    return LockAllSelectedChartsAndLegends();
}

int ViewerEditCommands::UnlockAllSelectedObjects()
{
    UnlockAllSelectedOtherObjects();
    return UnLockAllSelectedChartsAndLegends();
}

void ViewerEditCommands::SmoothAllPointsForRelevantSelectedOtherObjects()
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, true))
        if ((o->GetState() == kPageObjectPolygon || o->GetState() == kPageObjectFilledPolygon) && !o->SmoothAllPoints())
            SendCharMessage("@ smo 71hh");
}

void ViewerEditCommands::UnSmoothAllPointsForRelevantSelectedOtherObjects()
{
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, true))
        if ((o->GetState() == kPageObjectPolygon || o->GetState() == kPageObjectFilledPolygon) &&
            !o->UnSmoothAllPoints())
            SendCharMessage("@ uns 71hh");
}

int ViewerEditCommands::UnSelectAllOtherObjects()
{
    int n = 0;
    for (BXOtherPlotObjects* o : SelectedObjects(pages.objects, false)) {
        o->SetSelected(0);
        ++n;
    }
    return n;
}

// ---- duplication

namespace {
// Clones of the selected objects below the anchor kinds, in list order; empty (and every
// clone made freed) when one cannot be made.
bool CloneTheSelection(VoidPointerStack* list, int offset, std::vector<BXOtherPlotObjects*>* originals,
                       VoidPointerStack* clones)
{
    for (BXOtherPlotObjects* o : SelectedObjects(list, false)) {
        if (o->GetState() >= kLowestUnduplicatedKind) continue;
        BXOtherPlotObjects* clone = o->CreateClone(offset, offset);
        if (!clone || !clones->Push(clone)) {
            delete clone;
            void* made = nullptr;
            while (clones->Pop(&made)) delete static_cast<BXOtherPlotObjects*>(made);
            return false;
        }
        if (originals) originals->push_back(o);
    }
    return true;
}
} // namespace

void ViewerEditCommands::DuplicateAllSelectedOtherObjects()
{
    if (!pages.objects) return;
    VoidPointerStack clones;
    std::vector<BXOtherPlotObjects*> originals;
    if (!CloneTheSelection(pages.objects, 12, &originals, &clones)) return;
    for (int32_t i = 0; i < clones.Howmany(); ++i) {
        originals[static_cast<size_t>(i)]->SetSelected(0);
        static_cast<BXOtherPlotObjects*>(clones.GetItem(i))->SetSelected(1);
    }
    // A clone that cannot be installed, and every one after it, belongs to no list: it is
    // freed here rather than lost.
    bool failed = false;
    std::vector<BXOtherPlotObjects*> placed;
    for (int32_t i = 0; i < clones.Howmany(); ++i) {
        auto* clone = static_cast<BXOtherPlotObjects*>(clones.GetItem(i));
        if (!failed && clone->InstallYourSelfInThisListAndGiveUpAnyOwnerships(pages.objects)) {
            placed.push_back(clone);
            continue;
        }
        if (!failed) SendCharMessage("@ dup 5tq2");
        failed = true;
        delete clone;
    }
    RecordThePlacedObjectsForUndo(placed);
}

VoidPointerStack* ViewerEditCommands::DuplicateAllSelectedAndGiveMeThatNewStack()
{
    if (!AreThereAnyOtherObjectsSelected()) return nullptr;
    auto* clones = new (std::nothrow) VoidPointerStack;
    if (!clones) return nullptr;
    if (!CloneTheSelection(pages.objects, 0, nullptr, clones)) {
        delete clones;
        return nullptr;
    }
    for (int32_t i = 0; i < clones->Howmany(); ++i) static_cast<BXOtherPlotObjects*>(clones->GetItem(i))->SetSelected(1);
    return clones;
}

// ---- the contextual menus

int ViewerDrawingLoop::OpenTheZLevelPaletteEditor(Rect* origin)
{
    if (legendEditors.palette) return 0;
    legendEditors.paletteMode = kZLevelPurpose;
    char title[] = "Graphic Viewer Color Palette Editor (Z-Level)";
    auto* editor = new (std::nothrow)
        ColorPaletteBuild(this, title, static_cast<RGBColor*>(GetPointerToViewersZmapColorPalette()));
    if (!editor || !editor->WasWindowCreationSuccessful()) {
        delete editor;
        SendCharMessage("Mem Err");
        return 0;
    }
    legendEditors.palette = editor;
    double* values = editor->GetPaletteToDFPMappings();
    unsigned char* defined = editor->GetPaletteToDFPMappingsDefinedPoints();
    for (int j = 0; j < 256; ++j) {
        if (values) values[j] = drawing.legendValues[j];
        if (defined) defined[j] = drawing.legendValueSet[j];
    }
    editor->UpdateMappings();
    Rect from = origin ? *origin : Rect{0, 0, 0, 0};
    LocalToGlobalRect(&from);
    if (WindowRef w = editor->GetWindowPtr())
        TransitionWindow(w, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &from);
    return 1;
}

void ViewerInteraction::HandleOperateOnSelectedOtherObjectsMenu(int secondLegend)
{
    const int menu = objectMenuChoice[0], item = objectMenuChoice[1];
    switch (menu) {
    case kObjectsMenu:
        switch (item) {
        case 3: FlipHorizontalForRelevantSelectedOtherObjects(); break;
        case 4: FlipVerticalForRelevantSelectedOtherObjects(); break;
        case 6: SmoothAllPointsForRelevantSelectedOtherObjects(); break;
        case 7: UnSmoothAllPointsForRelevantSelectedOtherObjects(); break;
        case 10: AddImageToTheSelectedFillableObjects(); break;
        case 13: LockAllSelectedObjects(); break;
        case 14: UnlockAllSelectedObjects(); break;
        case 16: MakeCurrentInactiveSelectedChartTheActiveChart(); break;
        case 18: DoInternalCopyCommand(); break;
        case 20:
            if (CanWeOpenAxisDialogsForMatrixScatter())
                DoVieweOpenAxisDialogForMatrixScatter();
            else
                DoVieweOpenAxisDialog();
            break;
        case 21: DoVieweEditLegendProperties(secondLegend); break;
        case 22: DoVieweEditLegendItemProperties(); break;
        case 23: {
            // The pane in window pixels.
            Rect pane{chart.frame.top + drawing.globalOffset[1], chart.frame.left + drawing.globalOffset[0],
                      chart.frame.bottom + drawing.globalOffset[1], chart.frame.right + drawing.globalOffset[0]};
            // An editor that cannot be made leaves the page as it is.
            if (!legendEditors.palette && !OpenTheZLevelPaletteEditor(&pane)) return;
            break;
        }
        case 24: DoViewerContourAttributeDialog(); break;
        default: break;
        }
        break;
    case kPolygonMenu:
        if (item == 1) DoViewerMapSelectedPolylineAsPolygonToClipboard();
        if (item == 2) DoViewerMapSelectedPolylineAsPolygonAndCarvePolygons();
        return;
    case kLineEndMenu:
        if (item >= 1 && item <= 4) SetLineTerminationForAllSelectedOtherObjects(item - 1);
        break;
    case kLineThicknessMenu:
        if (item == 1) SetLineThicknessForAllSelectedOtherObjects(kThinnestPen);
        if (item >= 3 && item <= 8) SetLineThicknessForAllSelectedOtherObjects(item - 2);
        break;
    case kRemoveMenu:
        if (item == 1) RemoveFillFromAllSelectedOtherObjects();
        if (item == 2) RemoveLineFromAllSelectedOtherObjects();
        if (item == 4) RemoveEquationTagFromAllSelectedOtherObjects();
        break;
    case kLineTypeMenu: SetLineTypeForAllSelectedOtherObjects(item); break;
    case kSnapMenu:
        if (item == 1 || item == 2 || item == 4 || item == 5 || item == 7) SnapSelectedObjectsToGrid(item);
        break;
    case kImageSizeMenu: {
        static const long percents[8] = {0, 400, 300, 200, 100, 75, 50, 25};
        if (item >= 1 && item <= 7) SetPictureFrameForSelectedObjects(percents[item]);
        break;
    }
    default: return;
    }
    InvalidateDrawingArea();
}

void ViewerEditCommands::HandleOperateOnSelectedLiveChartsEtc(int item, int menu)
{
    if (menu == kChartsMenu) {
        if (item == 1) LockAllSelectedObjects();
        if (item == 2) UnlockAllSelectedObjects();
    } else if (menu == kSnapMenu) {
        if (item == 1 || item == 2 || item == 4 || item == 5 || item == 7) SnapSelectedObjectsToGrid(item);
    } else {
        return;
    }
    InvalidateDrawingArea();
}
