// Category lists and their code columns.
#include "statistics/anova/design/CategoryList.h"

#include "foundation/numeric/UndefinedValue.h"

#include <cstring>
#include <new>

namespace {

// Turns each object's category index into numeric code columns, or passes a covariate's values
// through the same calls. The constructor settles indices and names, CreateEncodings allocates the
// columns and has CreateTheEncodings fill them, and GetEncoding reads them back as doubles. Until
// CreateEncodings has run, a categorical list reports no code columns and answers the undefined
// value. A non-null covariateValues is what switches these methods to the covariate path.
char* CopyOfText(const char* text)
{
    if (!text) return nullptr;
    const size_t n = std::strlen(text) + 1;
    char* copy = new (std::nothrow) char[n];
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

} // namespace

Category_List::Category_List(long* categoryIndices, long objects, char** objectCategoryTexts, long categories)
    : indices(categoryIndices), numberOfObjects(objects > 0 && categoryIndices ? objects : 0),
      numberOfCategories(categories > 0 ? categories : 0)
{
    if (numberOfCategories > 0) names = new (std::nothrow) char*[(size_t)numberOfCategories]();
    if (!names) return;
    // The first object of each category names it.
    long named = 0;
    for (long j = 0; j < numberOfObjects && named < numberOfCategories; ++j) {
        const long c = indices[j];
        if (c < 0 || c >= numberOfCategories || names[c] || !objectCategoryTexts || !objectCategoryTexts[j]) continue;
        // A failed copy leaves the slot null and uncounted, so a later object of the same category
        // tries again.
        names[c] = CopyOfText(objectCategoryTexts[j]);
        if (names[c]) ++named;
    }
    long kept = 0;
    // Must follow the naming, which reads objectCategoryTexts by original row. Packing in place
    // works because kept never passes j: 2, -1, 0 becomes 2, 0 with two objects.
    for (long j = 0; j < numberOfObjects; ++j)
        if (indices[j] != -1) indices[kept++] = indices[j];
    numberOfObjects = kept;
}

// Two categories make k - 1 equal 1, so the covariate counts as one code column.
Category_List::Category_List(double* values, long objects, char* name)
    : factorType(CovariateFactor), numberOfObjects(objects > 0 && values ? objects : 0), numberOfCategories(2),
      covariateValues(values), covariateName(name)
{
}

Category_List::~Category_List()
{
    FreeCodes();
    if (names)
        for (long c = 0; c < numberOfCategories; ++c) delete[] names[c];
    delete[] names;
    delete[] indices;
}

char* Category_List::GetPointerTocategory(long c)
{
    if (factorType == CovariateFactor && covariateValues) return covariateName;
    if (!names || c < 0 || c >= numberOfCategories) return nullptr;
    return names[c];
}

void Category_List::FreeCodes()
{
    if (!codes) return;
    // Columns still null after a failed allocation in CreateEncodings can be deleted like the
    // others.
    for (long e = 0; e + 1 < numberOfCategories; ++e) delete[] codes[e];
    delete[] codes;
    codes = nullptr;
}

int Category_List::CreateEncodings(HowToEncodeFlag flag)
{
    FreeCodes();
    if (covariateValues) return 1;   // a covariate's codes are its values
    const long columns = numberOfCategories - 1;
    if (columns < 1) return 1;
    codes = new (std::nothrow) int32_t*[(size_t)columns]();
    if (!codes) return 0;
    for (long e = 0; e < columns; ++e) {
        // Starting from zeros gives defined codes even for a flag that CreateTheEncodings ignores.
        codes[e] = new (std::nothrow) int32_t[(size_t)(numberOfObjects > 0 ? numberOfObjects : 1)]();
        if (!codes[e]) {
            FreeCodes();
            return 0;
        }
    }
    CreateTheEncodings(flag, codes, indices, numberOfObjects, columns);
    return 1;
}

double Category_List::GetEncoding(long object, long codeColumn)
{
    // The object number counts the kept objects, not the original rows, once the constructor has
    // dropped the -1 entries.
    if (object < 0 || object >= numberOfObjects) return UNDEFINED_VALUE;
    if (covariateValues) return covariateValues[object];
    if (!codes || codeColumn < 0 || codeColumn >= numberOfCategories - 1) return UNDEFINED_VALUE;
    return codes[codeColumn][object];
}

long Category_List::GetNumberOfEncodings() const
{
    return codes || covariateValues ? numberOfCategories - 1 : 0;
}

// With k = 3, Helmert column 0 reads 1, -1, 0 over the categories and column 1 reads 1, 1, -2;
// effect coding gives category 2 the code -1 in both columns.
void CreateTheEncodings(HowToEncodeFlag flag, int32_t** codeColumns, const long* categoryIndices,
                        long numberOfObjects, long numberOfCodeColumns)
{
    if (!codeColumns || !categoryIndices || (flag != DummyEncoding && flag != EffectEncoding && flag != HelmertEncoding))
        return;
    const long last = numberOfCodeColumns;   // the last category, k - 1
    for (long e = 0; e < numberOfCodeColumns; ++e) {
        int32_t* column = codeColumns[e];
        for (long j = 0; j < numberOfObjects; ++j) {
            const long c = categoryIndices[j];
            int32_t code = 0;
            if (flag == DummyEncoding)
                code = c == e;
            else if (flag == EffectEncoding)
                code = c == e ? 1 : c == last ? -1 : 0;
            else
                code = c <= e ? 1 : c == e + 1 ? (int32_t)-(e + 1) : 0;
            column[j] = code;
        }
    }
}
