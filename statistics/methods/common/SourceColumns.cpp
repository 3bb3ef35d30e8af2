// Columns appended to the analysed worksheets under one change notice.
#include "statistics/methods/common/SourceColumns.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/BaseWindow.h"
#include "model/view/DataView.h"

#include <memory>
#include <optional>

// Appends columns name by name to the member windows of a data view, while a scope guard blocks
// the hub's source messages for all but the last name. The guard acts only when the global
// application exists.
HeldSourceMessages::HeldSourceMessages()
{
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->BlockMessageFromSourceToUser(1);
}

HeldSourceMessages::~HeldSourceMessages()
{
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->BlockMessageFromSourceToUser(0);
}

bool AppendColumnsToSourceMembers(BXVirtualDataBase* view, const std::vector<std::string>& names)
{
    if (!view) return false;
    long count = 0;
    std::unique_ptr<void*[]> members(view->CreateListOfVoidBaseWindowPointersForMembers(&count));
    if (!members || count < 1) return false;
    for (size_t i = 0; i < names.size(); ++i) {
        std::optional<HeldSourceMessages> hold;
        // With three names, the first two are each held for their own pass and the third goes in
        // unheld.
        if (i + 1 < names.size()) hold.emplace();
        for (long m = 0; m < count; ++m) {
            auto* window = static_cast<BaseWindow*>(members[m]);
            // Each window gets a fresh writable copy, so a change to it cannot reach the next
            // window.
            std::string name = names[i];
            if (!window || !window->ExecuteAppendColumns(1, name.data())) return false;
        }
    }
    return true;
}
