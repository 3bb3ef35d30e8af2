#pragma once
// A list whose entries the user drags into a new order.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

#include <cstdint>

class SearchableBxNamedObjectList;

class ReorderColumnsOrRowsDialog : public BaseDialog {
public:
    ReorderColumnsOrRowsDialog(BaseWindow* parent, char* title);
    ~ReorderColumnsOrRowsDialog() override;
    int ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList* list);
    // 1 columns, 2 rows.
    void SetTypeToBeReordered(int kind);
    int GetType();
    // Entry k is the old index of the entry now at position k; null when unchanged. The
    // dialog owns the array.
    int32_t* GetPointerToTheLongListWithTheNewOrder();
    int GetLengthOfPointerArray();
};
