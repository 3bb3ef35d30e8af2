// The data view's builders of category lists and categorical designs. Their texts are the
// rows' category texts (the texts CreateTextVectorOfCategories gives, each distinct number
// formatted once); a row without a text reads as the empty text. Categories are numbered
// in ascending byte order of their texts.
//
// The design builder, in order: the subject appended as the last categorical variable;
// the viewer's filter run; the dependents and covariates read over every row; the usable
// rows (every dependent and covariate defined, active, not filtered out while the filter
// is on, inside the zoomed subset unless the zoom is ignored, and a text that is not blank
// in every categorical variable but the first); one category list per variable over the
// usable rows; the values of the usable rows moved to the front; the design made and its
// variables named; the filter state reported to the application.
#include "app/application/ApplicationDataViews.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/StringUtilities.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/matrix/MatrixStorage.h"
#include "statistics/anova/design/CategoricalDesign.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

char kNoText[] = "";

// A variable's category texts as the data view's category builder gives them: borrowed
// (made 0), each its own new[] text (made 1) or pointers into one pooled block (made 2),
// freed with the holder.
struct CategoryTexts {
    char** texts = nullptr;
    long n = 0;
    int made = 0;
    char* pool = nullptr;
    CategoryTexts() = default;
    CategoryTexts(const CategoryTexts&) = delete;
    CategoryTexts& operator=(const CategoryTexts&) = delete;
    ~CategoryTexts()
    {
        if (texts && made == 1)
            for (long j = 0; j < n; ++j) delete[] texts[j];
        delete[] texts;
        delete[] pool;
    }
    char* At(long j) const { return texts[j] ? texts[j] : kNoText; }
};

// The category number of every row (-1 for an unflagged one) from its text: the distinct
// texts carried by a flagged row, numbered in ascending byte order. Only distinct texts are
// sorted: equal texts mostly share one pointer, so a row's text is looked up by pointer
// first and by its bytes only when the pointer is new. Null without memory; *count the
// numbers handed out.
long* NumberTheCategories(const CategoryTexts& t, const unsigned char* flags, long* count)
{
    *count = 0;
    const long n = t.n;
    auto* ids = new (std::nothrow) long[(size_t)(n > 0 ? n : 1)];
    if (!ids) return nullptr;
    std::unordered_map<const char*, int32_t> byPointer;
    std::unordered_map<std::string_view, int32_t> byText;
    std::vector<const char*> distinct;
    std::vector<unsigned char> flagged;
    std::vector<int32_t> textOf((size_t)n);
    const char* lastPointer = nullptr;
    int32_t lastText = -1;
    for (long j = 0; j < n; ++j) {
        const char* text = t.At(j);
        int32_t d = lastText;
        if (text != lastPointer) {
            auto found = byPointer.find(text);
            if (found == byPointer.end()) {
                auto placed = byText.emplace(std::string_view(text), (int32_t)distinct.size());
                if (placed.second) {
                    distinct.push_back(text);
                    flagged.push_back(0);
                }
                found = byPointer.emplace(text, placed.first->second).first;
            }
            d = found->second;
            lastPointer = text;
            lastText = d;
        }
        textOf[(size_t)j] = d;
        if (!flags || flags[j]) flagged[(size_t)d] = 1;
    }
    std::vector<int32_t> order;
    for (size_t d = 0; d < distinct.size(); ++d)
        if (flagged[d]) order.push_back((int32_t)d);
    std::sort(order.begin(), order.end(),
              [&](int32_t a, int32_t b) { return std::strcmp(distinct[(size_t)a], distinct[(size_t)b]) < 0; });
    std::vector<long> number(distinct.size(), -1);
    for (size_t r = 0; r < order.size(); ++r) number[(size_t)order[r]] = (long)r;
    for (long j = 0; j < n; ++j) ids[j] = !flags || flags[j] ? number[(size_t)textOf[(size_t)j]] : -1;
    *count = (long)order.size();
    return ids;
}

// The list of a variable's texts over the flagged rows (all rows without flags).
Category_List* CategoryListOfTexts(const CategoryTexts& t, const unsigned char* flags)
{
    long count = 0;
    long* ids = NumberTheCategories(t, flags, &count);
    if (!ids) return nullptr;
    std::vector<char*> texts((size_t)t.n);
    for (long j = 0; j < t.n; ++j) texts[(size_t)j] = t.At(j);
    return new (std::nothrow) Category_List(ids, t.n, texts.data(), count);
}

bool BlankText(const char* text) { return !text || !text[0] || AreAllCharactersSpace(text); }

} // namespace

unsigned char* BXVirtualDataBase::CreateJointDefinedListForAllVariables(long* variables, long count)
{
    const long n = GetTheNumberOfObjects();
    auto* flags = new (std::nothrow) unsigned char[(size_t)(n > 0 ? n : 1)];
    if (!flags) return nullptr;
    std::memset(flags, 1, (size_t)(n > 0 ? n : 1));
    for (long v = 1; variables && v < count; ++v) {
        CategoryTexts t;
        t.texts = CategoryTextsOfAllObjects(variables[v], nullptr, &t.made, &t.pool);
        t.n = n;
        for (long j = 0; j < n; ++j) {
            if (BlankText(t.texts ? t.texts[j] : nullptr)) flags[j] = 0;
        }
    }
    return flags;
}

long* BXVirtualDataBase::CreateUniqueIDListFromVariable(long variable, long* count)
{
    return CreateUniqueIDListFromVariableHonorFlags(variable, count, nullptr);
}

long* BXVirtualDataBase::CreateUniqueIDListFromVariableHonorFlags(long variable, long* count, unsigned char* flags)
{
    long found = 0;
    if (count) *count = 0;
    CategoryTexts t;
    t.texts = CategoryTextsOfAllObjects(variable, nullptr, &t.made, &t.pool);
    if (!t.texts) return nullptr;
    t.n = GetTheNumberOfObjects();
    long* ids = NumberTheCategories(t, flags, &found);
    if (ids && count) *count = found;
    return ids;
}

Category_List* BXVirtualDataBase::CreateUniqueCategory_ListFromVariable(long variable)
{
    return CreateUniqueCategory_ListFromVariableHonorFlags(variable, nullptr);
}

Category_List* BXVirtualDataBase::CreateUniqueCategory_ListFromVariableHonorFlags(long variable, unsigned char* flags)
{
    CategoryTexts t;
    t.texts = CategoryTextsOfAllObjects(variable, nullptr, &t.made, &t.pool);
    if (!t.texts) return nullptr;
    t.n = GetTheNumberOfObjects();
    return CategoryListOfTexts(t, flags);
}

Category_Lists_Optional_DependentEtc_And_OptionalSubject*
BXVirtualDataBase::CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(long* dependentList, long dependentCount,
                                                                                 long* covariateList, long covariateCount,
                                                                                 long* categorical, long categoricalCount,
                                                                                 long subject)
{
    if (!categorical || categoricalCount < 1) return nullptr;
    std::vector<long> factors(categorical, categorical + categoricalCount);
    const int hasSubject = subject >= 0;
    if (hasSubject) factors.push_back(subject);
    for (long v : factors)
        if (!GetVariableDescriptionForTableWindow(v)) return nullptr;
    if (dependentCount < 0 || (dependentCount > 0 && !dependentList)) return nullptr;
    if (covariateCount < 0 || (covariateCount > 0 && !covariateList)) return nullptr;
    for (long d = 0; d < dependentCount; ++d)
        if (!GetVariableDescriptionForTableWindow(dependentList[d])) return nullptr;
    for (long c = 0; c < covariateCount; ++c)
        if (!GetVariableDescriptionForTableWindow(covariateList[c])) return nullptr;
    RunTheViewersFilter();
    const long n = GetTheNumberOfObjects();
    if (n < 1) return nullptr;

    struct Matrix {
        double** m = nullptr;
        long rows = 0;
        ~Matrix()
        {
            if (m) KillAMatrix(m, rows);
        }
    } dependents, covariates;
    if (dependentCount > 0 && !(dependents.m = CreateAMatrix(dependents.rows = dependentCount, n))) return nullptr;
    if (covariateCount > 0 && !(covariates.m = CreateAMatrix(covariates.rows = covariateCount, n))) return nullptr;
    for (long d = 0; d < dependentCount; ++d) FillValuesOfAllObjects(dependentList[d], dependents.m[d], 0);
    for (long c = 0; c < covariateCount; ++c) FillValuesOfAllObjects(covariateList[c], covariates.m[c], 0);

    std::unique_ptr<ObjectParameters*[]> records(CreateListOfPointersToObjectParameters());
    std::unique_ptr<unsigned char[]> usable(new (std::nothrow) unsigned char[(size_t)n]);
    // Each variable's texts are made once: for the blank test of every variable but the
    // first (as CreateJointDefinedListForAllVariables tests them) and for its categories.
    const long lists = (long)factors.size();
    std::vector<CategoryTexts> texts((size_t)lists);
    for (long v = 0; v < lists; ++v) {
        CategoryTexts& t = texts[(size_t)v];
        t.texts = CategoryTextsOfAllObjects(factors[(size_t)v], nullptr, &t.made, &t.pool);
        texts[(size_t)v].n = n;
        if (!texts[(size_t)v].texts) return nullptr;
    }
    if (!records || !usable) return nullptr;
    int filteredOut = 0, outsideZoom = 0;
    for (long j = 0; j < n; ++j) {
        bool defined = true;
        for (long d = 0; d < dependentCount && defined; ++d) defined = dependents.m[d][j] != UNDEFINED_VALUE;
        for (long c = 0; c < covariateCount && defined; ++c) defined = covariates.m[c][j] != UNDEFINED_VALUE;
        if (!defined) {
            usable[(size_t)j] = 0;
            continue;
        }
        ObjectParameters* r = records[(size_t)j];
        if (r) {
            if (filterOn && IsFilteredOutBitOn(r)) filteredOut = 1;
            if (!ignoreZoom && !IsBelongsToZoomedSubsetBitOn(r)) outsideZoom = 1;
        }
        bool named = true;
        for (long v = 1; v < lists && named; ++v) named = !BlankText(texts[(size_t)v].texts[j]);
        usable[(size_t)j] = PassesFilterAndZoom(r) && named;
    }

    std::unique_ptr<Category_List*[]> made(new (std::nothrow) Category_List*[(size_t)lists]());
    if (!made) return nullptr;
    auto dropLists = [&] {
        for (long v = 0; v < lists; ++v) delete made[(size_t)v];
    };
    for (long v = 0; v < lists; ++v) {
        made[(size_t)v] = CategoryListOfTexts(texts[(size_t)v], usable.get());
        if (!made[(size_t)v] || !made[(size_t)v]->GetPointerToCategoryNameList()) {
            dropLists();
            return nullptr;
        }
    }
    // The values of the usable rows, in row order, at the front of each vector.
    for (Matrix* m : {&dependents, &covariates})
        for (long v = 0; v < m->rows; ++v) {
            long kept = 0;
            for (long j = 0; j < n; ++j)
                if (usable[(size_t)j]) m->m[v][kept++] = m->m[v][j];
        }
    int ok = 0;
    auto* design = new (std::nothrow) Category_Lists_Optional_DependentEtc_And_OptionalSubject(
        made.get(), lists, hasSubject, dependents.m, dependentCount, covariates.m, covariateCount, &ok);
    if (!design) {
        dropLists();
        return nullptr;
    }
    made.release();   // the design owns the lists now
    if (!ok) {
        delete design;
        return nullptr;
    }
    for (long d = 0; d < dependentCount; ++d) design->SetDependentVariableName(GetPointerToVariableName(dependentList[d]));
    for (long c = 0; c < covariateCount; ++c) design->SetCovariateVariableName(GetPointerToVariableName(covariateList[c]));
    for (long v : factors) design->SetCategoricalVariableName(GetPointerToVariableName(v));
    if (TheGlobalApplicationClass) TheApplicationDataViews()->ThisIsTheFilterstateOfThisPipeline(filteredOut, outsideZoom);
    return design;
}
