// The viewer file read into records and written back from them: the globals, the pages with
// their data sources, objects and chart records, and the groups. No window takes part.
//
// Reading order and checks are those of the viewer's writer (ViewerFileSave.cpp): every block
// is required by name, leaf type and exact count; counts must fit in the bytes left (a bare
// leaf takes 12 bytes at the least); what is left after the last page must be the closing
// tags of the open blocks, the viewer block's last, and the file's end mark.
#include "viewer/files/ViewerFileRecords.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/text/FontDescription.h"
#include "model/filter/FilterCriteria.h"
#include "numerics/labels/XYOffsetVector.h"
#include "platform/core/Memory.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// The fewest bytes one item of a counted run can take in a file (a bare leaf: its tag and
// its 8-byte count), so that a count larger than the bytes left fails at once.
constexpr int64_t kSmallestRecordLeafBytes = 12;
// The writer puts this header on its files; the reader accepts it and kViewerHeader2008, and the
// one it finds picks the layout handed down to the chart records.
constexpr const char* kCurrentViewerHeader = "BX_BX_MAC_0008";
constexpr const char* kViewerHeader2008 = "BX_BX_MAC_2008";
// The index into this array is also the order in the file: left, right, top, bottom. The 32-bit
// areas and the 16-bit content bounds share these names, so reordering them changes what both
// readers and both writers expect.
constexpr const char* kRecordSideNames[4] = {"L", "R", "T", "B"};

// The bytes left are divided by the least size of an item. With 120 bytes left and 12 bytes an
// item, a count of 10 passes and 11 fails, as does a negative one. Callers test this before they
// resize a vector, so a damaged count cannot ask for a huge allocation.
bool RecordCountFits(BxFile_Handler* f, int32_t count, int64_t bytesPerItem = kSmallestRecordLeafBytes)
{
    return count >= 0 && static_cast<int64_t>(count) <= f->GetBytesLeftToRead() / bytesPerItem;
}

int ReadRecordSides(BxFile_Handler* f, longRect* r)
{
    // The four values go into a local array first, so a leaf that is missing or has the wrong name
    // leaves the caller's rectangle as it was.
    int32_t sides[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!f->readblockrequirematch(kRecordSideNames[i], &sides[i], kBlock_i_32, 1)) return 0;
    r->left = sides[0];
    r->right = sides[1];
    r->top = sides[2];
    r->bottom = sides[3];
    return 1;
}

int WriteRecordSides(BxFile_Handler* f, const longRect& r)
{
    // The order must match kRecordSideNames, since the name and the value are picked by the same
    // index.
    const int32_t sides[4] = {r.left, r.right, r.top, r.bottom};
    for (int i = 0; i < 4; ++i)
        if (!f->writeblock(kRecordSideNames[i], &sides[i], kBlock_i_32, 1)) return 0;
    return 1;
}

// A text leaf into a string (its bytes up to the first zero, as the readers of texts take it).
int ReadRecordText(BxFile_Handler* f, std::string* text)
{
    // Returns the handler's own result; an empty text is not refused here, unlike an empty handle
    // in ReadRecordBytes.
    return f->readCstringblock(text);
}

// A handle leaf that must hold at least one byte.
int ReadRecordBytes(BxFile_Handler* f, std::vector<uint8_t>* bytes)
{
    // The handle belongs to this function from here on. Its bytes are copied into the vector and
    // it is disposed of on the way out, whether or not it held anything. When it is null or empty
    // the vector keeps its old content and the result is 0.
    Handle h = f->readEndian_Neutral_Mac_Handle_Contentblock();
    const long n = h ? GetHandleSize(h) : 0;
    if (n > 0) bytes->assign(reinterpret_cast<uint8_t*>(*h), reinterpret_cast<uint8_t*>(*h) + n);
    if (h) DisposeHandle(h);
    return n > 0;
}

// The bytes are copied into a temporary handle because a handle leaf is written from a Handle.
// That is also why the address of the handle, and not of its data, goes to writeblock. The handle
// is disposed of after the write whether it worked or not.
int WriteRecordBytes(BxFile_Handler* f, const std::vector<uint8_t>& bytes)
{
    Handle h = NewHandle(static_cast<Size>(bytes.size()));
    if (!h) return 0;
    std::memcpy(*h, bytes.data(), bytes.size());
    const int good = f->writeblock(nullptr, &h, kBlock_Handle, 1);
    DisposeHandle(h);
    return good;
}

// The last `left` bytes of the file: closing tags only, "<\Tarno_2.0_Viewer>" last, then
// the eight bytes of the end mark.
bool RecordsEndCleanly(const uint8_t* bytes, size_t size, int64_t left)
{
    // With its 19 characters and the 8 bytes of the end mark, the shortest ending that passes is
    // 27 bytes long.
    static const std::string kLast = "<\\Tarno_2.0_Viewer>";
    // These bounds come before the string is built: the subtraction from size below would wrap if
    // more bytes were said to be left than the file has, and an ending of more than 4096 bytes is
    // refused without being looked at.
    if (left < static_cast<int64_t>(kLast.size()) + 8 || left > 4096 || static_cast<uint64_t>(left) > size) return false;
    std::string tail(reinterpret_cast<const char*>(bytes) + (size - static_cast<size_t>(left)), static_cast<size_t>(left));
    if (tail.compare(tail.size() - 8, 8, std::string(8, '\xFF')) != 0) return false;
    tail.resize(tail.size() - 8);
    if (tail.size() < kLast.size() || tail.compare(tail.size() - kLast.size(), kLast.size(), kLast) != 0) return false;
    // Walks from tag to tag. The page's closing tag of 18 characters followed by the viewer's of
    // 19 takes i from 0 to 18 to 37, which is the end. Any byte between two tags fails the test
    // for the opening characters.
    for (size_t i = 0; i < tail.size();) {
        if (tail.compare(i, 2, "<\\") != 0) return false;
        // A tag without its closing bracket fails, and so does one with no name, where the bracket
        // stands directly at i + 2.
        const size_t close = tail.find('>', i);
        if (close == std::string::npos || close == i + 2) return false;
        i = close + 1;
    }
    return true;
}

// A new[] copy of a record of the application's, zero-filled without one.
template <typename R> R* NewRecordCopyOf(const R* from)
{
    R* record = new (std::nothrow) R();
    if (record && from) *record = *from;
    return record;
}

// Reads two counts, then one run of aliases, then the variable names. The caller passes an empty
// record, since aliases are appended to its lists. The closing tag that the writer puts after the
// names is not read here.
int ReadDataSourcesRecord(BxFile_Handler* f, ViewerDataSourcesRecord* sources)
{
    // The sum is checked as well as each count, because both runs share the same bytes: with 120
    // bytes left, counts of 6 and 6 pass singly, but 12 aliases cannot fit in room for 10.
    int32_t counts[2] = {};
    if (!f->ReadEncapsulatorStartRequireMatch("Virtual_DB") || !f->readblockrequirematch(nullptr, &counts[0], kBlock_i_32, 1) ||
        !f->readblockrequirematch(nullptr, &counts[1], kBlock_i_32, 1) || !RecordCountFits(f, counts[0]) ||
        !RecordCountFits(f, counts[1]) || !RecordCountFits(f, counts[0] + counts[1]))
        return 0;
    // Nothing in the file marks where the worksheets stop and the databases begin; only the first
    // count does. With counts 2 and 1, aliases 0 and 1 go to the worksheets and alias 2 to the
    // databases.
    for (int32_t i = 0; i < counts[0] + counts[1]; ++i) {
        std::vector<uint8_t> alias;
        if (!ReadRecordBytes(f, &alias)) return 0;
        (i < counts[0] ? sources->worksheetAliases : sources->databaseAliases).push_back(std::move(alias));
    }
    int32_t n = 0;
    if (!f->readblockrequirematch(nullptr, &n, kBlock_i_32, 1) || !RecordCountFits(f, n)) return 0;
    sources->variables.resize(static_cast<size_t>(n));
    for (std::string& name : sources->variables)
        if (!ReadRecordText(f, &name)) return 0;
    return 1;
}

int WriteDataSourcesRecord(BxFile_Handler* f, const ViewerDataSourcesRecord& sources)
{
    // The counts and the loop below must keep worksheets before databases, as the reader splits
    // the run of aliases by the first count.
    const int32_t counts[2] = {static_cast<int32_t>(sources.worksheetAliases.size()),
                               static_cast<int32_t>(sources.databaseAliases.size())};
    if (!f->writeStartOfBlock("Virtual_DB") || !f->writeblock(nullptr, &counts[0], kBlock_i_32, 1) ||
        !f->writeblock(nullptr, &counts[1], kBlock_i_32, 1))
        return 0;
    for (const auto* list : {&sources.worksheetAliases, &sources.databaseAliases})
        for (const std::vector<uint8_t>& alias : *list)
            if (!WriteRecordBytes(f, alias)) return 0;
    const int32_t n = static_cast<int32_t>(sources.variables.size());
    if (!f->writeblock(nullptr, &n, kBlock_i_32, 1)) return 0;
    for (const std::string& name : sources.variables)
        if (!f->writeCstringblock(name.c_str())) return 0;
    return f->writeEndOfBlock("Virtual_DB");
}

// Fills a new page in file order and stops at the first mismatch with a short description in
// error, which must not be null. What was read up to then stays in the page and is freed with it.
int ReadPageRecord(BxFile_Handler* f, const ViewerFileLayout& layout, ViewerPageRecord* page, std::string* error)
{
    auto fail = [error](const char* what) {
        *error = what;
        return 0;
    };
    if (!f->ReadEncapsulatorStartRequireMatch("Viewer_Page 2.0") || !ReadRecordText(f, &page->name) ||
        !f->readblockrequirematch("ActivePane", &page->activePane, kBlock_i_32, 1) || !ReadRecordSides(f, &page->printableArea))
        return fail("the page's name, active chart or area");
    int32_t live = 0;
    if (!f->readblockrequirematch("Num Live", &live, kBlock_i_32, 1) || !RecordCountFits(f, live))
        return fail("the page's number of data source blocks");
    page->sources.resize(static_cast<size_t>(live));
    // Chart k draws from the k-th block that names any source.
    std::vector<int32_t> viewBlocks;
    for (int32_t k = 0; k < live; ++k) {
        if (!ReadDataSourcesRecord(f, &page->sources[static_cast<size_t>(k)])) return fail("a data source block");
        // Blocks without aliases are kept in the page but take no chart. If three blocks have 1, 0
        // and 2 aliases, viewBlocks becomes 0, 2, so the second chart gets sources = 2.
        if (page->sources[static_cast<size_t>(k)].AliasCount() > 0) viewBlocks.push_back(k);
    }
    int32_t others = 0;
    if (!f->readblockrequirematch("Total Num Other", &others, kBlock_i_32, 1) || !RecordCountFits(f, others))
        return fail("the page's number of objects");
    for (int32_t i = 0; i < others; ++i) {
        uint8_t kind = 0;
        if (!f->readblockrequirematch("ObjectType", &kind, kBlock_i_8, 1)) return fail("an object's kind");
        // Kinds other than the chart anchor are not told apart here; the object's own Read deals
        // with them.
        if (kind != kPageObjectChartAnchor) {
            auto* object = new (std::nothrow) BXOtherPlotObjects();
            if (!object) continue;
            // Read puts the object on the page only once it was read whole.
            if (!object->Read(f, page->objects, nullptr)) {
                delete object;
                return fail("a page object");
            }
            continue;
        }
        // The number of charts read so far is the index of this one. It is checked against
        // viewBlocks before the chart is made, so chart->sources is a valid index into
        // page->sources.
        const size_t k = page->charts.size();
        if (k >= viewBlocks.size()) return fail("a chart without data sources");
        std::unique_ptr<ViewerChartRecord> chart = NewViewerChartRecord();
        if (!chart) return fail("memory for a chart");
        chart->sources = viewBlocks[k];
        const int read = ReadChartPaneRecord(f, layout, chart.get());
        // The page takes the chart before the result is tested, so a chart that was read only in
        // part is still owned by the page.
        page->charts.push_back(std::move(chart));
        if (!read) return fail("a chart record");
        // Each chart leaves an anchor among the page's objects, which keeps its place in their
        // order. The writer later pairs the anchors with the charts by counting, so both lists
        // have to grow together.
        auto* anchor = new (std::nothrow) BXOtherPlotObjects();
        // A failed Push leaves the anchor with this function, which must delete it; after a
        // successful one the page's destructor does.
        if (!anchor || !page->objects->Push(anchor)) {
            delete anchor;
            return fail("memory for a chart anchor");
        }
        // The state is set by hand because an anchor without members is never read from the file,
        // and the writer recognises anchors by this state.
        anchor->SetState(kPageObjectChartAnchor);
        anchor->SetSelected(0);
        uint8_t members = 0;
        if (!f->readblockrequirematch("LiveEmbedder", &members, kBlock_i_8, 1) ||
            (members == 1 && !anchor->Read(f, page->objects, nullptr)))
            return fail("a chart anchor's members");
    }
    // A zero mark ends the page. Another value means that a groups block follows, with a further
    // mark after it; that second mark must be readable, but its value is not looked at.
    uint8_t mark = 0;
    if (!f->getContinuationMark(&mark)) return fail("the page's end");
    if (mark != 0) {
        page->hasGroups = true;
        if (!ReadViewerGroupsBlock(f, &page->groups) || !f->getContinuationMark(&mark)) return fail("the page's groups");
    }
    return 1;
}

// Writes the leaves in the order ReadPageRecord requires them. The objects' list leads: anchors
// pull in the next chart record, and other objects save themselves.
int WritePageRecord(BxFile_Handler* f, ViewerPageRecord* page)
{
    const int32_t live = static_cast<int32_t>(page->sources.size());
    if (!f->writeStartOfBlock("Viewer_Page 2.0") || !f->writeCstringblock(page->name.c_str()) ||
        !f->writeblock("ActivePane", &page->activePane, kBlock_i_32, 1) || !WriteRecordSides(f, page->printableArea) ||
        !f->writeblock("Num Live", &live, kBlock_i_32, 1))
        return 0;
    for (const ViewerDataSourcesRecord& sources : page->sources)
        if (!WriteDataSourcesRecord(f, sources)) return 0;
    VoidPointerStack* objects = page->objects;
    // The anchors are part of this count, since the reader takes one ObjectType leaf for a chart
    // just as for another object.
    const int32_t others = objects->Howmany();
    if (!f->writeblock("Total Num Other", &others, kBlock_i_32, 1)) return 0;
    size_t k = 0;
    for (int32_t i = 0; i < others; ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(i));
        if (!o) return 0;
        if (o->GetState() != kPageObjectChartAnchor) {
            // The reader only compares this value with kPageObjectChartAnchor, so the object's
            // real state is not carried by this leaf.
            const uint8_t kind = 97;
            if (!f->writeblock("ObjectType", &kind, kBlock_i_8, 1) || !o->Save(f, objects)) return 0;
            continue;
        }
        // The k-th anchor stands for the k-th chart. An anchor with no chart left to pair with
        // fails the whole page.
        if (k >= page->charts.size()) return 0;
        ViewerChartRecord* chart = page->charts[k++].get();
        const uint8_t kind = kPageObjectChartAnchor;
        // The parts refer to the chart's own data and do not copy it. The layout is a default one,
        // not the layout the file was read with, because the file is written under the current
        // header.
        ChartPaneParts parts{*chart->chart, chart->mirrors, ViewerFileLayout{}, nullptr, chart};
        const uint8_t members = o->AreYouALiveChartWithMembers() ? 1 : 0;
        if (!f->writeblock("ObjectType", &kind, kBlock_i_8, 1) || !WriteChartPaneRecord(f, parts, chart->id) ||
            !f->writeblock("LiveEmbedder", &members, kBlock_i_8, 1) || (members && !o->Save(f, objects)))
            return 0;
    }
    // The groups block is written even when there are no groups, and hasGroups is not consulted.
    // Mark 1 announces the block and mark 0 ends the page, which is the sequence the reader
    // follows.
    return f->writeContinuationMark(1) && WriteViewerGroupsBlock(f, page->groups) && f->writeContinuationMark(0) &&
           f->writeEndOfBlock("Viewer_Page 2.0");
}
} // namespace

// ---- the records' storage

ViewerGlobalsRecord::~ViewerGlobalsRecord() { DeleteTheViewersFactoryAxisRecords(&factory); }

ViewerChartRecord::ViewerChartRecord() = default;

// The record owns the chart, the lists and fonts in the mirrors, and the regions. The chart's
// inner storage has to go first, while the chart that points to it still exists.
ViewerChartRecord::~ViewerChartRecord()
{
    if (chart) {
        DeleteTheChartsDynamicStorage(chart, 1);
        delete chart;
    }
    ViewerInteraction::DeleteErrorBarSettingsList(mirrors.errorBars);
    ViewerInteraction::DeleteChartSpecificVariableProperties(mirrors.variableProperties);
    delete mirrors.groupNames;
    delete mirrors.spiderOrder;
    delete mirrors.rocFont;
    delete mirrors.pieOffsets[0];
    delete mirrors.pieOffsets[1];
    for (RegionForFilter* region : regions) delete region;
}

// Makes a chart with its default state but without the lists, palettes and origin names that
// NewViewerChartRecord adds. Returns null when memory runs out.
std::unique_ptr<ViewerChartRecord> NewViewerChartStateRecord()
{
    std::unique_ptr<ViewerChartRecord> record(new (std::nothrow) ViewerChartRecord);
    if (!record) return nullptr;
    TheViewersSwapSpace* r = NewZeroedViewersSwapSpace();
    if (!r) return nullptr;
    // Attached at once, so that an early return from here on frees the chart through the record's
    // destructor.
    record->chart = r;
    // What a new chart has before anything is read over it (TheViewersSwapSpaceClass).
    r->ownsDataView = 1;
    // Runs before the settings below, which therefore win over anything it puts in the same
    // fields.
    TheViewersSwapSpaceClass::FillInTheChartDefaults(nullptr, r);
    r->numericFormat = 0;
    r->numericDigits = 2;
    r->percentSetting = 50;
    ViewerChartMirrors& m = record->mirrors;
    Init_DepotOf_DFP_longs_colors(&m.depot);
    // UNDEFINED_VALUE marks the area as not set, which a zero rectangle would not do; the quality
    // control values below are treated the same way.
    m.liveDiagramArea = DFPRect{UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    InitManualContourAttributesForMatrix(&m.manualContour);
    InitPieAxisLineAndFontProperty(&m.pieAxis);
    InitViewerColorLegendPropertyExtrasForVersion2(&m.colourLegendExtras);
    for (auto& values : m.qualityControl) std::fill(std::begin(values), std::end(values), UNDEFINED_VALUE);
    return record;
}

// Adds to the state record the storage that the chart reader fills. On a failure the unique_ptr
// goes out of scope and frees the parts already made.
std::unique_ptr<ViewerChartRecord> NewViewerChartRecord()
{
    std::unique_ptr<ViewerChartRecord> record = NewViewerChartStateRecord();
    if (!record) return nullptr;
    TheViewersSwapSpace* r = record->chart;
    r->histogramRecords = new (std::nothrow) SearchableBxNamedObjectList;
    r->localMarkers[0] = new (std::nothrow) SearchableBxNamedObjectList;
    r->localMarkers[1] = new (std::nothrow) SearchableBxNamedObjectList;
    if (!MakeTheChartsPaletteMemories(r)) return nullptr;
    r->matrixScatter = new (std::nothrow) SingleVariableParametersForMatrixScatter;
    if (!MakeTheChartsOriginNames(r, nullptr)) return nullptr;
    // No result is taken from this call; whether it worked is seen from plotTemplates and cluster
    // in the test below, together with the allocations made above.
    MakeTheChartsStateArraysTemplatesAndCluster(r, nullptr);
    if (!r->histogramRecords || !r->localMarkers[0] || !r->localMarkers[1] || !r->matrixScatter || !r->plotTemplates ||
        !r->cluster)
        return nullptr;
    return record;
}

// The constructor cannot report a failed allocation, so objects may be null; ReadViewerFileRecords
// tests it before it reads the page.
ViewerPageRecord::ViewerPageRecord() : objects(new (std::nothrow) VoidPointerStack) {}

ViewerPageRecord::~ViewerPageRecord()
{
    if (!objects) return;
    // Members still stand as positions: a group's own list is freed by its object.
    void* item = nullptr;
    while (objects->Pop(&item)) {
        auto* o = static_cast<BXOtherPlotObjects*>(item);
        // A group that still holds positions is passed over here. Otherwise the list is taken out
        // of the object first and deleted on its own; the member objects are not deleted with it,
        // as they are popped from the page's list themselves.
        if (o && o->GetState() == kPageObjectGroup && !o->HoldsMemberPositions()) delete o->GiveMeYourListAndGiveUpOwnerShip();
        delete o;
    }
    delete objects;
}

// Copies the application's default axes into an empty set. A set whose binary record exists is
// refused, so nothing is overwritten and lost. After a failure the records already made stay in
// the set for DeleteTheViewersFactoryAxisRecords.
int MakeTheViewersFactoryAxisRecords(ViewerFactoryAxisRecords* factory)
{
    ApplicationAxisDefaults* app = TheApplicationAxisDefaults();
    if (!factory || factory->binary || !app) return 0;
    factory->binary = new (std::nothrow) AxisProperty;
    if (!factory->binary || !factory->binary->CloneFromThis(app->GetPointerToTheDefault2DAxisProperty())) return 0;
    factory->matrixScatter = new (std::nothrow) AxisProperty;
    if (!factory->matrixScatter ||
        !factory->matrixScatter->CloneFromThis(app->GetPointerToTheDefaultMatrixScatterAxisProperty()))
        return 0;
    factory->barSeries = NewRecordCopyOf(app->GetPointerToViewersTheDefaultBarSeriesAxisProperty());
    factory->ternary = NewRecordCopyOf(app->GetPointerToViewersTheDefaultTernaryAxisProperty());
    factory->structural = NewRecordCopyOf(app->GetPointerToViewersTheDefaultStructuralAxisProperty());
    factory->polar = NewRecordCopyOf(app->GetPointerToViewersTheDefaultPolarAxisProperty());
    factory->spider = NewRecordCopyOf(app->GetPointerToViewersTheDefaultSpiderAxisProperty());
    factory->threeD = NewRecordCopyOf(app->GetPointerToViewersTheDefaultThreeDAxisProperty());
    // The six copies are tested together. A default that the application does not have still gives
    // a record, so a null here means that memory ran out.
    if (!factory->barSeries || !factory->ternary || !factory->structural || !factory->polar || !factory->spider ||
        !factory->threeD)
        return 0;
    // The dendrogram: the two-dimensional axes with only the lower X axis shown, labels in
    // 10-point Helvetica in the application's text colour.
    const RGBColor text = *app->GetBlackColor();
    factory->cluster = new (std::nothrow) ClusterDiagramParameters;
    if (!factory->cluster) return 0;
    factory->cluster->axes = new (std::nothrow) AxisProperty;
    // The source is the copy made above, so binary must exist by now. Since this is a clone,
    // hiding three of its axes leaves the two-dimensional defaults unchanged.
    if (!factory->cluster->axes || !factory->cluster->axes->CloneFromThis(factory->binary)) return 0;
    factory->cluster->axes->GetLeftYAxis()->SetAxisState(0);
    factory->cluster->axes->GetRightYAxis()->SetAxisState(0);
    factory->cluster->axes->GetUpperXAxis()->SetAxisState(0);
    factory->cluster->labelFont = new (std::nothrow) BxFontDescription("Helvetica", kBXPlain, 10, &text);
    if (!factory->cluster->labelFont) return 0;
    factory->cluster->treeLineWidth = 1;
    factory->cluster->treeLineColour = text;
    return 1;
}

// The pointers are cleared at the end, so a second call deletes nothing and the set can be filled
// again.
void DeleteTheViewersFactoryAxisRecords(ViewerFactoryAxisRecords* factory)
{
    if (!factory) return;
    delete factory->binary;
    delete factory->matrixScatter;
    delete factory->structural;
    delete factory->polar;
    delete factory->ternary;
    delete factory->spider;
    delete factory->threeD;
    delete factory->barSeries;
    delete factory->cluster;
    *factory = ViewerFactoryAxisRecords{};
}

// ---- the blocks

int ReadViewerGroupsBlock(BxFile_Handler* f, ViewerChartGroups* groups)
{
    // Old groups are dropped first, so the list is empty after a failure at the start and after a
    // count of zero.
    groups->clear();
    int32_t n = 0;
    if (!f->ReadEncapsulatorStartRequireMatch("Groups") || !f->readblockrequirematch(nullptr, &n, kBlock_i_32, 1)) return 0;
    // A negative count is taken as no groups, not as an error.
    if (n <= 0) return 1;
    if (!RecordCountFits(f, n)) return 0;
    groups->resize(static_cast<size_t>(n));
    for (std::vector<uint64_t>& group : *groups) {
        int32_t members = 0;
        // The bound is loose, because an id's leaf also holds 8 bytes of data and takes 20 in all.
        // With 240 bytes left, 20 members pass although only 12 ids fit, and the loop below then
        // fails on the missing leaf.
        if (!f->readblockrequirematch(nullptr, &members, kBlock_i_32, 1) || !RecordCountFits(f, members)) return 0;
        group.resize(static_cast<size_t>(members));
        for (uint64_t& id : group)
            if (!f->readblockrequirematch(nullptr, &id, kBlock_i_64, 1)) return 0;
    }
    return 1;
}

// Groups are stored one after another, each led by its size. Two groups with 3 and 1 members give
// seven leaves: 2, then 3 and three ids, then 1 and one id.
int WriteViewerGroupsBlock(BxFile_Handler* f, const ViewerChartGroups& groups)
{
    const int32_t n = static_cast<int32_t>(groups.size());
    if (!f->writeStartOfBlock("Groups") || !f->writeblock(nullptr, &n, kBlock_i_32, 1)) return 0;
    for (const std::vector<uint64_t>& group : groups) {
        const int32_t members = static_cast<int32_t>(group.size());
        if (!f->writeblock(nullptr, &members, kBlock_i_32, 1)) return 0;
        for (uint64_t id : group)
            if (!f->writeblock(nullptr, &id, kBlock_i_64, 1)) return 0;
    }
    return f->writeEndOfBlock("Groups");
}

// Reads the settings over a record whose factory axes already exist, so
// MakeTheViewersFactoryAxisRecords has to run first. A failure can leave the record partly filled.
int ReadViewerGlobalsBlock(BxFile_Handler* f, ViewerGlobalsRecord* g)
{
    if (!f->ReadEncapsulatorStartRequireMatch("Viewer_Globals 2.0")) return 0;
    uint8_t hasFormat = 0;
    if (!f->readblockrequirematch(nullptr, &hasFormat, kBlock_i_8, 1)) return 0;
    g->hasPageFormat = hasFormat != 0;
    // A flag that is set must be followed by at least one byte, as ReadRecordBytes refuses an
    // empty handle.
    if (g->hasPageFormat && !ReadRecordBytes(f, &g->pageFormat)) return 0;
    int16_t sides[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!f->readblockrequirematch(kRecordSideNames[i], &sides[i], kBlock_i_16, 1)) return 0;
    // The file's order is left, right, top, bottom, while a Rect is built as top, left, bottom,
    // right. Leaves of 10, 200, 20 and 300 therefore become Rect{20, 10, 300, 200}.
    g->contentBounds = Rect{sides[2], sides[0], sides[3], sides[1]};
    if (!ReadRecordSides(f, &g->printableArea) || !f->readblockrequirematch(nullptr, g->settings, kBlock_i_32, 5) ||
        !f->readblockrequirematch(nullptr, g->doubles, kBlock_f_64, 9) ||
        !f->readblockrequirematch(nullptr, &g->chartSize, kBlock_i_32, 1))
        return 0;
    ViewerFactoryAxisRecords& x = g->factory;
    // The axis readers fill existing records and create none, so a missing one stops the read
    // here, before it is used.
    if (!x.ternary || !x.structural || !x.polar || !x.spider || !x.threeD || !x.barSeries || !x.binary ||
        !x.matrixScatter || !x.cluster || !x.cluster->axes)
        return 0;
    // The order is fixed by the writer. Structural and polar axes go through the same reader, so
    // only their position tells them apart. Of the dendrogram only the axes come from the file;
    // its font and tree line keep their defaults.
    if (!Read_TernaryAxisProperty(f, x.ternary) || !Read_StructAxisProperty(f, x.structural) ||
        !Read_StructAxisProperty(f, x.polar) || !Read_SpiderAxisProperty(f, x.spider) ||
        !Read_ThreeDAxisProperty(f, x.threeD) || !Read_BarSeriesAxisProperty(f, x.barSeries) || !x.binary->Read(f) ||
        !x.matrixScatter->Read(f) || !x.cluster->axes->Read(f))
        return 0;
    if (!f->readblockrequirematch(nullptr, g->subscriptText, kBlock_i_8, 128) ||
        !f->readblockrequirematch(nullptr, &g->localMarkers, kBlock_i_8, 1) ||
        !f->readblockrequirematch(nullptr, g->grid, kBlock_i_32, 9) ||
        !f->readblockrequirematch(nullptr, g->gridColours, kBlock_rgb_48, 2) ||
        !f->readblockrequirematch(nullptr, g->gridNumbers, kBlock_f_64, 2) || !ReadViewerGroupsBlock(f, &g->groups) ||
        !f->readblockrequirematch("CT", &g->themed, kBlock_i_8, 1))
        return 0;
    // A theme name is expected only after exactly 1, the value the writer stores for a themed
    // viewer.
    if (g->themed == 1 && !ReadRecordText(f, &g->themeName)) return 0;
    uint8_t mark = 0;
    if (!f->getContinuationMark(&mark)) return 0;
    // The magnification is an optional tail: a zero mark means that it is absent, and then
    // hasMagnification and the values stay as they were.
    if (mark != 0) {
        g->hasMagnification = true;
        for (int32_t& v : g->magnification)
            if (!f->readblockrequirematch(nullptr, &v, kBlock_i_32, 1)) return 0;
        if (!f->getContinuationMark(&mark)) return 0;
    }
    return 1;
}

// The axis records come as a separate argument, so a caller can write others than those in g;
// WriteViewerFileRecords passes g's own.
int WriteViewerGlobalsBlock(BxFile_Handler* f, const ViewerGlobalsRecord& g, const ViewerFactoryAxisRecords& x)
{
    if (!f->writeStartOfBlock("Viewer_Globals 2.0")) return 0;
    // The flag is lowered when there are no bytes, since the reader would fail on an empty page
    // format.
    const uint8_t hasFormat = g.hasPageFormat && !g.pageFormat.empty() ? 1 : 0;
    if (!f->writeblock(nullptr, &hasFormat, kBlock_i_8, 1) || (hasFormat && !WriteRecordBytes(f, g.pageFormat))) return 0;
    // The file keeps 16-bit bounds.
    auto narrow = [](int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); };
    // Bounds out of range are held at the limit: 40000 is stored as 32767, where a plain cast
    // would turn it into -25536 and put the edge on the other side of zero.
    const int16_t sides[4] = {narrow(g.contentBounds.left), narrow(g.contentBounds.right), narrow(g.contentBounds.top),
                              narrow(g.contentBounds.bottom)};
    for (int i = 0; i < 4; ++i)
        if (!f->writeblock(kRecordSideNames[i], &sides[i], kBlock_i_16, 1)) return 0;
    if (!WriteRecordSides(f, g.printableArea) || !f->writeblock(nullptr, g.settings, kBlock_i_32, 5) ||
        !f->writeblock(nullptr, g.doubles, kBlock_f_64, 9) || !f->writeblock(nullptr, &g.chartSize, kBlock_i_32, 1))
        return 0;
    if (!x.ternary || !x.structural || !x.polar || !x.spider || !x.threeD || !x.barSeries || !x.binary ||
        !x.matrixScatter || !x.cluster || !x.cluster->axes)
        return 0;
    if (!Save_TernaryAxisProperty(f, x.ternary) || !Save_StructAxisProperty(f, x.structural) ||
        !Save_StructAxisProperty(f, x.polar) || !Save_SpiderAxisProperty(f, x.spider) ||
        !Save_ThreeDAxisProperty(f, x.threeD) || !Save_BarSeriesAxisProperty(f, x.barSeries) || !x.binary->Save(f) ||
        !x.matrixScatter->Save(f) || !x.cluster->axes->Save(f))
        return 0;
    // Any value other than zero is stored as 1, because the reader looks for a name only after 1;
    // storing a 2 would leave the name unread and break the next read.
    const uint8_t themed = g.themed ? 1 : 0;
    if (!f->writeblock(nullptr, g.subscriptText, kBlock_i_8, 128) || !f->writeblock(nullptr, &g.localMarkers, kBlock_i_8, 1) ||
        !f->writeblock(nullptr, g.grid, kBlock_i_32, 9) || !f->writeblock(nullptr, g.gridColours, kBlock_rgb_48, 2) ||
        !f->writeblock(nullptr, g.gridNumbers, kBlock_f_64, 2) || !WriteViewerGroupsBlock(f, g.groups) ||
        !f->writeblock("CT", &themed, kBlock_i_8, 1) || (themed && !f->writeCstringblock(g.themeName.c_str())))
        return 0;
    // The magnification is written whether or not hasMagnification is set, so a file read without
    // it gains these leaves when it is saved.
    if (!f->writeContinuationMark(1)) return 0;
    for (int32_t v : g.magnification)
        if (!f->writeblock(nullptr, &v, kBlock_i_32, 1)) return 0;
    return f->writeContinuationMark(0) && f->writeEndOfBlock("Viewer_Globals 2.0");
}

// ---- the file

int ReadViewerFileRecords(const uint8_t* bytes, size_t size, ViewerFileRecords* records, std::string* error)
{
    // Stands in when the caller wants no message, so that the code below can write to error
    // without testing it.
    std::string scratch;
    if (!error) error = &scratch;
    auto fail = [error](const std::string& what) {
        // The first message is kept, and later ones do not replace it.
        if (error->empty()) *error = what;
        return 0;
    };
    error->clear();
    if (!records) return fail("no records");
    int ok = 0;
    BxFile_Handler f('BXVT', kLittleEndian, kCurrentViewerHeader, &ok);
    if (!ok || !f.OpenBytes(bytes, size)) return fail("not a block file");
    // The header found in the file decides the layout.
    const char* header = f.GetPointerToHeader();
    if (header && std::strcmp(header, kViewerHeader2008) == 0) records->layout = ViewerFileLayout::Of2008Kind(true);
    else if (header && std::strcmp(header, kCurrentViewerHeader) == 0) records->layout = ViewerFileLayout::Of2008Kind(false);
    else return fail("not a viewer file header");
    if (!f.ReadEncapsulatorStartRequireMatch("Tarno_2.0_Viewer")) return fail("no viewer block");
    // Has to come before the globals are read, because their axes are read into these records. It
    // fails on records that were filled before, so each read needs a new ViewerFileRecords.
    if (!MakeTheViewersFactoryAxisRecords(&records->globals.factory)) return fail("no default axis records");
    if (!ReadViewerGlobalsBlock(&f, &records->globals)) return fail("the viewer's global settings");
    int32_t pageCount = 0;
    if (!f.readblockrequirematch("Num Pages", &pageCount, kBlock_i_32, 1) || !RecordCountFits(&f, pageCount))
        return fail("the number of pages");
    for (int32_t i = 0; i < pageCount; ++i) {
        // The page is stored before it is read, so after a failure the records still hold and free
        // everything read so far.
        records->pages.push_back(std::make_unique<ViewerPageRecord>());
        ViewerPageRecord* page = records->pages.back().get();
        std::string what;
        // Pages count from 1 in the message, as in "page 3: a chart record". ReadPageRecord
        // describes its failures, so an empty text means that the page had no object list.
        if (!page->objects || !ReadPageRecord(&f, records->layout, page, &what))
            return fail("page " + std::to_string(i + 1) + ": " + (what.empty() ? "memory" : what));
    }
    // What is left must be the closing tags of the blocks still open, the viewer block's
    // last, and the file's end mark, or the file was cut short.
    if (!RecordsEndCleanly(bytes, size, f.GetBytesLeftToRead())) return fail("the file's end");
    return 1;
}

// Builds the file in memory and hands it over only when everything succeeded; after a failure the
// caller's bytes are untouched. The header is the current one even for records read from a file
// with the 2008 header.
int WriteViewerFileRecords(ViewerFileRecords* records, std::vector<uint8_t>* bytes)
{
    if (!records || !bytes) return 0;
    int ok = 0;
    BxFile_Handler f('BXVT', kLittleEndian, kCurrentViewerHeader, &ok);
    if (!ok || !f.OpenMemoryForWriting()) return 0;
    const int32_t pageCount = static_cast<int32_t>(records->pages.size());
    int good = f.writeStartOfBlock("Tarno_2.0_Viewer") &&
               WriteViewerGlobalsBlock(&f, records->globals, records->globals.factory) &&
               f.writeblock("Num Pages", &pageCount, kBlock_i_32, 1);
    // Once a step has failed, the remaining pages and the closing tag are skipped.
    for (auto& page : records->pages) good = good && WritePageRecord(&f, page.get());
    good = good && f.writeEndOfBlock("Tarno_2.0_Viewer");
    // Close is called first so that it also runs after a failed write, and it must succeed before
    // the bytes are taken.
    if (!f.Close() || !good) return 0;
    *bytes = f.TakeWrittenBytes();
    return 1;
}
