// The kept builds of a data view: what a plain array build read, checked before its copy
// is handed out again (model/view/KeptArrayBuilds.h says what is checked and why).
#include "model/view/KeptArrayBuilds.h"

#include "app/application/ApplicationDataViews.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/SheetVariableObject.h"

#include <new>

namespace {

// A page of a few charts over one view reuses each; more distinct builds than this simply
// build again (each kept build holds a copy of its arrays).
constexpr size_t kKeptArrayBuildsPerView = 4;
// And the copies a view keeps hold at most this many bytes together (two charts of a
// million points and two numbers each, with room): a new build puts out the least recently
// used ones until it fits. A build larger than this alone is still kept, alone, so that the
// chart being redrawn keeps its reuse; a view then holds one build's copy.
constexpr size_t kKeptArrayBuildBytesPerView = size_t{96} << 20;
size_t keptArrayBuildBytesPerView = kKeptArrayBuildBytesPerView;
// A build is kept only when the same request came before: one-off builds (statistics, a
// polygon's carving) then never pay for the copy, and a chart is kept from its first redraw.
constexpr size_t kRequestsRemembered = 16;

uint64_t reusedArrayBuilds = 0;

} // namespace

class KeptArrayBuilds {
public:
    struct Entry {
        KeptArrayBuildState state;
        DefinedDataArrays* arrays = nullptr;
        uint64_t lastUse = 0;
        size_t bytes = 0;
        int lent = 0;   // readers holding the set itself; while above 0 it is never put out
    };
    KeptArrayBuilds() = default;
    KeptArrayBuilds(const KeptArrayBuilds&) = delete;
    KeptArrayBuilds& operator=(const KeptArrayBuilds&) = delete;
    ~KeptArrayBuilds()
    {
        for (Entry& e : entries) delete e.arrays;
    }
    // Whether the request was made before (and it is remembered now).
    bool SeenBefore(const KeptArrayBuildState& state)
    {
        for (const Entry& e : entries)
            if (SameRequest(e.state, state)) return true;
        for (const KeptArrayBuildState& r : requests)
            if (SameRequest(r, state)) return true;
        if (requests.size() == kRequestsRemembered) requests.erase(requests.begin());
        KeptArrayBuildState request;
        request.variables = state.variables;
        request.mode = state.mode;
        request.labelTextVariable = state.labelTextVariable;
        request.groupVariable = state.groupVariable;
        requests.push_back(std::move(request));
        return false;
    }
    static bool SameRequest(const KeptArrayBuildState& a, const KeptArrayBuildState& b)
    {
        return a.variables == b.variables && a.mode == b.mode && a.labelTextVariable == b.labelTextVariable &&
               a.groupVariable == b.groupVariable;
    }
    // The entry a new build of `bytes` takes: the same request's, else a free place, else the
    // least recently used; other entries are put out, least recently used first, until the
    // copies fit the view's bound with it. Null when no room can be made.
    // A set lent to a reader is never put out; when the room needs one, nothing is kept.
    Entry* PlaceFor(const KeptArrayBuildState& state, size_t bytes)
    {
        for (size_t i = 0; i < entries.size(); ++i)
            if (SameRequest(entries[i].state, state)) {
                if (entries[i].lent > 0) return nullptr;
                // Its old copy goes: the new one replaces it.
                delete entries[i].arrays;
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        auto held = [&] {
            size_t sum = 0;
            for (const Entry& e : entries) sum += e.bytes;
            return sum;
        };
        while (!entries.empty() &&
               (entries.size() >= kKeptArrayBuildsPerView || held() + bytes > keptArrayBuildBytesPerView)) {
            auto oldest = entries.end();
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (it->lent == 0 && (oldest == entries.end() || it->lastUse < oldest->lastUse)) oldest = it;
            if (oldest == entries.end()) return nullptr;
            delete oldest->arrays;
            entries.erase(oldest);
        }
        return &entries.emplace_back();
    }
    Entry* Holding(const DefinedDataArrays* set)
    {
        for (Entry& e : entries)
            if (e.arrays == set) return &e;
        return nullptr;
    }
    // The bytes the kept copies hold together: what a test of the bound reads.
    size_t HeldBytes() const
    {
        size_t sum = 0;
        for (const Entry& e : entries) sum += e.bytes;
        return sum;
    }
    std::vector<Entry> entries;
    std::vector<KeptArrayBuildState> requests;   // their request only
    uint64_t clock = 0;
};

void DeleteKeptArrayBuilds(KeptArrayBuilds* kept) { delete kept; }

uint64_t TheNumberOfReusedArrayBuilds() { return reusedArrayBuilds; }

size_t SetTheBytesKeptArrayBuildsMayHold(size_t bytes)
{
    const size_t old = keptArrayBuildBytesPerView;
    keptArrayBuildBytesPerView = bytes;
    return old;
}

int BXVirtualDataBase::DescribeAKeptArrayBuild(const int32_t* variables, long count, int mode,
                                               long labelTextVariable, KeptArrayBuildState* state)
{
    if (!variables || count < 1 || !state) return 0;
    for (int i = 0; i < databaseCount; ++i)
        if (IsDatabaseCounted(i)) return 0;
    state->variables.assign(variables, variables + count);
    state->mode = mode;
    state->labelTextVariable = labelTextVariable;
    state->filterOn = filterOn;
    state->filterName = filterName;
    state->ignoreZoom = ignoreZoom;
    state->kind = static_cast<int>(kind);
    state->names.clear();
    state->members.clear();
    state->rowState = 0;
    for (long v = 0; v < count; ++v) {
        const char* name = VariableName(variables[v]);
        if (!name) return 0;
        state->names.emplace_back(name);
    }
    // A label variable the list does not hold leaves the names alone, as the build does.
    const bool labelTexts = labelTextVariable >= 0 && VariableName(labelTextVariable);
    if (labelTexts) {
        if (GetVariableMenuIntegerTypeNumFromVariableList(labelTextVariable) != kMenuText) return 0;
        state->names.emplace_back(VariableName(labelTextVariable));
    }
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        BXDataSheet* sheet = sheets[i];
        if (!sheet) return 0;
        KeptArrayBuildMember member;
        member.sheet = sheet;
        member.rows = sheet->GetPointerToSheetsObjectList();
        member.rowsStamp = member.rows ? member.rows->GetChangeStamp() : 0;
        member.variables = sheet->GetPointerToSheetsVariableList();
        member.variablesStamp = member.variables ? member.variables->GetChangeStamp() : 0;
        for (size_t v = 0; v < state->names.size(); ++v) {
            KeptArrayBuildColumn c;
            BXSheetVariableObject* column = sheet->GetVariableObject(state->names[v].c_str());
            if (column) {
                const bool isLabel = labelTexts && v + 1 == state->names.size();
                c.column = column;
                c.stamp = column->GetChangeStamp();
                c.description = column->GetVariableDescription();
                c.subType = column->GetVariableSubType();
                if (!c.description) return 0;
                // Numbers from texts follow the decimal setting and converted numbers the
                // unit preferences, neither of which a stamp follows.
                if (c.subType != (isLabel ? kBXSubText : kBXSubNumbers)) return 0;
                BXNumericUnitType unitType = 0;
                BXNumericUnit unit = 0;
                double multiplier = 1;
                c.description->GetVariableUnit(&unitType, &unit, &multiplier);
                if (unitType != 0) return 0;
            }
            member.columns.push_back(c);
        }
        state->members.push_back(std::move(member));
    }
    return 1;
}

void BXVirtualDataBase::PrepareTheRowsForAnArrayBuild(KeptArrayBuildState* state)
{
    // The clearing a filter that is off asks for is put off to the walk below, so that the
    // rows are walked once.
    const bool wasDeferring = deferFilterMarkClearing;
    deferFilterMarkClearing = true;
    RunTheViewersFilter();
    deferFilterMarkClearing = wasDeferring;
    uint64_t sum = 0;
    long at = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i) || !sheets[i]) continue;
        sum += sheets[i]->MarkEveryRowForAnArrayBuild(at);
        at += sheets[i]->GetNumObjects();
    }
    state->rowState = sum;
}

DefinedDataArrays* BXVirtualDataBase::CopyAKeptArrayBuild(const KeptArrayBuildState& state)
{
    if (!keptBuilds) return nullptr;
    for (KeptArrayBuilds::Entry& e : keptBuilds->entries) {
        if (!(e.state == state)) continue;
        // A reader to whom nothing changes gets the set itself; anyone else a copy of it.
        DefinedDataArrays* copy = lendingKeptBuilds ? e.arrays : e.arrays->CreateCopyOfAPlainBuild();
        if (!copy) return nullptr;
        if (lendingKeptBuilds) {
            ++e.lent;
            lentLastBuild = 1;
        }
        e.lastUse = ++keptBuilds->clock;
        // The merged list may have been made again with the same names since: the set
        // points to the names of the list as it is now (a split's arrays, each variable's
        // categories in turn, to their variable's).
        char** names = copy->GetDefinedVariableNames();
        const size_t requested = state.variables.size();
        const auto arrays = static_cast<size_t>(copy->GetNumberOfDefinedVariables());
        const size_t each = requested > 0 && arrays % requested == 0 ? arrays / requested : 1;
        for (size_t k = 0; k < arrays && k / each < requested; ++k)
            names[k] = GetPointerToVariableName(state.variables[k / each]);
        uint64_t sum = 0;
        int filteredOut = 0, outsideZoom = 0;
        if (copy->GetTheRowStateOfTheCompaction(&sum, &filteredOut, &outsideZoom) && TheGlobalApplicationClass)
            TheApplicationDataViews()->ThisIsTheFilterstateOfThisPipeline(filteredOut, outsideZoom);
        ++reusedArrayBuilds;
        return copy;
    }
    return nullptr;
}

void BXVirtualDataBase::KeepTheArrayBuild(KeptArrayBuildState* state, DefinedDataArrays* set)
{
    uint64_t sum = 0;
    if (!state || !set || !set->GetTheRowStateOfTheCompaction(&sum, nullptr, nullptr)) return;
    // What the build read, as it stands after the build.
    const long count = static_cast<long>(state->variables.size());
    const bool twoWay = state->mode == kKeptTwoWayPackedSplitMode;
    if (state->mode == kKeptPackedSplitMode || twoWay
            ? !DescribeAKeptSplitBuild(state->variables.data(), count, state->groupVariable, state,
                                       twoWay ? state->secondGroupVariable : -1)
            : !DescribeAKeptArrayBuild(state->variables.data(), count, state->mode, state->labelTextVariable, state))
        return;
    state->rowState = sum;
    if (!keptBuilds) keptBuilds = new (std::nothrow) KeptArrayBuilds;
    if (!keptBuilds || !keptBuilds->SeenBefore(*state)) return;
    // A reader to whom nothing changes lends the set just made to the view, which keeps it
    // with no copy and lends it back.
    const size_t bytes = set->BytesOfAPlainBuild();
    KeptArrayBuilds::Entry* place = keptBuilds->PlaceFor(*state, bytes);
    if (!place) return;
    DefinedDataArrays* kept = lendingKeptBuilds ? set : set->CreateCopyOfAPlainBuild();
    if (!kept) {
        keptBuilds->entries.pop_back();
        return;
    }
    place->arrays = kept;
    place->bytes = bytes;
    place->state = std::move(*state);
    place->lastUse = ++keptBuilds->clock;
    if (lendingKeptBuilds) {
        place->lent = 1;
        lentLastBuild = 1;
    }
}

DefinedDataArrays* BXVirtualDataBase::BuildDefinedDFPArraysToRead(int32_t* variables, long numberOfVariables, int mode,
                                                                 long labelTextVariable, int* lent)
{
    if (lent) *lent = 0;
    const int wasLending = lendingKeptBuilds;
    lendingKeptBuilds = lent ? 1 : 0;
    lentLastBuild = 0;
    DefinedDataArrays* set = BuildDefinedDFPArrays(nullptr, -1, variables, numberOfVariables, mode, 1, labelTextVariable);
    lendingKeptBuilds = wasLending;
    if (lent && set) *lent = lentLastBuild;
    lentLastBuild = 0;
    return set;
}

void BXVirtualDataBase::GiveBackAnArrayBuild(DefinedDataArrays* set, int lent)
{
    if (lent)
        ReturnALentArrayBuild(set);
    else
        delete set;
}

void BXVirtualDataBase::ReturnALentArrayBuild(DefinedDataArrays* set)
{
    KeptArrayBuilds::Entry* e = keptBuilds && set ? keptBuilds->Holding(set) : nullptr;
    if (!e || e->lent <= 0) {
        // Not the view's (a fault of the caller): the set was the caller's to free.
        SendCharMessage("@ lent array build not kept");
        return;
    }
    --e->lent;
}

size_t BXVirtualDataBase::BytesHeldByKeptArrayBuilds() const
{
    return keptBuilds ? keptBuilds->HeldBytes() : 0;
}

void BXVirtualDataBase::DropTheKeptArrayBuilds()
{
    if (!keptBuilds) return;
    std::vector<KeptArrayBuilds::Entry>& entries = keptBuilds->entries;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->lent > 0) {
            ++it;
            continue;
        }
        delete it->arrays;
        it = entries.erase(it);
    }
    if (entries.empty()) {
        DeleteKeptArrayBuilds(keptBuilds);
        keptBuilds = nullptr;
        return;
    }
    keptBuilds->requests.clear();
    keptBuilds->requests.shrink_to_fit();
}
