// Saving a viewer: the Save and Save As commands, the save error code, and the writer of
// the viewer file with its globals, pages, data-source and group blocks.
//
// Layout (a tagged block file with the header "BX_BX_MAC_0008"):
//   "Tarno_2.0_Viewer" { "Viewer_Globals 2.0" { ... }, "Num Pages", "Viewer_Page 2.0" x n }
// Each page block: name, "ActivePane", the page rectangle, "Num Live" and one "Virtual_DB"
// per chart, "Total Num Other" and one object record per page object, then a mark 1, the
// page's own "Groups" block and a mark 0 (readers of older files stop at the first mark).
//
// The container writes into a temporary file beside the target and puts it in place only
// after a run without failure, so a failed save always leaves the old file as it was.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationColourThemes.h"
#include "foundation/aliases/AliasRecord.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Alerts.h"
#include "platform/core/Memory.h"
#include "platform/windows/Windows.h"
#include "viewer/core/ViewerPage.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace {
constexpr const char* kNoFileWritten = "No viewer file was written !";
constexpr const char* kSourcesLost = "Unable to connect to data source files. (files have been renamed or deleted)";
constexpr const char* kUnknownSaveError = "An unknown error occurred during the save operation.";
constexpr const char* kNotOpened = "Unable to open viewer file. (The file may have been renamed or deleted)";
constexpr OSType kViewerWriterType = 'BXVT';
// DoWindowSave tells these two results apart: after kNotOpenedResult it goes on to Save As, while
// after kFailedResult it stops, the user having already been told.
constexpr int kNotOpenedResult = -54;
constexpr int kFailedResult = -43;

// Codes 2, 3 and 4 are the ones SaveAliasesAndVariablesForThisDataBase gives for a source whose
// file is gone, an alias that could not be made and an alias that could not be written.
bool IsSourceAliasCode(int8_t code) { return code >= 2 && code <= 4; }

// Folds one source-state answer into a running one: unset takes it, a 0 sticks.
void Fold(int* into, int answer)
{
    // The running value must start at -1. Answers 1, 0, 1 fold to 0 and answers 1, 1 to 1, while a
    // value still at -1 at the end means no view gave an answer.
    if (*into == -1) *into = answer;
    else if (answer == 0) *into = 0;
}

// A rectangle as four named leaves "L", "R", "T", "B".
int WriteSides(BxFile_Handler* f, const longRect& r)
{
    // The order is left, right, top, bottom, and each side must stay at the index of its name
    // below. The reader requires the leaves by name in the order written, so swapping entries
    // changes the file format.
    const int32_t sides[4] = {r.left, r.right, r.top, r.bottom};
    const char* names[4] = {"L", "R", "T", "B"};
    for (int i = 0; i < 4; ++i)
        if (!f->writeblock(names[i], &sides[i], kBlock_i_32, 1)) return 0;
    return 1;
}

// A group list as the groups record holds it.
ViewerChartGroups GroupsOf(VoidPointerStack* groups)
{
    // The lists are copied into plain vectors, so the result stays valid whatever happens to the
    // stacks. A null list gives no groups, while a null group inside a list still gives an empty
    // entry, which keeps the later groups at their positions.
    ViewerChartGroups out;
    for (int32_t k = 0; groups && k < groups->Howmany(); ++k) {
        auto* group = static_cast<VERYLONGUNIQUEIDENTIFIERStack*>(groups->GetItem(k));
        out.emplace_back();
        for (int32_t m = 0; group && m < group->Howmany(); ++m) out.back().push_back(group->GetItem(m));
    }
    return out;
}

std::vector<BXOtherPlotObjects*> ObjectsOf(VoidPointerStack* objects)
{
    // A snapshot of the pointers in z-order; the objects still belong to the page. Null entries
    // are kept, so whoever walks the result has to test each pointer.
    std::vector<BXOtherPlotObjects*> out;
    for (int32_t i = 0; objects && i < objects->Howmany(); ++i)
        out.push_back(static_cast<BXOtherPlotObjects*>(objects->GetItem(i)));
    return out;
}
} // namespace

// ---- the save error code and the small queries


OSType ViewerDocumentFiles::GetWindowsFileType() { return GetFileTypeForViewer(); }

void ViewerDocumentFiles::GetViewerOffsets(int32_t* horizontal, int32_t* vertical)
{
    // Offsets are the scroll bar values negated: a bar standing at 120 gives -120. A missing bar
    // gives 0, and either pointer may be null when the caller wants only the other offset.
    if (horizontal) *horizontal = controls.horizontalScrollBar ? -GetControl32BitValue(controls.horizontalScrollBar) : 0;
    if (vertical) *vertical = controls.verticalScrollBar ? -GetControl32BitValue(controls.verticalScrollBar) : 0;
}

void ViewerDocumentFiles::WarnTheUserThatDataSourcesAreNotPresentOnDisk()
{
    SetThemeCursor(kThemeArrowCursor);
    AlertTheUserWithThisMessage("One or more of the data sources have never been saved!",
                                "Save these documents before saving the viewer.");
}

int ViewerDocumentFiles::DoTheUserWantToCloseWithoutSaving()
{
    SetThemeCursor(kThemeArrowCursor);
    // These are Pascal strings, led by a length byte: 6 for "Cancel" and 20 (hex 14) for "Close
    // Without Saving". The literal is split after the length because C is a hex digit and would
    // otherwise be taken into the escape. A changed text needs its length changed too.
    static const unsigned char kCancel[] = "\x06" "Cancel";
    static const unsigned char kClose[] = "\x14" "Close Without Saving";
    AlertStdAlertParamRec params{};
    params.movable = true;
    params.defaultText = kCancel;
    params.cancelText = kClose;
    params.defaultButton = 1;
    params.cancelButton = 2;
    // Starting at 1, the Cancel button, means that an alert which leaves the item untouched counts
    // as a decision not to close.
    int16_t item = 1;
    Bx_StandardAlert(kAlertStopAlert, "Do you want to close the viewer without saving?",
                     "One or more of the data sources have never been saved to disk, therefore the viewer cannot be "
                     "saved.",
                     &params, &item);
    return item == 2 ? 1 : 0;
}

// ---- the data sources of every chart

namespace {
// Every chart view of the viewer: the active page's charts (or the window's view), then
// those of every other page.
template <typename F> void ForEachChartView(ViewerInteraction* v, F&& fn)
{
    // The callback returns false to end the whole walk, other pages included. Charts without a
    // data view are passed over, so the callback can use its pointer untested.
    if (v->pages.chartList) {
        for (long k = 0; k < v->HowmanyViewerLiveChartsInSwapSpace(); ++k) {
            // While the active chart is loaded, its current state is in the window's own chart
            // record, so that record is used in place of its slot in the list.
            TheViewersSwapSpace* r = k == v->pages.activeChart && v->pages.loadedChartIsActive
                                         ? &v->chart
                                         : v->GetPointerToLiveCharsDataBlocktNo(k);
            if (r && r->dataView && !fn(r->dataView)) return;
        }
    } else if (v->chart.dataView && !fn(v->chart.dataView)) {
        return;
    }
    const long pages = v->GetNumberOfPages();
    if (pages <= 1) return;
    const long active = v->GetActivePage();
    for (long p = 0; p < pages; ++p) {
        // The active page was covered above from the window's own lists; taking it here as well
        // would visit its charts twice.
        if (p == active) continue;
        auto* page = static_cast<ViewerPage*>(v->pages.pageList->GetPointerToDataAbsolutePos(static_cast<int32_t>(p)));
        if (!page || !page->charts) continue;
        for (int32_t k = 0; k < page->charts->Howmany(); ++k) {
            auto* owner = static_cast<TheViewersSwapSpaceClass*>(page->charts->GetItem(k));
            TheViewersSwapSpace* r = owner ? owner->GetPointerToViewerSwapSpace() : nullptr;
            if (r && r->dataView && !fn(r->dataView)) return;
        }
    }
}
} // namespace

int ViewerInteraction::AreAlldataSourcesInPipelineCurrentOnDisk(int* allHaveFiles)
{
    // Two answers are folded over all chart views: the returned one, which is 0 as soon as one
    // view answers 0, and whether all sources have files. With no view at all the result stays -1,
    // but allHaveFiles becomes 0, so callers look at the result first.
    int result = -1, haveFiles = -1;
    ForEachChartView(this, [&](BXVirtualDataBase* view) {
        int files = 0;
        Fold(&result, view->AreAlldataSourcesInPipelineCurrentOnDisk(&files));
        Fold(&haveFiles, files);
        return true;
    });
    if (allHaveFiles) *allHaveFiles = haveFiles == -1 ? 0 : haveFiles;
    return result;
}

int ViewerInteraction::AreThereAnyOverlapOfDataSources(BXVirtualDataBase* other)
{
    int overlap = 0;
    ForEachChartView(this, [&](BXVirtualDataBase* view) {
        // The walk ends at the first view that overlaps, so the last value assigned is also the
        // answer. A viewer without data views gives 0.
        overlap = view->AreThereAnyOverlapOfDataSources(other) ? 1 : 0;
        return overlap == 0;
    });
    return overlap;
}

// ---- the commands

void ViewerInteraction::DoWindowSave()
{
    if (!chart.dataView) return;
    PurgeGraphObjectUndoStack();
    int allHaveFiles = 0;
    // An answer of 0 does not by itself stop the save. Only sources without a file do, because the
    // viewer stores an alias to each source's file and has nothing to point at otherwise.
    if (AreAlldataSourcesInPipelineCurrentOnDisk(&allHaveFiles) == 0) {
        if (!allHaveFiles) {
            WarnTheUserThatDataSourcesAreNotPresentOnDisk();
            return;
        }
        if (!window.associatedFile) {
            DoWindowSaveAs();
            return;
        }
    }
    if (!window.associatedFile) {
        DoWindowSaveAs();
        return;
    }
    // A copy is passed because WriteExistingFile assigns its argument back to window.fileSpec.
    FSSpec target = window.fileSpec;
    const int result = WriteExistingFile(&target);
    if (result == 0) {
        // The unsaved mark is cleared only after a complete write; after a failure the window
        // still counts as changed.
        SetWindowHasUnsavedChanges(0);
    } else if (result == kNotOpenedResult) {
        AlertTheUserWithThisMessage("We recommend you save a copy of your work to another file.", " ");
        DoWindowSaveAs();
    }
}

void ViewerDocumentFiles::DoWindowSaveAs()
{
    PurgeGraphObjectUndoStack();
    if (!chart.dataView) return;
    int allHaveFiles = 0;
    if (chart.dataView->AreAlldataSourcesInPipelineCurrentOnDisk(&allHaveFiles) == 0 && !allHaveFiles) {
        WarnTheUserThatDataSourcesAreNotPresentOnDisk();
        return;
    }
    ApplicationColourThemes* app = TheApplicationColourThemes();
    // Paired with the call with -1 at the end. A return added between the two would leave the
    // palette blocked.
    if (app) app->BlockTheVariableFloatingPalette(1);
    if (window.subLayerPalette) window.subLayerPalette->OKToCloseTheWindow();
    RunTheSaveAsSheet(GetFileTypeForViewer());
    // The viewer came back to the front while the palette was kept hidden, and no later
    // activation shows it: released, it comes back as it was.
    if (app) app->BlockTheVariableFloatingPalette(-1);
}

namespace {
void TellTheSaveFailed(int8_t code, bool rewrite, OSErr systemFailure)
{
    // The source codes are tested first and give the same text for both kinds of save. Code 100
    // speaks of an existing file only when one was being rewritten; from a Save As it gets the
    // general text.
    const char* text = IsSourceAliasCode(code) ? kSourcesLost : (rewrite && code == 100) ? kNotOpened : kUnknownSaveError;
    AlertTheUserWithThisMessage(text, PlatformExplanationWithTheReason(kNoFileWritten, systemFailure).c_str());
}
} // namespace

int ViewerInteraction::WriteNewFile(FSSpec* file)
{
    if (!file) return kFailedResult;
    // A Save As that fails leaves the viewer with the file it had (or none).
    const FSSpec previous = window.fileSpec;
    // Kept with the old file spec so that both can be put back together. They have to be changed
    // before the write: the writer refuses to run without associatedFile, and the aliases of the
    // data sources are made with window.fileSpec.
    const int32_t hadFile = window.associatedFile;
    window.fileSpec = *file;
    window.associatedFile = 1;
    // Both are cleared before the write because the writer returns nothing: these two fields are
    // how its failure reaches the code below, and an old code would make a good save look failed.
    saveErrorCode = 0;
    saveSystemFailure = noErr;
    SaveViewerVersion2_BxFileBased(file);
    if (saveErrorCode > 0) {
        TellTheSaveFailed(saveErrorCode, false, saveSystemFailure);
        window.fileSpec = previous;
        window.associatedFile = hadFile;
        return kFailedResult;
    }
    EnsureThisCreatorForThisFile(file, GetAppCreator());
    return 0;
}

// Rewrites the viewer's own file by the same steps as WriteNewFile, but tells a file that could
// not be opened (code 100) from other failures, so that DoWindowSave can offer another file.
int ViewerInteraction::WriteExistingFile(FSSpec* file)
{
    if (!file) return kFailedResult;
    window.fileSpec = *file;
    window.associatedFile = 1;
    saveErrorCode = 0;
    saveSystemFailure = noErr;
    SaveViewerVersion2_BxFileBased(file);
    if (saveErrorCode > 0) {
        TellTheSaveFailed(saveErrorCode, true, saveSystemFailure);
        return saveErrorCode == 100 ? kNotOpenedResult : kFailedResult;
    }
    EnsureThisCreatorForThisFile(file, GetAppCreator());
    return 0;
}

// ---- the writer

void ViewerInteraction::SaveViewerVersion2_BxFileBased(FSSpec* target)
{
    if (!window.associatedFile || !target) {
        SendCharMessage("@ sv2 no file");
        return;
    }
    // Remembered because the page loop below makes each page active in turn; the user's page is
    // made active again afterwards, even when a page failed.
    const long active = GetActivePage();
    const long pageCount = GetNumberOfPages();
    if (pageCount <= 0) return;
    int ok = 0;
    BxFile_Handler file(target, kViewerWriterType, kLittleEndian, "BX_BX_MAC_0008", &ok);
    if (!ok || !file.Open(kBxFileWrite)) {
        saveSystemFailure = file.GetSystemFailure();
        DebugCaptureViewerSave(100);
        return;
    }
    // The globals are written before the page loop, while the user's page is still active, since
    // they take the printable area, the marker setting and the scroll position from the live
    // window.
    int good = file.writeStartOfBlock("Tarno_2.0_Viewer") && SaveGlobalViewerData(&file);
    const int32_t pagesStored = static_cast<int32_t>(pageCount);
    if (good) good = file.writeblock("Num Pages", &pagesStored, kBlock_i_32, 1);
    for (long p = 0; good && p < pageCount; ++p) {
        // SaveActivePage writes from the live page state, so a page has to be active before it can
        // be stored. The loop ends at the first page that fails.
        if (p != GetActivePage()) SetActivePage(p, 0);
        good = SaveActivePage(&file);
    }
    if (GetActivePage() != active) SetActivePage(active, 0);
    if (!good) DebugCaptureViewerSave();
    // The end mark is attempted even after a failure, but its own failure is reported only when
    // everything before it went well.
    if (!file.writeEndOfBlock("Tarno_2.0_Viewer") && good) DebugCaptureViewerSave();
    // A file that cannot be put in place counts as a failed write.
    if (!file.Close() && saveErrorCode == 0) DebugCaptureViewerSave();
    saveSystemFailure = file.GetSystemFailure();
}

int ViewerDocumentFiles::SaveGlobalViewerData(BxFile_Handler* f)
{
    // The window's settings as the globals record holds them, written by the one writer of
    // the block.
    ViewerGlobalsRecord g;
    Handle format = flattenedPageFormat;
    // An empty handle counts as no page format, which keeps the record's rule that a format marked
    // present has bytes.
    if (format && GetHandleSize(format) > 0) {
        g.hasPageFormat = true;
        g.pageFormat.assign(reinterpret_cast<uint8_t*>(*format), reinterpret_cast<uint8_t*>(*format) + GetHandleSize(format));
    }
    g.contentBounds = fileState.contentBounds;
    // The bounds kept from the file stand only while there is no window; otherwise the current
    // port bounds replace them.
    if (GetWindowPtr()) GetWindowPortBounds(GetWindowPtr(), &g.contentBounds);
    // The page area the charts and objects are measured in, so that a reader maps them
    // from it to its own window and magnification.
    g.printableArea = well.livePrintableArea;
    const int32_t* s = fileState.settings;
    // The stored order differs from the order in memory: settings 10, 20, 30, 40, 50 are stored as
    // 50, 20, 30, 40, 50. The fifth goes in twice and the first is not stored.
    const int32_t settings[5] = {s[4], s[1], s[2], s[3], s[4]};
    std::memcpy(g.settings, settings, sizeof settings);
    const double* fr = window.liveChartFractions;
    // The order is part of the format: the four sub- and superscript numbers, then the single
    // setting value, then the four chart fractions.
    const double doubles[9] = {window.subscripts[0], window.subscripts[1], window.subscripts[2], window.subscripts[3],
                               fileState.settingValue, fr[0], fr[1], fr[2], fr[3]};
    std::memcpy(g.doubles, doubles, sizeof doubles);
    g.chartSize = window.liveChartInUse;
    std::memcpy(g.subscriptText, window.subscriptText, sizeof g.subscriptText);
    g.localMarkers = chart.localMarkerInUse ? 1 : 0;
    const Viewer_GridParameters& grid = window.gridSettings;
    const int32_t* x = fileState.gridExtras;
    // The grid words in the order of the grid record: shown, unit, density, a reserved word,
    // the cursor position shown, the rulers shown, three reserved words.
    const int32_t gridValues[9] = {grid.gridOn, static_cast<int32_t>(grid.unit), static_cast<int32_t>(grid.density),
                                   x[0], grid.showCursorPosition, drawing.rulersShown ? 1 : 0, x[1], x[2], x[3]};
    std::memcpy(g.grid, gridValues, sizeof gridValues);
    g.gridColours[0] = grid.colour;
    g.gridColours[1] = fileState.gridColour2;
    g.gridNumbers[0] = fileState.gridNumbers[0];
    g.gridNumbers[1] = fileState.gridNumbers[1];
    // The globals keep the first page's groups, whichever page is active.
    g.groups = GroupsOf(FirstPageGroups());
    ApplicationColourThemes* app = TheApplicationColourThemes();
    // A negative theme index means no theme. The theme is stored by name rather than by index,
    // with "noname" when no name can be had, so a themed record has a name that is not empty.
    g.themed = window.colourTheme >= 0 ? 1 : 0;
    if (g.themed) {
        const char* name = app ? app->GetPointerToColorThemeNameNo(window.colourTheme) : nullptr;
        g.themeName = name && *name ? name : "noname";
    }
    g.hasMagnification = true;
    g.magnification[0] = controls.magnification ? GetControl32BitValue(controls.magnification) : 0;
    GetViewerOffsets(&g.magnification[1], &g.magnification[2]);
    // A magnification read from a file and not applied yet is what the user still has.
    if (requests.pendingMagnification != -1) {
        g.magnification[0] = requests.pendingMagnification;
        g.magnification[1] = requests.savedScroll[0];
        g.magnification[2] = requests.savedScroll[1];
    }
    // The viewer's own axis records are passed beside the record rather than put into g.factory,
    // because a globals record owns the factory records it holds and g ends with this method.
    return WriteViewerGlobalsBlock(f, g, factory) ? 1 : DebugCaptureViewerSave();
}

int ViewerDocumentFiles::Save_GroupList(BxFile_Handler* f, VoidPointerStack* groups)
{
    return WriteViewerGroupsBlock(f, GroupsOf(groups)) ? 1 : DebugCaptureViewerSave();
}

VoidPointerStack* ViewerDocumentFiles::FirstPageGroups()
{
    // The active page's groups are in the window's fields and those of other pages in their page
    // records, so where the first page's groups are found depends on whether it is active. The
    // result is borrowed and may be null, which GroupsOf takes as no groups.
    if (GetActivePage() == 0 || !pages.pageList) return pages.groups;
    auto* first = static_cast<ViewerPage*>(pages.pageList->GetPointerToDataAbsolutePos(0));
    return first ? first->groups : nullptr;
}

int ViewerDocumentFiles::Save_GroupsAndThematicGroups(BxFile_Handler* f)
{
    return Save_GroupList(f, FirstPageGroups());
}

// Writes one "Virtual_DB" block: the two counts, the aliases of the sheets and then of the
// databases, the variable count and the variable names. The counts come first so that a reader
// knows how many aliases of each kind follow. The first source that cannot be stored ends the
// block and the save.
int ViewerDocumentFiles::SaveAliasesAndVariablesForThisDataBase(BXVirtualDataBase* view, BxFile_Handler* f)
{
    if (!view || !window.associatedFile) return DebugCaptureViewerSave();
    int sheets = 0, databases = 0;
    view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
    const int32_t counts[2] = {sheets, databases};
    if (!f->writeStartOfBlock("Virtual_DB") || !f->writeblock(nullptr, &counts[0], kBlock_i_32, 1) ||
        !f->writeblock(nullptr, &counts[1], kBlock_i_32, 1))
        return DebugCaptureViewerSave();
    for (int i = 0; i < sheets + databases; ++i) {
        FSSpec* source = nullptr;
        // One index runs over both kinds. With 2 sheets and 1 database, i = 0 and 1 are the sheets
        // and i = 2 is database 0.
        if (i < sheets) {
            BXDataSheet* sheet = view->GetDataSheet(i);
            source = sheet ? sheet->GetSheetsFFSpec() : nullptr;
        } else {
            BXDataBaseMainContainer* database = view->GetDatabase(i - sheets);
            source = database && database->HaveYouGotAnAssociatedFile() ? database->GetDatabaseFFSpec() : nullptr;
        }
        if (!source || !source->path[0]) return DebugCaptureViewerSave();
        // A source whose file is gone cannot be found again from the file.
        struct stat info;
        if (::stat(source->path, &info) != 0) return DebugCaptureViewerSave(2);
        AliasHandle alias = nullptr;
        // window.fileSpec has to name the file being saved by now; WriteNewFile and
        // WriteExistingFile both set it before the writer runs.
        if (QuorelNewAlias(&window.fileSpec, source, &alias) != noErr || !alias) return DebugCaptureViewerSave(3);
        const int wrote = f->writeblock(nullptr, &alias, kBlock_Handle, 1);
        // The alias is released before the result is tested, so a failed write does not leak it.
        DisposeHandle(reinterpret_cast<Handle>(alias));
        if (!wrote) return DebugCaptureViewerSave(4);
    }
    const int32_t variables = view->GetTheNumberOfVariables();
    if (!f->writeblock(nullptr, &variables, kBlock_i_32, 1)) return DebugCaptureViewerSave();
    for (int32_t v = 0; v < variables; ++v) {
        // A variable without a name is written as an empty string rather than left out, so that
        // the names still match the count before them.
        const char* name = view->GetPointerToVariableName(v);
        if (!f->writeCstringblock(name ? name : "")) return DebugCaptureViewerSave();
    }
    if (!f->writeEndOfBlock("Virtual_DB")) return DebugCaptureViewerSave();
    return 1;
}

// Goes over the page's objects twice, first for the data sources of the charts and then for the
// object records. With a chart list, each chart is brought into the window's chart record, written
// from there and put back.
int ViewerDocumentFiles::SaveActivePage(BxFile_Handler* f)
{
    if (!f->writeStartOfBlock("Viewer_Page 2.0")) return DebugCaptureViewerSave();
    const char* name = pages.pageList ? pages.pageList->GetPointerToTextAbsolutePos(static_cast<int32_t>(GetActivePage()))
                                      : nullptr;
    const int32_t activePane = pages.activeChart;
    if (!f->writeCstringblock(name ? name : "") || !f->writeblock("ActivePane", &activePane, kBlock_i_32, 1) ||
        !WriteSides(f, well.livePrintableArea))
        return DebugCaptureViewerSave();

    const bool listed = pages.chartList != nullptr;
    // The active chart goes back to the list first, because the loop loads other charts into the
    // same record. Each load below has its matching unload, and the active chart is loaded again
    // after the loop, before any failure is returned.
    if (listed) ShuffleOutCurrentChartToChartList(pages.activeChart);
    const std::vector<BXOtherPlotObjects*> objects = ObjectsOf(pages.objects);
    // Chart k is the page's k-th anchor.
    std::vector<std::pair<BXOtherPlotObjects*, long>> anchors;
    long k = 0;
    for (BXOtherPlotObjects* o : objects) {
        // The remainder strips the deletion mark from the state, so an anchor the user has deleted
        // but can still undo is recognised as an anchor too.
        if (!o || o->GetState() % kPageObjectUndoablyDeleted != kPageObjectChartAnchor) continue;
        if (o->GetState() == kPageObjectChartAnchor && !o->IsMemberOfAGroup()) anchors.emplace_back(o, k);
        // The number advances for deleted and grouped anchors as well, since it is the chart's
        // position in the chart list. With anchors A, B (deleted) and C, C keeps index 2 although
        // only A and C are collected.
        ++k;
    }
    const int32_t live = static_cast<int32_t>(anchors.size());
    int good = f->writeblock("Num Live", &live, kBlock_i_32, 1);
    for (const auto& [anchor, index] : anchors) {
        // Tested before the next chart is loaded, so the loop is left only when no chart is out of
        // the list.
        if (!good) break;
        if (listed) ShuffleInThisChartFromChartList(index);
        good = SaveAliasesAndVariablesForThisDataBase(chart.dataView, f);
        if (listed) ShuffleOutCurrentChartToChartList(index);
    }
    if (listed) ShuffleInThisChartFromChartList(pages.activeChart);
    if (!good) return DebugCaptureViewerSave();

    int32_t others = 0;
    // Counts chart anchors and other objects alike. It has to leave out the same objects as the
    // loop below, null and undoably deleted ones, or the count would not match the records that
    // follow.
    for (BXOtherPlotObjects* o : objects)
        if (o && !o->IsObjectSetAsUndoableDeleted()) ++others;
    if (!f->writeblock("Total Num Other", &others, kBlock_i_32, 1)) return DebugCaptureViewerSave();
    if (listed) ShuffleOutCurrentChartToChartList(pages.activeChart);
    k = 0;
    for (BXOtherPlotObjects* o : objects) {
        if (!good) break;
        if (!o) continue;
        const bool anchor = o->GetState() % kPageObjectUndoablyDeleted == kPageObjectChartAnchor;
        // The number is taken before deleted objects are skipped, by the same counting as in the
        // first pass, so an anchor finds the same chart both times.
        const long index = anchor ? k++ : -1;
        if (o->IsObjectSetAsUndoableDeleted()) continue;
        if (!anchor) {
            // One type byte serves for every object that is not a chart anchor; what follows it is
            // left to the object's own Save.
            const uint8_t kind = 97;
            good = f->writeblock("ObjectType", &kind, kBlock_i_8, 1) && o->Save(f, pages.objects);
            continue;
        }
        const uint8_t kind = kPageObjectChartAnchor;
        if (!f->writeblock("ObjectType", &kind, kBlock_i_8, 1)) {
            // Leaves the loop rather than the method, so that the active chart is still loaded
            // again below.
            good = 0;
            break;
        }
        // Stays 0 when the page has no chart list. Groups name their member charts by 64-bit id,
        // so the id goes with the chart's stored state.
        uint64_t id = 0;
        if (listed) {
            ShuffleInThisChartFromChartList(index);
            if (TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(index))
                id = owner->GetTheUniqueIDForThisLiveChart();
        }
        good = SaveChartPaneData(f, id, 1);
        if (listed) ShuffleOutCurrentChartToChartList(index);
        // Written for each chart stored, since it tells the reader whether the anchor's own object
        // record follows the chart.
        const uint8_t members = o->AreYouALiveChartWithMembers() ? 1 : 0;
        if (good) good = f->writeblock("LiveEmbedder", &members, kBlock_i_8, 1);
        if (good && members) good = o->Save(f, pages.objects);
    }
    if (listed) ShuffleInThisChartFromChartList(pages.activeChart);
    if (!good) return DebugCaptureViewerSave();
    // pages.groups belongs to the page being written because that page is active; the first page's
    // groups also go into the globals.
    if (!f->writeContinuationMark(1) || !Save_GroupList(f, pages.groups) || !f->writeContinuationMark(0) ||
        !f->writeEndOfBlock("Viewer_Page 2.0"))
        return DebugCaptureViewerSave();
    return 1;
}
