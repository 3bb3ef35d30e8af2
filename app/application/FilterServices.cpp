// The application's filter operations: each hands the call to the filter store the
// application object owns (nothing happens, and nothing is found, without one).
#include "app/application/GlobalApplicationClass.h"

#include "model/filter/FilterStore.h"

SearchableBxNamedObjectList* GlobalApplicationClass::GetPointerToRegionList()
{
    return TheFilterStore ? TheFilterStore->GetPointerToRegionList() : nullptr;
}

int GlobalApplicationClass::InsertNewRegionForFilter(RegionForFilter* region)
{
    return TheFilterStore ? TheFilterStore->InsertNewRegionForFilter(region) : 0;
}

RegionForFilter* GlobalApplicationClass::ResolveRegionNameToPointer(const char* name)
{
    return TheFilterStore ? TheFilterStore->ResolveRegionNameToPointer(name) : nullptr;
}

void GlobalApplicationClass::DrawTheFilterIfVariablesMatch(GraphicsPort* port, const char* xName, const char* yName,
                                                           const char* zName)
{
    if (TheFilterStore) TheFilterStore->DrawTheFilterIfVariablesMatch(port, xName, yName, zName);
}

int GlobalApplicationClass::SaveRegionsIfVariablesPresentInThisList(BxFile_Handler* handler,
                                                                   SearchableBxNamedObjectList* names)
{
    return TheFilterStore ? TheFilterStore->SaveRegionsIfVariablesPresentInThisList(handler, names) : 0;
}

int GlobalApplicationClass::ReadRegionsAndStoreNew(BxFile_Handler* handler)
{
    return TheFilterStore ? TheFilterStore->ReadRegionsAndStoreNew(handler) : 0;
}

SearchableBxNamedObjectList* GlobalApplicationClass::GetPointerToGlobalPlotObjectList()
{
    return TheFilterStore ? TheFilterStore->GetPointerToGlobalPlotObjectList() : nullptr;
}

int GlobalApplicationClass::InsertNewGlobalPlotObjectInList(GlobalPlotObject* object)
{
    return TheFilterStore ? TheFilterStore->InsertNewGlobalPlotObjectInList(object) : 0;
}

int GlobalApplicationClass::GetNumberOfFilterCriteriaLists()
{
    return TheFilterStore ? TheFilterStore->GetNumberOfFilterCriteriaLists() : 0;
}

SearchableBxNamedObjectList* GlobalApplicationClass::GetPointerToFilterCriteriumnList(long index)
{
    return TheFilterStore ? TheFilterStore->GetPointerToFilterCriteriumnList(index) : nullptr;
}

SearchableBxNamedObjectList* GlobalApplicationClass::GetPointerToFilterCriteriumnList(const char* name)
{
    return TheFilterStore ? TheFilterStore->GetPointerToFilterCriteriumnList(name) : nullptr;
}

char* GlobalApplicationClass::GetPointerTonNameOfFilterCriteriumList(long index)
{
    return TheFilterStore ? TheFilterStore->GetPointerTonNameOfFilterCriteriumList(index) : nullptr;
}

int GlobalApplicationClass::ChangeNameOfFilterCriteriumList(long index, const char* name)
{
    return TheFilterStore ? TheFilterStore->ChangeNameOfFilterCriteriumList(index, name) : 0;
}

long GlobalApplicationClass::GetIndexOfFilterCriteriumnList(const char* name)
{
    return TheFilterStore ? TheFilterStore->GetIndexOfFilterCriteriumnList(name) : -1;
}

int GlobalApplicationClass::CreateNewFilterCriteriumList(const char* name)
{
    return TheFilterStore ? TheFilterStore->CreateNewFilterCriteriumList(name) : 0;
}

int GlobalApplicationClass::InsertNewFilterCriteriumInListr(FilterCriterium* criterion, long index)
{
    return TheFilterStore ? TheFilterStore->InsertNewFilterCriteriumInListr(criterion, index) : 0;
}

void GlobalApplicationClass::EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot()
{
    if (TheFilterStore) TheFilterStore->EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot();
}

void GlobalApplicationClass::DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(long index)
{
    if (TheFilterStore) TheFilterStore->DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(index);
}

void GlobalApplicationClass::ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, const char* name)
{
    if (TheFilterStore) TheFilterStore->ExecuteTheViewerFilter(on, view, name);
}

void GlobalApplicationClass::ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, long index)
{
    if (TheFilterStore) TheFilterStore->ExecuteTheViewerFilter(on, view, index);
}

char** GlobalApplicationClass::CreateListOfAllTheActiveFilterCriteria(BXVirtualDataBase* view, const char* name,
                                                                      long* count)
{
    if (count) *count = 0;
    return TheFilterStore ? TheFilterStore->CreateListOfAllTheActiveFilterCriteria(view, name, count) : nullptr;
}
