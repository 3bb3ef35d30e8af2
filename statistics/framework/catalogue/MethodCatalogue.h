#pragma once
// The catalogue of the analyser's methods as one table of rows: every method class with
// its factory number, catalogue id, display name, primary and further categories and help
// file. The catalogued classes answer from these rows and the identity test walks them, so
// a class with a mistyped name or category is caught against this one table.
//
// Factory numbers are 0 to 105; kCatalogueOther marks the base class (made for any other
// number), kCatalogueNotCreated the classes the factory never makes. Ids are not unique
// (9 and 78 are shared); nothing looks methods up by id.
#include <cstddef>
#include <cstdint>

inline constexpr int32_t kCatalogueOther = -2;
inline constexpr int32_t kCatalogueNotCreated = -1;
inline constexpr long kNumberOfFixedStatisticsMethods = 106;
// The assigned number of the base class made for a number outside the catalogue.
inline constexpr long kStatisticsTemplateMethodNumber = 100000;

// What ExplainYourself prints: a help file, the no-help sentence written by the class
// itself, or the base class's sentence.
enum class StatisticsHelpKind { File, OwnSentence, BaseSentence };

// The package that builds a class.
enum StatisticsMethodPackage { kPackageBase, kPackageMethods, kPackageAnova };

struct StatisticsCatalogueRow {
    int32_t factoryNumber;
    const char* className;
    int32_t uniqueID;
    const char* methodName;
    int32_t primaryCategory;
    int32_t furtherCategories[2];   // -1 where there is none
    StatisticsHelpKind help;
    const char* helpFile;           // for StatisticsHelpKind::File
    StatisticsMethodPackage package;
};

// Every row, the 106 factory numbers first in their order (row i is factory number i).
const StatisticsCatalogueRow* StatisticsCatalogueRows(size_t* count);
// The row of a factory number 0 to 105, else null.
const StatisticsCatalogueRow* StatisticsCatalogueRowOfFactoryNumber(long number);
// The row of a class name, else null.
const StatisticsCatalogueRow* StatisticsCatalogueRowOfClass(const char* className);
