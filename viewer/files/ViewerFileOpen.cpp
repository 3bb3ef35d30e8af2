// Opening a viewer file: the application's opener, the reading sequence of the file
// constructor and the readers of the globals, pages, data sources and groups.
//
// Every block is asked for in the order the writer wrote it, by name, leaf type and count;
// anything else ends the read. Counts from the file are checked against the bytes left
// before anything is made for them, so a damaged file fails cleanly: the viewer is deleted
// by the opener, while worksheets and databases already opened for it stay open.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/GlobalApplicationClass.h"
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
#include "model/view/DataView.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"
#include "platform/windows/Windows.h"
#include "prefs/windows/PreferenceWindowAccess.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {
// The fewest bytes one item of a counted run can take in a file (a bare leaf: its tag
// and its 8-byte count), so that a count larger than the bytes left fails at once.
constexpr int64_t kSmallestLeafBytes = 12;
// A page area a viewer can have shown, in pixels on each side: from a page at the smallest
// magnification to one at the largest on the largest screens.
constexpr int64_t kLeastStoredPageSide = 20;
constexpr int64_t kLargestStoredPageSide = 200000;

bool CountFits(BxFile_Handler* f, int32_t count, int64_t bytesPerItem = kSmallestLeafBytes)
{
    return count >= 0 && static_cast<int64_t>(count) <= f->GetBytesLeftToRead() / bytesPerItem;
}

int ReadSides(BxFile_Handler* f, longRect* r)
{
    int32_t sides[4] = {};
    const char* names[4] = {"L", "R", "T", "B"};
    for (int i = 0; i < 4; ++i)
        if (!f->readblockrequirematch(names[i], &sides[i], kBlock_i_32, 1)) return 0;
    r->left = sides[0];
    r->right = sides[1];
    r->top = sides[2];
    r->bottom = sides[3];
    return 1;
}

void DeleteGroups(VoidPointerStack* groups)
{
    if (!groups) return;
    void* item = nullptr;
    while (groups->Pop(&item)) delete static_cast<VERYLONGUNIQUEIDENTIFIERStack*>(item);
    delete groups;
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

// The last `left` bytes of the file: closing tags only, "<\\Tarno_2.0_Viewer>" last, then
// the eight bytes of the end mark.
bool EndsCleanly(const char* path, int64_t left)
{
    static const std::string kLast = "<\\Tarno_2.0_Viewer>";
    if (left < static_cast<int64_t>(kLast.size()) + 8 || left > 4096) return false;
    FILE* in = std::fopen(path, "rb");
    if (!in) return false;
    std::string tail(static_cast<size_t>(left), '\0');
    const bool read = std::fseek(in, -static_cast<long>(left), SEEK_END) == 0 &&
                      std::fread(tail.data(), 1, tail.size(), in) == tail.size();
    std::fclose(in);
    if (!read || tail.compare(tail.size() - 8, 8, std::string(8, '\xFF')) != 0) return false;
    tail.resize(tail.size() - 8);
    if (tail.size() < kLast.size() || tail.compare(tail.size() - kLast.size(), kLast.size(), kLast) != 0) return false;
    for (size_t i = 0; i < tail.size();) {
        if (tail.compare(i, 2, "<\\") != 0) return false;
        const size_t close = tail.find('>', i);
        if (close == std::string::npos || close == i + 2) return false;
        i = close + 1;
    }
    return true;
}
} // namespace

// ---- the application's opener

int GlobalApplicationClass::TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(FSSpec* file, int kind)
{
    if (!file) return 0;
    auto* missing = new (std::nothrow) SearchableBxNamedObjectList;
    if (!missing) return 0;
    int status = kind;
    auto* viewer = new (std::nothrow) BXGraphicsViewerWindow(file, missing, &status);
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

int BXGraphicsViewerWindow::ReadTheViewerFromFile(FSSpec* file, SearchableBxNamedObjectList* missing, int kind)
{
    window.fileSpec = *file;
    window.associatedFile = 1;
    const bool older = kind == kDocumentKindViewer2008;
    auto useLayout = [this](bool of2008) {
        fileState.file2008 = of2008 ? 1 : 0;
        chartRecordLayout.gridColumns = of2008 ? 5 : 9;
        chartRecordLayout.selectionBytes = of2008 ? 5 : 8;
        chartRecordLayout.lastPaletteID = of2008 ? 83 : 110;
    };
    useLayout(older);

    int ok = 0;
    BxFile_Handler f(file, older ? 'BXQv' : 'BXVT', kLittleEndian, older ? "BX_BX_MAC_2008" : "BX_BX_MAC_0008", &ok);
    if (!ok || !f.Open(kBxFileRead)) return DebugCaptureViewerSave();
    // The header found in the file decides the layout, whatever the caller thought.
    const char* header = f.GetPointerToHeader();
    if (header && std::strcmp(header, "BX_BX_MAC_2008") == 0) {
        useLayout(true);
    } else if (!header || std::strcmp(header, "BX_BX_MAC_0008") != 0) {
        return DebugCaptureViewerSave();
    }
    int32_t pageCount = 0;
    if (!f.ReadEncapsulatorStartRequireMatch("Tarno_2.0_Viewer") || !ReadGlobalViewerData(&f) ||
        !f.readblockrequirematch("Num Pages", &pageCount, kBlock_i_32, 1) || !CountFits(&f, pageCount))
        return DebugCaptureViewerSave();

    // The page format read with the globals sizes the page, and the window takes its size,
    // before any page is laid out: each page read is then mapped once, from the page area
    // it was saved in to the one it is shown in.
    EnshureTheBXPageRecordReflectAnyExistingPageFormat();
    ResizePossiblyExpand(720, 900, 1);
    chart.dataView = nullptr;
    for (int32_t i = 0; i < pageCount; ++i) {
        if (i > 0 && !CreateNewPage(0)) return DebugCaptureViewerSave();
        if (!ReadActivePage(&f, missing)) return 0;
        MapTheReadPageToTheWindow();
        if (i == 0 && fileState.firstPageGroups) {
            // The globals' groups belong to the first page unless it brought its own.
            if (!pages.groups) pages.groups = fileState.firstPageGroups;
            else DeleteGroups(fileState.firstPageGroups);
            fileState.firstPageGroups = nullptr;
        }
        RebuildRatioStates();
    }
    // What is left must be the closing tags of the blocks still open, the viewer block's
    // last, and the file's end mark, or the file was cut short.
    if (!EndsCleanly(file->path, f.GetBytesLeftToRead())) return DebugCaptureViewerSave();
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

void BXGraphicsViewerWindow::MapTheReadPageToTheWindow()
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

int BXGraphicsViewerWindow::ReadGlobalViewerData(BxFile_Handler* f)
{
    if (!f->ReadEncapsulatorStartRequireMatch("Viewer_Globals 2.0")) return DebugCaptureViewerSave();
    uint8_t hasFormat = 0;
    if (!f->readblockrequirematch(nullptr, &hasFormat, kBlock_i_8, 1)) return DebugCaptureViewerSave();
    if (hasFormat) {
        Handle format = f->readEndian_Neutral_Mac_Handle_Contentblock();
        if (!format || GetHandleSize(format) <= 0) {
            if (format) DisposeHandle(format);
            return DebugCaptureViewerSave();
        }
        if (flattenedPageFormat) DisposeHandle(flattenedPageFormat);
        flattenedPageFormat = format;
    }
    int16_t sides[4] = {};
    const char* names[4] = {"L", "R", "T", "B"};
    for (int i = 0; i < 4; ++i)
        if (!f->readblockrequirematch(names[i], &sides[i], kBlock_i_16, 1)) return DebugCaptureViewerSave();
    fileState.contentBounds = Rect{sides[2], sides[0], sides[3], sides[1]};
    if (!ReadSides(f, &pages.printableArea)) return DebugCaptureViewerSave();

    int32_t settings[5] = {};
    double doubles[9] = {};
    int32_t chartSize = 0;
    if (!f->readblockrequirematch(nullptr, settings, kBlock_i_32, 5) ||
        !f->readblockrequirematch(nullptr, doubles, kBlock_f_64, 9) ||
        !f->readblockrequirematch(nullptr, &chartSize, kBlock_i_32, 1))
        return DebugCaptureViewerSave();
    // Stored as setting 5, 2, 3, 4 and 5 again; the last one stands.
    fileState.settings[1] = settings[1];
    fileState.settings[2] = settings[2];
    fileState.settings[3] = settings[3];
    fileState.settings[4] = settings[4];
    for (int i = 0; i < 4; ++i) window.subscripts[i] = doubles[i];
    fileState.settingValue = doubles[4];
    for (int i = 0; i < 4; ++i) window.liveChartFractions[i] = doubles[5 + i];
    window.liveChartInUse = chartSize;

    if (!factory.ternary || !factory.structural || !factory.polar || !factory.spider || !factory.threeD ||
        !factory.barSeries || !factory.binary || !factory.matrixScatter || !factory.cluster || !factory.cluster->axes)
        return DebugCaptureViewerSave();
    if (!Read_TernaryAxisProperty(f, factory.ternary) || !Read_StructAxisProperty(f, factory.structural) ||
        !Read_StructAxisProperty(f, factory.polar) || !Read_SpiderAxisProperty(f, factory.spider) ||
        !Read_ThreeDAxisProperty(f, factory.threeD) || !Read_BarSeriesAxisProperty(f, factory.barSeries) ||
        !factory.binary->Read(f) || !factory.matrixScatter->Read(f) || !factory.cluster->axes->Read(f))
        return DebugCaptureViewerSave();

    char text[128] = {};
    uint8_t localMarkers = 0;
    int32_t grid[9] = {};
    RGBColor colours[2] = {};
    double numbers[2] = {};
    if (!f->readblockrequirematch(nullptr, text, kBlock_i_8, 128) ||
        !f->readblockrequirematch(nullptr, &localMarkers, kBlock_i_8, 1) ||
        !f->readblockrequirematch(nullptr, grid, kBlock_i_32, 9) ||
        !f->readblockrequirematch(nullptr, colours, kBlock_rgb_48, 2) ||
        !f->readblockrequirematch(nullptr, numbers, kBlock_f_64, 2))
        return DebugCaptureViewerSave();
    std::memset(window.subscriptText, 0, sizeof window.subscriptText);
    std::memcpy(window.subscriptText, text, sizeof text);
    SetLocalMarkerInUse(localMarkers ? 1 : 0);
    Viewer_GridParameters& g = window.gridSettings;
    g.gridOn = grid[0];
    g.unit = static_cast<Viewer_GridUnit>(grid[1]);
    g.density = static_cast<Viewer_GridDensity>(grid[2]);
    g.showCursorPosition = grid[3];
    for (int i = 0; i < 5; ++i) fileState.gridExtras[i] = grid[4 + i];
    g.colour = colours[0];
    fileState.gridColour2 = colours[1];
    fileState.gridNumbers[0] = numbers[0];
    fileState.gridNumbers[1] = numbers[1];

    if (!Read_GroupsAndThematicGroups(f)) return 0;

    uint8_t themed = 0;
    if (!f->readblockrequirematch("CT", &themed, kBlock_i_8, 1)) return DebugCaptureViewerSave();
    window.colourTheme = -1;
    if (themed == 1) {
        char* theme = nullptr;
        if (!f->readCstringblock(&theme)) return 0;
        std::unique_ptr<char, decltype(&std::free)> owned(theme, &std::free);
        GlobalApplicationClass* app = TheGlobalApplicationClass;
        window.colourTheme = app ? app->GetIDForThisColorThemeName(theme) : -1;
    }
    uint8_t mark = 0;
    if (!f->getContinuationMark(&mark)) return DebugCaptureViewerSave();
    if (mark != 0) {
        int32_t values[3] = {};
        for (int32_t& v : values)
            if (!f->readblockrequirematch(nullptr, &v, kBlock_i_32, 1)) return DebugCaptureViewerSave();
        requests.pendingMagnification = values[0];
        requests.savedScroll[0] = values[1];
        requests.savedScroll[1] = values[2];
        requests.magnificationStamp = static_cast<int32_t>(TickCount());
        if (!f->getContinuationMark(&mark)) return DebugCaptureViewerSave();
    }
    return 1;
}

int BXGraphicsViewerWindow::Read_GroupList(BxFile_Handler* f, VoidPointerStack** groups)
{
    *groups = nullptr;
    if (!f->ReadEncapsulatorStartRequireMatch("Groups")) return DebugCaptureViewerSave();
    int32_t n = 0;
    if (!f->readblockrequirematch(nullptr, &n, kBlock_i_32, 1)) return DebugCaptureViewerSave();
    if (n <= 0) return 1;
    if (!CountFits(f, n)) return DebugCaptureViewerSave();
    auto* list = new (std::nothrow) VoidPointerStack;
    if (!list) return DebugCaptureViewerSave();
    for (int32_t k = 0; k < n; ++k) {
        int32_t members = 0;
        auto* group = new (std::nothrow) VERYLONGUNIQUEIDENTIFIERStack;
        if (!group || !list->Push(group)) {
            delete group;
            DeleteGroups(list);
            return DebugCaptureViewerSave();
        }
        if (!f->readblockrequirematch(nullptr, &members, kBlock_i_32, 1) || !CountFits(f, members)) {
            DeleteGroups(list);
            return DebugCaptureViewerSave();
        }
        for (int32_t m = 0; m < members; ++m) {
            uint64_t id = 0;
            if (!f->readblockrequirematch(nullptr, &id, kBlock_i_64, 1) || !group->Push(id)) {
                DeleteGroups(list);
                return DebugCaptureViewerSave();
            }
        }
    }
    *groups = list;
    return 1;
}

int BXGraphicsViewerWindow::Read_GroupsAndThematicGroups(BxFile_Handler* f)
{
    VoidPointerStack* groups = nullptr;
    if (!Read_GroupList(f, &groups)) return 0;
    DeleteGroups(fileState.firstPageGroups);
    fileState.firstPageGroups = groups;
    return 1;
}

// ---- the sources of one chart

int BXGraphicsViewerWindow::LoadWorksheet(FSSpec* file)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !file) return 0;
    char name[256] = {};
    FillInFileNameAsUTF8(file, name, sizeof name);
    if (app->IsSourceOrDataBaseOrViewerFileAlreadyInUse(name, file)) return 1;
    return OpenWorksheetDocument(file, name) == noErr ? 1 : 0;
}

int BXGraphicsViewerWindow::LoadDatabase(FSSpec* file)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !file) return 0;
    char name[256] = {};
    FillInFileNameAsUTF8(file, name, sizeof name);
    if (app->IsSourceOrDataBaseOrViewerFileAlreadyInUse(name, file)) return 1;
    return OpenDatabaseDocument(file, name) == noErr ? 1 : 0;
}

int BXGraphicsViewerWindow::ReadAliasesAndVariablesForThisDataBase(SearchableBxNamedObjectList* missing,
                                                                   BxFile_Handler* f,
                                                                   SearchableBxNamedObjectList* found,
                                                                   SearchableBxNamedObjectList* variables)
{
    int32_t counts[2] = {};
    if (!f->ReadEncapsulatorStartRequireMatch("Virtual_DB") ||
        !f->readblockrequirematch(nullptr, &counts[0], kBlock_i_32, 1) ||
        !f->readblockrequirematch(nullptr, &counts[1], kBlock_i_32, 1) || !CountFits(f, counts[0]) ||
        !CountFits(f, counts[1]) || !CountFits(f, counts[0] + counts[1]))
        return DebugCaptureViewerSave();
    for (int32_t i = 0; i < counts[0] + counts[1]; ++i) {
        const bool worksheet = i < counts[0];
        Handle bytes = f->readEndian_Neutral_Mac_Handle_Contentblock();
        if (!bytes || GetHandleSize(bytes) <= 0) {
            if (bytes) DisposeHandle(bytes);
            return DebugCaptureViewerSave();
        }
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
    int32_t n = 0;
    if (!f->readblockrequirematch(nullptr, &n, kBlock_i_32, 1) || !CountFits(f, n)) return DebugCaptureViewerSave();
    for (int32_t v = 0; v < n; ++v) {
        char* text = nullptr;
        if (!f->readCstringblock(&text)) return DebugCaptureViewerSave();
        int ok = 0;
        const int inserted = variables->Insert(text, &ok);
        std::free(text);
        if (!inserted) return DebugCaptureViewerSave();
    }
    return 1;
}

BXVirtualDataBase* BXGraphicsViewerWindow::CreateVirtualDataBaseForChartPane(SearchableBxNamedObjectList* found,
                                                                            SearchableBxNamedObjectList** variables)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !found) return nullptr;
    long count = 0;
    BaseWindow** windows = app->CreateWindowListWhichMacthThisNameList(found, &count);
    if (count != found->Howmany()) SendCharMessage("name incons23232");
    if (!windows || count <= 0) {
        delete[] windows;
        SendCharMessage("no winidlist");
        return nullptr;
    }
    char name[GlobalApplicationClass::kNewUserNameSize] = "Viewer";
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

int BXGraphicsViewerWindow::ReadActivePage(BxFile_Handler* f, SearchableBxNamedObjectList* missing)
{
    char* name = nullptr;
    int32_t activePane = 0;
    if (!f->ReadEncapsulatorStartRequireMatch("Viewer_Page 2.0") || !f->readCstringblock(&name))
        return DebugCaptureViewerSave();
    std::unique_ptr<char, decltype(&std::free)> ownedName(name, &std::free);
    if (!f->readblockrequirematch("ActivePane", &activePane, kBlock_i_32, 1) || !ReadSides(f, &pages.printableArea))
        return DebugCaptureViewerSave();
    if (pages.pageList) pages.pageList->ChangeTextAbsolutePosNoResort(static_cast<int32_t>(GetActivePage()), name);

    int32_t live = 0;
    if (!f->readblockrequirematch("Num Live", &live, kBlock_i_32, 1) || !CountFits(f, live))
        return DebugCaptureViewerSave();
    std::vector<BXVirtualDataBase*> views;
    // The variable names each view's chart was saved with, handed to the chart's reader;
    // those no chart took go with the page.
    std::vector<std::unique_ptr<SearchableBxNamedObjectList>> savedNames;
    // Views not taken by a chart when the page ends are released here.
    auto releaseViews = [&views]() {
        for (BXVirtualDataBase* v : views) delete v;
        views.clear();
    };
    FoundSources found;
    for (int32_t k = 0; k < live; ++k) {
        auto* variables = new (std::nothrow) SearchableBxNamedObjectList;
        if (!variables || !found.list || !ReadAliasesAndVariablesForThisDataBase(missing, f, found.list, variables)) {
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

    int32_t others = 0;
    if (!f->readblockrequirematch("Total Num Other", &others, kBlock_i_32, 1) || !CountFits(f, others) ||
        !pages.objects) {
        releaseViews();
        return DebugCaptureViewerSave();
    }
    DeleteAllOtherPlottableObjects();
    if (!(pages.objects = new (std::nothrow) VoidPointerStack)) {
        releaseViews();
        return DebugCaptureViewerSave();
    }
    int32_t charts = 0;
    uint64_t firstID = 0;
    for (int32_t i = 0; i < others; ++i) {
        uint8_t kind = 0;
        if (!f->readblockrequirematch("ObjectType", &kind, kBlock_i_8, 1)) {
            releaseViews();
            return DebugCaptureViewerSave();
        }
        if (kind != kPageObjectChartAnchor) {
            auto* object = new (std::nothrow) BXOtherPlotObjects(this);
            if (!object) continue;
            // Read puts the object on the page only once it was read whole.
            if (!object->Read(f, pages.objects, nullptr)) {
                delete object;
                releaseViews();
                return DebugCaptureViewerSave();
            }
            continue;
        }
        const int32_t k = charts++;
        if (k >= static_cast<int32_t>(views.size()) || !views[k]) {
            releaseViews();
            return DebugCaptureViewerSave();
        }
        BXVirtualDataBase* view = views[k];
        views[k] = nullptr;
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
        uint64_t id = 0;
        delete storedVariableNames;
        storedVariableNames = static_cast<size_t>(k) < savedNames.size() ? savedNames[static_cast<size_t>(k)].release()
                                                                         : nullptr;
        const int read = ReadChartPaneData(f, &id);
        // A record that failed before its palette memories left the names unused.
        delete storedVariableNames;
        storedVariableNames = nullptr;
        if (!read) {
            releaseViews();
            return DebugCaptureViewerSave();
        }
        if (k == 0) firstID = id;
        else if (id != 0)
            if (TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(k))
                owner->SetTheUniqueIDForThisLiveChart(id);
        auto* anchor = new (std::nothrow) BXOtherPlotObjects(this);
        if (!anchor || !pages.objects->Push(anchor)) {
            delete anchor;
            releaseViews();
            return DebugCaptureViewerSave();
        }
        anchor->SetState(kPageObjectChartAnchor);
        anchor->SetSelected(0);
        uint8_t members = 0;
        if (!f->readblockrequirematch("LiveEmbedder", &members, kBlock_i_8, 1) ||
            (members == 1 && !anchor->Read(f, pages.objects, nullptr))) {
            releaseViews();
            return DebugCaptureViewerSave();
        }
    }
    releaseViews();
    if (charts > 0 && pages.chartList)
        ChangeToThisChartAsActiveChart(std::clamp<int32_t>(activePane, 0, charts - 1));

    uint8_t mark = 0;
    if (!f->getContinuationMark(&mark)) return DebugCaptureViewerSave();
    if (mark != 0) {
        VoidPointerStack* groups = nullptr;
        if (!Read_GroupList(f, &groups)) return 0;
        DeleteGroups(pages.groups);
        pages.groups = groups;
        if (!f->getContinuationMark(&mark)) return DebugCaptureViewerSave();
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
