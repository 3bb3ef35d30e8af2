#pragma once
// The application object's filters: the region list, the filter criterion lists and the
// global plot objects, kept by the filter store (model/filter/FilterStore.h) the object owns,
// and the filters run over a viewer's data view. The layer stands on the menus
// (GlobalApplicationClass derives from it) and calls nothing above it, so a file that reads
// or runs filters includes this header and reaches the object through TheApplicationFilters().
#include "app/application/ApplicationMenus.h"

class ApplicationFilters : public ApplicationMenus {
public:
    FilterStore* GetFilterStore() { return TheFilterStore; }
    SearchableBxNamedObjectList* GetPointerToRegionList();
    int InsertNewRegionForFilter(RegionForFilter* region);
    // The first region, in insertion order, whose name equals the text exactly.
    RegionForFilter* ResolveRegionNameToPointer(const char* name);
    void DrawTheFilterIfVariablesMatch(GraphicsPort* port, const char* xName, const char* yName, const char* zName);
    int SaveRegionsIfVariablesPresentInThisList(BxFile_Handler* handler, SearchableBxNamedObjectList* names);
    int ReadRegionsAndStoreNew(BxFile_Handler* handler);
    SearchableBxNamedObjectList* GetPointerToGlobalPlotObjectList();
    int InsertNewGlobalPlotObjectInList(GlobalPlotObject* object);
    int GetNumberOfFilterCriteriaLists();
    SearchableBxNamedObjectList* GetPointerToFilterCriteriumnList(long index);
    SearchableBxNamedObjectList* GetPointerToFilterCriteriumnList(const char* name);
    char* GetPointerTonNameOfFilterCriteriumList(long index);
    int ChangeNameOfFilterCriteriumList(long index, const char* name);
    long GetIndexOfFilterCriteriumnList(const char* name);
    int CreateNewFilterCriteriumList(const char* name);
    int InsertNewFilterCriteriumInListr(FilterCriterium* criterion, long index);
    void EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot();
    void DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(long index);
    void ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, const char* name);
    void ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, long index);
    char** CreateListOfAllTheActiveFilterCriteria(BXVirtualDataBase* view, const char* name, long* count);
};

// The application object's filters; null while no application object exists.
ApplicationFilters* TheApplicationFilters();
