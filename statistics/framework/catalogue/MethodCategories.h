#pragma once
// The palette's categories and method lists: the category table of 42 entries (34 primary
// categories, 7 secondary ones, then "Unspecific"), the alphabetical index of the primary
// ones, the factory of the 106 fixed methods, and the method lists the drawer shows. The
// statistics palette owns one of these and answers its category operations from it; the
// operations keep the palette's names.
//
// Category positions: GetStatisticsCategory(i) gives, for i below 34, the i-th primary
// category in alphabetical order of its name (compared upper-cased); for 34 to 41 the
// entry at position i; for 42 and above "Unspecific" (41).
//
// Method lists: entry 0, "All", lists every method in factory order and owns them; one
// list per category that has methods follows, in GetStatisticsCategory order, holding
// (not owning) its methods in factory order. Both are keyed by the method's name.
#include "platform/menus/Menus.h"
#include "statistics/framework/base/StatisticsBaseClass.h"

#include <cstdint>

class SearchableBxNamedObjectList;
class StatisticsPluginHost;

inline constexpr int kStatisticsCategoryTableSize = 42;
inline constexpr int kStatisticsListedCategories = 41;
inline constexpr int kStatisticsPrimaryCategories = 34;
// Entries of the drawer menu's lookup table (item numbers 0 to 44).
inline constexpr int kStatisticsCategoryLookupSize = 45;

class StatisticsMethodCatalogue {
public:
    // The category table and its alphabetical index; no methods yet.
    StatisticsMethodCatalogue();
    ~StatisticsMethodCatalogue();
    StatisticsMethodCatalogue(const StatisticsMethodCatalogue&) = delete;
    StatisticsMethodCatalogue& operator=(const StatisticsMethodCatalogue&) = delete;

    void CreateCategoryNameListAndAssociatedCategoryList();
    void Sort_PrimaryCategoryPointer();
    int GetNumberOfCategoryEntries() const { return categoryCount; }
    int GetNumberOfStatisticsCategories() { return kStatisticsListedCategories; }
    int GetNumberOfPrimaryStatisticsCategories() { return kStatisticsPrimaryCategories; }
    StatisticsCategory GetStatisticsCategory(long i);
    // The name of the first entry with that number; "Unspecific" for an unknown number.
    char* GetPointerToNameOfStatisticsCategory(StatisticsCategory category);
    // "All Method Categories in Alphabetical Order", then categories 0 to 40 in
    // GetStatisticsCategory order.
    void FillInThisMenuWithCategoryNames(MenuRef menu);
    // Separators of the drawer's category menu stand before positions 0 and 34.
    int IsThisASeperatorPositionInTheDrawerStateMeny(int i) { return i == 0 || i == kStatisticsPrimaryCategories; }
    // 45 entries: the list of methodLists (plus one) that menu item i shows; 0 for none.
    void FillInCategoryLookupTable(int* table);

    static long GetNumberOfFixedInstalledAvailableMethods() { return 106; }
    // A new method for factory numbers 0 to 105 with the palette as parent; for any other
    // number a plain base method with the number 100000. Null only without memory.
    static StatisticsBaseClass* CreateFixedStatisticMethodInstance(BaseWindow* palette, long number);
    // Makes the 106 methods and the lists; 0 when a list could not be made or inserted
    // (the lists built so far stay). With a plug-in host, a method for each loaded plug-in
    // follows in "All" (first-party ones first); no category list holds them.
    int CreateTheStatisticsMethods(BaseWindow* palette, StatisticsPluginHost* plugins = nullptr);
    // Deletes every method of "All", then the lists.
    void KillAllTheStatisticMethods();
    SearchableBxNamedObjectList* GetMethodLists() { return methodLists; }
    // The list of "All" (entry 0), or null.
    SearchableBxNamedObjectList* GetAllMethodsList();

    // Whether the drawer shows category position i (0 to 40) expanded.
    int IsThisStatCategoryIsOpenInAnalyser(int i);
    void ThisStatCategoryIsOpenInAnalyser(int i, int open);

private:
    char* categoryNames[kStatisticsCategoryTableSize] = {};
    int32_t categoryNumbers[kStatisticsCategoryTableSize] = {};
    int categoryCount = 0;
    int32_t primaryCategorySortIndex[kStatisticsPrimaryCategories] = {};
    unsigned char drawerOpen[kStatisticsListedCategories] = {};
    SearchableBxNamedObjectList* methodLists = nullptr;
};
