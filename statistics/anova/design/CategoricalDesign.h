#pragma once
// The categorical design of an N-way analysis: its categorical variables as owned category
// lists in design order (between-subjects factors, then within-subjects factors, then the
// subject variable last), copies of the dependent variables and covariates (one value per
// object, as many objects as the first list has), their names, the interaction terms made
// from the factors' codes, the sphericity tests' level and the error mean square and
// degrees of freedom of the last analysis, which the post-hoc routines read.
//
// Interaction terms: every combination of 2 up to the maximum order (at most 10) of the
// participating variables (the categorical ones in design order, then any covariate lists,
// leaving out a last subject variable), pairs first, then the triples in lexicographic
// order, and so on; each term gets one vector per combination of its members' code columns
// (the first member's column outermost), the product of the codes object by object. More
// than 1024 vectors in all are made only when the user agrees.
//
// Matrices handed back are made with CreateAMatrix and belong to the caller (KillAMatrix
// with the row count given back).
#include "statistics/anova/design/CategoryList.h"

#include <cstdint>

class BXTableObjects;
class SearchableBxNamedObjectList;

// The kinds of regression-based analysis.
enum TypeOfAnovaAncovaToRun : int32_t {
    AnovaBetween = 1,
    AnovaWithin = 2,
    AnovaMixed = 3,
    MultipleRegression = 4,
    AncovaBetween = 5,
    AncovaWithin = 6,
    AncovaMixed = 7
};

enum CreateIndexMessage : int32_t { kCreateIndexNothing = 0 };

class Category_Lists_Optional_DependentEtc_And_OptionalSubject {
public:
    // Takes the list array and its lists (new[] and new); copies each dependent and
    // covariate vector (none when null or the count is not positive). ok: 0 first, 1 at the end.
    Category_Lists_Optional_DependentEtc_And_OptionalSubject(Category_List** lists, long numberOfLists,
                                                             int subjectGiven, double** dependents,
                                                             long numberOfDependents, double** covariates,
                                                             long numberOfCovariates, int* ok);
    ~Category_Lists_Optional_DependentEtc_And_OptionalSubject();
    Category_Lists_Optional_DependentEtc_And_OptionalSubject(
        const Category_Lists_Optional_DependentEtc_And_OptionalSubject&) = delete;
    Category_Lists_Optional_DependentEtc_And_OptionalSubject& operator=(
        const Category_Lists_Optional_DependentEtc_And_OptionalSubject&) = delete;

    // ---- names, appended in order; the i-th name or null
    void SetDependentVariableName(char* name);
    void SetCovariateVariableName(char* name);
    void SetCategoricalVariableName(char* name);
    char* GetPointerToDependentVariableName(long i);
    char* GetPointerToCovariateVariableName(long i);
    char* GetPointerToCategoricalVariableName(long i);

    // ---- counts and categories
    long GetNumberOfCategoricalVariables() const { return numberOfLists; }
    long GetNumberOfDependentVariables() const { return numberOfDependents; }
    long GetNumberOfCovariates() const { return numberOfCovariates; }
    long GetNumberOfObjects() const;
    // -1 for v beyond the variables; 0 without that list; else its k.
    long GetNumberOfCategoriesIn(long v) const;
    char** GetPointerToCategoryNameList(long v);
    char* GetPointerToCategoryName(long v, long c);
    void SetTypeOfFactor(long v, FactorType type) { lists[v]->SetTypeOfFactor(type); }
    FactorType GetFactorType(long v) const { return lists[v]->GetFactorType(); }
    // -1 for v out of range; k - 1 with codes or for a covariate list; else 0.
    long GetNumberOfEncodingsIn(long v) const;
    double GetEncoding(long v, long object, long column) { return lists[v]->GetEncoding(object, column); }
    // The object's category index in every variable, and the values of every dependent and
    // covariate, each where a destination is given; 1.
    int FillInIndicesAndDependentsAndCovariatesForObject(long object, long* indices, double* dependentValues,
                                                         double* covariateValues);
    // The dependent and covariate copies (one vector per variable, GetNumberOfObjects values).
    double** GetDependents() { return dependents; }
    double** GetCovariates() { return covariates; }
    Category_List* GetCategoryList(long v) { return v >= 0 && v < numberOfLists ? lists[v] : nullptr; }

    // ---- analyses and their results
    void SetAlphaForSpericityTests(double level) { sphericityAlpha = level; }
    double GetAlphaForSpericityTests() const { return sphericityAlpha; }
    void FillInMSErrorAndDFError(double* meanSquare, double* degreesOfFreedom) const;
    // Kept by the analysis that computed them.
    void SetMSErrorAndDFError(double meanSquare, double degreesOfFreedom);
    // 1 when every cell of the factors (a last subject variable left out) holds at least
    // minimum objects. More cells than objects leave one empty, so that fails before
    // anything is counted; so does a design without lists or memory.
    int CheckCellsForMinimumDataIgnoreSubjectFactor(long minimum);
    // Within-subjects designs (every variable a within factor, the last the subject): one
    // row per within cell (the first factor's index varying fastest), one column per
    // subject, the first dependent's values. Null for another design, without memory, or
    // when a subject lacks a cell or has one twice (a filled-in value would be made up).
    double** CreateVectorsOfAllWithinFactorCombinations(long* numberOfCells);
    double** CreateVectorsOfAllWithinFactorCombinationsForBteween(long* numberOfCells, long*, long)
    {
        return CreateVectorsOfAllWithinFactorCombinations(numberOfCells);
    }
    // k rows of the first dependent's values of each category of v, in object order, the
    // rest of each row undefined; equalGroupSizes, groupSizes (new[], doubles) and
    // numberOfGroups describe them. Null for v out of range, without a dependent or memory.
    double** CreateGroupVectorsForCategoricalVariableNo(long v, long* numberOfGroups, int* equalGroupSizes,
                                                        double** groupSizes);
    // Codes of every variable, then the interaction terms up to maximumOrder (covariates
    // take part when asked and the design has them): 1, or 0 when memory fails or the user
    // refuses the size.
    int CreateEncodings(HowToEncodeFlag flag, long maximumOrder, unsigned char covariatesInInteractions);
    // Moves the first of the first n variables (and its name) to place n - 1, the others
    // one place forward; n calls restore the order.
    void CycleThisNumberOfCategoricalVariables(long n);
    int CreateDataVectorsIndexList(long*, long*, CreateIndexMessage, long) { return 0; }

    // ---- regression-based analyses (statistics/anova/glm)
    // Between-subjects analysis of variance by regression of the one dependent variable on
    // every code column and interaction vector, with Type III sums of squares; fills the
    // caller's empty tables (the kind and the sphericity table are not used) and keeps the
    // error term. 0 only when the regression matrix cannot be made.
    int DoMultipleRegressionBasedAnovaBetween(TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable,
                                              BXTableObjects* typeIIITable, BXTableObjects* regressionTable,
                                              BXTableObjects* sphericityTable);
    // The general engine for designs with covariates or within-subject factors: one full
    // model without the subject's codes, Type III sums of squares of every covariate, factor
    // and term against the total error, then a between-subjects stratum (against the
    // subjects' variation less the between effects) and a within-subjects stratum (against
    // what is left within the subjects), with the sphericity evaluation of purely within
    // designs without covariates when a sphericity table is given. The kind chooses the
    // title; b and w size the analysis table. 0 only when the regression matrix cannot be made.
    int DoMultipleRegressionBasedAncovaMixed(TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable,
                                             BXTableObjects* typeIIITable, BXTableObjects* regressionTable,
                                             BXTableObjects* sphericityTable, long numberOfBetweenFactors,
                                             long numberOfWithinFactors);
    // The engine unchecked: with b and w; with none between and the rest within (the subject
    // last); with every variable between.
    int DoMultipleRegressionBasedAnovaMixed(TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable,
                                            BXTableObjects* typeIIITable, BXTableObjects* regressionTable,
                                            BXTableObjects* sphericityTable, long numberOfBetweenFactors,
                                            long numberOfWithinFactors);
    int DoMultipleRegressionBasedAnovaWithin(TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable,
                                             BXTableObjects* typeIIITable, BXTableObjects* regressionTable,
                                             BXTableObjects* sphericityTable);
    int DoMultipleRegressionBasedAncovaWithin(TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable,
                                              BXTableObjects* typeIIITable, BXTableObjects* regressionTable,
                                              BXTableObjects* sphericityTable);
    int DoMultipleRegressionBasedAncovaBetween(TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable,
                                               BXTableObjects* typeIIITable, BXTableObjects* regressionTable,
                                               BXTableObjects* sphericityTable);
    // Checks the design against the kind (one dependent variable; the factor types and the
    // covariates the kind needs) and runs the between routine or the engine: 1 when the
    // tables are filled, 0 when the design does not fit (nothing written).
    int DoMultipleRegressionBasedAnovaAncova(TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable,
                                             BXTableObjects* typeIIITable, BXTableObjects* regressionTable,
                                             BXTableObjects* sphericityTable);

    // ---- interaction terms
    // -1 with fewer than two variables to combine; 0 without memory or when the user
    // refuses; 1 built.
    int CreateInteractions(long maximumOrder);
    void CreateInteractionNameRecord(long v0, long v1, long v2, long v3, long v4, long v5, long v6, long v7,
                                     long v8, long v9);
    void CreateInterationLevelName(long v0, long v1, long v2, long v3, long v4, long v5, long v6, long v7,
                                   long v8, long v9, long c0, long c1, long c2, long c3, long c4, long c5, long c6,
                                   long c7, long c8, long c9);
    double** GetPointerToInteractions(long* numberOfVectors);
    long GetNumberOfInteractionNames();
    char* GetPointerToInteractionName(long t);
    char* GetPointerToInteractionLevelName(long i);
    long GetStartOfInteraction(long t) const;
    long GetNumInteractionVectorsForInteraction(long t) const;
    long GetNumberOfBetweenInteractions();
    long GetNumberOfWithinInteractions();
    // The type of term t (its name's data word).
    FactorType GetInteractionType(long t);

private:
    void FreeInteractionVectors();
    // Names and types of a term or level from up to ten members (ended by a negative one).
    void AppendTermName(const long* members, long count);
    void AppendLevelName(const long* members, const long* columns, long count);
    long ParticipatingVariables() const;

    double msError = 0;
    double dfError = 0;
    Category_List** lists = nullptr;
    long numberOfLists = 0;
    int subjectGiven = 0;
    double** dependents = nullptr;
    double** covariates = nullptr;
    long numberOfDependents = 0;
    long numberOfCovariates = 0;
    SearchableBxNamedObjectList* dependentNames = nullptr;
    SearchableBxNamedObjectList* covariateNames = nullptr;
    SearchableBxNamedObjectList* categoricalNames = nullptr;
    SearchableBxNamedObjectList* termNames = nullptr;
    long* termStart = nullptr;
    long* termVectors = nullptr;
    long numberOfTerms = 0;
    double sphericityAlpha = 0.25;
    long numberOfVectors = 0;
    double** vectors = nullptr;
    SearchableBxNamedObjectList* levelNames = nullptr;
    unsigned char covariatesInInteractions = 0;
};
