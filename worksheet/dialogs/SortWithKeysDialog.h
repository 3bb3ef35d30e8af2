#pragma once
// Sort keys and their directions.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SearchableBxNamedObjectList;

class SortWithKeysDialog : public BaseDialog {
public:
    SortWithKeysDialog(BaseWindow* parent, char* title);
    ~SortWithKeysDialog() override;
    int ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList* list);
    // The keys (0 object names, k variable k - 1) and directions (1 ascending, 2 descending)
    // in two new arrays the caller deletes (delete[]); 0 when nothing is selected.
    int CreateKeySortDefinitions(long** keys, long* count, char** directions);
};
