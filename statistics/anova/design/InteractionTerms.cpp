// The interaction terms of a design: which terms, their vectors and their names.
//
// Every combination of 2 up to the maximum order of the participating variables is a term
// (pairs whatever the order asked for, at most 10 members), so the model is the full
// factorial up to that order and the Type III sums of squares of the other terms are not
// biased by a missing one. A term's vectors are the products of its members' codes, one
// per combination of their code columns, the first member's column outermost.
#include "statistics/anova/design/CategoricalDesign.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace {

// Builds the product vectors of a design's interaction terms and answers questions about them.
// CreateInteractions discards the previous vectors, lists the terms, names and counts them, then
// allocates and fills one flat array of vectors. The lists' code columns must exist before it
// runs, because both the counts and the products come from them. Term t owns the slice of that
// array given by termStart[t] and termVectors[t], while its name and factor type sit together in
// termNames. The getters only read this state and answer null, 0 or BetweenFactor for an index out
// of range.
constexpr long kMaximumTermOrder = 10;
// The user is asked only above this total; exactly 1024 vectors go ahead silently.
constexpr long kVectorsWithoutAsking = 1024;
const char kTimesMark[] = " !Bx; ";

// The combinations of `order` members out of 0 .. r - 1 in lexicographic order.
void AppendCombinations(long r, long order, std::vector<std::vector<long>>& terms)
{
    // Needs order between 1 and r, which CreateInteractions ensures by capping the order at r. For
    // r = 4 and order 2 the result is 01, 02, 03, 12, 13, 23.
    std::vector<long> member((size_t)order);
    for (long i = 0; i < order; ++i) member[(size_t)i] = i;
    while (true) {
        terms.push_back(member);
        // Finds the rightmost member that can still grow. From 0, 3 with r = 4, position 1 is at
        // its limit 3, so position 0 becomes 1 and the member after it restarts at 2.
        long i = order - 1;
        while (i >= 0 && member[(size_t)i] == r - order + i) --i;
        if (i < 0) return;
        ++member[(size_t)i];
        for (long j = i + 1; j < order; ++j) member[(size_t)j] = member[(size_t)(j - 1)] + 1;
    }
}

} // namespace

// Entries not yet allocated are null, so this also cleans up after an allocation that failed
// halfway. Resetting the count with the pointer keeps GetPointerToInteractions consistent.
void Category_Lists_Optional_DependentEtc_And_OptionalSubject::FreeInteractionVectors()
{
    if (!vectors) return;
    for (long i = 0; i < numberOfVectors; ++i) delete[] vectors[i];
    delete[] vectors;
    vectors = nullptr;
    numberOfVectors = 0;
}

// Only the last list is tested for the subject role, so a subject variable has to be the last one
// and must have its type set before the interactions are created.
long Category_Lists_Optional_DependentEtc_And_OptionalSubject::ParticipatingVariables() const
{
    long r = numberOfLists;
    if (r > 0 && lists[r - 1] && lists[r - 1]->GetFactorType() == SubjectFactor) --r;
    return r;
}

// Answers 1 when the vectors are built, -1 when fewer than two variables take part, and 0 when the
// user declines or memory runs out.
int Category_Lists_Optional_DependentEtc_And_OptionalSubject::CreateInteractions(long maximumOrder)
{
    FreeInteractionVectors();
    delete[] termStart;
    delete[] termVectors;
    termStart = termVectors = nullptr;
    numberOfTerms = 0;
    const long r = ParticipatingVariables();
    if (r <= 1) return -1;
    // With three variables, a requested order of 1 is raised to 2 and a requested order of 5 is
    // lowered to 3.
    const long highest = std::min(std::max(maximumOrder, 2L), std::min(r, kMaximumTermOrder));
    std::vector<std::vector<long>> terms;
    for (long order = 2; order <= highest; ++order) AppendCombinations(r, order, terms);

    // Names are appended to whatever list already exists, so the later check compares the growth
    // of the list, not its length.
    const long namesBefore = termNames ? termNames->Howmany() : 0;
    std::vector<long> counts;
    long long total = 0;
    for (const std::vector<long>& term : terms) {
        AppendTermName(term.data(), (long)term.size());
        long long count = 1;
        for (long member : term) {
            // A term has as many vectors as its members have code column combinations. Factors A,
            // B and C with 3, 4 and 2 categories give 6 for AB, 2 for AC, 3 for BC and 6 for ABC,
            // 17 in total. Clamping at each step keeps the running product from growing without
            // bound.
            count *= lists[member]->GetNumberOfEncodings();
            if (count > INT32_MAX) count = INT32_MAX;
        }
        counts.push_back((long)count);
        total += count;
        if (total > INT32_MAX) total = INT32_MAX;
    }
    if (total > kVectorsWithoutAsking) {
        const std::string message =
            "The number of interactions required implies " + std::to_string(total) + " interaction vectors !";
        if (!ShallWeProceedWithThisOperation(message.c_str(),
                                             "Do you want to proceed with this time- and memory-consuming operation ?"))
            return 0;
    }
    // A name that was not added only causes a beep; the vectors are still built.
    if ((termNames ? termNames->Howmany() : 0) - namesBefore != (long)terms.size()) Core_Sys_Beep(100);

    const long n = GetNumberOfObjects();
    termStart = new (std::nothrow) long[terms.size()];
    termVectors = new (std::nothrow) long[terms.size()];
    // The null entries let FreeInteractionVectors run at any point of the allocation below.
    vectors = new (std::nothrow) double*[(size_t)total]();
    if (!termStart || !termVectors || !vectors) {
        FreeInteractionVectors();
        return 0;
    }
    numberOfTerms = (long)terms.size();
    for (long t = 0; t < numberOfTerms; ++t) {
        // Running sum of the earlier counts: 6, 2, 3 and 6 vectors start at 0, 6, 8 and 11.
        termStart[t] = t == 0 ? 0 : termStart[t - 1] + termVectors[t - 1];
        termVectors[t] = counts[(size_t)t];
    }
    // Set before the columns are allocated, so that a failure in the loop frees those already
    // made.
    numberOfVectors = (long)total;
    for (long i = 0; i < numberOfVectors; ++i) {
        vectors[i] = new (std::nothrow) double[(size_t)(n > 0 ? n : 1)];
        if (!vectors[i]) {
            FreeInteractionVectors();
            return 0;
        }
    }
    // Term by term, each combination of the members' code columns (the last member's
    // column varying fastest), the product of the codes for every object.
    long next = 0;
    std::vector<long> column, members(kMaximumTermOrder, -1), columns(kMaximumTermOrder, -1);
    for (const std::vector<long>& term : terms) {
        const long m = (long)term.size();
        column.assign((size_t)m, 0);
        bool any = true;
        // A member without code columns made the term's count 0, so the term must fill no vector;
        // otherwise next would run ahead of termStart.
        for (long member : term) any = any && lists[member]->GetNumberOfEncodings() > 0;
        while (any) {
            double* out = vectors[next++];
            for (long j = 0; j < n; ++j) {
                double product = 1;
                // Object j has to mean the same row in each member's list, since the codes are
                // matched by position alone.
                for (long i = 0; i < m; ++i) product *= lists[term[(size_t)i]]->GetEncoding(j, column[(size_t)i]);
                out[j] = product;
            }
            AppendLevelName(term.data(), column.data(), m);
            long i = m - 1;
            while (i >= 0 && ++column[(size_t)i] == lists[term[(size_t)i]]->GetNumberOfEncodings()) column[(size_t)i--] = 0;
            if (i < 0) break;
        }
    }
    return 1;
}

// Members end at count or at the first negative index. An index past the categorical names means a
// covariate: with three categorical names, member 4 is covariate 1.
void Category_Lists_Optional_DependentEtc_And_OptionalSubject::AppendTermName(const long* members, long count)
{
    const long categoricalCount = categoricalNames ? categoricalNames->Howmany() : 0;
    if (!categoricalNames || categoricalCount == 0) return;
    std::string name;
    FactorType type = BetweenFactor;
    bool within = false;
    for (long i = 0; i < count && members[i] >= 0; ++i) {
        const long v = members[i];
        const char* part = v < categoricalCount ? GetPointerToCategoricalVariableName(v)
                                                : GetPointerToCovariateVariableName(v - categoricalCount);
        if (i > 0) name += kTimesMark;
        if (part) name += part;
        const FactorType memberType = v < numberOfLists && lists[v] ? lists[v]->GetFactorType() : CovariateFactor;
        if (i == 0) type = memberType;
        if (memberType == WithinFactor) within = true;
    }
    // One within member makes the whole term within, wherever it stands; otherwise the first
    // member's type holds.
    if (within) type = WithinFactor;
    if (name.empty()) return;
    if (!termNames) termNames = new (std::nothrow) SearchableBxNamedObjectList;
    if (!termNames) return;
    int ok = 0;
    // The factor type itself travels in the data pointer, which points to nothing and must not be
    // dereferenced or freed. GetInteractionType casts it back.
    termNames->Insert(name.c_str(), reinterpret_cast<void*>((intptr_t)type), &ok);
    const long last = termNames->Howmany() - 1;
    if (!ok || (intptr_t)termNames->GetPointerToDataAbsolutePos((int32_t)last) != (intptr_t)type) Core_Sys_Beep(100);
}

// Code column e is labelled with the name of category e, so a factor's last category appears in no
// level name. A covariate member contributes its own name whatever the column.
void Category_Lists_Optional_DependentEtc_And_OptionalSubject::AppendLevelName(const long* members,
                                                                               const long* columns, long count)
{
    std::string name;
    for (long i = 0; i < count && members[i] >= 0 && columns[i] >= 0; ++i) {
        if (i > 0) name += kTimesMark;
        const char* part = members[i] < numberOfLists && lists[members[i]]
                               ? lists[members[i]]->GetPointerTocategory(columns[i])
                               : nullptr;
        if (!part) break;
        name += part;
    }
    if (name.empty()) return;
    if (!levelNames) levelNames = new (std::nothrow) SearchableBxNamedObjectList;
    if (!levelNames) return;
    int ok = 0;
    levelNames->Insert(name.c_str(), &ok);
}

// Takes a term as ten separate indices; a shorter term is closed by -1, as in 0, 2, -1 for the
// first and third variables.
void Category_Lists_Optional_DependentEtc_And_OptionalSubject::CreateInteractionNameRecord(long v0, long v1, long v2,
                                                                                           long v3, long v4, long v5,
                                                                                           long v6, long v7, long v8,
                                                                                           long v9)
{
    const long members[kMaximumTermOrder] = {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9};
    AppendTermName(members, kMaximumTermOrder);
}

void Category_Lists_Optional_DependentEtc_And_OptionalSubject::CreateInterationLevelName(
    long v0, long v1, long v2, long v3, long v4, long v5, long v6, long v7, long v8, long v9, long c0, long c1,
    long c2, long c3, long c4, long c5, long c6, long c7, long c8, long c9)
{
    const long members[kMaximumTermOrder] = {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9};
    const long columns[kMaximumTermOrder] = {c0, c1, c2, c3, c4, c5, c6, c7, c8, c9};
    AppendLevelName(members, columns, kMaximumTermOrder);
}

// The array stays the design's own and is deleted by the next CreateInteractions, so callers must
// not free it or keep it across that call.
double** Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetPointerToInteractions(long* count)
{
    if (count) *count = numberOfVectors;
    return vectors;
}

long Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetNumberOfInteractionNames()
{
    return termNames ? termNames->Howmany() : 0;
}

char* Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetPointerToInteractionName(long t)
{
    if (!termNames || t < 0 || t >= termNames->Howmany()) return nullptr;
    return termNames->GetPointerToTextAbsolutePos((int32_t)t);
}

char* Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetPointerToInteractionLevelName(long i)
{
    if (!levelNames || i < 0 || i >= levelNames->Howmany()) return nullptr;
    return levelNames->GetPointerToTextAbsolutePos((int32_t)i);
}

// An unknown term answers 0, which is also the first term's start; only
// GetNumInteractionVectorsForInteraction, with its count of 0, tells them apart.
long Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetStartOfInteraction(long t) const
{
    return termStart && t >= 0 && t < numberOfTerms ? termStart[t] : 0;
}

long Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetNumInteractionVectorsForInteraction(long t) const
{
    return termVectors && t >= 0 && t < numberOfTerms ? termVectors[t] : 0;
}

FactorType Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetInteractionType(long t)
{
    if (!termNames || t < 0 || t >= termNames->Howmany()) return BetweenFactor;
    return (FactorType)(intptr_t)termNames->GetPointerToDataAbsolutePos((int32_t)t);
}

// A term typed by a leading covariate or subject member counts neither here nor as within, so the
// two counts need not add up to the number of names.
long Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetNumberOfBetweenInteractions()
{
    long count = 0;
    for (long t = 0; t < GetNumberOfInteractionNames(); ++t) count += GetInteractionType(t) == BetweenFactor;
    return count;
}

long Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetNumberOfWithinInteractions()
{
    long count = 0;
    for (long t = 0; t < GetNumberOfInteractionNames(); ++t) count += GetInteractionType(t) == WithinFactor;
    return count;
}
