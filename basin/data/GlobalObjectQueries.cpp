// Queries on the global basin data: databases and histories built for a map position from
// the nearest six positioned objects, and the lookups and reference variables.
//
// The nearest-six rule: candidates are visited in the order of their list and count only
// when they hold what is asked for; the first six that count are kept, and each further one
// replaces the kept candidate with the largest distance (the first of several equal
// largest) when it is strictly nearer. Values combine by inverse-distance weighting with
// power 1 (EstimateZatXY), sets by the normalised weights 1/d (DistContributionCoeff); a
// distance below 1e-12 takes that candidate alone.
#include "basin/data/GlobalObjectDataBase.h"

#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "foundation/collections/StringLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/color/RGBColMod.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <utility>
#include <vector>

namespace {

// The kept candidates of the nearest-six rule: their distances and an index each.
struct NearestSix {
    // Slots fill in the order of the offers and are not sorted by distance, so slot 0 need not be
    // the nearest. A slot's distance and index change together, and slots from kept upward are
    // unset.
    double distance[6];
    int index[6];
    int kept = 0;

    void Offer(double d, int i)
    {
        if (kept < 6) {
            distance[kept] = d;
            index[kept++] = i;
            return;
        }
        // With all six slots taken, the largest distance is sought afresh for each offer. With 5,
        // 9, 3, 9, 1, 2 held, an offer at 4 replaces the first 9 in slot 1, while an offer at 9 is
        // dropped because it is not strictly nearer.
        int farthest = 0;
        for (int k = 1; k < 6; k++)
            if (distance[k] > distance[farthest]) farthest = k;
        if (d < distance[farthest]) {
            distance[farthest] = d;
            index[farthest] = i;
        }
    }
};

// The normalised weights of the kept candidates; null without memory.
std::unique_ptr<double[]> NearestSixWeights(const NearestSix& nearest)
{
    // The array that DistContributionCoeff allocates passes to the caller, who frees it through
    // the unique_ptr. Weight k belongs to slot k of the kept candidates: distances 1 and 3 give
    // the weights 0.75 and 0.25.
    return std::unique_ptr<double[]>(DistContributionCoeff(nearest.distance, nearest.kept));
}

// A growing list of doubles whose growth reports failure instead of throwing.
struct MergedTimes {
    // The struct owns this array and frees it in its destructor. It is handed on by pointer or by
    // swapping fields, because a plain copy would share the array and free it twice.
    double* times = nullptr;
    int count = 0, capacity = 0;
    ~MergedTimes() { delete[] times; }
    // Puts t at position at, which must lie between 0 and count; at equal to count appends. The
    // order of the times is the caller's duty, as nothing is compared here.
    bool Insert(int at, double t)
    {
        if (count >= capacity) {
            // Room grows 16, 32, 64 and so on, so a run of appends copies each time only a few
            // times on average.
            const int n = capacity > 0 ? 2 * capacity : 16;
            double* grown = new (std::nothrow) double[n];
            // The old array is still in place here, so a failed growth leaves the list as it was.
            if (!grown) return false;
            for (int i = 0; i < count; i++) grown[i] = times[i];
            delete[] times;
            times = grown;
            capacity = n;
        }
        // The shift runs from the end downward; running upward would overwrite times not yet
        // moved.
        for (int i = count; i > at; i--) times[i] = times[i - 1];
        times[at] = t;
        count++;
        return true;
    }
};

} // namespace

// ---- Interpolated lithology values ------------------------------------------------------------------

namespace {

// The distance from (x, y) to each positioned database.
void DistancesToDataBases(LithEndMemberDataBase* const* databases, int n, double x, double y, double* distances)
{
    for (int i = 0; i < n; i++) {
        double px = 0, py = 0;
        // The name is not needed, so null is passed for it and just the position is read back.
        databases[i]->GetNameAndPosition(nullptr, &px, &py);
        distances[i] = DistanceBetweenXYPoints(x, y, px, py);
    }
}

// The nearest-six value of a property over the members that positioned databases hold
// (null where a database lacks the lithology), with the databases' distances; members
// giving the undefined value do not count.
double NearestSixMemberValue(const double* distances, const LithEndMember* const* members, int n, int code)
{
    // The values are stored by database index, the same index that is offered with the distance.
    // Entries of skipped databases stay unset and are never read, since the kept indices name
    // databases that passed both tests.
    NearestSix nearest;
    double values[kGlobalPositionedSlots];
    for (int i = 0; i < n; i++) {
        if (!members[i]) continue;
        const double v = members[i]->GetEMParameter(code);
        if (v == UNDEFINED_VALUE) continue;
        values[i] = v;
        nearest.Offer(distances[i], i);
    }
    if (nearest.kept == 0) return UNDEFINED_VALUE;
    // EstimateZatXY pairs distances and values by position, so the values are gathered in slot
    // order. Values 10 and 20 at distances 1 and 3 give (10/1 + 20/3) / (1/1 + 1/3) = 12.5.
    double kept[6];
    for (int k = 0; k < nearest.kept; k++) kept[k] = values[nearest.index[k]];
    return EstimateZatXY(nearest.distance, kept, nearest.kept);
}

} // namespace

// Looks the lithology up in each positioned database and weighs the values found for one property
// code. Gives UNDEFINED_VALUE when no database holds the lithology with a defined value, which
// includes having no databases at all.
double GlobalObjectDataBase::GetLithDataBaseParameterAt(const char* lithology, double x, double y, int code)
{
    // The local arrays have a fixed size, so lithologyCount_ must not exceed
    // kGlobalPositionedSlots.
    const LithEndMember* members[kGlobalPositionedSlots];
    double distances[kGlobalPositionedSlots];
    for (int i = 0; i < lithologyCount_; i++) members[i] = lithologies_[i]->Find(lithology);
    DistancesToDataBases(lithologies_, lithologyCount_, x, y, distances);
    return NearestSixMemberValue(distances, members, lithologyCount_, code);
}

namespace {

// The nearest-six colour of the members that positioned databases hold, channel by channel,
// each truncated toward zero; 0 (the colour left black) when no database holds one.
int NearestSixColourOf(const NearestSix& nearest, const LithEndMember* const* members, RGBColMod* colour)
{
    // Black is set before the early return, so a caller that ignores the result still gets a
    // definite colour. A null colour is allowed and leaves just the return value to say whether a
    // member was found.
    if (colour) colour->ChangeColor(0, 0, 0);
    if (nearest.kept == 0) return 0;
    double channels[3][6];
    for (int k = 0; k < nearest.kept; k++) {
        RGBColMod c(0, 0, 0);
        // The kept indices must refer to members that are not null; both callers offer just such
        // databases.
        members[nearest.index[k]]->GetColor(&c);
        long r = 0, g = 0, b = 0;
        c.GetColorData(&r, &g, &b);
        channels[0][k] = r;
        channels[1][k] = g;
        channels[2][k] = b;
    }
    // A position that is not finite weighs to no number: such a channel is 0, never a cast
    // of NaN or infinity to an integer.
    long rgb[3];
    for (int c = 0; c < 3; c++) {
        const double v = EstimateZatXY(nearest.distance, channels[c], nearest.kept);
        // The cast cuts off the fraction, so a weighted channel of 127.9 becomes 127.
        rgb[c] = std::isfinite(v) ? static_cast<long>(v) : 0;
    }
    if (colour) colour->ChangeColor(rgb[0], rgb[1], rgb[2]);
    return 1;
}

int NearestSixMemberColour(const double* distances, const LithEndMember* const* members, int n, RGBColMod* colour)
{
    // Unlike a property, a colour has no undefined value to test for: each database that holds the
    // lithology counts.
    NearestSix nearest;
    for (int i = 0; i < n; i++)
        if (members[i]) nearest.Offer(distances[i], i);
    return NearestSixColourOf(nearest, members, colour);
}

} // namespace

// Takes the same path as GetLithDataBaseParameterAt, but ends in a colour. Returns 1 when at least
// one database holds the lithology, otherwise 0.
int GlobalObjectDataBase::GetLithDataBaseColorAt(const char* lithology, double x, double y, RGBColMod* colour)
{
    const LithEndMember* members[kGlobalPositionedSlots];
    double distances[kGlobalPositionedSlots];
    for (int i = 0; i < lithologyCount_; i++) members[i] = lithologies_[i]->Find(lithology);
    DistancesToDataBases(lithologies_, lithologyCount_, x, y, distances);
    return NearestSixMemberColour(distances, members, lithologyCount_, colour);
}

// Tells whether the cached mix table still fits the databases. It compares the number of databases
// and the number of lithologies in each with the numbers recorded at the build; names and property
// values are not compared.
bool GlobalObjectDataBase::LithologyMixTableHolds() const
{
    // This test must come first, as the loop below indexes sizes up to lithologyCount_.
    if (static_cast<int>(lithologyMix_.sizes.size()) != lithologyCount_) return false;
    for (int i = 0; i < lithologyCount_; i++)
        if (lithologyMix_.sizes[i] != lithologies_[i]->GetNumberOfLithologies()) return false;
    return true;
}

// Builds the table that lets BuildLithoDataBaseAt skip the lookups by name and the tests for
// undefined values at each map position. What it holds does not depend on a position. It stores
// pointers to the databases' members, so it is usable just as long as those members live.
bool GlobalObjectDataBase::MakeLithologyMixTable()
{
    LithologyMixTable& t = lithologyMix_;
    // Starting from an empty table keeps entries of an earlier build from mixing with the new
    // ones.
    t = LithologyMixTable();
    try {
        // The names as the databases give them, each once (compared as every lookup compares
        // names), and each database's first member of that name.
        for (int i = 0; i < lithologyCount_; i++)
            for (const LithEndMember* m = lithologies_[i]->GetFirstLithology(); m; m = m->GetNextLithology()) {
                bool held = false;
                for (const LithEndMember* f : t.first)
                    if (strcmpUpper(f->Name(), m->Name()) == 0) {
                        held = true;
                        break;
                    }
                if (held) continue;
                t.first.push_back(m);
                // Adds one row of lithologyCount_ pointers for the name, null where a database
                // lacks it. With 3 databases the row of name 2 takes the entries 6 to 8.
                for (int j = 0; j < lithologyCount_; j++) t.members.push_back(lithologies_[j]->Find(m->Name()));
            }
        // For each name and property the databases whose member gives a value; the colour
        // (the last column) counts every member. Equal lists are kept once.
        const size_t names = t.first.size(), columns = kLithMnemonicsCount + 1;
        // One row of columns for each name: the list number of name n and property code is at n *
        // columns + code.
        t.listOf.resize(names * columns);
        std::vector<int> list;
        for (size_t n = 0; n < names; n++) {
            const LithEndMember* const* members = &t.members[n * lithologyCount_];
            for (size_t code = 0; code < columns; code++) {
                // Indices are added in ascending order, so two lists with the same databases
                // compare equal. They also keep the order in which the nearest-six rule must visit
                // its candidates.
                list.clear();
                for (int i = 0; i < lithologyCount_; i++)
                    if (members[i] && (code == kLithMnemonicsCount ||
                                       members[i]->GetEMParameter(static_cast<int>(code)) != UNDEFINED_VALUE))
                        list.push_back(i);
                // If databases 0 and 2 hold a name and one property is undefined in database 2,
                // that property refers to the list {0} and the others to {0, 2}. Two lists then
                // serve all columns of the name. A property that no database defines refers to an
                // empty list.
                size_t k = 0;
                while (k < t.lists.size() && t.lists[k] != list) k++;
                if (k == t.lists.size()) t.lists.push_back(list);
                t.listOf[n * columns + code] = static_cast<int>(k);
            }
        }
        // The sizes are recorded last; they are what LithologyMixTableHolds compares on the next
        // call.
        for (int i = 0; i < lithologyCount_; i++) t.sizes.push_back(lithologies_[i]->GetNumberOfLithologies());
    } catch (const std::bad_alloc&) {
        // A half-built table is thrown away. Its empty sizes no longer match a database count
        // above zero, so the next call tries the build again.
        t = LithologyMixTable();
        return false;
    }
    return true;
}

// Mixes a complete lithology database for the position (x, y), with one entry for each distinct
// lithology name. The caller owns the result. Null is returned when there are no databases, when
// memory runs out or when an entry cannot be created; a partly filled database is never handed
// out.
LithEndMemberDataBase* GlobalObjectDataBase::BuildLithoDataBaseAt(const char* name, double x, double y)
{
    if (lithologyCount_ == 0) return nullptr;
    auto built = std::unique_ptr<LithEndMemberDataBase>(new (std::nothrow) LithEndMemberDataBase(name, x, y));
    if (!built) return nullptr;
    // The table is rebuilt just when its recorded counts no longer fit, so a series of positions
    // shares one build.
    if (!LithologyMixTableHolds() && !MakeLithologyMixTable()) return nullptr;
    const LithologyMixTable& t = lithologyMix_;
    double distances[kGlobalPositionedSlots];
    DistancesToDataBases(lithologies_, lithologyCount_, x, y, distances);
    // The nearest six of each list of databases, found once for every property that uses it
    // (the rule visits the databases in their order, so the same list keeps the same six).
    std::vector<NearestSix> nearestOfList(t.lists.size());
    // A separate flag is needed because an empty list keeps nothing: kept == 0 cannot tell a
    // finished empty list from one not yet visited.
    std::vector<char> found(t.lists.size(), 0);
    constexpr size_t columns = kLithMnemonicsCount + 1;
    for (size_t n = 0; n < t.first.size(); n++) {
        const LithEndMember* const* members = &t.members[n * lithologyCount_];
        // Finds the nearest six for one column of the current name, on first use of its list. The
        // result is shared across names as well as properties, since it depends on the distances
        // and the list alone.
        auto nearestFor = [&](size_t code) -> const NearestSix& {
            const int l = t.listOf[n * columns + code];
            if (!found[l]) {
                for (int i : t.lists[l]) nearestOfList[l].Offer(distances[i], i);
                found[l] = 1;
            }
            return nearestOfList[l];
        };
        double v[kLithMnemonicsCount];
        for (int code = 0; code < kLithMnemonicsCount; code++) {
            const NearestSix& nearest = nearestFor(code);
            if (nearest.kept == 0) {
                v[code] = UNDEFINED_VALUE;
                continue;
            }
            double kept[6];
            // The indices may be shared, but the values are read anew for each name and property.
            // No test for null or undefined is needed, as the list holds just the databases that
            // passed both.
            for (int k = 0; k < nearest.kept; k++) kept[k] = members[nearest.index[k]]->GetEMParameter(code);
            v[code] = EstimateZatXY(nearest.distance, kept, nearest.kept);
        }
        RGBColMod colour(0, 0, 0);
        // The extra last column is the list for the colour. The return value is not needed, since
        // the colour is left black if nothing counts.
        NearestSixColourOf(nearestFor(kLithMnemonicsCount), members, &colour);
        // Where databases spell a name differently, the spelling of the first one that holds it is
        // used.
        const char* lithology = t.first[n]->Name();
        // The arguments go by position and nearly all are doubles, so a swapped pair would still
        // compile. Each is picked from v by its property code, and the order must follow the
        // parameters of CreateNewLithology.
        if (!built->CreateNewLithology(lithology, v[LithGrainConductivity], v[LithConductivityTCorrection],
                                       v[LithGrainDensity], v[LithSurfacePorosity], v[LithCompactionExponential],
                                       v[LithCompactionLinear], v[LithHeatCapacity], v[LithBulkViscosity],
                                       v[LithShearViscosity], v[LithGrainCompressibility], v[LithGrainThermalExpansion],
                                       v[LithUranium], v[LithThorium], v[LithPotassium],
                                       v[LithInitialTotalOrganicCarbon], v[LithInitialHydrogenIndex], &colour,
                                       v[LithVerticalTortuosity10], v[LithVerticalTortuosity30],
                                       v[LithHorizontalTortuosity10], v[LithHorizontalTortuosity30],
                                       v[LithGrainPWaveVelocity]))
            return nullptr;
    }
    return built.release();
}

// ---- The kerogen-object family --------------------------------------------------------------------

namespace {

// What the three kerogen builders differ in: the database of an object, a set of it by
// name and by index, the number of sets, and how a mixed set is made and added.
template <typename DataBase, typename Set>
struct KerogenFamily {
    // Pointers to member functions let one builder serve three database classes that name their
    // methods differently.
    DataBase* (KerogenObjects::*database)() const;
    Set* (DataBase::*byName)(const char*);
    Set* (DataBase::*byIndex)(int);
    int (DataBase::*count)() const;
};

// Collects the distinct set names of all objects, then mixes one set for each name from the
// nearest six objects that hold it. makeSet receives sets and weights that match by position, and
// must return a new set that the builder then owns, or null. A single failure gives up the whole
// database. The caller owns the result.
template <typename DataBase, typename Set, typename MakeSet>
DataBase* BuildMixedKerogenDataBase(KerogenObjects* const* objects, int objectCount, double x, double y,
                                    const KerogenFamily<DataBase, Set>& family, MakeSet makeSet)
{
    TextList names;
    for (int i = 0; i < objectCount; i++) {
        DataBase* db = (objects[i]->*family.database)();
        if (!db) continue;   // an object whose block failed to read holds no sets
        for (int s = 0; s < (db->*family.count)(); s++) {
            // InsertIfNotExist reports failure through ok, so ok is set to 1 afresh before each
            // call.
            int ok = 1;
            names.InsertIfNotExist((db->*family.byIndex)(s)->Name(), 0, &ok, 0, 0);
            if (!ok) return nullptr;
        }
    }
    // Having no objects, or none with a set, also ends here with null rather than an empty
    // database.
    if (names.Howmany() == 0) return nullptr;
    auto built = std::unique_ptr<DataBase>(new (std::nothrow) DataBase());
    if (!built) return nullptr;
    for (int n = 0; n < names.Howmany(); n++) {
        const char* name = names.GetText(n);
        // The choice is made anew for each name, as the objects that hold a set can differ from
        // name to name.
        NearestSix nearest;
        Set* candidates[kGlobalPositionedSlots];
        for (int i = 0; i < objectCount; i++) {
            DataBase* db = (objects[i]->*family.database)();
            // An object without the database or without the set gets null and is not offered, so
            // the kept indices never lead to a null candidate.
            candidates[i] = db ? (db->*family.byName)(name) : nullptr;
            if (candidates[i]) nearest.Offer(DistanceBetweenXYPoints(x, y, objects[i]->X(), objects[i]->Y()), i);
        }
        std::unique_ptr<double[]> weights = NearestSixWeights(nearest);
        if (!weights) return nullptr;
        Set* kept[6];
        for (int k = 0; k < nearest.kept; k++) kept[k] = candidates[nearest.index[k]];
        Set* mixed = makeSet(name, kept, weights.get(), nearest.kept);
        if (!mixed) return nullptr;
        // A set that was added belongs to the database. One that was refused is still owned here
        // and must be deleted.
        if (!built->AddDataSet(mixed)) {
            delete mixed;
            return nullptr;
        }
    }
    return built.release();
}

} // namespace

// The name argument is ignored. The mixed database is made without a name, and each set in it
// carries its own.
KineticsDataBase* GlobalObjectDataBase::BuildKineticsDataBaseAt(const char*, double x, double y)
{
    const KerogenFamily<KineticsDataBase, Kinetics> family = {
        &KerogenObjects::GetKineticsDataBase, &KineticsDataBase::GetDataSet, &KineticsDataBase::GetDataSetNumber,
        &KineticsDataBase::GetNumberOfKinetics};
    return BuildMixedKerogenDataBase(kerogens_, kerogenCount_, x, y, family,
                                     [](const char* name, Kinetics** sets, const double* weights, int n) {
                                         // The new set is created for the reactions of all kept
                                         // sets together: sets with 12, 8 and 5 reactions ask for
                                         // 25.
                                         int reactions = 0;
                                         for (int k = 0; k < n; k++) reactions += sets[k]->GetNumParDefined();
                                         auto* set = new (std::nothrow) Kinetics(name, reactions);
                                         if (set && set->PopulateNewFromMixingList(sets, weights, n)) return set;
                                         delete set;
                                         // The cast gives both return statements the same type,
                                         // without which the return type of the lambda could not
                                         // be deduced.
                                         return static_cast<Kinetics*>(nullptr);
                                     });
}

KerogenPropertyDataBase* GlobalObjectDataBase::BuildKerogenPropertyDataBaseAt(const char*, double x, double y)
{
    const KerogenFamily<KerogenPropertyDataBase, KerogenProperty> family = {
        &KerogenObjects::GetKerogenPropertyDataBase, &KerogenPropertyDataBase::GetDataSet,
        &KerogenPropertyDataBase::GetDataSetNumber, &KerogenPropertyDataBase::GetNumberOfKerogenProps};
    return BuildMixedKerogenDataBase(kerogens_, kerogenCount_, x, y, family,
                                     [](const char* name, KerogenProperty** sets, const double* weights, int n) {
                                         // ok stays 0 unless the constructor sets it, and table is
                                         // tested before it. Deleting a null table is harmless, so
                                         // one exit serves all failures.
                                         int ok = 0;
                                         auto* table = new (std::nothrow) KerogenProperty(name, kMixedTrRows, &ok);
                                         if (table && ok && table->PopulateNewFromMixingList(sets, weights, n))
                                             return table;
                                         delete table;
                                         return static_cast<KerogenProperty*>(nullptr);
                                     });
}

PetroleumsCompositionDataBase* GlobalObjectDataBase::BuildPetroleumsCompositionDataBaseAt(const char*, double x,
                                                                                          double y)
{
    const KerogenFamily<PetroleumsCompositionDataBase, PetroleumsComposition> family = {
        &KerogenObjects::GetPetroleumsCompositionDataBase, &PetroleumsCompositionDataBase::GetDataSet,
        &PetroleumsCompositionDataBase::GetDataSetNumber, &PetroleumsCompositionDataBase::GetNumberOfPetroleumComps};
    return BuildMixedKerogenDataBase(
        kerogens_, kerogenCount_, x, y, family,
        [](const char* name, PetroleumsComposition** sets, const double* weights, int n) {
            // The number of variables comes from the set in slot 0, which need not be the nearest.
            // With zero variables no table is made, and the whole build then returns null.
            const int variables = n > 0 ? sets[0]->GetNumVariables() : 0;
            if (variables == 0) return static_cast<PetroleumsComposition*>(nullptr);
            int ok = 0;
            auto* table = new (std::nothrow) PetroleumsComposition(name, variables, kMixedTrRows, &ok);
            if (table && ok && table->PopulateNewFromMixingList(sets, weights, n)) return table;
            delete table;
            return static_cast<PetroleumsComposition*>(nullptr);
        });
}

// ---- The time-dependent family ---------------------------------------------------------------------

namespace {

// What the three history queries differ in: the history of an object, its value at a time,
// and the texts of their failures.
template <typename History>
struct HistoryFamily {
    // An object may have no history of this kind; the users of this pointer test for null and pass
    // over such an object.
    History* (TimeDependentObjects::*history)() const;
    double (History::*valueAt)(double);
    const char* createFailed;   // the new history reports a failed allocation
    const char* addFailed;      // a pair could not be added; null: no message
    const char* firstFailed;    // the first object's times could not be stored; null: no message
};

// The times of every later object that are not within the tolerance below a time held,
// each inserted where it belongs (before the first time held that is not earlier). With the
// times held in order, which the first history's ascending times give, the first such time
// is found by halving in a tree and each time costs log n; otherwise the list is walked, as
// the rule reads. false when memory ran out.
template <typename History>
bool MergeLaterHistories(TimeDependentObjects* const* objects, int first, int objectCount, double tolerance,
                         const HistoryFamily<History>& family, MergedTimes* merged)
{
    // The first time is tested for NaN by itself, since a list of one time never enters the loop.
    // A later NaN fails the >= comparison and so also counts as not ascending.
    bool ascending = merged->count > 0 && !std::isnan(merged->times[0]);
    for (int i = 1; ascending && i < merged->count; i++) ascending = merged->times[i] >= merged->times[i - 1];
    if (!ascending) {
        for (int o = first + 1; o < objectCount; o++) {
            History* other = (objects[o]->*family.history)();
            if (!other) continue;
            for (int i = 0; i < other->GetNumParDefined(); i++) {
                const double t = other->GetTimeNumber(i);
                int at = 0;
                while (at < merged->count && merged->times[at] < t) at++;
                // With 0, 10, 20 held and a tolerance of 1, the time 9.5 is dropped because 10 - 1
                // is not above it. The time 10.5 is inserted, because it is measured against 20,
                // the next time held, and not against 10. A time later than all held is appended.
                if (at < merged->count && !(merged->times[at] - tolerance > t)) continue;   // dropped
                if (!merged->Insert(at, t)) return false;
            }
        }
        return true;
    }
    try {
        // A multiset is used because the first history may hold equal times, which a plain set
        // would reduce to one.
        std::multiset<double> held(merged->times, merged->times + merged->count);
        for (int o = first + 1; o < objectCount; o++) {
            History* other = (objects[o]->*family.history)();
            if (!other) continue;
            for (int i = 0; i < other->GetNumParDefined(); i++) {
                const double t = other->GetTimeNumber(i);
                // A NaN must not enter the tree, whose ordering it would break. The walked list
                // above drops it too, through its negated comparison.
                if (std::isnan(t)) continue;   // no time held is earlier: the first one drops it
                // lower_bound gives the first time held that is not earlier than t, the same
                // element at which the walk stops. Times inserted earlier count as held for the
                // ones that follow.
                const auto at = held.lower_bound(t);
                if (at != held.end() && !(*at - tolerance > t)) continue;   // dropped
                // The position already found serves as the hint, which saves a second search.
                held.insert(at, t);
            }
        }
        // The result is built in a separate list, so a failure leaves merged untouched. After the
        // swaps the old array belongs to sorted, whose destructor frees it.
        MergedTimes sorted;
        for (double t : held)
            if (!sorted.Insert(sorted.count, t)) return false;
        std::swap(merged->times, sorted.times);
        std::swap(merged->count, sorted.count);
        std::swap(merged->capacity, sorted.capacity);
        return true;
    } catch (const std::bad_alloc&) {
        // The tree reports missing memory by throwing; it is turned into false here so that both
        // ways of merging fail alike.
        return false;
    }
}

// Builds a history for the position (x, y) in three steps: merge the times of all objects, weigh
// the values of the nearest six at each time, and store the pairs in a new history that the caller
// owns. Null means no objects or a failure, the latter mostly reported by a message.
template <typename History>
History* InterpolatedHistory(TimeDependentObjects* const* objects, int objectCount, double x, double y,
                             double tolerance, const HistoryFamily<History>& family)
{
    if (objectCount == 0) return nullptr;
    // The times of the first object with a history of at least one time, then those of
    // every later object that are not within the tolerance below a time held.
    MergedTimes merged;
    int first = 0;
    while (first < objectCount) {
        History* h = (objects[first]->*family.history)();
        if (h && h->GetNumParDefined() > 0) break;
        first++;
    }
    if (first < objectCount) {
        History* h = (objects[first]->*family.history)();
        // The times of the first history are taken as they stand, without the tolerance test. If
        // no object has a time, this block is skipped and the steps below run with zero entries.
        for (int i = 0; i < h->GetNumParDefined(); i++) {
            if (!merged.Insert(merged.count, h->GetTimeNumber(i))) {
                // Without a text of its own, a family sends the common one.
                SendCharMessage(family.firstFailed ? family.firstFailed : "Out of Mem in GetTimewaterdepthat#");
                return nullptr;
            }
        }
        if (!MergeLaterHistories(objects, first, objectCount, tolerance, family, &merged)) {
            SendCharMessage("Out of Mem in GetTimewaterdepthat#");
            return nullptr;
        }
    }
    // At least one element is requested, so an empty list of times needs no special case.
    std::unique_ptr<double[]> values(new (std::nothrow) double[merged.count > 0 ? merged.count : 1]);
    if (!values) {
        SendCharMessage("Out of Mem in GetTimewaterdepthat 2#");
        return nullptr;
    }
    // Each object is asked for its value at each merged time, including times that came from
    // another object. An object with no defined value at that time does not count, so the six in
    // use can change from one time to the next.
    for (int m = 0; m < merged.count; m++) {
        const double t = merged.times[m];
        NearestSix nearest;
        double atT[kGlobalPositionedSlots];
        for (int o = 0; o < objectCount; o++) {
            History* h = (objects[o]->*family.history)();
            if (!h) continue;
            atT[o] = (h->*family.valueAt)(t);
            if (atT[o] == UNDEFINED_VALUE) continue;
            nearest.Offer(DistanceBetweenXYPoints(x, y, objects[o]->X(), objects[o]->Y()), o);
        }
        if (nearest.kept == 0) {
            // The time stays in the history with an undefined value; it is not dropped.
            values[m] = UNDEFINED_VALUE;
            continue;
        }
        double kept[6];
        for (int k = 0; k < nearest.kept; k++) kept[k] = atT[nearest.index[k]];
        values[m] = EstimateZatXY(nearest.distance, kept, nearest.kept);
    }
    int ok = 0;
    History* result = new (std::nothrow) History(merged.count, &ok);
    if (!result) {
        SendCharMessage("Out of Mem in GetTimewaterdepthat 3#");
        return nullptr;
    }
    // The object exists but its own storage failed, so it must be deleted here before returning
    // null.
    if (!ok) {
        SendCharMessage(family.createFailed);
        delete result;
        return nullptr;
    }
    for (int m = 0; m < merged.count; m++) {
        // The pairs go in by the order of the merged list, which ascends whenever the first
        // history's times do.
        if (!result->AddParameters(merged.times[m], values[m])) {
            if (family.addFailed) SendCharMessage(family.addFailed);
            delete result;
            return nullptr;
        }
    }
    return result;
}

} // namespace

WaterDepth* GlobalObjectDataBase::GetTimedependentWaterDepthAt(double x, double y, double tolerance)
{
    // With no text for a failed addition, that failure returns null without a message.
    const HistoryFamily<WaterDepth> family = {&TimeDependentObjects::GetWaterDepth, &WaterDepth::GetWaterDepth,
                                              "Out of Mem in GetTimewaterdepthat 3 from getwaterdepth\t ", nullptr,
                                              "Out of Mem in GetTimewaterdepthat 0 #"};
    return InterpolatedHistory(timeDependent_, timeDependentCount_, x, y, tolerance, family);
}

HeatFlux* GlobalObjectDataBase::GetTimedependentHeatFluxAt(double x, double y, double tolerance)
{
    // The first object's times have no text of their own here, so a failure there sends the common
    // text.
    const HistoryFamily<HeatFlux> family = {&TimeDependentObjects::GetHeatFlux, &HeatFlux::GetHeatFlux,
                                            "Out of Mem in GetTimewaterdepthat 3 from Heatflux #",
                                            "Could not add parameters to Heatflux #", nullptr};
    return InterpolatedHistory(timeDependent_, timeDependentCount_, x, y, tolerance, family);
}

SurfaceTemperature* GlobalObjectDataBase::GetTimedependentSurfaceTempAt(double x, double y, double tolerance)
{
    const HistoryFamily<SurfaceTemperature> family = {
        &TimeDependentObjects::GetSurfaceTemperature, &SurfaceTemperature::GetSurfaceTemperature,
        "Out of Mem in GetTimewaterdepthat 3 from surfacetemperature #",
        "Out of Mem in GetTimewaterdepthat 3 from addparameters #", nullptr};
    return InterpolatedHistory(timeDependent_, timeDependentCount_, x, y, tolerance, family);
}

// ---- Lookups ---------------------------------------------------------------------------------------------

int GlobalObjectDataBase::DoesTheLithologyExist(const char* name) const
{
    for (int i = 0; i < lithologyCount_; i++)
        if (lithologies_[i]->DoesDataBaseEntryExist(name)) return 1;
    return 0;
}

// Column 0 holds the lithology name and columns 1 to synonymColumns_ its synonyms. The search goes
// row by row and the first match wins. The names in column 0 are not compared, so a lithology's
// own name is found just when it is also listed as a synonym.
int GlobalObjectDataBase::IsThisAValidLithologySynonym(const char* word, char* lithology) const
{
    for (int row = 0; row < synonymRows_; row++)
        for (int k = 1; k <= synonymColumns_; k++) {
            // A column may be missing, and a row may have fewer synonyms than columns. Skipping
            // empty cells also keeps an empty word from matching one.
            if (!synonyms_[k] || !synonyms_[k][row][0]) continue;
            if (strcmpUpper(synonyms_[k][row], word) == 0) {
                // The buffer must have room for kGlobalNameSize characters. It is left unchanged
                // when nothing matches.
                if (lithology) CopyTextWithinSize(lithology, kGlobalNameSize, synonyms_[0][row]);
                return 1;
            }
        }
    return 0;
}

const char* GlobalObjectDataBase::GetSynonymEntry(int row, int column) const
{
    // The column is checked against the full size of the table, not synonymColumns_; a column in
    // range without storage is caught by the null test. Column 0, the lithology name, is allowed.
    if (row < 0 || row >= synonymRows_ || column < 0 || column >= kGlobalSynonymColumns || !synonyms_[column])
        return nullptr;
    return synonyms_[column][row][0] ? synonyms_[column][row] : nullptr;
}

int GlobalObjectDataBase::DoesThisFormationTopExist(const char* name, double* age) const
{
    for (int i = 0; i < formationCount_; i++)
        if (strcmpUpper(formationNames_[i], name) == 0) {
            if (age) *age = formationAges_[i];
            return 1;
        }
    // An unknown name sets the age to -1.0, so an earlier value in the caller's variable does not
    // survive.
    if (age) *age = -1.0;
    return 0;
}

// Returns 1 for the first component with this name. For an unknown name it returns 0 and leaves
// all outputs as they were.
int GlobalObjectDataBase::GetChemicalComponentProperties(const char* name, double* dStdOil, double* dStdGas,
                                                         double* dStdWater, double* dStdOilProneKerogenTr0,
                                                         double* dStdOilProneKerogenTr1, double* dStdCoalKerogenTr0,
                                                         double* dStdCoalKerogenTr1, double* molweight,
                                                         double* pCritical, double* tCritical,
                                                         double* acentricFactor) const
{
    for (int i = 0; i < componentCount_; i++)
        if (strcmpUpper(components_[i]->Name(), name) == 0) {
            components_[i]->GetDs(dStdOil, dStdGas, dStdWater, dStdOilProneKerogenTr0, dStdOilProneKerogenTr1,
                                  dStdCoalKerogenTr0, dStdCoalKerogenTr1, molweight, pCritical, tCritical,
                                  acentricFactor);
            return 1;
        }
    return 0;
}

int GlobalObjectDataBase::GetChemicalComponentName(int index, char* name) const
{
    if (index < 0 || index >= componentCount_) return 0;
    components_[index]->GetName(name);
    return 1;
}

// Hands out the database held in the list, not a new one as the Build methods do, so the caller
// must not delete it. An index out of range gives null.
LithEndMemberDataBase* GlobalObjectDataBase::GetPositionedLithologyDataBase(int i) const
{
    return i >= 0 && i < lithologyCount_ ? lithologies_[i] : nullptr;
}

KerogenObjects* GlobalObjectDataBase::GetKerogenObject(int i) const
{
    return i >= 0 && i < kerogenCount_ ? kerogens_[i] : nullptr;
}

TimeDependentObjects* GlobalObjectDataBase::GetTimeDependentObject(int i) const
{
    return i >= 0 && i < timeDependentCount_ ? timeDependent_[i] : nullptr;
}

void GlobalObjectDataBase::GetAreaCorner(int corner, double* longitude, double* latitude, double* x, double* y) const
{
    if (corner < 0 || corner > 1) return;
    // The corners lie one after the other, four values each: corner 1 starts at element 4, so its
    // x is element 6. For a corner other than 0 or 1 the outputs keep their values.
    const double* c = corners_ + 4 * corner;
    if (longitude) *longitude = c[0];
    if (latitude) *latitude = c[1];
    if (x) *x = c[2];
    if (y) *y = c[3];
}

// ---- Global reference variables -------------------------------------------------------------------------

void GlobalObjectDataBase::GetGridParameters(double* maximumDeltaZ, int* minimumCells) const
{
    // Null is accepted for a value the caller does not need, as in the getters that follow.
    if (maximumDeltaZ) *maximumDeltaZ = maximumDeltaZ_;
    if (minimumCells) *minimumCells = minimumGridCells_;
}

void GlobalObjectDataBase::GetMaxVerticalErrorMaxdeltatimeAndMaxDeltaTr(double* maximumVerticalError,
                                                                        double* maximumDeltaTime,
                                                                        double* maximumDeltaTr) const
{
    if (maximumVerticalError) *maximumVerticalError = maximumVerticalError_;
    if (maximumDeltaTime) *maximumDeltaTime = maximumDeltaTime_;
    if (maximumDeltaTr) *maximumDeltaTr = maximumDeltaTr_;
}

void GlobalObjectDataBase::GetKerogenViscRefTemps(double* first, double* second) const
{
    if (first) *first = kerogenViscosityTemperatures_[0];
    if (second) *second = kerogenViscosityTemperatures_[1];
}

void GlobalObjectDataBase::GetGrainPropertyReferencePT_Pa_C(double* pressure, double* conductivityTemperature,
                                                            double* compressibilityTemperature,
                                                            double* viscosityTemperature) const
{
    if (pressure) *pressure = referencePressure_;
    if (conductivityTemperature) *conductivityTemperature = grainConductivityReferenceTemperature_;
    if (compressibilityTemperature) *compressibilityTemperature = compressibilityReferenceTemperature_;
    if (viscosityTemperature) *viscosityTemperature = viscosityReferenceTemperature_;
}

int GlobalObjectDataBase::GetDiffSimContourIntervals(int* concentration, int* attributes) const
{
    // Zero in either number counts as not set. Both must be set, or neither output is written and
    // 0 is returned.
    if (contourIntervalsConcentration_ == 0 || contourIntervalsAttributes_ == 0) return 0;
    if (concentration) *concentration = contourIntervalsConcentration_;
    if (attributes) *attributes = contourIntervalsAttributes_;
    return 1;
}

// Corrects a grain density from reference conditions to the given ones. Heating above the
// reference temperature lowers it and pressure above the reference raises it. With the pressure
// term at zero, 2700 at an expansion of 0.00003 and 100 degrees above the reference gives 2700 /
// exp(0.003), about 2691.9.
double GlobalObjectDataBase::GetGrainDensity(double density, double thermalExpansion, double compressibility,
                                             double pressure, double temperature) const
{
    // The pressure is divided by 10 before the comparison, so referencePressure_ is in a unit ten
    // times as large as that of the argument. At the reference temperature and pressure the
    // exponent is 0 and the density comes back unchanged.
    return density / std::exp(thermalExpansion * (temperature - compressibilityReferenceTemperature_) -
                              compressibility * (pressure / 10 - referencePressure_));
}
