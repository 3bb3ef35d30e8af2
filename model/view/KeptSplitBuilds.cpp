// Packed splits kept for the readers that run again on unchanged data (an analysis of
// variance repeated with other options): the split is what the view's split build gives,
// kept with what it read (model/view/KeptArrayBuilds.h) and lent again while none of it has
// changed. Everything else about keeping, bounds and lending is the plain builds'
// (DefinedArrayReuse.cpp).
#include "model/view/KeptArrayBuilds.h"

#include "foundation/globals/GlobalFlags.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/SheetVariableObject.h"

#include <algorithm>
#include <vector>

int BXVirtualDataBase::DescribeAKeptSplitBuild(const int32_t* variables, long count, long groupVariable,
                                               KeptArrayBuildState* state, long secondGroupVariable)
{
    if (!variables || count < 1 || !state) return 0;
    // The state may be the one whose variables are given.
    const std::vector<int32_t> chosen(variables, variables + count);
    const int mode = secondGroupVariable >= 0 ? kKeptTwoWayPackedSplitMode : kKeptPackedSplitMode;
    if (!DescribeAKeptArrayBuild(chosen.data(), count, mode, -1, state)) return 0;
    state->groupVariable = groupVariable;
    if (!DescribeAKeptGrouping(groupVariable, state, &state->groupMenuType, &state->groupNumericFormat,
                               &state->groupDecimals))
        return 0;
    if (secondGroupVariable < 0) return 1;
    state->secondGroupVariable = secondGroupVariable;
    return DescribeAKeptGrouping(secondGroupVariable, state, &state->secondGroupMenuType,
                                 &state->secondGroupNumericFormat, &state->secondGroupDecimals);
}

int BXVirtualDataBase::DescribeAKeptGrouping(long groupVariable, KeptArrayBuildState* state, int* menuType,
                                             int* numericFormat, uint32_t* decimals)
{
    const char* name = VariableName(groupVariable);
    VariableDescription* d = GetVariableDescriptionForTableWindow(groupVariable);
    if (!name || !d) return 0;
    *menuType = GetVariableMenuIntegerTypeNumFromVariableList(groupVariable);
    const bool texts = *menuType == kMenuText;
    if (!texts) {
        // The category of a number is its text in the variable's format with the user's
        // separators; a date's, time's or dip's text follows preferences no stamp follows,
        // and a text-typed number is formatted row by row.
        const BXMainVariableType type = d->GetVariableMainType();
        if (type == kBXText || type == kBXDate || type == kBXTime || type == kBXDipPlunge) return 0;
        BXNumericFormat format = 0;
        d->GetNumericFormat(&format, decimals);
        *numericFormat = static_cast<int>(format);
        state->decimalSeparator = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
        state->groupingCharacter = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->groupingCharacter : ',';
    }
    state->names.emplace_back(name);
    size_t m = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        if (m >= state->members.size()) return 0;
        KeptArrayBuildMember& member = state->members[m++];
        KeptArrayBuildColumn c;
        BXSheetVariableObject* column = sheets[i]->GetVariableObject(name);
        if (column) {
            c.column = column;
            c.stamp = column->GetChangeStamp();
            c.description = column->GetVariableDescription();
            c.subType = column->GetVariableSubType();
            if (!c.description || c.subType != (texts ? kBXSubText : kBXSubNumbers)) return 0;
            BXNumericUnitType unitType = 0;
            BXNumericUnit unit = 0;
            double multiplier = 1;
            c.description->GetVariableUnit(&unitType, &unit, &multiplier);
            if (unitType != 0) return 0;
        }
        member.columns.push_back(c);
    }
    return m == state->members.size() ? 1 : 0;
}

void BXVirtualDataBase::PrepareTheRowsForASplitBuild(KeptArrayBuildState* state, std::vector<uint16_t>* flags,
                                                     bool* everyRowHasARecord)
{
    const bool wasDeferring = deferFilterMarkClearing;
    deferFilterMarkClearing = true;
    RunTheViewersFilter();
    deferFilterMarkClearing = wasDeferring;
    // The walk that marks the rows reads every row's state anyway: it is kept for the
    // compaction, which then reads no kept row's record (a record is a read far from the last).
    flags->assign(static_cast<size_t>(std::max<long>(GetTheNumberOfObjects(), 0)), 0);
    uint64_t sum = 0;
    long at = 0;
    bool everyRecord = true;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i) || !sheets[i]) continue;
        const long rows = sheets[i]->GetNumObjects();
        everyRecord = everyRecord && sheets[i]->EveryRowHasARecord();
        const size_t room = at < 0 || static_cast<size_t>(at) >= flags->size() ? 0 : flags->size() - static_cast<size_t>(at);
        sum += sheets[i]->MarkEveryRowForAnArrayBuild(at, false, room ? flags->data() + at : nullptr,
                                                      std::min(room, static_cast<size_t>(std::max(rows, 0L))));
        at += rows;
    }
    state->rowState = sum;
    // Rows of members other than worksheets are not looked at.
    *everyRowHasARecord = everyRecord && at == GetTheNumberOfObjects();
}

DefinedDataArrays* BXVirtualDataBase::BuildDefinedDFPArraysSplitByVariablePackedToRead(int32_t* variables,
                                                                                      long numberOfVariables,
                                                                                      long groupVariable,
                                                                                      long labelTextVariable, int* lent)
{
    if (lent) *lent = 0;
    if (!variables || numberOfVariables < 1 || !CheckChosenVariablePositions(variables, numberOfVariables))
        return nullptr;
    KeptArrayBuildState state;
    // Label texts are the rows' names, which a packed split drops.
    if (!lent || labelTextVariable >= 0 || !DescribeAKeptSplitBuild(variables, numberOfVariables, groupVariable, &state))
        return SplitByVariable(variables, numberOfVariables, groupVariable, labelTextVariable, 1);
    return LendOrMakeAKeptSplit(
        &state,
        [&](const PreparedRowState* prepared) {
            return SplitByVariable(variables, numberOfVariables, groupVariable, labelTextVariable, 1, 1, prepared);
        },
        lent);
}

DefinedDataArrays* BXVirtualDataBase::LendOrMakeAKeptSplit(
    KeptArrayBuildState* state, const std::function<DefinedDataArrays*(const PreparedRowState*)>& fresh, int* lent)
{
    std::vector<uint16_t> flags;
    bool everyRowHasARecord = false;
    PrepareTheRowsForASplitBuild(state, &flags, &everyRowHasARecord);
    const int wasLending = lendingKeptBuilds;
    lendingKeptBuilds = 1;
    lentLastBuild = 0;
    DefinedDataArrays* set = CopyAKeptArrayBuild(*state);
    if (!set) {
        lendingKeptBuilds = 0;
        // The rows are as the marking left them: nothing between changes a row's state.
        const PreparedRowState prepared{flags.data(), static_cast<long>(flags.size()), state->rowState,
                                        everyRowHasARecord};
        set = fresh(&prepared);
        lendingKeptBuilds = 1;
        // A split that found no category is the unsplit set: made afresh each time.
        if (set && set->GetPointerToCatNameList()) KeepTheArrayBuild(state, set);
    }
    lendingKeptBuilds = wasLending;
    *lent = set ? lentLastBuild : 0;
    lentLastBuild = 0;
    return set;
}

DefinedDataArrays* BXVirtualDataBase::BuildDefinedDFPArraysSplitByVariablesPackedToRead(long valueVariable,
                                                                                       long firstGroupVariable,
                                                                                       long secondGroupVariable,
                                                                                       int* lent)
{
    if (lent) *lent = 0;
    KeptArrayBuildState state;
    const int32_t value[1] = {static_cast<int32_t>(valueVariable)};
    if (!lent || valueVariable < 0 || valueVariable > INT32_MAX || firstGroupVariable < 0 || secondGroupVariable < 0 ||
        !DescribeAKeptSplitBuild(value, 1, firstGroupVariable, &state, secondGroupVariable))
        return SplitByTwoVariables(valueVariable, firstGroupVariable, secondGroupVariable, -1, true);
    return LendOrMakeAKeptSplit(
        &state,
        [&](const PreparedRowState* prepared) {
            return SplitByTwoVariables(valueVariable, firstGroupVariable, secondGroupVariable, -1, true, 1, prepared);
        },
        lent);
}
