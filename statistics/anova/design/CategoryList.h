#pragma once
// One categorical variable of an N-way design: the category index (0 .. k - 1) of every
// object (worksheet row), the categories' names, the variable's role in the design and,
// once asked for, its k - 1 code columns, the predictors through which the regression-based
// analyses and the interaction terms see a factor. A covariate list stands for a covariate
// in the interaction terms: it has no indices or names and one code column whose codes are
// the covariate's values (borrowed, never copied or freed).
//
// Codes of column e (0 .. k - 2) for an object of category c:
//   dummy    1 if c = e, else 0 (the last category is all zeros);
//   effect   1 if c = e, -1 if c = k - 1, else 0;
//   Helmert  1 if c <= e, -(e + 1) if c = e + 1, else 0 (each column sums to zero over the
//            categories and the columns are orthogonal).
#include <cstdint>

enum FactorType : int32_t { BetweenFactor = 1, WithinFactor = 2, SubjectFactor = 3, CovariateFactor = 4 };
enum HowToEncodeFlag : int32_t { DummyEncoding = 1, EffectEncoding = 2, HelmertEncoding = 3 };

class Category_List {
public:
    // Takes ownership of categoryIndices (new[]); objectCategoryTexts (the text of each
    // object's category) is only read. Each category is named by the text of the first
    // object carrying it (an index no object carries keeps a null name); then the objects
    // without a category (-1) are dropped from the indices, the later ones moving forward.
    // Without memory for the names the list has none and keeps every object.
    Category_List(long* categoryIndices, long numberOfObjects, char** objectCategoryTexts, long numberOfCategories);
    // A covariate list over the borrowed values and name.
    Category_List(double* covariateValues, long numberOfObjects, char* covariateName);
    ~Category_List();
    Category_List(const Category_List&) = delete;
    Category_List& operator=(const Category_List&) = delete;

    long* GetIDVector() { return indices; }
    // The name of category c (null outside 0 .. k - 1 or for an unnamed one); a covariate
    // list answers its covariate's name for every c.
    char* GetPointerTocategory(long c);
    char** GetPointerToCategoryNameList() { return names; }
    long GetNumObjects() const { return numberOfObjects; }
    long GetNumUnique() const { return numberOfCategories; }
    void SetTypeOfFactor(FactorType type) { factorType = type; }
    FactorType GetFactorType() const { return factorType; }

    // Replaces any code columns by new ones of that scheme: 1, or 0 without memory (no
    // columns left). k = 1 makes no columns and answers 1.
    int CreateEncodings(HowToEncodeFlag flag);
    // The code of the object in that column (a covariate list: the object's value, whatever
    // the column); the undefined value outside the list or before the codes exist.
    double GetEncoding(long object, long codeColumn);
    // k - 1 when the codes exist or for a covariate list, else 0.
    long GetNumberOfEncodings() const;

private:
    void FreeCodes();

    FactorType factorType = BetweenFactor;
    long* indices = nullptr;
    long numberOfObjects = 0;
    long numberOfCategories = 0;
    char** names = nullptr;
    int32_t** codes = nullptr;   // k - 1 columns of numberOfObjects codes
    double* covariateValues = nullptr;
    char* covariateName = nullptr;
};

// Fills codeColumns[e][object] for e < numberOfCodeColumns (= k - 1) from the objects'
// category indices by that scheme; any other flag writes nothing.
void CreateTheEncodings(HowToEncodeFlag flag, int32_t** codeColumns, const long* categoryIndices,
                        long numberOfObjects, long numberOfCodeColumns);
