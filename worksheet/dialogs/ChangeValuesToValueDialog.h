#pragma once
// Recodes the texts of a text column. The dialog owns the two text lists handed to it.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SearchableBxNamedObjectList;

class ChangeValuesToValueDialog : public BaseDialog {
public:
    ChangeValuesToValueDialog(BaseWindow* parent, char* title);
    ~ChangeValuesToValueDialog() override;
    int IsChangeCaseSensitive();
    // 0 many texts to one, 1 pairs.
    int WhatActionTypeIsActive();
    char* GetPointerToTostring();
    // Source text k (0 to 11): null when unused.
    char* GetPointerToFromString(long k);
    // Pair k (0 to 7): null when unused.
    char* GetPointerToFromToFromString(long k);
    char* GetPointerToFromToTostring(long k);
    // The column's texts when the dialog first applied, and before its last apply.
    SearchableBxNamedObjectList* GetPointerToVarValList() { return firstTexts; }
    SearchableBxNamedObjectList* GetPointerToLastVarValList() { return lastTexts; }
    // The dialog takes the list and deletes the one it held.
    void ProvideVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list);
    void ProvideLastVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list);

private:
    SearchableBxNamedObjectList* firstTexts = nullptr;
    SearchableBxNamedObjectList* lastTexts = nullptr;
};
