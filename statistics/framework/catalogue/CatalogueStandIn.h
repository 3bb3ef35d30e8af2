#pragma once
// A method whose class is not built yet: it answers its catalogue row's identity (id,
// name, categories, help) so that the drawer lists the whole catalogue, installs no
// controls and answers 0 to CanYouExecuteAndEnableDisableYourNonExecuteControls, so that
// Compute stays off. The stubs of the packages that build the classes make them.
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/catalogue/MethodCatalogue.h"

class CatalogueStandInMethod : public StatisticsBaseClass {
public:
    CatalogueStandInMethod(BaseWindow* palette, long number, const StatisticsCatalogueRow* row);

    StatisticsCategory WhatCategoryIsYourPrimaryCategory() override;
    int DoYouBelongToThisCategory(StatisticsCategory category) override;
    int GetUniqueID() override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override { return 0; }
    void ExplainYourself() override;
    const StatisticsCatalogueRow* GetCatalogueRow() const { return row; }

private:
    const StatisticsCatalogueRow* row;
};

// The stand-ins of the methods package's factory numbers (statistics/methods/stubs.cpp):
// null for a number that is not theirs. Each number is logged the first time it is made.
StatisticsBaseClass* NewStatisticsMethodsStandIn(BaseWindow* palette, long number);
// How often the stubs were reached for a number.
long StatisticsMethodsStubCalls(long number);
