// The feature blocks inside a chart pane record, each written by its own saver and read by
// its own reader or loader over a chart's state: plot templates, regions, error bars, the
// stratigraphic diagram, the matrix-scatter axes, the cluster axes, the depot of numbers,
// integers and colours, and the pie labels. Each answers 1 or 0; readers check every count
// from the file against the bytes left before they allocate, and need no window: what the
// application or a chart's view adds (the region store, the seeded error-bar list) is added
// when the viewer takes the chart.
#include "viewer/core/ViewerDocumentFiles.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/text/FontDescription.h"
#include "model/view/DataView.h"
#include "numerics/labels/XYOffsetVector.h"
#include "model/filter/FilterCriteria.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The direction given to a LeafStream decides whether its calls write a value or fill it, so one
// helper such as ErrorBarFields or PieLabel can serve both the saver and the reader. A field added
// to such a helper changes both sides at once, and with them the layout of the file.
constexpr auto kWrite = LeafStream::Direction::kWrite;
constexpr auto kRead = LeafStream::Direction::kRead;

// The fields of one error-bar record after its name.
int ErrorBarFields(LeafStream& s, ErrorBarSettingsForAVariable* e)
{
    // In the record the first three integers come first, three follow its first colour and
    // two its second.
    int32_t* const fields[8] = {&e->separateMinusSide, &e->plusKind,    &e->minusKind,  &e->lineThickness,
                                &e->capWidth,          &e->clipToChart, &e->dotAtPoint, &e->furtherValue};
    // The integers, colours and doubles pass through local copies, because their places in the
    // record differ from their order in the file: eight integers, two colours, four doubles, then
    // the two variable names. The order of the fields array is therefore part of the format.
    int32_t v[8];
    for (int i = 0; i < 8; ++i) v[i] = *fields[i];
    RGBColor colours[2] = {e->color, e->secondColor};
    double d[4] = {e->plusFactor, e->minusFactor, e->plusFixedValue, e->minusFixedValue};
    if (!s.Longs(nullptr, v, 8) || !s.Colours(nullptr, colours, 2) || !s.Doubles(nullptr, d, 4)
        || !s.Text(nullptr, e->plusVariable, sizeof e->plusVariable)
        || !s.Text(nullptr, e->minusVariable, sizeof e->minusVariable))
        return 0;
    // The locals go back into the record after a read has succeeded to its end. The two variable
    // names are the exception: they are read straight into the record, so a failed read may
    // already have touched them, and ReadErrorBarSettings reads into a fresh record it can throw
    // away.
    if (!s.Writing()) {
        for (int i = 0; i < 8; ++i) *fields[i] = v[i];
        e->color = colours[0];
        e->secondColor = colours[1];
        e->plusFactor = d[0];
        e->minusFactor = d[1];
        e->plusFixedValue = d[2];
        e->minusFixedValue = d[3];
    }
    return 1;
}

// One pie-label entry: offsets, flags, the two bytes after the offsets, the text colour,
// the size byte, the low byte of the style and the font number. A read fills the record
// only once the whole entry has been read.
int PieLabel(LeafStream& s, ObjectParameters* o)
{
    // The locals start from the object's present values in both directions. For a write they are
    // what goes out; for a read they are overwritten, and the object itself stays as it was if a
    // leaf fails.
    int16_t offsetX = GetObjectNameOffsetX(o), offsetY = GetObjectNameOffsetY(o);
    uint16_t flags = GetObjectFlags(o);
    uint8_t connectionType = GetObjectConnectionType(o), connectionThickness = GetObjectConnectionThickness(o);
    RGBColor textColor = GetObjectTextColor(o);
    uint8_t textSize = GetObjectTextSize(o);
    // The file has one byte for the style, so higher bits are dropped: a style of 0x0102 is
    // written as 0x02 and comes back as 2.
    uint8_t style = static_cast<uint8_t>(GetObjectTextStyle(o) & 0xFF);
    int16_t font = GetObjectTextFont(o);
    if (!s.Shorts(nullptr, &offsetX, 1) || !s.Shorts(nullptr, &offsetY, 1) || !s.Shorts(nullptr, &flags, 1)
        || !s.Bytes(nullptr, &connectionType, 1) || !s.Bytes(nullptr, &connectionThickness, 1)
        || !s.Colours(nullptr, &textColor, 1) || !s.Bytes(nullptr, &textSize, 1) || !s.Bytes(nullptr, &style, 1)
        || !s.Shorts(nullptr, &font, 1))
        return 0;
    if (!s.Writing()) {
        SetObjectNameOffsets(o, offsetX, offsetY);
        SetObjectFlags(o, flags);
        SetObjectConnectionType(o, connectionType);
        SetObjectConnectionThickness(o, connectionThickness);
        SetObjectTextColor(o, textColor);
        SetObjectTextSize(o, textSize);
        SetObjectTextStyle(o, style);
        SetObjectTextFont(o, font);
    }
    return 1;
}

}   // namespace

// ---- plot templates

int SaveThePlotTemplateRecords(BxFile_Handler* file, TheViewersSwapSpace& chart)
{
    LeafStream s(file, kWrite);
    const char* block = "PlotTemplateRecords";
    VoidPointerStack* templates = chart.plotTemplates;
    // A chart without a template stack is written as a block with a count of 0, the same as an
    // empty stack.
    int32_t n = templates ? templates->Howmany() : 0;
    if (!s.Begin(block) || !s.Longs(nullptr, &n, 1)) return 0;
    for (int32_t i = 0; i < n; ++i) {
        auto* t = static_cast<PlotTemplateRecord*>(templates->GetItem(i));
        // The count is already in the file, so a missing template cannot be skipped without
        // leaving the count wrong; the save fails instead. The axis record is required for the
        // same reason: the reader expects one for every template.
        if (!t || !t->GetAxisProperty()) return 0;
        char* names[4] = {};
        long type = 0, sub = 0;
        t->FillInData(&names[0], &names[1], &names[2], &names[3], &type, &sub);
        int32_t id = static_cast<int32_t>(type), subID = static_cast<int32_t>(sub);
        // Four texts are always written, with an empty one for a missing name, so that the reader
        // can take four without a flag. It turns the empty ones back into null.
        for (char* name : names)
            if (!s.Take(file->writeCstringblock(name ? name : ""))) return 0;
        if (!s.Longs("ID", &id, 1) || !s.Longs("SID", &subID, 1) || !s.Take(t->GetAxisProperty()->Save(file)))
            return 0;
    }
    return s.End(block);
}

// Templates are added to those the chart's stack already holds; nothing is cleared first. When a
// later template fails, the ones read before it stay in the stack although the answer is 0.
int Read_ThePlotTemplateRecords(BxFile_Handler* file, TheViewersSwapSpace& chart)
{
    LeafStream s(file, kRead);
    int32_t n = 0;
    if (!s.Begin("PlotTemplateRecords") || !s.Longs(nullptr, &n, 1)) return 0;
    // Four texts, two named leaves and an axis record at the least per template.
    if (!CountFitsTheFile(file, n, 64)) return 0;
    if (!chart.plotTemplates && !(chart.plotTemplates = new (std::nothrow) VoidPointerStack)) return 0;
    // Without an application there are no default axes to start from, and the axis record is read
    // over a newly constructed one.
    AxisProperty* defaults = TheGlobalApplicationClass ? TheApplicationAxisDefaults()->GetPointerToTheDefault2DAxisProperty() : nullptr;
    for (int32_t i = 0; i < n; ++i) {
        char* names[4] = {};
        int good = 1;
        // After the first failure the remaining reads are skipped and their names stay null, which
        // the clean-up below can pass to free.
        for (char*& name : names) good = good && s.Take(file->readCstringblock(&name));
        int32_t id = 0, subID = 0;
        good = good && s.Longs("ID", &id, 1) && s.Longs("SID", &subID, 1);
        auto* axis = good ? new (std::nothrow) AxisProperty : nullptr;
        if (axis && defaults) axis->CloneFromThis(defaults);
        auto* t = axis ? new (std::nothrow) PlotTemplateRecord : nullptr;
        // A null axis leaves t null as well, so testing t covers both allocations. The push comes
        // last in the condition: when any part fails, the template is not in the stack and can be
        // deleted here. The axis is not installed until after this test, so it has to be deleted
        // separately.
        if (!t || !axis->Read(file) || !chart.plotTemplates->Push(t)) {
            delete t;
            delete axis;
            for (char* name : names) std::free(name);
            return 0;
        }
        // An empty name is no name.
        for (char*& name : names)
            if (name && !name[0]) {
                std::free(name);
                name = nullptr;
            }
        t->SetVariableNamesAndID(names[0], names[1], names[2], names[3], id);
        t->SetSubID(subID);
        t->InstallAxisProperty(axis);
    }
    return 1;
}

// ---- regions

int ViewerDocumentFiles::SaveRegions(BxFile_Handler* file)
{
    // With a filter store, the chart's variable list is handed over to choose the regions that are
    // saved. Without an application or a store, an empty Regions block is still written, so that
    // the reader finds its block.
    SearchableBxNamedObjectList* names = chart.dataView ? chart.dataView->GetVariableList() : nullptr;
    if (TheGlobalApplicationClass && TheApplicationFilters()->GetFilterStore())
        return TheApplicationFilters()->SaveRegionsIfVariablesPresentInThisList(file, names) ? 1
                                                                                             : DebugCaptureViewerSave();
    return ::SaveRegions(file, {}) ? 1 : DebugCaptureViewerSave();
}

// The member function of the same name reaches this one through the :: prefix, since its own name
// would hide it. A null region fails the save, because the count written first has already
// promised it.
int SaveRegions(BxFile_Handler* file, const std::vector<RegionForFilter*>& regions)
{
    const int32_t n = static_cast<int32_t>(regions.size());
    if (!file->writeStartOfBlock("Regions") || !file->writeblock(nullptr, &n, kBlock_i_32, 1)) return 0;
    for (RegionForFilter* region : regions)
        if (!region || !region->SaveTheRegion(file)) return 0;
    return file->writeEndOfBlock("Regions");
}

// Regions are appended to the caller's vector and belong to the caller, including those read
// before a failure. With a negative count the loop does not run and the answer is 1.
int ReadRegions(BxFile_Handler* file, std::vector<RegionForFilter*>* regions)
{
    int32_t n = 0;
    if (!file->ReadEncapsulatorStartRequireMatch("Regions") || !file->readblockrequirematch(nullptr, &n, kBlock_i_32, 1))
        return 0;
    // Each region is one leaf at the least; a count below zero reads as none.
    if (n > 0 && !CountFitsTheFile(file, n, 12)) return 0;
    for (int32_t k = 0; k < n; ++k) {
        int ok = 0;
        // The constructor itself reads the region from the file and reports through ok, so a
        // non-null pointer alone does not mean a complete region.
        auto* region = new (std::nothrow) RegionForFilter(file, &ok);
        if (!region || !ok) {
            delete region;
            return 0;
        }
        regions->push_back(region);
    }
    return 1;
}

// ---- error bars

int ViewerDocumentFiles::SaveErrorBarSettings(BxFile_Handler* file)
{
    // A chart that has no error-bar list yet gets one here, so saving can change the mirrors. If
    // there is still no list, the block is written with a slot byte of 0 and no entries.
    if (!mirrors.errorBars) mirrors.errorBars = CreateNewErrorbarSettingsBaedOnGlobalAppsList();
    SearchableBxNamedObjectList* list = mirrors.errorBars;
    std::vector<ViewerErrorBarEntry> entries;
    for (int32_t i = 0; list && i < list->Howmany(); ++i) {
        auto* e = static_cast<ErrorBarSettingsForAVariable*>(list->GetPointerToDataAbsolutePos(i));
        const char* name = list->GetPointerToTextAbsolutePos(i);
        // An entry without a name would make a file that ReadErrorBarSettings refuses, so the save
        // stops here, before anything of the block is written.
        if (!e || !name || !name[0]) return DebugCaptureViewerSave();
        entries.push_back(ViewerErrorBarEntry{name, *e});
    }
    return ::SaveErrorBarSettings(file, list ? list->GetunsignedcharNo(0) : 0, entries) ? 1 : DebugCaptureViewerSave();
}

int SaveErrorBarSettings(BxFile_Handler* file, uint8_t slot, const std::vector<ViewerErrorBarEntry>& entries)
{
    LeafStream s(file, kWrite);
    const char* block = "Errorbars";
    int32_t n = static_cast<int32_t>(entries.size());
    if (!s.Begin(block) || !s.Bytes(nullptr, &slot, 1) || !s.Longs(nullptr, &n, 1)) return 0;
    for (const ViewerErrorBarEntry& entry : entries) {
        // ErrorBarFields takes a record it may change, because it also reads; the const entry is
        // therefore copied first.
        ErrorBarSettingsForAVariable e = entry.settings;
        if (entry.name.empty() || !s.Take(file->writeCstringblock(entry.name.c_str())) || !ErrorBarFields(s, &e))
            return 0;
    }
    return s.End(block);
}

// Entries are appended to the caller's vector, and those read before a failure remain in it. The
// slot byte is stored before the count is checked, so it too may have changed when the answer is
// 0.
int ReadErrorBarSettings(BxFile_Handler* file, uint8_t* slot, std::vector<ViewerErrorBarEntry>* entries)
{
    LeafStream s(file, kRead);
    int32_t n = 0;
    if (!s.Begin("Errorbars") || !s.Bytes(nullptr, slot, 1) || !s.Longs(nullptr, &n, 1)) return 0;
    // A text and five leaves of at least 560 bytes per record.
    if (!CountFitsTheFile(file, n, 560)) return 0;
    for (int32_t i = 0; i < n; ++i) {
        char* name = nullptr;
        if (!s.Take(file->readCstringblock(&name))) return 0;
        ErrorBarSettingsForAVariable* fresh = CreateErrorBarSettingsForAVariable();
        // The name is tested last, after the fields have been read; an empty one refuses the whole
        // block. The vector receives a copy of the settings, which is why the fresh record is
        // deleted on success as well as on failure.
        const int good = fresh && ErrorBarFields(s, fresh) && name[0];
        if (good) entries->push_back(ViewerErrorBarEntry{name, *fresh});
        delete fresh;
        std::free(name);
        if (!good) return 0;
    }
    return 1;
}

// ---- stratigraphic diagram

int WriteTheStratigraphyDiagram(BxFile_Handler* file, TheViewersSwapSpace& chart)
{
    LeafStream s(file, kWrite);
    const char* block = "StratigraphyDiagramA";
    SearchableBxNamedObjectList* columns = chart.stratigraphicColumns;
    int32_t n = columns ? columns->Howmany() : 0;
    if (!s.Begin(block) || !s.Longs(nullptr, &n, 1)) return 0;
    // An empty diagram ends after its count: no list follows, and the reader returns at that
    // point. Otherwise the named list comes first and then the column descriptions in the list's
    // order, which is the sole link between a description and its name.
    if (n > 0) {
        if (!s.Take(file->writePlainSearchableBxNamedObjectList(nullptr, columns))) return 0;
        for (int32_t i = 0; i < n; ++i) {
            auto* column = static_cast<StratigraphicDiagramColumnDescription*>(columns->GetPointerToDataAbsolutePos(i));
            if (!column || !s.Take(file->writeStratigraphicDiagramColumnDescription(column))) return 0;
        }
    }
    return s.End(block);
}

int ReadTheStratigraphyDiagram(BxFile_Handler* file, TheViewersSwapSpace& chart)
{
    LeafStream s(file, kRead);
    int32_t n = 0;
    if (!s.Begin("StratigraphyDiagramA") || !s.Longs(nullptr, &n, 1) || n < 0) return 0;
    // The old columns are dropped once the header and a count of zero or more have been read. A
    // bad header leaves them in place; a later failure does not bring them back.
    DeleteTheStratigraphicColumns(chart.stratigraphicColumns);
    chart.stratigraphicColumns = nullptr;
    if (n == 0) return 1;
    char* name = nullptr;
    SearchableBxNamedObjectList* columns = nullptr;
    const int read = file->readAndCreatePlainSearchableBxNamedObjectList(&name, &columns);
    std::free(name);
    // The list carries its own number of items. It must equal the count of the block, since the
    // loop below reads one description per position: a count of 3 with a list of 2 is refused.
    if (!read || !columns || columns->Howmany() != n) {
        delete columns;
        return 0;
    }
    // The column descriptions are attached as they are read, so a failure frees them all.
    chart.stratigraphicColumns = columns;
    for (int32_t i = 0; i < n; ++i) {
        StratigraphicDiagramColumnDescription* column = file->readAndCreateStratigraphicDiagramColumnDescription();
        if (!column) return 0;
        columns->SetPointerToDataAbsolutePos(i, column);
    }
    return 1;
}

// ---- matrix-scatter axes

int SaveTheMatrixScatterAxisDefinitions(BxFile_Handler* file, TheViewersSwapSpace& chart)
{
    LeafStream s(file, kWrite);
    const char* block = "Matrix Scatter Axes";
    SingleVariableParametersForMatrixScatter* axes = chart.matrixScatter;
    int32_t n = axes ? axes->Howmany() : 0;
    if (!s.Begin(block) || !s.Longs(nullptr, &n, 1)) return 0;
    for (int32_t i = 0; i < n; ++i) {
        char* name = axes->GetPointerToListsName(i);
        // The item is looked up by the name found at this position, so an axis whose name is
        // missing or finds no item fails the save.
        AxisPropertyItem* item = name ? axes->GetPointerToAxisPropertyItem(name) : nullptr;
        if (!item || !s.Take(file->writeCstringblock(name)) || !s.Take(item->Save(file))) return 0;
    }
    return s.End(block);
}

int ReadTheMatrixScatterAxisDefinitions(BxFile_Handler* file, TheViewersSwapSpace& chart)
{
    LeafStream s(file, kRead);
    SingleVariableParametersForMatrixScatter* axes = chart.matrixScatter;
    int32_t n = 0;
    // The reader fills an existing set of axes and does not create one: chart.matrixScatter must
    // be there before the call, or the answer is 0 with nothing read.
    if (!axes || !s.Begin("Matrix Scatter Axes") || !s.Longs(nullptr, &n, 1) || !CountFitsTheFile(file, n, 64))
        return 0;
    for (int32_t i = 0; i < n; ++i) {
        char* name = nullptr;
        if (!s.Take(file->readCstringblock(&name))) return 0;
        auto* item = new (std::nothrow) AxisPropertyItem;
        // The steps run in this order and stop at the first failure, so the item joins the set
        // after it has been read completely and its name found not empty. Until that succeeds the
        // item belongs to this function, which deletes it.
        const int ok = item && item->Read(file) && name[0] && axes->AddThisNewAxisProperty(name, item);
        std::free(name);
        if (!ok) {
            delete item;
            return 0;
        }
    }
    return 1;
}

// ---- cluster axes

int SaveTheClusterAxisParameters(BxFile_Handler* file, TheViewersSwapSpace& chart)
{
    ClusterDiagramParameters* p = chart.cluster;
    if (!p || !p->axes) return 0;
    // The block has a fixed place for the label font, so a chart without one is given a new font
    // before anything is written.
    if (!p->labelFont && !(p->labelFont = new (std::nothrow) BxFontDescription)) return 0;
    LeafStream s(file, kWrite);
    const char* block = "TheClusterAxisParameters";
    return s.Begin(block) && s.Colours(nullptr, &p->treeLineColour, 1) && s.Longs(nullptr, &p->treeLineWidth, 1)
           && s.Take(p->labelFont->Save(file)) && s.Take(p->axes->Save(file)) && s.End(block);
}

// The parameters must exist already, while a missing font or axis record is created here. Values
// go directly into them, so after a failure the tree line's colour and width may be new while the
// font and axes are not.
int LoadTheClusterAxisParameters(BxFile_Handler* file, TheViewersSwapSpace& chart)
{
    ClusterDiagramParameters* p = chart.cluster;
    if (!p) return 0;
    LeafStream s(file, kRead);
    if (!s.Begin("TheClusterAxisParameters") || !s.Colours(nullptr, &p->treeLineColour, 1)
        || !s.Longs(nullptr, &p->treeLineWidth, 1))
        return 0;
    if (!p->labelFont && !(p->labelFont = new (std::nothrow) BxFontDescription)) return 0;
    if (!p->axes && !(p->axes = new (std::nothrow) AxisProperty)) return 0;
    return p->labelFont->Read(file) && p->axes->Read(file) ? 1 : 0;
}

// ---- depot of numbers, integers and colours

int SaveTheDepotOf_DFP_longs_colors(BxFile_Handler* file, ViewerChartMirrors& mirrors)
{
    LeafStream s(file, kWrite);
    DepotOf_DFP_longs_colors& d = mirrors.depot;
    const char* block = "DepotOf_DFP_longs_colors";
    // The fifth table of the file is the depot's single byte followed by zeros.
    uint8_t fifth[256] = {d.single};
    // The tables have no counts in the file: 256 entries each is part of the format, and the
    // loader asks for the same sizes in the same order.
    return s.Begin(block) && s.Doubles(nullptr, d.values, 256) && s.Longs(nullptr, d.longs, 256)
           && s.Colours(nullptr, d.colours, 256) && s.Bytes(nullptr, d.bytes, 256) && s.Bytes(nullptr, fifth, 256)
           && s.End(block);
}

int LoadTheDepotOf_DFP_longs_colors(BxFile_Handler* file, ViewerChartMirrors& mirrors)
{
    LeafStream s(file, kRead);
    DepotOf_DFP_longs_colors& d = mirrors.depot;
    uint8_t fifth[256];
    if (!s.Begin("DepotOf_DFP_longs_colors") || !s.Doubles(nullptr, d.values, 256) || !s.Longs(nullptr, d.longs, 256)
        || !s.Colours(nullptr, d.colours, 256) || !s.Bytes(nullptr, d.bytes, 256) || !s.Bytes(nullptr, fifth, 256))
        return 0;
    // The whole fifth table has to be read to move past it, but its first byte alone is kept. The
    // other tables are read directly into the depot, so a failure partway leaves it partly
    // replaced.
    d.single = fifth[0];
    return 1;
}

// ---- pie labels

int SavePieLabelDepot(BxFile_Handler* file, ViewerChartMirrors& mirrors)
{
    LeafStream s(file, kWrite);
    const char* block = "PieLabelDepot";
    if (!s.Begin(block)) return 0;
    for (Bx_XYOffset_Vector* vector : mirrors.pieOffsets) {
        // The number of vectors is not stored, so saver and loader depend on pieOffsets having the
        // same length and order. A missing vector is written as a count of 0.
        int32_t n = vector ? static_cast<int32_t>(vector->Howmany()) : 0;
        if (!s.Longs(nullptr, &n, 1)) return 0;
        for (int32_t i = 0; i < n; ++i) {
            ObjectParameters* o = vector->GetPointerToObject(i);
            if (!o || !PieLabel(s, o)) return 0;
        }
    }
    return s.End(block);
}

int LoadPieLabelDepot(BxFile_Handler* file, ViewerChartMirrors& mirrors)
{
    LeafStream s(file, kRead);
    if (!s.Begin("PieLabelDepot")) return 0;
    // All old vectors are deleted before the first count is read, so a failure partway cannot
    // leave old labels standing beside new ones.
    for (Bx_XYOffset_Vector*& vector : mirrors.pieOffsets) {
        delete vector;
        vector = nullptr;
    }
    for (Bx_XYOffset_Vector*& vector : mirrors.pieOffsets) {
        int32_t n = 0;
        // Nine leaves of at least 20 bytes each per entry.
        if (!s.Longs(nullptr, &n, 1) || !CountFitsTheFile(file, n, 180)) return 0;
        // A count of 0 leaves the vector null, so an empty vector that was saved comes back as a
        // missing one, which SavePieLabelDepot writes in the same way.
        if (n == 0) continue;
        int ok = 0;
        vector = new (std::nothrow) Bx_XYOffset_Vector(n, &ok);
        if (!vector || !ok) return 0;
        for (int32_t i = 0; i < n; ++i)
            if (!PieLabel(s, vector->GetPointerToObject(i))) return 0;
    }
    return 1;
}
