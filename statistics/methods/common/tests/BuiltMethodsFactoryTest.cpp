// The factory builds this package's method classes, and each answers the identity of its
// catalogue row and installs controls.
#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/framework/catalogue/MethodCategories.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Walks a list of factory numbers, building each method on its own recording palette and comparing
// its answers with the catalogue row looked up by the same number. Control installation comes
// last, because the final check reads what it left on the palette.
TEST(BuiltMethodsFactoryTest, TheFactoryMakesTheBuiltClassesWithTheirCatalogueIdentity)
{
    // The numbers are not contiguous: 17, 36, 48, 84 to 86, 88 and 89 are absent, so the loop
    // never requests them.
    const long built[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 87, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104};
    for (long number : built) {
        // Declared before the method so that it outlives it; being fresh each round, it carries no
        // button rows over from the previous number.
        RecordingStatisticsPalette palette;
        std::unique_ptr<StatisticsBaseClass> method(StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&palette, number));
        // A null here ends the whole test, leaving later numbers unchecked, since the lines below
        // dereference the pointer.
        ASSERT_NE(method, nullptr) << number;
        const StatisticsCatalogueRow* row = StatisticsCatalogueRowOfFactoryNumber(number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(method->GetUniqueID(), row->uniqueID) << number;
        EXPECT_STREQ(method->GetPointerToYourMethodName(), row->methodName) << number;
        EXPECT_EQ(method->WhatCategoryIsYourPrimaryCategory(), row->primaryCategory) << number;
        EXPECT_EQ(method->GetAssignedMethodNumber(), number);
        EXPECT_EQ(method->InstallYourControls(nullptr, nullptr), 1) << number;
        EXPECT_GE(palette.controls.buttonRows.size(), 1u) << number;
    }
}

} // namespace
