// The preference files whose records have their own readers and writers at a reference
// number: filter regions, filter collections, and the factory axis settings. Each is read
// into temporaries and applied only when the whole file was read.
#include "app/application/GlobalApplicationClass.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/text/FontDescription.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "platform/files/Files.h"
#include "prefs/files/PreferenceFileIO.h"
#include "prefs/files/PreferenceFileSections.h"
#include "prefs/files/PreferenceObjectFileRecords.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using prefs_files::RefNumReader;
using prefs_files::WriteBytes;
using prefs_files::WriteI32;
using prefs_files::WriteName;

// A preference file open for reading, closed when the reader goes. The records' own
// readers close a file themselves after a failed transfer: that is noticed, not repeated.
class OpenPreferenceFile : public RefNumReader {
public:
    // The base class is built before anything else in this object, so the open has to happen
    // inside its initializer, through a static helper that needs no object. A reference number of
    // 0 then stands for a file that did not open.
    explicit OpenPreferenceFile(const std::string& path) : RefNumReader(Open(path)) {}
    ~OpenPreferenceFile()
    {
        // Two tests are needed: the number is 0 when nothing was opened, and the descriptor is
        // negative when a record's reader has already closed the file after a failed transfer.
        if (RefNum() > 0 && PlatformFileDescriptor(RefNum()) >= 0) FSClose(RefNum());
    }
    bool IsOpen() const { return RefNum() > 0; }

private:
    // A missing file, an empty path and a file that cannot be opened all come out as 0, so callers
    // can't tell them apart and treat each as "no file". The open asks for read permission on an
    // existing file and creates nothing.
    static int Open(const std::string& path)
    {
        FSSpec spec;
        int refNum = 0;
        if (path.empty() || FSPathMakeFSSpec(path.c_str(), &spec) != noErr) return 0;
        return FSpOpenDF(&spec, fsRdPerm, &refNum) == noErr ? refNum : 0;
    }
};

// The callers pass the file's name for display, not its path. The text promises that factory
// values stay, which holds only because each caller logs before it has applied anything.
void RecordFilesLogDamage(const std::string& display)
{
    SendCharMessage(("Preference file " + display + ": short or damaged; its settings keep their factory values").c_str());
}

// Sets the reason and returns 0, so that a reader can refuse in a single return statement. A null
// `error` is allowed: the application's own loads pass null and log the file's name instead.
int RecordFilesRefused(std::string* error, std::string what)
{
    if (error) *error = std::move(what);
    return 0;
}

// Reads a count and the criteria after it; `where` names the list in a refusal. A criterion
// record is at least 33 bytes (four lengths, the type, flag, action, value type and value).
int ReadCriteriaRecords(RefNumReader* in, std::vector<FilterCriteriumRecord>* out, const std::string& where,
                        std::string* error)
{
    int32_t count = 0;
    // The smallest record size bounds the count before the loop trusts it. With 100 bytes after
    // the count, for example, a count of 4 would need at least 132 bytes and can't be true.
    if (!in->Count(&count, 33)) return RecordFilesRefused(error, "the criterion count of " + where + " is beyond the file");
    for (int32_t i = 0; i < count; ++i) {
        // A fresh zeroed buffer for each criterion, so that the region name of one cannot carry
        // over to a later one that has none.
        char regionName[kRegionNameBufferSize] = {};
        int ok = 0;
        // The constructor reads straight from the reference number and reports through `ok`, since
        // a constructor has no return value. The owner frees a half-read criterion on the refusal
        // below.
        std::unique_ptr<FilterCriterium> criterion(
            new (std::nothrow) FilterCriterium(in->RefNum(), regionName, sizeof regionName, &ok));
        // The number in the message counts from 1: a failure at i = 0 is "criterion 1". Criteria
        // read before it remain in `out`, so the callers drop the whole collection on a 0.
        if (!criterion || !ok)
            return RecordFilesRefused(error, "criterion " + std::to_string(i + 1) + " of " + where +
                                                 " is cut short or damaged");
        // The name is kept as text beside the criterion. It becomes a pointer to a region only
        // when CommitCollection applies the list to an application.
        out->push_back({std::move(criterion), regionName});
    }
    return 1;
}

// Writes the count, then the criteria, each with the name stored beside it, because a criterion
// held in a record has not been bound to a region. A null criterion or failed write gives 0 with
// part of the list already in the file, so the caller must not keep that output.
int WriteCriteriaRecords(int refNum, const std::vector<FilterCriteriumRecord>& criteria)
{
    if (!WriteI32(refNum, (int32_t)criteria.size())) return 0;
    for (const FilterCriteriumRecord& c : criteria)
        if (!c.criterion || !c.criterion->WriteTheSucker(refNum, c.regionName.c_str())) return 0;
    return 1;
}

// Adds a criterion list with its byte values and criteria to the store, binding region
// criteria to the regions of the list; a criterion whose region is gone is dropped and logged.
void CommitCollection(GlobalApplicationClass* app, const std::string& name, const uint8_t* bytes,
                      std::vector<FilterCriteriumRecord>* criteria)
{
    if (!app->CreateNewFilterCriteriumList(name.c_str())) {
        SendCharMessage("@ filter collection could not be made");
        return;
    }
    // The list just made is taken to be the last one: with two lists before the call, the new one
    // has index 2.
    const long index = app->GetNumberOfFilterCriteriaLists() - 1;
    // The older filter file holds no such bytes and passes null; its list then keeps the values it
    // was created with.
    if (bytes) {
        SearchableBxNamedObjectList* list = app->GetPointerToFilterCriteriumnList(index);
        for (int k = 0; k < 5 && list; ++k) list->SetunsignedcharNo(k, bytes[k]);
    }
    for (FilterCriteriumRecord& c : *criteria) {
        if (c.criterion->GetCriteriumType() == kCriteriumRegion) {
            // Names are looked up in the regions the application holds at this moment, so the
            // regions file has to be loaded before the filter collections. In the other order
            // every region criterion would be dropped.
            RegionForFilter* region = app->ResolveRegionNameToPointer(c.regionName.c_str());
            if (!region) {
                SendCharMessage("@ filter criterion without its region dropped");
                continue;
            }
            // Binding comes before the insertion below, so no region criterion enters the list
            // without its region.
            c.criterion->DefineCriteriumAsRegionDoNotTouchAction(region);
        }
        // Ownership passes only when the insertion succeeds. A criterion that is refused stays
        // with the record and is deleted with it; releasing it first would leak it.
        if (app->InsertNewFilterCriteriumInListr(c.criterion.get(), index)) c.criterion.release();
    }
}

} // namespace

namespace prefs_files {

// ---- regions -----------------------------------------------------------------------------------

int WriteTheRegions(GlobalApplicationClass* app, int refNum)
{
    // A missing list is written as a count of 0, which reads back as a valid file without regions.
    SearchableBxNamedObjectList* list = app->GetPointerToRegionList();
    const int32_t count = list ? list->Howmany() : 0;
    if (!WriteI32(refNum, count)) return 0;
    for (int32_t i = 0; i < count; ++i) {
        auto* region = static_cast<RegionForFilter*>(list->GetPointerToDataAbsolutePos(i));
        // The count already written promises one record per region, so a region that can't be
        // written ends the save. Skipping it would make the reader take later bytes for a region.
        if (!region || !region->SaveTheRegion(refNum)) {
            SendCharMessage("@ region could not be saved");
            return 0;
        }
    }
    return 1;
}

// Returns 1 when the file was applied or there is none, and 0 when the list is not ready or the
// file is damaged. The regions are first read into a record, so a file damaged at its last region
// adds none of the earlier ones.
int ReadTheRegionsFile(GlobalApplicationClass* app, const std::string& path, const std::string& display)
{
    OpenPreferenceFile file(path);
    if (!file.IsOpen()) return 1;
    SearchableBxNamedObjectList* list = app->GetPointerToRegionList();
    // Loading appends to the list and does not replace it, so a second load into a filled list
    // would add the same regions again.
    if (!list || list->Howmany() != 0) {
        SendCharMessage("@ region list missing or not empty at loading");
        return 0;
    }
    RegionsFileRecord record;
    if (!ReadRegionsFileRecord(file.RefNum(), &record, nullptr)) {
        RecordFilesLogDamage(display);
        return 0;
    }
    // The application takes over each region it accepts. One it refuses is deleted with the
    // record, and the load still counts as done.
    for (auto& region : record.regions)
        if (app->InsertNewRegionForFilter(region.get())) region.release();
    return 1;
}

// ---- filter collections ------------------------------------------------------------------------

int WriteTheFilterCollections(GlobalApplicationClass* app, int refNum)
{
    // The layout is the collection count, then for each collection its name, five bytes, the
    // criterion count and the criteria. ReadFilterCollectionsFileRecord expects this same order.
    const int32_t count = app->GetNumberOfFilterCriteriaLists();
    if (!WriteI32(refNum, count)) return 0;
    for (int32_t i = 0; i < count; ++i) {
        SearchableBxNamedObjectList* list = app->GetPointerToFilterCriteriumnList((long)i);
        if (!list || !WriteName(refNum, app->GetPointerTonNameOfFilterCriteriumList(i))) return 0;
        uint8_t bytes[5];
        // CommitCollection puts these values back by the same index, so the order of the five must
        // not change on one side alone.
        for (int k = 0; k < 5; ++k) bytes[k] = list->GetunsignedcharNo(k);
        if (!WriteBytes(refNum, bytes, 5) || !WriteI32(refNum, list->Howmany())) return 0;
        for (int32_t j = 0; j < list->Howmany(); ++j) {
            auto* criterion = static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(j));
            // No region name is passed here, unlike in WriteCriteriaRecords: criteria in the
            // application's lists were bound to their regions when they were added.
            if (!criterion || !criterion->WriteTheSucker(refNum)) {
                SendCharMessage("@ filter criterion could not be saved");
                return 0;
            }
        }
    }
    return 1;
}

// Loads the collections file, or the older single list when the collections file can't be opened.
// A collections file that opens but is damaged does not fall back to the older list; it is logged
// and nothing is added. Once a save has made the collections file, the older one is no longer
// consulted.
int ReadTheFilterCollections(GlobalApplicationClass* app)
{
    const std::string display = PreferenceFileName(kFilterCollectionFile);
    OpenPreferenceFile file(app->PreferenceFilePath(kFilterCollectionFile));
    FilterCollectionsFileRecord record;
    if (!file.IsOpen()) {
        // The older single list, read once into a collection of its own.
        const std::string olderName = PreferenceFileName(kOlderFilterFile);
        OpenPreferenceFile older(app->PreferenceFilePath(kOlderFilterFile));
        if (!older.IsOpen()) return 1;
        if (!ReadOlderFilterFileRecord(older.RefNum(), &record, nullptr)) {
            RecordFilesLogDamage(olderName);
            return 0;
        }
        // Element 0 exists here: a successful ReadOlderFilterFileRecord leaves exactly one
        // collection in the record. That collection has no name of its own, so a fixed one is
        // given.
        CommitCollection(app, "Filter Created By Pre- v1.55", nullptr, &record.collections[0].criteria);
        return 1;
    }
    if (!ReadFilterCollectionsFileRecord(file.RefNum(), &record, nullptr)) {
        RecordFilesLogDamage(display);
        return 0;
    }
    // Reached only after the last collection was read, so a damaged file can't leave some of its
    // collections behind in the application.
    for (FilterCollectionRecord& c : record.collections) CommitCollection(app, c.name, c.bytes, &c.criteria);
    return 1;
}

// Opens the named file and hands its number to `read`, which does all the reading and applying.
// This function only logs a failure and undoes nothing, so `read` must itself leave the settings
// alone until it has the whole section.
int ReadTheSectionFile(GlobalApplicationClass* app, const char* name, int (*read)(GlobalApplicationClass*, int refNum))
{
    OpenPreferenceFile file(app->PreferenceFilePath(name));
    if (!file.IsOpen()) return 1;
    if (read(app, file.RefNum())) return 1;
    RecordFilesLogDamage(PreferenceFileName(name));
    return 0;
}

} // namespace prefs_files

// ---- factory axis settings ---------------------------------------------------------------------

namespace {

// Writes the aspect ratio and then four axis slots in a fixed order. A null property writes
// nothing and still counts as success, so a caller whose layout needs the description must test
// for null beforehand.
int WriteAxisDescription(int refNum, AxisProperty* property)
{
    if (!property) return 1;
    uint8_t aspect[8];
    const double ratio = property->GetAspectRatioYoverX();
    uint64_t u;
    std::memcpy(&u, &ratio, 8);
    // The bits of the double go out lowest byte first through shifts, which gives the same file on
    // any byte order. A ratio of 1.0, bits 0x3FF0000000000000, becomes six zero bytes, then F0 and
    // 3F.
    for (int i = 0; i < 8; ++i) aspect[i] = (uint8_t)(u >> (8 * i));
    if (!WriteBytes(refNum, aspect, 8)) return 0;
    // The slots carry no label, so position alone says which axis a record belongs to.
    // ReadAxisDescription lists the axes in this same order, and the two lists have to change
    // together.
    AxisPropertyItem* items[4] = {property->GetLowerXAxis(), property->GetUpperXAxis(), property->GetLeftYAxis(),
                                  property->GetRightYAxis()};
    for (AxisPropertyItem* item : items) {
        if (!item) {
            if (!WriteI32(refNum, 0)) return 0;
            continue;
        }
        if (!item->Save(refNum)) return 0;
    }
    return 1;
}

// Reads over an existing description. The axis items are filled in place while the ratio is set at
// the end, so after a 0 the property can hold a mix of old and new values. The preference file
// load therefore works on copies.
int ReadAxisDescription(int refNum, AxisProperty* property)
{
    if (!property) return 0;
    uint8_t aspect[8];
    long count = 8;
    // FSRead takes the wanted number of bytes in `count` and puts the number it read there, so
    // both the error and the count are tested to catch a short read.
    if (FSRead(refNum, &count, aspect) != noErr || count != 8) return 0;
    AxisPropertyItem* items[4] = {property->GetLowerXAxis(), property->GetUpperXAxis(), property->GetLeftYAxis(),
                                  property->GetRightYAxis()};
    for (AxisPropertyItem* item : items) {
        // A 32-bit zero stands for a missing axis (what the writer puts for a description
        // without it); anything else starts the axis record. The file then says nothing of
        // that axis, so the description's own item, or its lack of one, stays as it is: the
        // factory descriptions keep all four axes, which every later save and copy needs.
        uint8_t mark[4];
        long n = 4;
        if (FSRead(refNum, &n, mark) != noErr || n != 4) return 0;
        if (!mark[0] && !mark[1] && !mark[2] && !mark[3]) continue;
        // The four bytes just looked at belong to the axis record, so the position goes back over
        // them before the item reads itself from its start.
        if (SetFPos(refNum, fsFromMark, -4) != noErr) return 0;
        // An axis in the file needs an item to read into. When the description has none, the file
        // is refused, because the length of the record is not known here and it can't be stepped
        // over.
        if (!item || !item->ReadAxisPropertyItem(refNum)) return 0;
    }
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= (uint64_t)aspect[i] << (8 * i);
    double ratio;
    std::memcpy(&ratio, &u, 8);
    property->SetAspectRatioYoverX(ratio);
    return 1;
}

} // namespace

// Fills a record with copies of the application's current axis defaults, so that reading a file
// over the record, or dropping it, leaves the application untouched. On 0 the record may be partly
// filled.
int AxisFileRecordFromTheApplication(GlobalApplicationClass* app, AxisFileRecord* record)
{
    if (!app || !record) return 0;
    ClusterDiagramParameters* cluster = app->GetPointerToViewersTheDefaultClusterDiagramProperties();
    AxisProperty* twoD = app->GetPointerToTheDefault2DAxisProperty();
    AxisProperty* matrix = app->GetPointerToTheDefaultMatrixScatterAxisProperty();
    ThreeDAxisProperty* threeD = app->GetPointerToViewersTheDefaultThreeDAxisProperty();
    // The cluster parameters and the two descriptions are owned through pointers and have to be
    // cloned below, so nothing is copied until they are known to exist.
    if (!cluster || !cluster->axes || !twoD || !matrix || !threeD) return 0;
    record->ternary = *app->GetPointerToViewersTheDefaultTernaryAxisProperty();
    record->structural = *app->GetPointerToViewersTheDefaultStructuralAxisProperty();
    record->polar = *app->GetPointerToViewersTheDefaultPolarAxisProperty();
    record->spider = *app->GetPointerToViewersTheDefaultSpiderAxisProperty();
    record->threeD.reset(new (std::nothrow) ThreeDAxisProperty(*threeD));
    record->bars = *app->GetPointerToViewersTheDefaultBarSeriesAxisProperty();
    record->pie = *app->GetPointerToViewersTheDefaultPieAxisProperty();
    record->cluster.reset(new (std::nothrow) ClusterDiagramParameters());
    if (!record->threeD || !record->cluster || !record->cluster->CloneFromThis(cluster)) return 0;
    // The clones bring their own axis items. Sharing items with the application would let a failed
    // read change the live defaults.
    record->twoD.reset(twoD->MakeACloneIncludingAllAxises());
    record->matrix.reset(matrix->MakeACloneIncludingAllAxises());
    return record->twoD && record->matrix;
}

// Reads the file over the values already in `record`, which AxisFileRecordFromTheApplication
// normally supplies. Parts the file does not hold keep those values. After a 0 the record may hold
// some settings from the file and some from before, so it must not be applied.
int ReadAxisFileRecord(int refNum, AxisFileRecord* record, std::string* error)
{
    if (error) error->clear();
    if (!record || !record->threeD || !record->cluster || !record->cluster->labelFont || !record->cluster->axes ||
        !record->twoD || !record->matrix)
        return RecordFilesRefused(error, "no settings to read the file over");
    // This reader and the calls given the bare number below share one file position. The sections
    // must therefore be read in exactly the order in which WriteAxisFileRecord puts them out.
    RefNumReader in(refNum);
    std::vector<uint8_t> bytes;
    // Reads one image of fixed size and decodes it. The decoder runs only when all the bytes
    // arrived, so it is not given a short image.
    auto fixed = [&](size_t size, auto decode, auto* into) {
        bytes.assign(size, 0);
        return in.Bytes(bytes.data(), (long)size) && decode(bytes.data(), size, into);
    };
    if (!fixed(kTernaryAxisPropertyImageSize, DecodeTernaryAxisPropertyImage, &record->ternary))
        return RecordFilesRefused(error, "the ternary axis settings are cut short or damaged");
    // Structural and polar settings have the same size and decoder, so nothing in the bytes would
    // reveal a swap; only the order, structural first, keeps them apart.
    if (!fixed(kStructAxisPropertyImageSize, DecodeStructAxisPropertyImage, &record->structural) ||
        !fixed(kStructAxisPropertyImageSize, DecodeStructAxisPropertyImage, &record->polar))
        return RecordFilesRefused(error, "the structural or polar axis settings are cut short or damaged");
    if (!fixed(kSpiderAxisPropertyImageSize, DecodeSpiderAxisPropertyImage, &record->spider))
        return RecordFilesRefused(error, "the spider axis settings are cut short or damaged");
    if (!fixed(kThreeDAxisPropertyImageSize, DecodeThreeDAxisPropertyImage, record->threeD.get()))
        return RecordFilesRefused(error, "the 3-D axis settings are cut short or damaged");
    ClusterDiagramParameters* cluster = record->cluster.get();
    uint8_t colour[6];
    if (!in.I32(&cluster->treeLineWidth) || !in.Bytes(colour, 6) || !cluster->labelFont->Read((short)refNum))
        return RecordFilesRefused(error, "the cluster diagram's line or font is cut short or damaged");
    // Each colour channel is two bytes, low byte first: 34 and 12 (hex) give 0x1234.
    cluster->treeLineColour = RGBColor{(uint16_t)(colour[0] | colour[1] << 8), (uint16_t)(colour[2] | colour[3] << 8),
                                       (uint16_t)(colour[4] | colour[5] << 8)};
    if (!ReadAxisDescription(refNum, cluster->axes))
        return RecordFilesRefused(error, "the cluster diagram's axes are cut short or damaged");
    if (!ReadAxisDescription(refNum, record->twoD.get()))
        return RecordFilesRefused(error, "the 2-D axes are cut short or damaged");
    if (!ReadAxisDescription(refNum, record->matrix.get()))
        return RecordFilesRefused(error, "the matrix-scatter axes are cut short or damaged");
    // The writer applies the same repair to its own copy, so the step runs on both the way in and
    // the way out.
    RepairTernaryZoomBytes(&record->ternary);
    // Files written before the bar-series and pie defaults were kept end here: those keep
    // the record's values.
    if (in.Left() > 0 &&
        (!fixed(kBarSeriesAxisPropertyImageSize, DecodeBarSeriesAxisPropertyImage, &record->bars) ||
         !fixed(kPieAxisLineAndFontPropertyImageSize, DecodePieAxisLineAndFontPropertyImage, &record->pie)))
        return RecordFilesRefused(error, "the bar-series or pie axis settings are cut short or damaged");
    return 1;
}

// Writes the layout ReadAxisFileRecord reads, without any marks between sections. After a 0 the
// file can already hold some of them.
int WriteAxisFileRecord(int refNum, const AxisFileRecord& record)
{
    const ClusterDiagramParameters* cluster = record.cluster.get();
    // All parts are tested before the first byte goes out. WriteAxisDescription would accept a
    // null description and write nothing, and the reader would then take the following bytes for
    // the missing axes.
    if (!record.threeD || !cluster || !cluster->labelFont || !cluster->axes || !record.twoD || !record.matrix) return 0;
    // The record is const, so the repair is done on a copy and the caller's settings stay as they
    // are.
    TernaryAxisProperty ternary = record.ternary;
    RepairTernaryZoomBytes(&ternary);
    std::vector<uint8_t> bytes;
    auto fixed = [&](size_t size, auto encode, const auto* from) {
        bytes.assign(size, 0);
        return encode(from, bytes.data(), bytes.size()) && WriteBytes(refNum, bytes.data(), (long)size);
    };
    if (!fixed(kTernaryAxisPropertyImageSize, EncodeTernaryAxisPropertyImage, &ternary) ||
        !fixed(kStructAxisPropertyImageSize, EncodeStructAxisPropertyImage, &record.structural) ||
        !fixed(kStructAxisPropertyImageSize, EncodeStructAxisPropertyImage, &record.polar) ||
        !fixed(kSpiderAxisPropertyImageSize, EncodeSpiderAxisPropertyImage, &record.spider) ||
        !fixed(kThreeDAxisPropertyImageSize, EncodeThreeDAxisPropertyImage, record.threeD.get()))
        return 0;
    const RGBColor c = cluster->treeLineColour;
    // Low byte first for each channel, matching the reader: a red of 0x1234 is written as 34, 12.
    const uint8_t colour[6] = {(uint8_t)c.red,   (uint8_t)(c.red >> 8),  (uint8_t)c.green,
                               (uint8_t)(c.green >> 8), (uint8_t)c.blue, (uint8_t)(c.blue >> 8)};
    if (!WriteI32(refNum, cluster->treeLineWidth) || !WriteBytes(refNum, colour, 6) ||
        !cluster->labelFont->Save((short)refNum))
        return 0;
    if (!WriteAxisDescription(refNum, cluster->axes) || !WriteAxisDescription(refNum, record.twoD.get()) ||
        !WriteAxisDescription(refNum, record.matrix.get()))
        return 0;
    // The bar-series and pie defaults follow, so that their preference pages' choices last.
    return fixed(kBarSeriesAxisPropertyImageSize, EncodeBarSeriesAxisPropertyImage, &record.bars) &&
           fixed(kPieAxisLineAndFontPropertyImageSize, EncodePieAxisLineAndFontPropertyImage, &record.pie);
}

namespace prefs_files {

// The save goes through the same record and writer as WritePreferenceObjectFileRecord, so the axis
// file's layout is kept in one place.
int WriteTheAxisFile(GlobalApplicationClass* app, int refNum)
{
    AxisFileRecord record;
    return AxisFileRecordFromTheApplication(app, &record) && WriteAxisFileRecord(refNum, record);
}

} // namespace prefs_files

// The result is turned round here: the helper returns 1 for success, this method 0 for success and
// ioErr for failure. A null property writes nothing and is a success.
int ApplicationUserData::SaveAxisProperty(short refNum, AxisProperty* property)
{
    return WriteAxisDescription(refNum, property) ? 0 : ioErr;
}

// The condition groups as (no property, or read succeeded), giving 0 for success and 1 for
// failure. A null property reads nothing, which pairs with SaveAxisProperty writing nothing for
// it.
int ApplicationUserData::ReadAxisProperty(short refNum, AxisProperty* property)
{
    return !property || ReadAxisDescription(refNum, property) ? 0 : 1;
}

// Returns 1 when the settings were taken or there is no file, and 0 otherwise, with the defaults
// unchanged.
int GlobalApplicationClass::ReadTheAxisPreferenceFile(const std::string& path, const std::string& display)
{
    OpenPreferenceFile file(path);
    if (!file.IsOpen()) return 1;
    if (!TheDefaultTernaryAxisProperty || !TheDefaultClusterDiagramParameters || !TheDefault2DAxisProperty ||
        !TheDefaultMatrixScatterAxisProperty)
        return 0;
    // Everything is read into copies of the defaults and taken only when the whole file read.
    AxisFileRecord record;
    // The record starts from the present defaults, because the file may lack an axis or end before
    // the bar-series and pie settings.
    if (!AxisFileRecordFromTheApplication(this, &record)) return 0;
    if (!ReadAxisFileRecord(file.RefNum(), &record, nullptr)) {
        RecordFilesLogDamage(display);
        return 0;
    }
    *TheDefaultTernaryAxisProperty = record.ternary;
    *TheDefaultStructuralAxisProperty = record.structural;
    *TheDefaultPolarAxisProperty = record.polar;
    *TheDefaultSpiderAxisProperty = record.spider;
    *TheDefaultThreeDAxisProperty = *record.threeD;
    *TheDefaultBarSeriesAxisProperty = record.bars;
    *TheDefaultPieAxisProperty = record.pie;
    // From here objects are replaced, while the settings above were assigned in place. Pointers to
    // the old cluster parameters, 2-D description or matrix description that were fetched before
    // this call are no longer valid afterwards.
    delete TheDefaultClusterDiagramParameters;
    TheDefaultClusterDiagramParameters = record.cluster.release();
    delete TheDefault2DAxisProperty;
    TheDefault2DAxisProperty = record.twoD.release();
    delete TheDefaultMatrixScatterAxisProperty;
    TheDefaultMatrixScatterAxisProperty = record.matrix.release();
    return 1;
}

// ---- the files' records ------------------------------------------------------------------------

int ReadRegionsFileRecord(int refNum, RegionsFileRecord* record, std::string* error)
{
    if (error) error->clear();
    if (!record) return 0;
    // Earlier contents go at once, so after a refusal the record is empty and does not hold the
    // regions of a previous read.
    record->regions.clear();
    RefNumReader in(refNum);
    int32_t count = 0;
    // A region record is at least 32 bytes: three lengths, four unit codes and a point count.
    if (!in.Count(&count, 32)) return RecordFilesRefused(error, "the region count is beyond the file");
    for (int32_t i = 0; i < count; ++i) {
        int ok = 0;
        std::unique_ptr<RegionForFilter> region(new (std::nothrow) RegionForFilter(refNum, &ok));
        if (!region || !ok) {
            record->regions.clear();
            return RecordFilesRefused(error, "region " + std::to_string(i + 1) + " is cut short or damaged");
        }
        // The region moves into the record only after its constructor reported success, so the
        // list holds neither null nor half-read regions.
        record->regions.push_back(std::move(region));
    }
    return 1;
}

// Produces the same layout as WriteTheRegions, but from a record and without an application.
int WriteRegionsFileRecord(int refNum, const RegionsFileRecord& record)
{
    if (!WriteI32(refNum, (int32_t)record.regions.size())) return 0;
    for (const auto& region : record.regions)
        if (!region || !region->SaveTheRegion(refNum)) return 0;
    return 1;
}

int ReadFilterCollectionsFileRecord(int refNum, FilterCollectionsFileRecord* record, std::string* error)
{
    if (error) error->clear();
    if (!record) return 0;
    record->collections.clear();
    RefNumReader in(refNum);
    // The smallest collection below is 4 + 5 + 4 = 13 bytes: an empty name, the five bytes and a
    // criterion count of 0.
    int32_t count = 0;
    // A collection holds at least its name length, five bytes and its criterion count.
    if (!in.Count(&count, 13)) return RecordFilesRefused(error, "the collection count is beyond the file");
    for (int32_t i = 0; i < count; ++i) {
        // Built on its own and moved into the record when complete, so a failure in the middle
        // leaves no partial collection there.
        FilterCollectionRecord c;
        const std::string where = "collection " + std::to_string(i + 1);
        if (!in.Name(&c.name) || !in.Bytes(c.bytes, 5)) {
            record->collections.clear();
            return RecordFilesRefused(error, "the name or bytes of " + where + " are cut short or damaged");
        }
        // ReadCriteriaRecords has already set the reason, naming this collection, so only the
        // record needs clearing.
        if (!ReadCriteriaRecords(&in, &c.criteria, where, error)) {
            record->collections.clear();
            return 0;
        }
        record->collections.push_back(std::move(c));
    }
    return 1;
}

int WriteFilterCollectionsFileRecord(int refNum, const FilterCollectionsFileRecord& record)
{
    if (!WriteI32(refNum, (int32_t)record.collections.size())) return 0;
    for (const FilterCollectionRecord& c : record.collections)
        if (!WriteName(refNum, c.name.c_str()) || !WriteBytes(refNum, c.bytes, 5) || !WriteCriteriaRecords(refNum, c.criteria))
            return 0;
    return 1;
}

// The older file is just a criterion count and the criteria. They go into a single collection
// whose name stays empty, which lets both kinds of filter file share one record type.
int ReadOlderFilterFileRecord(int refNum, FilterCollectionsFileRecord* record, std::string* error)
{
    if (error) error->clear();
    if (!record) return 0;
    record->collections.clear();
    record->collections.emplace_back();
    RefNumReader in(refNum);
    if (!ReadCriteriaRecords(&in, &record->collections[0].criteria, "the list", error)) {
        record->collections.clear();
        return 0;
    }
    return 1;
}

int WriteOlderFilterFileRecord(int refNum, const FilterCollectionsFileRecord& record)
{
    // The criteria own their objects and can't be copied, so both branches of the choice below
    // must refer to an existing vector. With no collection this empty one is used, and the file is
    // a count of 0.
    static const std::vector<FilterCriteriumRecord> kNone;
    return WriteCriteriaRecords(refNum, record.collections.empty() ? kNone : record.collections[0].criteria);
}

// The names the two functions below accept. A name added here also needs a branch in both, or
// reading and writing that file will return 0.
const char* const kObjectPreferenceFiles[kNumberOfObjectPreferenceFiles] = {
    prefs_files::kCurveFitFile,         prefs_files::kSpiderFile,      prefs_files::kRegionsFile,
    prefs_files::kFilterCollectionFile, prefs_files::kOlderFilterFile, prefs_files::kAxisFile};

int ReadPreferenceObjectFileRecord(const char* name, int refNum, PreferenceObjectFileRecords* records,
                                   std::string* error)
{
    // Gives the code below a string to write to when the caller passed null, so no reader called
    // from here receives a null `error`.
    std::string scratch;
    if (!error) error = &scratch;
    error->clear();
    if (!records || !name) {
        *error = "no records";
        return 0;
    }
    // Names are compared by their text, so the caller's string need not be the constant itself.
    // Each reader touches only its own part of `records`; the other files' parts keep what they
    // hold.
    if (std::strcmp(name, prefs_files::kCurveFitFile) == 0) return ReadCurveFitFileRecord(refNum, &records->curveFits, error);
    if (std::strcmp(name, prefs_files::kSpiderFile) == 0) return ReadSpiderFileRecord(refNum, &records->spiders, error);
    if (std::strcmp(name, prefs_files::kRegionsFile) == 0) return ReadRegionsFileRecord(refNum, &records->regions, error);
    if (std::strcmp(name, prefs_files::kFilterCollectionFile) == 0)
        return ReadFilterCollectionsFileRecord(refNum, &records->collections, error);
    if (std::strcmp(name, prefs_files::kOlderFilterFile) == 0)
        return ReadOlderFilterFileRecord(refNum, &records->olderFilter, error);
    if (std::strcmp(name, prefs_files::kAxisFile) == 0) return ReadAxisFileRecord(refNum, &records->axis, error);
    *error = "not a preference file of records with readers of their own";
    return 0;
}

// Returns 0 for an unknown name as well as for a failed write, and gives no reason for either.
int WritePreferenceObjectFileRecord(const char* name, const PreferenceObjectFileRecords& records, int refNum)
{
    if (!name) return 0;
    if (std::strcmp(name, prefs_files::kCurveFitFile) == 0) return WriteCurveFitFileRecord(refNum, records.curveFits);
    if (std::strcmp(name, prefs_files::kSpiderFile) == 0) return WriteSpiderFileRecord(refNum, records.spiders);
    if (std::strcmp(name, prefs_files::kRegionsFile) == 0) return WriteRegionsFileRecord(refNum, records.regions);
    if (std::strcmp(name, prefs_files::kFilterCollectionFile) == 0)
        return WriteFilterCollectionsFileRecord(refNum, records.collections);
    if (std::strcmp(name, prefs_files::kOlderFilterFile) == 0) return WriteOlderFilterFileRecord(refNum, records.olderFilter);
    if (std::strcmp(name, prefs_files::kAxisFile) == 0) return WriteAxisFileRecord(refNum, records.axis);
    return 0;
}
