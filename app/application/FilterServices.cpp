// The application's filter operations: each hands the call to the filter store the
// application object owns (nothing happens, and nothing is found, without one).
#include "app/application/ApplicationFilters.h"

#include "model/filter/FilterStore.h"

// Forwards region, plot object and criterium list calls to TheFilterStore, testing that pointer on
// every call. Arguments and results pass through unchanged, so the rules on names, indexes and
// duplicates are the store's own. Without a store, pointer results are null, int results are 0 and
// the index lookup gives -1. The constructor of the headless application object sets the pointer,
// and that object is discarded if the store reports failure.
SearchableBxNamedObjectList* ApplicationFilters::GetPointerToRegionList()
{
    return TheFilterStore ? TheFilterStore->GetPointerToRegionList() : nullptr;
}

// Without a store the region is passed to nobody, so a caller that gets 0 for that reason still
// holds it.
int ApplicationFilters::InsertNewRegionForFilter(RegionForFilter* region)
{
    return TheFilterStore ? TheFilterStore->InsertNewRegionForFilter(region) : 0;
}

RegionForFilter* ApplicationFilters::ResolveRegionNameToPointer(const char* name)
{
    return TheFilterStore ? TheFilterStore->ResolveRegionNameToPointer(name) : nullptr;
}

void ApplicationFilters::DrawTheFilterIfVariablesMatch(GraphicsPort* port, const char* xName, const char* yName,
                                                       const char* zName)
{
    if (TheFilterStore) TheFilterStore->DrawTheFilterIfVariablesMatch(port, xName, yName, zName);
}

// A 0 does not tell a missing store from a store that itself answers 0.
int ApplicationFilters::SaveRegionsIfVariablesPresentInThisList(BxFile_Handler* handler,
                                                               SearchableBxNamedObjectList* names)
{
    return TheFilterStore ? TheFilterStore->SaveRegionsIfVariablesPresentInThisList(handler, names) : 0;
}

int ApplicationFilters::ReadRegionsAndStoreNew(BxFile_Handler* handler)
{
    return TheFilterStore ? TheFilterStore->ReadRegionsAndStoreNew(handler) : 0;
}

SearchableBxNamedObjectList* ApplicationFilters::GetPointerToGlobalPlotObjectList()
{
    return TheFilterStore ? TheFilterStore->GetPointerToGlobalPlotObjectList() : nullptr;
}

// As with regions, the object goes nowhere when there is no store.
int ApplicationFilters::InsertNewGlobalPlotObjectInList(GlobalPlotObject* object)
{
    return TheFilterStore ? TheFilterStore->InsertNewGlobalPlotObjectInList(object) : 0;
}

int ApplicationFilters::GetNumberOfFilterCriteriaLists()
{
    return TheFilterStore ? TheFilterStore->GetNumberOfFilterCriteriaLists() : 0;
}

// A literal 0 converts equally well to long and to a null name, so that call is ambiguous between
// the two overloads; write 0L for the first index.
SearchableBxNamedObjectList* ApplicationFilters::GetPointerToFilterCriteriumnList(long index)
{
    return TheFilterStore ? TheFilterStore->GetPointerToFilterCriteriumnList(index) : nullptr;
}

SearchableBxNamedObjectList* ApplicationFilters::GetPointerToFilterCriteriumnList(const char* name)
{
    return TheFilterStore ? TheFilterStore->GetPointerToFilterCriteriumnList(name) : nullptr;
}

char* ApplicationFilters::GetPointerTonNameOfFilterCriteriumList(long index)
{
    return TheFilterStore ? TheFilterStore->GetPointerTonNameOfFilterCriteriumList(index) : nullptr;
}

int ApplicationFilters::ChangeNameOfFilterCriteriumList(long index, const char* name)
{
    return TheFilterStore ? TheFilterStore->ChangeNameOfFilterCriteriumList(index, name) : 0;
}

// The fallback is -1, unlike the 0 of the int calls, so test for a negative result before using it
// as an index.
long ApplicationFilters::GetIndexOfFilterCriteriumnList(const char* name)
{
    return TheFilterStore ? TheFilterStore->GetIndexOfFilterCriteriumnList(name) : -1;
}

int ApplicationFilters::CreateNewFilterCriteriumList(const char* name)
{
    return TheFilterStore ? TheFilterStore->CreateNewFilterCriteriumList(name) : 0;
}

int ApplicationFilters::InsertNewFilterCriteriumInListr(FilterCriterium* criterion, long index)
{
    return TheFilterStore ? TheFilterStore->InsertNewFilterCriteriumInListr(criterion, index) : 0;
}

void ApplicationFilters::EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot()
{
    if (TheFilterStore) TheFilterStore->EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot();
}

// Nothing is returned, so the caller cannot learn from this call whether a store was there to act.
void ApplicationFilters::DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(long index)
{
    if (TheFilterStore) TheFilterStore->DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(index);
}

void ApplicationFilters::ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, const char* name)
{
    if (TheFilterStore) TheFilterStore->ExecuteTheViewerFilter(on, view, name);
}

// The same overload rule holds here: a literal 0 as third argument fits both index and name.
void ApplicationFilters::ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, long index)
{
    if (TheFilterStore) TheFilterStore->ExecuteTheViewerFilter(on, view, index);
}

char** ApplicationFilters::CreateListOfAllTheActiveFilterCriteria(BXVirtualDataBase* view, const char* name,
                                                                  long* count)
{
    // Cleared before the store is tested, so a caller looping up to count does no passes when null
    // comes back for want of a store. A null count skips the reset and is handed on as it is.
    if (count) *count = 0;
    return TheFilterStore ? TheFilterStore->CreateListOfAllTheActiveFilterCriteria(view, name, count) : nullptr;
}
