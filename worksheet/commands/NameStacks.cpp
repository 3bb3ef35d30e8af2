// The variable-name stacks: every variable remembers up to four earlier names and its
// original name. Push stores the current names; drop, roll down, roll up and recover
// rename the variables from their stacks; clear and remove forget what was stored.
//
// A rotation renames in place without re-sorting the view's name index (so one name may
// pass between selected variables within a command), then renames the last variable the
// normal way, which re-sorts the index. Two variables must never end with one name: any
// renamed variable whose name another variable has gets the first free "_1", "_2", ...
// Every change of names or stacks is stored in the file, so each marks the window.
#include "worksheet/commands/CommandSupport.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kNameBufferSize = 2048;

enum class NameRotation { kDrop, kRollDown, kRollUp, kRecoverOriginal };

// Puts the variable's new name into the buffer (which holds its current name); false when
// the stack has nothing to give.
bool NextName(VariableDescription* d, NameRotation rotation, char* buffer)
{
    switch (rotation) {
    case NameRotation::kDrop: return d->DropNameCallerSupplyMem(buffer) != 0;
    case NameRotation::kRollDown: return d->RollDownCallerProvidesMem(buffer) != 0;
    case NameRotation::kRollUp: return d->RollUpCallerProvidesMem(buffer) != 0;
    case NameRotation::kRecoverOriginal: {
        const char* original = d->GetPointerToOriginalName();
        if (!original) return false;
        CopyTextWithinSize(buffer, kNameBufferSize, original);
        return true;
    }
    }
    return false;
}

std::vector<long> SelectedVariables(BXTableWindow& window)
{
    std::vector<long> variables;
    for (long column : SelectedVariableColumns(window)) variables.push_back(column - 1);
    return variables;
}

std::vector<long> AllVariables(BXVirtualDataBase* view)
{
    std::vector<long> variables;
    for (long v = 0; view && v < view->GetTheNumberOfVariables(); ++v) variables.push_back(v);
    return variables;
}

int RotateNames(BXTableWindow& window, NameRotation rotation, const std::vector<long>& variables)
{
    return window.RotateVariableNames(static_cast<int>(rotation), variables.data(),
                                      static_cast<long>(variables.size()));
}

// The renaming commands do nothing without selected variables.
void RotateSelectedVariableNames(BXTableWindow& window, NameRotation rotation)
{
    const std::vector<long> variables = SelectedVariables(window);
    if (!variables.empty()) RotateNames(window, rotation, variables);
}

} // namespace

int BXTableWindow::RotateVariableNames(int rotation, const long* list, long listCount)
{
    if (!dataView) return 0;
    const std::vector<long> variables(list, list + (list && listCount > 0 ? listCount : 0));
    const long count = dataView->GetTheNumberOfVariables();
    std::unique_ptr<int32_t[]> mapping(dataView->CreateMappingsBetweenSingleSheetVirtsVarListAndItlsSheetVList());
    // The descriptions are taken before any name changes, since a rename can move them
    // between positions of the merged list.
    std::vector<VariableDescription*> descriptions;
    for (long v = 0; mapping && v < count; ++v) descriptions.push_back(dataView->GetVariableDescriptionForTableWindow(v));
    std::vector<long> renamed;
    char buffer[kNameBufferSize];
    for (long v : variables) {
        if (!mapping || v < 0 || v >= count || !descriptions[static_cast<size_t>(v)]) continue;
        const char* current = dataView->GetPointerToVariableName(v);
        if (!current) continue;
        CopyTextWithinSize(buffer, sizeof buffer, current);
        if (!NextName(descriptions[static_cast<size_t>(v)], static_cast<NameRotation>(rotation), buffer)) continue;
        if (dataView->ChangeVariableNameAsPartOfAVariableRotation(v, buffer, mapping.get())) renamed.push_back(v);
    }
    if (!renamed.empty()) {
        const std::string last = dataView->GetPointerToVariableName(renamed.back());
        dataView->SetVariableName(renamed.back(), last.c_str(), columnTypeNumbers);
        // The view keeps a name that a variable already has, so the free suffix is found
        // here: the first "_k" no other variable carries.
        auto takenByAnother = [&](long v, const std::string& name) {
            for (long u = 0; u < dataView->GetTheNumberOfVariables(); ++u)
                if (u != v && strcmpUpper(dataView->GetPointerToVariableName(u), name.c_str()) == 0) return true;
            return false;
        };
        for (long v : renamed) {
            const std::string name = dataView->GetPointerToVariableName(v);
            if (!takenByAnother(v, name)) continue;
            std::string unique;
            for (long k = 1; unique.empty() || takenByAnother(v, unique); ++k) unique = name + "_" + std::to_string(k);
            dataView->SetVariableName(v, unique.c_str(), columnTypeNumbers);
        }
    }
    // Only names changed: every variable stays where it was, so the users keep their
    // picks by position. Told that the variables changed, a viewer would map its picks by
    // name and drop every variable whose name rolled.
    TellTheUsersOfTheSheet(kSourceVariableNamesChanged, nullptr, 1);
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
    return static_cast<int>(renamed.size());
}

void BXTableWindow::DoWorkSheetPushVarNameOntoStackForSelectedColumns()
{
    if (!dataView) return;
    bool pushed = false;
    for (long v : SelectedVariables(*this)) {
        VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(v);
        if (!d) continue;
        if (d->PushNewName(dataView->GetPointerToVariableName(v)))
            pushed = true;
        else
            SendCharMessage("@ name push", v);
    }
    if (pushed) SetWindowHasUnsavedChanges(1);
}

void BXTableWindow::DoWorkSheetDropVarNameFromStackForSelectedColumns()
{
    RotateSelectedVariableNames(*this, NameRotation::kDrop);
}

void BXTableWindow::DoWorkSheetRollDownVariableNameStackForSelectedColumns()
{
    RotateSelectedVariableNames(*this, NameRotation::kRollDown);
}

void BXTableWindow::DoWorkSheetRollUpVariableNameStackForSelectedColumns()
{
    RotateSelectedVariableNames(*this, NameRotation::kRollUp);
}

void BXTableWindow::DoWorkSheetRecoverOriginalVariableNameForSelectedColumns()
{
    RotateSelectedVariableNames(*this, NameRotation::kRecoverOriginal);
}

int BXTableWindow::DoWorkSheetRollDownVariableNameStackForAllColumns()
{
    return RotateNames(*this, NameRotation::kRollDown, AllVariables(dataView));
}

int BXTableWindow::DoWorkSheetRollUpVariableNameStackForAllColumns()
{
    return RotateNames(*this, NameRotation::kRollUp, AllVariables(dataView));
}

void BXTableWindow::ChangeTheSelectedDescriptions(void (*change)(VariableDescription*))
{
    if (!dataView) return;
    bool changed = false;
    for (long v : SelectedVariables(*this)) {
        if (VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(v)) {
            change(d);
            changed = true;
        }
    }
    if (changed) SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
}

void BXTableWindow::DoWorkSheetClearvariableNameStackForSelectedColumns()
{
    ChangeTheSelectedDescriptions([](VariableDescription* d) { d->KillNameStack(); });
}

void BXTableWindow::DoWorkSheetRemoveOriginalVariableNameForSelectedColumns()
{
    ChangeTheSelectedDescriptions([](VariableDescription* d) { d->KillOriginalName(); });
}
