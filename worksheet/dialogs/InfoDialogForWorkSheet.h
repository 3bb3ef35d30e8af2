#pragma once
// The worksheet's notebook text and variable list.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SearchableBxNamedObjectList;

class InfoDialogForWorkSheet : public BaseDialog {
public:
    InfoDialogForWorkSheet(BaseWindow* parent, char* title);
    ~InfoDialogForWorkSheet() override;
    void PovidingTheVariableNameList(SearchableBxNamedObjectList* names);
    void ProvideTheNotebookTextHandle(char** text);
    // Points the caller's handle at the text the dialog now holds.
    void ProvideWhatTheTextHandleActuallyArePointingToNow(char*** text);
};
