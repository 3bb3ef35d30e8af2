// The loaded chart's error-bar settings list: made from the application's list for the
// chart's variables, and released.
#include "viewer/core/ViewerDocumentFiles.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "model/view/DataView.h"

#include <new>

// Copies the application's error-bar settings for the chart's variables into a list of the
// viewer's own, and frees that list again. Creation looks up each variable name in the global
// repository and inserts a copy under the same name; variables without a name or settings are left
// out. Deletion frees the entries first, then the list that holds them.
SearchableBxNamedObjectList* ViewerDrawingLoop::CreateNewErrorbarSettingsBaedOnGlobalAppsList()
{
    BXVirtualDataBase* view = chart.dataView;
    if (!view) return nullptr;
    SearchableBxNamedObjectList* global = TheGlobalApplicationClass ? TheApplicationUserData()->GetErrorBarRepository() : nullptr;
    if (!global) return new (std::nothrow) SearchableBxNamedObjectList;
    // An existing list blocks a new one, so KillAndNULLViewersErrorBarParameters has to run before
    // a rebuild.
    if (mirrors.errorBars) return nullptr;
    const int variables = view->GetTheNumberOfVariables();
    if (variables <= 0) return nullptr;
    auto* list = new (std::nothrow) SearchableBxNamedObjectList;
    if (!list) return nullptr;
    list->SetunsignedcharNo(0, 0);
    for (int v = 0; v < variables; ++v) {
        char* name = view->GetPointerToVariableName(v);
        if (!name || !name[0]) continue;
        auto* settings = static_cast<ErrorBarSettingsForAVariable*>(global->DoesItExistReturnVoidDataPointer(name));
        if (!settings) continue;
        ErrorBarSettingsForAVariable* copy = CreateErrorBarSettingsForAVariable();
        if (!copy) continue;
        *copy = *settings;
        int ok = 0;
        list->Insert(name, copy, &ok);
        // A refused copy is in no list, so it is freed here and the loop goes on.
        if (!ok) {
            delete copy;
            SendCharMessage("@ ebl ins");
        }
    }
    return list;
}

void ViewerDrawingLoop::DeleteErrorBarSettingsList(SearchableBxNamedObjectList* list)
{
    if (!list) return;
    for (int32_t i = 0; i < list->Howmany(); ++i)
        delete static_cast<ErrorBarSettingsForAVariable*>(list->GetPointerToDataAbsolutePos(i));
    delete list;
}

void ViewerDocumentFiles::KillAndNULLViewersErrorBarParameters()
{
    DeleteErrorBarSettingsList(mirrors.errorBars);
    // Cleared so that a second call frees nothing twice.
    mirrors.errorBars = nullptr;
}
