#pragma once
// The system-wide filter material the application object owns: one list of regions, the
// named criterion lists, and the global plot-object list of the gas charts. The
// application's filter operations forward here; model code reaches them through
// TheGlobalApplicationClass.
//
// Region list: entries named "1", "2", ... (the list's size at insertion plus one), data
// a RegionForFilter the store owns. Criterion lists: entries named by the list's name
// (not necessarily unique, looked up case-insensitively), data a
// SearchableBxNamedObjectList of FilterCriterium, again entries "1", "2", ...; the store
// owns every list and every criterion. A criterion's region points into the region list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class BXVirtualDataBase;
class BxFile_Handler;
class FilterCriterium;
class GlobalPlotObject;
class GraphicsPort;
class RegionForFilter;
class SearchableBxNamedObjectList;

// Filter names are kept to what every holder of a filter's name keeps whole: a chart keeps
// the name of the filter it subscribes to in 128 bytes (its files too), a data view in 130.
// A longer name would be cut there and then name no filter, so the filter would let every
// row through unnoticed. Names are cut to 127 bytes at a character boundary when a filter is
// made or renamed, also when read from the preferences.
inline constexpr size_t kKeptFilterNameSize = 128;

class FilterStore {
public:
    // The name as the store keeps it.
    static std::string KeptFilterName(const char* name);

    // ok 0 when a list cannot be made.
    explicit FilterStore(int* ok);
    ~FilterStore();
    FilterStore(const FilterStore&) = delete;
    FilterStore& operator=(const FilterStore&) = delete;

    // ---- regions
    SearchableBxNamedObjectList* GetPointerToRegionList() { return regions; }
    // Appends under the next number; the store then owns the region.
    int InsertNewRegionForFilter(RegionForFilter* region);
    // The first region, in insertion order, whose name equals the text exactly.
    RegionForFilter* ResolveRegionNameToPointer(const char* name);
    void DrawTheFilterIfVariablesMatch(GraphicsPort* port, const char* xName, const char* yName,
                                       const char* zName);
    // The "Regions" block of viewer files: the regions whose two variables both occur in
    // the name list (case-insensitive) and which have points.
    int SaveRegionsIfVariablesPresentInThisList(BxFile_Handler* handler, SearchableBxNamedObjectList* names);
    // Reads a "Regions" block and appends each region that has no identical one in the
    // list; the others are dropped. 0 when a region cannot be read.
    int ReadRegionsAndStoreNew(BxFile_Handler* handler);
    // Appends each region read (the store takes it) that has no identical one in the list;
    // the others are deleted. Every entry is taken and nulled, also on failure (0).
    int StoreNewRegions(std::vector<RegionForFilter*>* read);

    // ---- global plot objects: entries named "1", "2", ..., data a GlobalPlotObject that
    // the store frees when it goes (or whoever removes the entry)
    SearchableBxNamedObjectList* GetPointerToGlobalPlotObjectList() { return plotObjects; }
    // Appends under the next number; 0 (logged) without a list or memory.
    int InsertNewGlobalPlotObjectInList(GlobalPlotObject* object);

    // ---- criterion lists
    int GetNumberOfFilterCriteriaLists();
    SearchableBxNamedObjectList* GetPointerToFilterCriteriumnList(long index);
    SearchableBxNamedObjectList* GetPointerToFilterCriteriumnList(const char* name);
    char* GetPointerTonNameOfFilterCriteriumList(long index);
    int ChangeNameOfFilterCriteriumList(long index, const char* name);
    long GetIndexOfFilterCriteriumnList(const char* name);
    int CreateNewFilterCriteriumList(const char* name);
    // Appends the criterion to the list at the index; the store then owns it.
    int InsertNewFilterCriteriumInListr(FilterCriterium* criterion, long index);
    // Deletes the region criteria whose region is no longer in the region list.
    void EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot();
    // Frees the list at the index and its entry; its criteria are the caller's concern.
    void DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(long index);

    // ---- running and describing
    // Sets or clears every row's filtered-out flag from the active criteria of the list.
    // Off, or an unknown name, or an empty list: every flag cleared.
    void ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, const char* name);
    void ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, long index);
    // One new[] text per active criterion (in a new[] array), or null when there is none.
    char** CreateListOfAllTheActiveFilterCriteria(BXVirtualDataBase* view, const char* name, long* count);

private:
    SearchableBxNamedObjectList* regions = nullptr;
    SearchableBxNamedObjectList* criterionLists = nullptr;
    SearchableBxNamedObjectList* plotObjects = nullptr;
};
