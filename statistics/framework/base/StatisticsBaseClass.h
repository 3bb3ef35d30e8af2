#pragma once
// The base of every statistics method of the analyser. A method is created by the
// catalogue's factory with its palette as parent, lives as long as that palette, and talks
// to it only through the palette's BaseWindow operations: it announces and reads its
// controls there, writes its text there, and reaches the viewer that owns the palette
// through the palette's GetPointerToBaseWindowsParent (tables and chart requests).
//
// The palette drives a method in this order: leaving it, the palette hands it a record of
// the current controls (RememberThisSelectionAndDefaultRecord); entering it,
// MakeMethodSelected(1), InstallYourControls, then InstallYourSelectionsEtcIntoTheStatPalette
// and PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay; after every click it
// asks CanYouExecuteAndEnableDisableYourNonExecuteControls; Compute runs
// SeparateYourself, AnnounceYourself, Execute, SeparateYourself.
//
// Conventions: variable browsers, pop-ups, check boxes and edit fields are numbered from 0;
// selection lists are zero-based rows in ascending order with a separate count, in
// in-memory longs (nothing here is stored in a file). Texts are UTF-8 C strings. Every
// text operation that says so does nothing without a parent.
#include "app/window/BaseWindow.h"

#include <cstddef>
#include <cstdint>

class BXTableObjects;
class BXVirtualDataBase;
class SearchableBxNamedObjectList;
class Category_Lists_Optional_DependentEtc_And_OptionalSubject;

// Category numbers under which the drawer groups methods (names in the catalogue's
// category table). 41 is the catch-all of the base class and is never listed.
enum StatisticsCategory : int {
    kStatisticsCategoryUnspecific = 41,
};

// The palette's fixed control slots.
inline constexpr int kStatisticsVariableBrowsers = 5;
inline constexpr int kStatisticsControlSlots = 40;
inline constexpr int kStatisticsEditTextSize = 64;       // bytes per remembered edit text
inline constexpr int kStatisticsEditTextCharacters = 62; // characters taken from a field
inline constexpr size_t kStatisticsMethodNameSize = 256;
inline constexpr size_t kStatisticsBoxTitleSize = 64;
inline constexpr int kStatisticsBoxTitles = 4;

// One method's control settings while another method is shown. Owns its selection lists.
struct StatisticsSelectionAndDefaultRecord {
    StatisticsSelectionAndDefaultRecord();
    ~StatisticsSelectionAndDefaultRecord();
    StatisticsSelectionAndDefaultRecord(const StatisticsSelectionAndDefaultRecord&) = delete;
    StatisticsSelectionAndDefaultRecord& operator=(const StatisticsSelectionAndDefaultRecord&) = delete;

    long* selectionLists[kStatisticsVariableBrowsers];   // new[] rows, or null
    long selectionCounts[kStatisticsVariableBrowsers];   // meaningful where the list is set
    unsigned char popUpValues[kStatisticsControlSlots];
    unsigned char checkBoxValues[kStatisticsControlSlots];
    char editTexts[kStatisticsControlSlots][kStatisticsEditTextSize];
};

class StatisticsBaseClass {
public:
    StatisticsBaseClass(BaseWindow* parent, long assignedMethodNumber);
    StatisticsBaseClass(const StatisticsBaseClass&) = delete;
    StatisticsBaseClass& operator=(const StatisticsBaseClass&) = delete;

    // ======== the operations the palette and the drawer call, in their order ========
    virtual ~StatisticsBaseClass();
    virtual StatisticsCategory WhatCategoryIsYourPrimaryCategory();
    virtual int DoYouBelongToThisCategory(StatisticsCategory category);
    virtual int GetUniqueID();
    virtual int GetVersionNumber();
    virtual char* GetPointerToYourMethodName();
    // 1 when installed; -1 is passed on by the palette without further action.
    virtual int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record);
    virtual int CanYouExecuteAndEnableDisableYourNonExecuteControls();
    virtual void Execute(BXVirtualDataBase* view);
    // Kind 0: the frequency-table template; any other kind sends nothing.
    virtual void BuildAndSendTableToParentViewer(int kind);
    virtual void ResultsAreBeingProvided(double*, double*, double*, long, char*, char*, char*,
                                         SearchableBxNamedObjectList*, char*, char*, char);
    virtual void ExplainYourself();
    virtual void SeparateYourself();
    virtual void AnnounceYourself();
    virtual int IsTheBrowserAStandardVariableBrowser(long browser);
    virtual void PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay();
    virtual void ButtonClickedWithIndex(long row, long column, BXVirtualDataBase* view);
    virtual int CanYouUndo();

    // ======== plain operations ========
    void MakeMethodSelected(int selected) { methodSelected = static_cast<unsigned char>(selected & 0xFF); }
    int IsMethodSelected(int) { return methodSelected; }
    long GetAssignedMethodNumber() { return assignedMethodNumber; }
    // The title of variable box 0 to 3; null for any other box.
    char* GetPointerToVariableBoxName(int box);
    StatisticsSelectionAndDefaultRecord* GetPointerToYourStatisticsSelectionAndDefaultRecord() { return selectionRecord; }
    // Deletes the record held so far and keeps this one (null leaves none).
    void RememberThisSelectionAndDefaultRecord(StatisticsSelectionAndDefaultRecord* record);
    void InstallYourSelectionsEtcIntoTheStatPalette();
    void WhichVersionAreYouSynchronizedWith(long* major, long* minor, long* revision);
    void ExplainUsingActiveVsNewChartMessage();
    // The text of a help file of the help folder (new[], terminated; the caller deletes
    // it), or null when the file cannot be found, read or is too large.
    char* CreateHelpExplanationForMethod(const char* fileName);
    char* CreateMiscMessageForMethod(char*) { return nullptr; }
    // Writes the help file's text and a line feed; nothing when it cannot be read or there
    // is no parent. The form that method classes with a help file use in ExplainYourself.
    void ExplainYourselfFromHelpFile(const char* fileName);

    // ======== result tables that regression methods share ========
    // The analysis-of-variance table of a regression with that many explanatory terms, and
    // of a full polynomial trend surface of that degree; null when the numbers cannot be
    // computed (too few observations, no terms, no residual degrees of freedom) or the
    // table cannot be made. The caller owns the table.
    BXTableObjects* CreateAnovaTableForRegression(double* observed, double* fitted, long n, long predictors,
                                                  long noIntercept, char* title);
    BXTableObjects* CreateAnovaTableForPolynomialMapRegression(double* observed, double* fitted, long n, long degree,
                                                               char* title);
    // The table naming the regressed variables and the fitted equation; null when it cannot be made.
    BXTableObjects* CreateRegressionEquationTable(char* independentName, char* dependentName, char* equation,
                                                  char* title);

    // ======== post-hoc multiple comparisons ========
    // Each fills the caller's new, empty table with one row per compared pair at the level
    // postHocAlpha and hands it to the viewer that owns the palette (a null table builds and
    // sends nothing; without a viewer the table is deleted). Groups are numbered from 1:
    // group g is element g - 1 of sums, counts, variances and names. Newman-Keuls and
    // Tukey B sort the caller's sums and counts by mean in place, so callers pass fresh
    // copies. textLines, when given, receives the results as text as well.
    void BX_Dunnett_Comparison(double msError, double dfError, double n, double* sums, double* counts, long first,
                               long groups, SearchableBxNamedObjectList* textLines, BXTableObjects* table,
                               char** names, char* title, long control);
    void BX_Tukey_Comparison(double msError, double dfError, double n, double* sums, double* counts, long first,
                             long last, SearchableBxNamedObjectList* textLines, BXTableObjects* table, char** names,
                             char* title);
    void BX_Fisher_LSD_Comparison(double msError, double dfError, double n, double* sums, double* counts, long first,
                                  long last, SearchableBxNamedObjectList* textLines, BXTableObjects* table,
                                  char** names, char* title);
    void Bx_Newman_Keuls(double msError, double dfError, double n, double* sums, double* counts, int first, int last,
                         SearchableBxNamedObjectList* textLines, BXTableObjects* table, char** names, char* title);
    void Bx_Tukey_Kramer(double msError, double dfError, double n, double* sums, double* counts, long first,
                         long last, SearchableBxNamedObjectList* textLines, BXTableObjects* table, char** names,
                         char* title);
    void Bx_TukeyBTest(double msError, double dfError, double* sums, double* counts, int first, int last, double n,
                       SearchableBxNamedObjectList* textLines, BXTableObjects* table, char** names, char* title);
    // totalN: the number of all observations; the critical F has totalN - k error degrees
    // of freedom.
    void Bx_ScheffeTest(double msError, double* sums, double* counts, int first, int last, double totalN,
                        SearchableBxNamedObjectList* textLines, BXTableObjects* table, char** names, char* title);
    void Bx_Bonferroni(double* sums, double* counts, double* variances, int first, int last,
                       SearchableBxNamedObjectList* textLines, BXTableObjects* table, char** names, char* title);
    void Bx_Bonferroni_Dunn_New(double msError, double dfError, double* sums, double* counts, int first, int last,
                                SearchableBxNamedObjectList* textLines, BXTableObjects* table, char** names,
                                char* title);
    void BX_Tukey_On_AdjustedMeans_Comparison(double msError, double dfError, double ignoredValue, double* counts,
                                              double* adjustedMeans, double* ignoredArray, long groups,
                                              BXTableObjects* table, char** names, char* title);
    void BX_Scheffe_On_AdjustedMeans_Comparison(double msError, double ignoredValue, double covariateErrorSS,
                                                double* counts, double* adjustedMeans, double* covariateMeans,
                                                long groups, BXTableObjects* table, char** names, char* title);

    // ======== post-hoc drivers of repeated-measures and N-way designs
    // Each builds the totals, sizes, names and error term of every requested test and runs
    // the comparison above into a new table. Scheffé takes totalN = error df + the number
    // of compared groups, so that its error df is the design's; Bonferroni-Dunn is judged
    // with the error df. The within-subjects drivers compare "Conditions" and set
    // postHocAlpha; the N-way ones read the design's error term and run Bonferroni-Dunn
    // last when its (seventh) flag is set.
    void DoPairwiseComparisonsForRepeatedMesaures(double* conditionTotals, long subjects, char** conditionNames,
                                                  long conditions, double msError, double dfError, int lsd,
                                                  int newmanKeuls, int scheffe, int tukey, int tukeyB,
                                                  int tukeyKramer, int dunnett, int bonferroniDunn, long control,
                                                  double alpha, char* title);
    void DoWithinNWayPostHocTests(long ignoredCount, long levelsA, long levelsB, double* cellTotals, long* cellCounts,
                                  char** namesA, char** namesB, double dfError, double msError, int lsd,
                                  int newmanKeuls, int scheffe, int tukey, int tukeyB, int tukeyKramer,
                                  int bonferroniDunn, double alpha);
    // cellData[c × groups + g], cellTotals[c][g] and cellCounts[c][g]: condition c in group g.
    void DoMixedNWayPostHocTests(double** cellData, long* subjectIds, long subjects, long groups, long conditions,
                                 double** cellTotals, long** cellCounts, char** groupNames, char** conditionNames,
                                 double epsilon, double dfError, double msError, int lsd, int newmanKeuls,
                                 int scheffe, int tukey, int tukeyB, int tukeyKramer, int bonferroniDunn,
                                 double alpha, char* withinName, char* betweenName, int namesPerCondition);
    void DoPostHocForN_Way_OneWay(Category_Lists_Optional_DependentEtc_And_OptionalSubject* design, int lsd,
                                  int newmanKeuls, int scheffe, int tukey, int tukeyB, int tukeyKramer,
                                  int seventhTest);
    void DoPostHocForN_Way_Two_wayTables(Category_Lists_Optional_DependentEtc_And_OptionalSubject* design,
                                         long* fixedLevels, long fixedCount, int lsd, int newmanKeuls, int scheffe,
                                         int tukey, int tukeyB, int tukeyKramer, int seventhTest);
    void DoPostHocForN_Way_Two_way_TablesEntry(Category_Lists_Optional_DependentEtc_And_OptionalSubject* design,
                                               int lsd, int newmanKeuls, int scheffe, int tukey, int tukeyB,
                                               int tukeyKramer, int seventhTest, int cycleFactors);

    double alpha = 0.05;
    double postHocAlpha = 0.05;
    unsigned char comparesConditions = 0;

protected:
    // Writes one line (the text, then a line feed is the palette's business) to the parent.
    void WriteLine(const char* text);
    // Bounded copies into the fixed texts (cut at a UTF-8 boundary).
    void SetMethodName(const char* name);
    void SetVariableBoxTitle(int box, const char* title);

    BaseWindow* parent;
    char methodName[kStatisticsMethodNameSize];
    char variableBoxTitles[kStatisticsBoxTitles][kStatisticsBoxTitleSize];
    long assignedMethodNumber;
    unsigned char methodSelected = 0;
    StatisticsSelectionAndDefaultRecord* selectionRecord = nullptr;
};

// The sentence of every method without help of its own.
inline constexpr char kStatisticsNoHelpText[] = "This method does not provide help.";
// The folder of the help files inside the Resources folder, and the longest relative path
// (":Resources:" folder ":" file) that resolves.
inline constexpr char kStatisticsHelpFolder[] = "Tarno_Stats_Help";
inline constexpr size_t kStatisticsHelpPathLimit = 255;
// A help file is read whole only up to this size; a larger one reads as unreadable.
inline constexpr long kStatisticsHelpFileLimit = 1L << 20;

// A palette selection list in the form the data view's builders take: a new[] array of the
// rows as int32_t (the caller deletes it), or null for no list, a count below 1, a row
// outside 0 .. INT32_MAX, or no memory. Every method converts its lists through this.
int32_t* CreateDataViewVariableList(const long* list, long count);
