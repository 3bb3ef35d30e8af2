// The categorical design object: ownership, names, cell checks and the matrices of cells
// and groups. The interaction terms are in InteractionTerms.cpp.
#include "statistics/anova/design/CategoricalDesign.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/matrix/MatrixStorage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Returns a new array of count vectors, each a separate copy of n values, and reports in made how
// many were finished. When memory runs out midway the shorter array is still returned, so the
// caller must compare made with count and free exactly made vectors. A null source vector becomes
// a vector of UNDEFINED_VALUE, and with n = 0 each vector still gets one undefined element.
double** CopiesOfVectors(double** from, long count, long n, long* made)
{
    *made = 0;
    if (!from || count <= 0) return nullptr;
    auto** copies = new (std::nothrow) double*[(size_t)count]();
    if (!copies) return nullptr;
    for (long v = 0; v < count; ++v) {
        copies[v] = new (std::nothrow) double[(size_t)(n > 0 ? n : 1)];
        if (!copies[v]) break;
        if (from[v] && n > 0)
            std::memcpy(copies[v], from[v], (size_t)n * sizeof(double));
        else
            std::fill(copies[v], copies[v] + (n > 0 ? n : 1), UNDEFINED_VALUE);
        *made = v + 1;
    }
    return copies;
}

// Frees what CopiesOfVectors returned; count has to be the made value, not the number first asked
// for.
void FreeVectors(double** vectors, long count)
{
    if (!vectors) return;
    for (long v = 0; v < count; ++v) delete[] vectors[v];
    delete[] vectors;
}

// The list is created with the first name, and the reference to the pointer puts it into the
// caller's member. A null name is inserted as empty text, so that the names after it keep the same
// positions as their variables.
void AppendName(SearchableBxNamedObjectList*& list, const char* name)
{
    if (!list) list = new (std::nothrow) SearchableBxNamedObjectList;
    if (!list) return;
    int ok = 0;
    list->Insert(name ? name : "", &ok);
}

char* NameAt(SearchableBxNamedObjectList* list, long i)
{
    if (!list || i < 0 || i >= list->Howmany()) return nullptr;
    return list->GetPointerToTextAbsolutePos((int32_t)i);
}

} // namespace

// Takes over the list array at once, so the destructor frees it even when ok stays 0. With a count
// of zero or less the array is still owned, but no list in it is touched.
Category_Lists_Optional_DependentEtc_And_OptionalSubject::Category_Lists_Optional_DependentEtc_And_OptionalSubject(
    Category_List** given, long count, int subject, double** dependentVectors, long dependentCount,
    double** covariateVectors, long covariateCount, int* ok)
    : lists(given), numberOfLists(given && count > 0 ? count : 0), subjectGiven(subject)
{
    if (ok) *ok = 0;
    // The vector length comes from the first list, so every dependent and covariate passed in must
    // hold at least that many values.
    const long n = GetNumberOfObjects();
    dependents = CopiesOfVectors(dependentVectors, dependentCount, n, &numberOfDependents);
    covariates = CopiesOfVectors(covariateVectors, covariateCount, n, &numberOfCovariates);
    // A shortfall leaves ok at 0 but frees nothing here: the member counts hold the vectors really
    // made, and the destructor releases just those.
    if ((dependentVectors && dependentCount > 0 && numberOfDependents != dependentCount) ||
        (covariateVectors && covariateCount > 0 && numberOfCovariates != covariateCount))
        return;
    if (ok) *ok = 1;
}

Category_Lists_Optional_DependentEtc_And_OptionalSubject::~Category_Lists_Optional_DependentEtc_And_OptionalSubject()
{
    FreeVectors(dependents, numberOfDependents);
    FreeVectors(covariates, numberOfCovariates);
    // Deletes numberOfLists lists, so both members must describe the owned array again after
    // CreateEncodings has lent them to a longer one.
    if (lists)
        for (long v = 0; v < numberOfLists; ++v) delete lists[v];
    delete[] lists;
    delete dependentNames;
    delete covariateNames;
    delete categoricalNames;
    delete termNames;
    delete levelNames;
    delete[] termStart;
    delete[] termVectors;
    FreeInteractionVectors();
}

void Category_Lists_Optional_DependentEtc_And_OptionalSubject::SetDependentVariableName(char* name)
{
    AppendName(dependentNames, name);
}

void Category_Lists_Optional_DependentEtc_And_OptionalSubject::SetCovariateVariableName(char* name)
{
    AppendName(covariateNames, name);
}

void Category_Lists_Optional_DependentEtc_And_OptionalSubject::SetCategoricalVariableName(char* name)
{
    AppendName(categoricalNames, name);
}

char* Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetPointerToDependentVariableName(long i)
{
    return NameAt(dependentNames, i);
}

char* Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetPointerToCovariateVariableName(long i)
{
    return NameAt(covariateNames, i);
}

char* Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetPointerToCategoricalVariableName(long i)
{
    return NameAt(categoricalNames, i);
}

long Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetNumberOfObjects() const
{
    return lists && numberOfLists > 0 && lists[0] ? lists[0]->GetNumObjects() : 0;
}

// The upper bound is tested first, so a design without lists answers -1 for v = 0, while a
// negative v or an empty place in the array answers 0.
long Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetNumberOfCategoriesIn(long v) const
{
    if (v >= numberOfLists) return -1;
    if (!lists || v < 0 || !lists[v]) return 0;
    return lists[v]->GetNumUnique();
}

char** Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetPointerToCategoryNameList(long v)
{
    if (!lists || v < 0 || v >= numberOfLists || !lists[v]) return nullptr;
    return lists[v]->GetPointerToCategoryNameList();
}

char* Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetPointerToCategoryName(long v, long c)
{
    if (!lists || v < 0 || v >= numberOfLists || !lists[v] || c >= lists[v]->GetNumUnique()) return nullptr;
    return lists[v]->GetPointerTocategory(c);
}

// Unlike GetNumberOfCategoriesIn, a missing list gives -1 here, the same as v out of range.
long Category_Lists_Optional_DependentEtc_And_OptionalSubject::GetNumberOfEncodingsIn(long v) const
{
    if (!lists || v < 0 || v >= numberOfLists || !lists[v]) return -1;
    return lists[v]->GetNumberOfEncodings();
}

int Category_Lists_Optional_DependentEtc_And_OptionalSubject::FillInIndicesAndDependentsAndCovariatesForObject(
    long object, long* indices, double* dependentValues, double* covariateValues)
{
    // An index of -1 marks a variable without a list or an object beyond that list. The value
    // copies below are read directly, so they need an object from 0 to GetNumberOfObjects() - 1.
    if (indices && lists)
        for (long v = 0; v < numberOfLists; ++v) {
            const long* ids = lists[v] ? lists[v]->GetIDVector() : nullptr;
            indices[v] = ids && object >= 0 && object < lists[v]->GetNumObjects() ? ids[object] : -1;
        }
    if (dependentValues && dependents)
        for (long d = 0; d < numberOfDependents; ++d) dependentValues[d] = dependents[d][object];
    if (covariateValues && covariates)
        for (long c = 0; c < numberOfCovariates; ++c) covariateValues[c] = covariates[c][object];
    return 1;
}

// Both values are 0 until SetMSErrorAndDFError has been called; either destination may be null.
void Category_Lists_Optional_DependentEtc_And_OptionalSubject::FillInMSErrorAndDFError(double* meanSquare,
                                                                                       double* degreesOfFreedom) const
{
    if (meanSquare) *meanSquare = msError;
    if (degreesOfFreedom) *degreesOfFreedom = dfError;
}

void Category_Lists_Optional_DependentEtc_And_OptionalSubject::SetMSErrorAndDFError(double meanSquare,
                                                                                    double degreesOfFreedom)
{
    msError = meanSquare;
    dfError = degreesOfFreedom;
}

int Category_Lists_Optional_DependentEtc_And_OptionalSubject::CheckCellsForMinimumDataIgnoreSubjectFactor(long minimum)
{
    if (!lists || numberOfLists < 1) return 0;
    long taken = numberOfLists;
    // Only a subject variable in the last place is left out; one placed earlier would be counted
    // like any factor.
    if (lists[taken - 1] && lists[taken - 1]->GetFactorType() == SubjectFactor) --taken;
    if (taken < 1) return 0;
    const long n = GetNumberOfObjects();
    // More cells than objects leave one empty: no counter is needed to know.
    std::vector<int32_t> sizes((size_t)taken);
    long cells = 1;
    for (long v = 0; v < taken; ++v) {
        const long k = lists[v] ? lists[v]->GetNumUnique() : 0;
        // Dividing instead of multiplying keeps the product from overflowing. With n = 24 and 3, 4
        // and 3 categories, cells goes 1, 3, 12, and then 12 > 24 / 3 = 8 ends the check, since 36
        // cells cannot all be filled. An empty design also ends here, because n / k is 0, whatever
        // the minimum.
        if (k < 1 || cells > n / k) return 0;
        cells *= k;
        sizes[(size_t)v] = (int32_t)k;
    }
    int ok = 0;
    MultiDimArray counts(sizes.data(), (int32_t)taken, 2, &ok);
    if (!ok || !counts.longValues) return 0;
    std::vector<int32_t> at((size_t)taken);
    for (long j = 0; j < n; ++j) {
        // No null test is needed: a missing list had k = 0 and ended the loop above.
        for (long v = 0; v < taken; ++v) at[(size_t)v] = (int32_t)lists[v]->GetIDVector()[j];
        counts.AddLongValue(at.data(), 1);
    }
    // cells is now the product of all sizes, so the search covers the whole counter array,
    // including cells that no object reached and that therefore decide the result.
    const int32_t smallest = *std::min_element(counts.longValues, counts.longValues + cells);
    return smallest >= minimum ? 1 : 0;
}

double** Category_Lists_Optional_DependentEtc_And_OptionalSubject::CreateVectorsOfAllWithinFactorCombinations(
    long* numberOfCells)
{
    // Stays 0 on every failure; the row count is written only together with a matrix.
    if (numberOfCells) *numberOfCells = 0;
    if (!lists || numberOfLists < 2 || !dependents || numberOfDependents < 1) return nullptr;
    Category_List* subject = lists[numberOfLists - 1];
    // A design of the wrong kind gives null silently; the message is kept for a fitting design
    // whose data are incomplete or repeated.
    if (!subject || subject->GetFactorType() != SubjectFactor) return nullptr;
    for (long v = 0; v + 1 < numberOfLists; ++v)
        if (!lists[v] || lists[v]->GetFactorType() != WithinFactor) return nullptr;
    const long n = GetNumberOfObjects(), subjects = subject->GetNumUnique();
    long rows = 1;
    for (long v = 0; v + 1 < numberOfLists; ++v) {
        const long k = lists[v]->GetNumUnique();
        // The same overflow-free test as in the cell check: more rows than objects means that some
        // cell must be missing.
        if (k < 1 || rows > n / k) {
            SendCharMessage("Within-subject cells: a subject lacks a cell or has one twice");
            return nullptr;
        }
        rows *= k;
    }
    // Each subject needs each cell once: anything else would fill in or overwrite values.
    if (subjects < 1 || rows * subjects != n) {
        SendCharMessage("Within-subject cells: a subject lacks a cell or has one twice");
        return nullptr;
    }
    std::vector<unsigned char> seen((size_t)n, 0);
    std::vector<long> rowOf((size_t)n);
    for (long j = 0; j < n; ++j) {
        long row = 0, radix = 1;
        for (long v = 0; v + 1 < numberOfLists; ++v) {
            // Builds a mixed-radix number from the category indices. For factors of 2 and 3
            // categories, indices 1 and 2 give 1 + 2 * 2 = row 5, the last of 6.
            row += radix * lists[v]->GetIDVector()[j];
            radix *= lists[v]->GetNumUnique();
        }
        const long column = subject->GetIDVector()[j];
        if (row < 0 || row >= rows || column < 0 || column >= subjects || seen[(size_t)(row * subjects + column)]) {
            SendCharMessage("Within-subject cells: a subject lacks a cell or has one twice");
            return nullptr;
        }
        seen[(size_t)(row * subjects + column)] = 1;
        rowOf[(size_t)j] = row;
    }
    // Made only after all objects have passed, so no earlier exit has a matrix to free. The 0.0
    // fill never reaches the caller, as each element is overwritten below.
    double** matrix = CreateAMatrix(rows, subjects, 0.0);
    if (!matrix) return nullptr;
    for (long j = 0; j < n; ++j) matrix[rowOf[(size_t)j]][subject->GetIDVector()[j]] = dependents[0][j];
    if (numberOfCells) *numberOfCells = rows;
    return matrix;
}

// Sorts the first dependent's values into one row per category in a single pass. On failure
// numberOfGroups is 0 and groupSizes null, but equalGroupSizes is left as it was.
double** Category_Lists_Optional_DependentEtc_And_OptionalSubject::CreateGroupVectorsForCategoricalVariableNo(
    long v, long* numberOfGroups, int* equalGroupSizes, double** groupSizes)
{
    if (numberOfGroups) *numberOfGroups = 0;
    if (groupSizes) *groupSizes = nullptr;
    if (!lists || v < 0 || v >= numberOfLists || !lists[v] || !dependents || numberOfDependents < 1) return nullptr;
    const long k = lists[v]->GetNumUnique(), n = GetNumberOfObjects();
    if (k < 1) return nullptr;
    // Each row is n wide because one category may hold all objects; the unused tail keeps
    // UNDEFINED_VALUE, so readers need the group sizes to know where a row ends.
    double** matrix = CreateAMatrix(k, n > 0 ? n : 1, UNDEFINED_VALUE);
    auto* sizes = new (std::nothrow) double[(size_t)k]();
    // Either allocation may have failed alone, so the other one is released here.
    if (!matrix || !sizes) {
        if (matrix) KillAMatrix(matrix, k);
        delete[] sizes;
        return nullptr;
    }
    const long* ids = lists[v]->GetIDVector();
    for (long j = 0; j < n; ++j) {
        const long c = ids[j];
        // An object without a valid category belongs to no group and is not counted in any size.
        if (c < 0 || c >= k) continue;
        // The size so far is also the next free place in the row. Categories 0, 1, 0 with values
        // 5, 7, 9 give row 0 = 5, 9 and row 1 = 7, with sizes 2 and 1.
        matrix[c][(long)sizes[c]] = dependents[0][j];
        sizes[c] += 1;
    }
    int equal = 1;
    for (long c = 1; c < k; ++c)
        if (sizes[c] != sizes[0]) equal = 0;
    if (equalGroupSizes) *equalGroupSizes = equal;
    // The caller owns the sizes when it asked for them and must use delete[]; otherwise they end
    // here.
    if (groupSizes)
        *groupSizes = sizes;
    else
        delete[] sizes;
    if (numberOfGroups) *numberOfGroups = k;
    return matrix;
}

// Codes the variables first, since the terms are products of those codes, and then has
// CreateInteractions build the terms, with lists and numberOfLists pointing for that call at an
// array that may also hold covariates.
int Category_Lists_Optional_DependentEtc_And_OptionalSubject::CreateEncodings(HowToEncodeFlag flag, long maximumOrder,
                                                                              unsigned char withCovariates)
{
    for (long v = 0; v < numberOfLists; ++v)
        if (!lists[v] || !lists[v]->CreateEncodings(flag)) return 0;
    // Without categorical names the covariates stay out of the terms, whatever was asked.
    covariatesInInteractions = categoricalNames ? withCovariates : 0;
    Category_List** kept = lists;
    const long keptCount = numberOfLists;
    std::unique_ptr<Category_List*[]> extended;
    // Owns the temporary covariate lists, which are deleted when this method returns. The extended
    // array owns only its pointers, so the design's own lists survive it.
    std::vector<std::unique_ptr<Category_List>> covariateLists;
    // For the terms only: one covariate list per covariate behind the categorical variables.
    if (covariatesInInteractions && covariates && numberOfCovariates > 0) {
        extended.reset(new (std::nothrow) Category_List*[(size_t)(keptCount + numberOfCovariates)]);
        if (!extended) return 0;
        std::copy(kept, kept + keptCount, extended.get());
        for (long c = 0; c < numberOfCovariates; ++c) {
            covariateLists.emplace_back(new (std::nothrow)
                                            Category_List(covariates[c], GetNumberOfObjects(),
                                                          GetPointerToCovariateVariableName(c)));
            if (!covariateLists.back()) return 0;
            // Covariate c becomes variable keptCount + c: with two factors, the first covariate is
            // number 2.
            extended[(size_t)(keptCount + c)] = covariateLists.back().get();
        }
        // From here until the members are restored there must be no return: the destructor would
        // otherwise delete temporary lists and leak the owned array.
        lists = extended.get();
        numberOfLists = keptCount + numberOfCovariates;
    }
    int result = -1;
    if (numberOfLists > 1) result = CreateInteractions(maximumOrder);
    lists = kept;
    numberOfLists = keptCount;
    // -1 means that there was nothing to combine, as with a single variable. The codes are made
    // all the same, so this counts as success; 0 from CreateInteractions is passed on.
    return result == -1 ? 1 : result;
}

// Only the lists and the categorical names are reordered; interaction terms and their names stay
// as they were built.
void Category_Lists_Optional_DependentEtc_And_OptionalSubject::CycleThisNumberOfCategoricalVariables(long n)
{
    if (!lists) return;
    if (n > numberOfLists) n = numberOfLists;
    if (n < 2) return;
    // With n = 3 the order A, B, C, D becomes B, C, A, D: variables from place n on, such as a
    // subject variable kept last, do not move.
    std::rotate(lists, lists + 1, lists + n);
    if (!categoricalNames || categoricalNames->Howmany() < 2) return;
    // The names move with their variables: the list is rebuilt in the new order.
    const long named = std::min<long>(n, categoricalNames->Howmany());
    std::vector<std::string> names;
    for (int32_t i = 0; i < categoricalNames->Howmany(); ++i) {
        const char* text = categoricalNames->GetPointerToTextAbsolutePos(i);
        names.emplace_back(text ? text : "");
    }
    std::rotate(names.begin(), names.begin() + 1, names.begin() + named);
    auto* rebuilt = new (std::nothrow) SearchableBxNamedObjectList;
    if (!rebuilt) return;
    for (const std::string& name : names) {
        int ok = 0;
        rebuilt->Insert(name.c_str(), &ok);
        if (!ok) {
            delete rebuilt;
            return;
        }
    }
    // The old list goes only after every insertion has succeeded, so categoricalNames never points
    // at a partly filled list.
    delete categoricalNames;
    categoricalNames = rebuilt;
}
