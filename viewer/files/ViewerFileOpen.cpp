// Opening a viewer file: the application's opener, the reading sequence of the file
// constructor and the readers of the globals, pages, data sources and groups.
//
// Every block is asked for in the order the writer wrote it, by name, leaf type and count;
// anything else ends the read. Counts from the file are checked against the bytes left
// before anything is made for them, so a damaged file fails cleanly: the viewer is deleted
// by the opener, while worksheets and databases already opened for it stay open.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/documents/Documents.h"
#include "foundation/aliases/AliasRecord.h"
#include "foundation/aliases/Aliases.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/files/FileNameText.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "model/files/MappedFileBytes.h"
#include "model/filter/FilterStore.h"
#include "model/view/DataView.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"
#include "platform/windows/Windows.h"
#include "prefs/windows/PreferenceWindowAccess.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The largest viewer file read: beyond it the file is damage, not a document.
constexpr uint64_t kLargestViewerFile = uint64_t{1} << 31;

// A whole viewer file read into records; 0 when it cannot be read or is not a whole
// viewer file.
int ReadTheViewerFileRecords(FSSpec* file, ViewerFileRecords* records)
{
    if (!file || !records) return 0;
    std::string error;
    // The bytes are read where they lie when the file can be mapped: a large file is not
    // copied into fresh memory before its reading starts, and what lies past the point
    // where a damaged file is refused is never read. A file that shrank under the mapping
    // gives no records (its pages read as zeros from then on).
    const int fd = ::open(file->path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat info;
        const bool fits = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                          static_cast<uint64_t>(info.st_size) <= kLargestViewerFile;
        MappedFileBytes mapping(fits ? fd : -1, fits ? static_cast<unsigned long long>(info.st_size) : 0);
        ::close(fd);
        if (const unsigned char* bytes = mapping.At(0, mapping.Length())) {
            const int read = ReadViewerFileRecords(bytes, static_cast<size_t>(mapping.Length()), records, &error);
            return read && !mapping.Lost();
        }
    }
    std::vector<uint8_t> bytes;
    if (!PlatformReadWholeFile(file->path, &bytes, kLargestViewerFile)) return 0;
    return ReadViewerFileRecords(bytes.data(), bytes.size(), records, &error);
}

// A page area a viewer can have shown, in pixels on each side: from a page at the smallest
// magnification to one at the largest on the largest screens.
constexpr int64_t kLeastStoredPageSide = 20;
constexpr int64_t kLargestStoredPageSide = 200000;

void DeleteGroups(VoidPointerStack* groups)
{
    if (!groups) return;
    void* item = nullptr;
    while (groups->Pop(&item)) delete static_cast<VERYLONGUNIQUEIDENTIFIERStack*>(item);
    delete groups;
}

// The groups of a record as the viewer keeps them: null for none, else a list of id lists.
VoidPointerStack* MakeGroups(const ViewerChartGroups& groups)
{
    if (groups.empty()) return nullptr;
    auto* list = new (std::nothrow) VoidPointerStack;
    if (!list) return nullptr;
    for (const std::vector<uint64_t>& members : groups) {
        auto* group = new (std::nothrow) VERYLONGUNIQUEIDENTIFIERStack;
        if (!group || !list->Push(group)) {
            delete group;
            DeleteGroups(list);
            return nullptr;
        }
        for (uint64_t id : members)
            if (!group->Push(id)) {
                DeleteGroups(list);
                return nullptr;
            }
    }
    return list;
}

// A missing-sources entry: the recorded path, or the name for a record without one; bytes
// that are not UTF-8 are shown as U+FFFD rather than dropped.
std::string MissingEntryFor(AliasHandle alias)
{
    QuorelAliasInfo info;
    if (!ReadAnyAliasRecord(alias, &info)) return {};
    std::string text = !info.absolutePath.empty() ? info.absolutePath : info.name;
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool valid = len > 0 && i + len <= text.size();
        for (size_t k = 1; valid && k < len; ++k) valid = (static_cast<unsigned char>(text[i + k]) >> 6) == 2;
        if (valid) {
            out.append(text, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}
} // namespace

// ---- the application's opener

int ApplicationCommands::TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(FSSpec* file, int kind)
{
    if (!file) return 0;
    auto* missing = new (std::nothrow) SearchableBxNamedObjectList;
    if (!missing) return 0;
    // The whole file is read into records before any window is made: a file that cannot be
    // read (missing, too large, cut short or damaged) sets up no viewer only to delete it.
    // The records go as soon as the viewer is made from them, as they did when the viewer
    // read them itself.
    // The file's header decides its layout, whatever kind the caller named.
    static_cast<void>(kind);
    int status = 0;
    BXGraphicsViewerWindow* viewer = nullptr;
    {
        ViewerFileRecords records;
        if (ReadTheViewerFileRecords(file, &records))
            viewer = new (std::nothrow) BXGraphicsViewerWindow(file, &records, missing, &status);
    }
    if (viewer && status == 1) {
        SelectWindow(viewer->GetWindowPtr());
        delete missing;
        return 1;
    }
    delete viewer;
    if (missing->Howmany() > 0) {
        ShowMissingDataSources(missing);
        return 0;
    }
    delete missing;
    char name[256] = {};
    FillInFileNameAsUTF8(file, name, sizeof name);
    AlertTheUserWithThisMessage("The file could not be read.", name);
    return 0;
}

// ---- the reading sequence

int BXGraphicsViewerWindow::ReadTheViewerFromRecords(FSSpec* file, ViewerFileRecords* from,
                                                     SearchableBxNamedObjectList* missing)
{
    window.fileSpec = *file;
    window.associatedFile = 1;
    ViewerFileRecords& records = *from;
    // The header found in the file decides the layout, whatever the caller thought.
    fileLayout = records.layout;
    if (!ReadGlobalViewerData(records.globals)) return DebugCaptureViewerSave();
    const int32_t pageCount = static_cast<int32_t>(records.pages.size());

    // The page format read with the globals sizes the page, and the window takes its size,
    // before any page is laid out: each page read is then mapped once, from the page area
    // it was saved in to the one it is shown in.
    EnshureTheBXPageRecordReflectAnyExistingPageFormat();
    ResizePossiblyExpand(720, 900, 1);
    chart.dataView = nullptr;
    for (int32_t i = 0; i < pageCount; ++i) {
        if (i > 0 && !CreateNewPage(0)) return DebugCaptureViewerSave();
        if (!ReadActivePage(*records.pages[static_cast<size_t>(i)], missing)) return 0;
        MapTheReadPageToTheWindow();
        if (i == 0 && fileState.firstPageGroups) {
            // The globals' groups belong to the first page unless it brought its own.
            if (!pages.groups) pages.groups = fileState.firstPageGroups;
            else DeleteGroups(fileState.firstPageGroups);
            fileState.firstPageGroups = nullptr;
        }
        RebuildRatioStates();
    }
    if (pageCount == 0) {
        // A file without pages opens as a new viewer's empty page.
        auto* anchor = new (std::nothrow) BXOtherPlotObjects(this);
        if (!anchor || !pages.objects || !pages.objects->Push(anchor)) {
            delete anchor;
            return DebugCaptureViewerSave();
        }
        anchor->SetState(kPageObjectChartAnchor);
        anchor->SetSelected(0);
        DeleteGroups(fileState.firstPageGroups);
        fileState.firstPageGroups = nullptr;
    }
    if (GetActivePage() != 0) SetActivePage(0, 0);
    // A file whose pages hold no chart opens without a data view, as one without pages.
    if (chart.dataView) chart.dataView->SetTheNumericFormatForDFPVariablesInStrings(0, 2);

    char name[256] = {};
    FillInFileNameAsUTF8(file, name, sizeof name);
    SetWindowTitleForViewer(name);
    HandleZoomToolSettings();
    ShowWindow(GetWindowPtr());
    SetWindowHasUnsavedChanges(1);
    return 1;
}

void ViewerDocumentFiles::MapTheReadPageToTheWindow()
{
    // The page's charts and objects were measured in the page area the file gives, at the
    // magnification and window size of the viewer that saved it. An area no window could
    // show (files that stored none hold zeros) leaves them as they were read, and so does
    // the area they are shown in.
    const longRect stored = pages.printableArea;
    longRect imageWell{};
    GetImageWellRect(imageWell);
    const longRect& shown = well.livePrintableArea;
    const int64_t wide = int64_t{stored.right} - stored.left, high = int64_t{stored.bottom} - stored.top;
    const bool same = stored.left == shown.left && stored.right == shown.right && stored.top == shown.top &&
                      stored.bottom == shown.bottom;
    if (!same && wide >= kLeastStoredPageSide && high >= kLeastStoredPageSide && wide <= kLargestStoredPageSide &&
        high <= kLargestStoredPageSide) {
        longRect from = stored;
        PlatenScaleHasChangedRestoredFromFile(&from);
    }
    pages.printableArea = well.livePrintableArea;
}

int ViewerDocumentFiles::ReadGlobalViewerData(ViewerGlobalsRecord& g)
{
    if (g.hasPageFormat) {
        Handle format = NewHandle(static_cast<Size>(g.pageFormat.size()));
        if (!format) return DebugCaptureViewerSave();
        std::memcpy(*format, g.pageFormat.data(), g.pageFormat.size());
        if (flattenedPageFormat) DisposeHandle(flattenedPageFormat);
        flattenedPageFormat = format;
    }
    fileState.contentBounds = g.contentBounds;
    pages.printableArea = g.printableArea;
    // Stored as setting 5, 2, 3, 4 and 5 again; the last one stands.
    for (int i = 1; i < 5; ++i) fileState.settings[i] = g.settings[i];
    for (int i = 0; i < 4; ++i) window.subscripts[i] = g.doubles[i];
    fileState.settingValue = g.doubles[4];
    for (int i = 0; i < 4; ++i) window.liveChartFractions[i] = g.doubles[5 + i];
    window.liveChartInUse = g.chartSize;
    // The file's default axis records become the viewer's.
    DeleteTheViewersFactoryAxisRecords(&factory);
    factory = g.factory;
    g.factory = ViewerFactoryAxisRecords{};

    std::memset(window.subscriptText, 0, sizeof window.subscriptText);
    std::memcpy(window.subscriptText, g.subscriptText, sizeof g.subscriptText);
    SetLocalMarkerInUse(g.localMarkers ? 1 : 0);
    Viewer_GridParameters& grid = window.gridSettings;
    grid.gridOn = g.grid[0];
    grid.unit = static_cast<Viewer_GridUnit>(g.grid[1]);
    grid.density = static_cast<Viewer_GridDensity>(g.grid[2]);
    grid.showCursorPosition = g.grid[4];
    // The rulers are part of the page layout the file keeps.
    drawing.rulersShown = g.grid[5] ? 1 : 0;
    fileState.gridExtras[0] = g.grid[3];
    for (int i = 1; i < 4; ++i) fileState.gridExtras[i] = g.grid[5 + i];
    grid.colour = g.gridColours[0];
    fileState.gridColour2 = g.gridColours[1];
    fileState.gridNumbers[0] = g.gridNumbers[0];
    fileState.gridNumbers[1] = g.gridNumbers[1];
    DeleteGroups(fileState.firstPageGroups);
    fileState.firstPageGroups = MakeGroups(g.groups);
    if (!g.groups.empty() && !fileState.firstPageGroups) return DebugCaptureViewerSave();

    window.colourTheme = -1;
    if (g.themed == 1) {
        ApplicationCommands* app = TheApplicationCommands();
        std::string theme = g.themeName;
        window.colourTheme = app ? app->GetIDForThisColorThemeName(theme.data()) : -1;
    }
    if (g.hasMagnification) {
        requests.pendingMagnification = g.magnification[0];
        requests.savedScroll[0] = g.magnification[1];
        requests.savedScroll[1] = g.magnification[2];
        requests.magnificationStamp = static_cast<int32_t>(TickCount());
    }
    return 1;
}

// ---- the sources of one chart

int ViewerDocumentFiles::LoadWorksheet(FSSpec* file)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app || !file) return 0;
    char name[256] = {};
    FillInFileNameAsUTF8(file, name, sizeof name);
    if (app->IsSourceOrDataBaseOrViewerFileAlreadyInUse(name, file)) return 1;
    return OpenWorksheetDocument(file, name) == noErr ? 1 : 0;
}

int ViewerDocumentFiles::LoadDatabase(FSSpec* file)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app || !file) return 0;
    char name[256] = {};
    FillInFileNameAsUTF8(file, name, sizeof name);
    if (app->IsSourceOrDataBaseOrViewerFileAlreadyInUse(name, file)) return 1;
    return OpenDatabaseDocument(file, name) == noErr ? 1 : 0;
}

int ViewerDocumentFiles::ReadAliasesAndVariablesForThisDataBase(SearchableBxNamedObjectList* missing,
                                                                   const ViewerDataSourcesRecord& sources,
                                                                   SearchableBxNamedObjectList* found,
                                                                   SearchableBxNamedObjectList* variables)
{
    const size_t sheets = sources.worksheetAliases.size();
    for (size_t i = 0; i < sources.AliasCount(); ++i) {
        const bool worksheet = i < sheets;
        const std::vector<uint8_t>& record = worksheet ? sources.worksheetAliases[i] : sources.databaseAliases[i - sheets];
        Handle bytes = NewHandle(static_cast<Size>(record.size()));
        if (!bytes) return DebugCaptureViewerSave();
        std::memcpy(*bytes, record.data(), record.size());
        auto alias = reinterpret_cast<AliasHandle>(bytes);
        FSSpec target{};
        Boolean searched = false;
        const OSErr resolved = ResolveAliasTryHardVersion2(&window.fileSpec, alias, &target, &searched,
                                                           worksheet ? "<FileFormat>BX_WS" : "<FileFormat>BX_DB");
        int good = 1;
        if (resolved == noErr && (worksheet ? LoadWorksheet(&target) : LoadDatabase(&target))) {
            char name[256] = {};
            FillInFileNameAsUTF8(&target, name, sizeof name);
            auto* copy = static_cast<FSSpec*>(std::malloc(sizeof(FSSpec)));
            int ok = 0;
            if (copy) *copy = target;
            if (!copy || !found->Insert(name, copy, &ok) || !ok) {
                std::free(copy);
                good = 0;
            }
        } else {
            const std::string entry = MissingEntryFor(alias);
            int ok = 0;
            if (entry.empty() || !missing->Insert(entry.c_str(), &ok)) good = 0;
        }
        DisposeHandle(bytes);
        if (!good) return DebugCaptureViewerSave();
    }
    for (const std::string& name : sources.variables) {
        int ok = 0;
        if (!variables->Insert(name.c_str(), &ok)) return DebugCaptureViewerSave();
    }
    return 1;
}

BXVirtualDataBase* ViewerDocumentFiles::CreateVirtualDataBaseForChartPane(SearchableBxNamedObjectList* found,
                                                                            SearchableBxNamedObjectList** variables)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app || !found) return nullptr;
    long count = 0;
    BaseWindow** windows = app->CreateWindowListWhichMacthThisNameList(found, &count);
    if (count != found->Howmany()) SendCharMessage("name incons23232");
    if (!windows || count <= 0) {
        delete[] windows;
        SendCharMessage("no winidlist");
        return nullptr;
    }
    char name[ApplicationCommands::kNewUserNameSize] = "Viewer";
    BXVirtualDataBase* view = app->GetAppropriateVirtualDataBaseForUser(windows, count, name);
    delete[] windows;
    if (!view) {
        SendCharMessage("@ cvdb fcp");
        return nullptr;
    }
    // The stored names stay with the caller for the chart record's reader, which maps the
    // stored variable numbers onto this view's variables.
    (void)variables;
    return view;
}

namespace {
// The found-sources list of one chart; its entries own their FSSpec copies.
struct FoundSources {
    SearchableBxNamedObjectList* list = new (std::nothrow) SearchableBxNamedObjectList;
    ~FoundSources() { Release(); }
    void Release()
    {
        if (!list) return;
        for (int32_t i = 0; i < list->Howmany(); ++i) std::free(list->GetPointerToDataAbsolutePos(i));
        delete list;
        list = nullptr;
    }
    void Empty()
    {
        Release();
        list = new (std::nothrow) SearchableBxNamedObjectList;
    }
};
} // namespace

int ViewerDocumentFiles::ReadActivePage(ViewerPageRecord& page, SearchableBxNamedObjectList* missing)
{
    pages.printableArea = page.printableArea;
    if (pages.pageList) {
        std::string name = page.name;
        pages.pageList->ChangeTextAbsolutePosNoResort(static_cast<int32_t>(GetActivePage()), name.data());
    }

    // One view per block that names a source, in the order of the blocks: chart k draws
    // from the k-th.
    std::vector<BXVirtualDataBase*> views;
    // The variable names each view's chart was saved with, handed to the chart; those no
    // chart took go with the page.
    std::vector<std::unique_ptr<SearchableBxNamedObjectList>> savedNames;
    // Views not taken by a chart when the page ends are released here.
    auto releaseViews = [&views]() {
        for (BXVirtualDataBase* v : views) delete v;
        views.clear();
    };
    FoundSources found;
    for (const ViewerDataSourcesRecord& sources : page.sources) {
        auto* variables = new (std::nothrow) SearchableBxNamedObjectList;
        if (!variables || !found.list || !ReadAliasesAndVariablesForThisDataBase(missing, sources, found.list, variables)) {
            delete variables;
            releaseViews();
            return DebugCaptureViewerSave();
        }
        if (found.list->Howmany() > 0) {
            views.push_back(CreateVirtualDataBaseForChartPane(found.list, &variables));
            savedNames.emplace_back(variables);
        } else {
            delete variables;
        }
        found.Empty();
    }
    if (missing && missing->Howmany() > 0) {
        releaseViews();
        return 0;
    }
    if (!pages.objects) {
        releaseViews();
        return DebugCaptureViewerSave();
    }
    // The page's objects are the records', made the viewer's.
    DeleteAllOtherPlottableObjects();
    pages.objects = page.objects;
    page.objects = nullptr;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i)
        if (auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i))) object->SetOwner(this);

    const int32_t charts = static_cast<int32_t>(page.charts.size());
    uint64_t firstID = 0;
    for (int32_t k = 0; k < charts; ++k) {
        if (k >= static_cast<int32_t>(views.size()) || !views[static_cast<size_t>(k)]) {
            releaseViews();
            return DebugCaptureViewerSave();
        }
        BXVirtualDataBase* view = views[static_cast<size_t>(k)];
        views[static_cast<size_t>(k)] = nullptr;
        view->SetTheKindOfVirtualDataBase(kBXViewOfUser);
        if (k == 0) {
            if (!DoPipelineAndRegistration(view)) {
                if (chart.dataView != view) delete view;
                releaseViews();
                return DebugCaptureViewerSave();
            }
        } else {
            const long before = HowmanyViewerLiveChartsInSwapSpace();
            CreateNewChartUsingNewPipelineAndNewChartAttributes(view);
            if (HowmanyViewerLiveChartsInSwapSpace() != std::max(before, 1L) + 1) {
                releaseViews();
                return DebugCaptureViewerSave();
            }
            if (k == 1 && firstID != 0)
                if (TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(0))
                    owner->SetTheUniqueIDForThisLiveChart(firstID);
        }
        ViewerChartRecord* record = page.charts[static_cast<size_t>(k)].get();
        const uint64_t id = record->id;
        SearchableBxNamedObjectList* names =
            static_cast<size_t>(k) < savedNames.size() ? savedNames[static_cast<size_t>(k)].get() : nullptr;
        if (!TakeTheReadChart(record, names)) {
            releaseViews();
            return DebugCaptureViewerSave();
        }
        if (k == 0) firstID = id;
        else if (id != 0)
            if (TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(k))
                owner->SetTheUniqueIDForThisLiveChart(id);
    }
    releaseViews();
    if (charts > 0 && pages.chartList)
        ChangeToThisChartAsActiveChart(std::clamp<int32_t>(page.activePane, 0, charts - 1));
    if (page.hasGroups) {
        VoidPointerStack* groups = MakeGroups(page.groups);
        if (!page.groups.empty() && !groups) return DebugCaptureViewerSave();
        DeleteGroups(pages.groups);
        pages.groups = groups;
    }
    RebuildGroupsAndAnchoredObjectsInLiveCharts(pages.objects);
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (!object) continue;
        if (object->GetState() == kPageObjectChartAnchor) {
            object->SetSelected(0);
            object->StartToReportChangesAlsoTouchAnchored();
        } else {
            object->StartToReportChanges();
        }
    }
    return 1;
}

// ---- a chart read from the file becomes the loaded chart

int ViewerDocumentFiles::TakeTheReadChart(ViewerChartRecord* record, SearchableBxNamedObjectList* storedNames)
{
    if (!record || !record->Made()) return 0;
    ApplicationCommands* app = TheApplicationCommands();
    // Regions go to the application's store, which drops those it holds already; without a
    // store only a chart without regions can be taken.
    if (!record->regions.empty()) {
        if (!app || !app->GetFilterStore()) return 0;
        if (!app->GetFilterStore()->StoreNewRegions(&record->regions)) return 0;
    }
    // The chart's state is the record's over the new chart's; its view, registration and
    // fitted curves stay the window's, and what the window held goes with the record.
    TheViewersSwapSpace& read = *record->chart;
    std::swap(chart, read);
    std::swap(chart.dataView, read.dataView);
    std::swap(chart.ownsDataView, read.ownsDataView);
    std::swap(chart.curveFits, read.curveFits);
    RemapTheStoredVariables(chart, storedNames, chart.dataView, fileLayout);

    ViewerChartMirrors& m = mirrors;
    ViewerChartMirrors& r = record->mirrors;
    m.filterActive = r.filterActive;
    m.drawMatchingRegions = r.drawMatchingRegions;
    std::memcpy(m.filterName, r.filterName, sizeof m.filterName);
    std::memcpy(m.opacities, r.opacities, sizeof m.opacities);
    m.barSeriesAxis = r.barSeriesAxis;
    m.liveDiagramArea = r.liveDiagramArea;
    m.depot = r.depot;
    m.manualContour = r.manualContour;
    m.pieAxis = r.pieAxis;
    m.colourLegendExtras = r.colourLegendExtras;
    m.backdropColour = r.backdropColour;
    m.backdropChoice = r.backdropChoice;
    std::memcpy(m.qualityControl, r.qualityControl, sizeof m.qualityControl);
    std::memcpy(m.markerTables, r.markerTables, sizeof m.markerTables);
    std::memcpy(m.extrasText, r.extrasText, sizeof m.extrasText);
    m.markerGroupVariable = r.markerGroupVariable;
    std::swap(m.pieOffsets, r.pieOffsets);
    if (r.spiderOrder) std::swap(m.spiderOrder, r.spiderOrder);
    if (r.variableProperties) {
        if (!m.variableProperties) {
            std::swap(m.variableProperties, r.variableProperties);
        } else {
            // Entries read join the chart's list, as they always did.
            SearchableBxNamedObjectList* from = r.variableProperties;
            for (int32_t i = 0; i < from->Howmany(); ++i) {
                int ok = 0;
                m.variableProperties->Insert(from->GetPointerToTextAbsolutePos(i), from->GetPointerToDataAbsolutePos(i), &ok);
                if (ok) from->SetPointerToDataAbsolutePos(i, nullptr);
            }
        }
    }
    // The error bars: the list seeded from the view's variables, each entry read replacing
    // the seeded entry of its name, so the list writes back as it was read. Without a list
    // (no view to seed it from) the entries are dropped.
    KillAndNULLViewersErrorBarParameters();
    m.errorBars = CreateNewErrorbarSettingsBaedOnGlobalAppsList();
    if (SearchableBxNamedObjectList* list = m.errorBars) {
        list->SetunsignedcharNo(0, record->errorBarSlot);
        for (const ViewerErrorBarEntry& entry : record->errorBars) {
            const int32_t at = list->DoesItExistReturnAbsolutePos(entry.name.c_str());
            if (at >= 0) {
                *static_cast<ErrorBarSettingsForAVariable*>(list->GetPointerToDataAbsolutePos(at)) = entry.settings;
                continue;
            }
            ErrorBarSettingsForAVariable* e = CreateErrorBarSettingsForAVariable();
            int inserted = 0;
            if (e) {
                *e = entry.settings;
                list->Insert(entry.name.c_str(), e, &inserted);
            }
            if (!inserted) {
                delete e;
                return 0;
            }
        }
    }
    // A damaged cluster block leaves its mark, as a failed block does.
    if (record->damagedCluster) DebugCaptureViewerSave();
    return 1;
}
