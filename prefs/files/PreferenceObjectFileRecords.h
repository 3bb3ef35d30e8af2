#pragma once
// The preference files whose records have readers of their own (filter regions, filter
// collections, the factory axis settings, the spider and curve-fit definitions) as records:
// what each file's reader takes from a file open at a reference number before anything of
// the application changes. Loading applies a file's records only when they were read whole
// (RecordFiles.cpp and the owners of the lists).
//
// Every count is checked against the bytes the file still holds, and a refusal names the
// first thing wrong. Records written give the bytes the application's save writes for the
// same values, so records read, written and read again are the same records.
#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "model/filter/FilterCriteria.h"
#include "prefs/curvefit/CurveFitDefinitions.h"

#include <memory>
#include <string>
#include <vector>

// The spider definitions file: a 24-byte header ("GeoSpiderTemplate 0015"), a count and that
// many definitions in their stored form, in order.
struct SpiderFileRecord {
    std::vector<std::unique_ptr<GeoChemicalSpiderDiaClass>> definitions;
};
// Reads the file open at refNum from its mark: 1, or 0 with `error` naming the first thing
// wrong (the records are then left empty).
int ReadSpiderFileRecord(int refNum, SpiderFileRecord* record, std::string* error);
// Writes the header, the count and every definition at refNum; 1 when written whole.
int WriteSpiderFileRecord(int refNum, const SpiderFileRecord& record);

// The regions file: a count and that many region records in order.
struct RegionsFileRecord {
    std::vector<std::unique_ptr<RegionForFilter>> regions;
};

// A criterion as read: a region criterion names its region, which loading looks up among
// the regions then in hand.
struct FilterCriteriumRecord {
    std::unique_ptr<FilterCriterium> criterion;
    std::string regionName;
};
// A criterion list: its name, its five byte values and its criteria.
struct FilterCollectionRecord {
    std::string name;
    uint8_t bytes[5] = {};
    std::vector<FilterCriteriumRecord> criteria;
};
// The filter collections file: a count and that many lists, each its name, five bytes, a
// count and that many criterion records. The older single-list file holds only the count
// and the criteria; it is read as one list with no name and zero bytes.
struct FilterCollectionsFileRecord {
    std::vector<FilterCollectionRecord> collections;
};

// Each reads the file open at refNum from its mark: 1, or 0 with `error` naming the first
// thing wrong (the records are then left empty). Each writer answers 1 when written whole.
int ReadRegionsFileRecord(int refNum, RegionsFileRecord* record, std::string* error);
int WriteRegionsFileRecord(int refNum, const RegionsFileRecord& record);
int ReadFilterCollectionsFileRecord(int refNum, FilterCollectionsFileRecord* record, std::string* error);
int WriteFilterCollectionsFileRecord(int refNum, const FilterCollectionsFileRecord& record);
int ReadOlderFilterFileRecord(int refNum, FilterCollectionsFileRecord* record, std::string* error);
int WriteOlderFilterFileRecord(int refNum, const FilterCollectionsFileRecord& record);

class GlobalApplicationClass;

// The factory axis settings file: the ternary, structural, polar, spider and 3-D records in
// their fixed images, the cluster diagram's tree line width, colour (three little-endian
// 16-bit values), label font and axes, the 2-D and matrix-scatter axes, then the bar-series
// and pie records (files written before those were kept end after the matrix axes). An axis
// description is its aspect ratio (a double) and four axis records, a 32-bit zero standing
// for an axis left out. The file is read over the record as it stands: what a short file
// leaves out keeps the record's values, so a record to be read is first made from the
// application's settings.
struct AxisFileRecord {
    TernaryAxisProperty ternary{};
    StructAxisProperty structural{};
    StructAxisProperty polar{};
    SpiderAxisProperty spider{};
    std::unique_ptr<ThreeDAxisProperty> threeD;
    std::unique_ptr<ClusterDiagramParameters> cluster;   // with its own font and axes
    std::unique_ptr<AxisProperty> twoD;
    std::unique_ptr<AxisProperty> matrix;
    BarSeriesAxisProperty bars{};
    PieAxisLineAndFontProperty pie{};
};
// The record made from the application's factory axis settings (copies, the application's
// own stay as they are); 0 when it has none or memory fails.
int AxisFileRecordFromTheApplication(GlobalApplicationClass* app, AxisFileRecord* record);
// Reads the file over the record (made as above); on a refusal the record may be changed
// in part, and is not to be applied.
int ReadAxisFileRecord(int refNum, AxisFileRecord* record, std::string* error);
int WriteAxisFileRecord(int refNum, const AxisFileRecord& record);

struct PreferenceObjectFileRecords {
    CurveFitFileRecord curveFits;
    SpiderFileRecord spiders;
    RegionsFileRecord regions;
    FilterCollectionsFileRecord collections;
    FilterCollectionsFileRecord olderFilter;
    AxisFileRecord axis;   // made from the application's settings before a read
};

// The names of the files these records hold (those of PreferenceFileSections.h). A file's
// place in the list stays as it is, so that inputs made for one file keep naming it.
inline constexpr int kNumberOfObjectPreferenceFiles = 6;
extern const char* const kObjectPreferenceFiles[kNumberOfObjectPreferenceFiles];

// Reads the file called `name`, open at refNum, from its mark into its part of the records,
// leaving the other parts alone. 1, or 0 with `error` saying what was wrong (also for a name
// of another file).
int ReadPreferenceObjectFileRecord(const char* name, int refNum, PreferenceObjectFileRecords* records,
                                   std::string* error);
// Writes the file called `name` from its part of the records at refNum; 0 for a name of
// another file or a failed write.
int WritePreferenceObjectFileRecord(const char* name, const PreferenceObjectFileRecords& records, int refNum);
