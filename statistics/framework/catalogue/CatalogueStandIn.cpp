// The catalogue stand-in of a method class not built yet.
#include "statistics/framework/catalogue/CatalogueStandIn.h"

// The identity answers are read through the row pointer, which is neither copied nor freed, so the
// row must outlive the method. Without a row they fall back to the base name, an unspecific
// category, ID -1 and the base help.
CatalogueStandInMethod::CatalogueStandInMethod(BaseWindow* palette, long number, const StatisticsCatalogueRow* r)
    : StatisticsBaseClass(palette, number), row(r)
{
    if (row) SetMethodName(row->methodName);
}

StatisticsCategory CatalogueStandInMethod::WhatCategoryIsYourPrimaryCategory()
{
    return row ? static_cast<StatisticsCategory>(row->primaryCategory) : kStatisticsCategoryUnspecific;
}

int CatalogueStandInMethod::DoYouBelongToThisCategory(StatisticsCategory category)
{
    if (!row) return 0;
    const int c = static_cast<int>(category);
    return c == row->primaryCategory || c == row->furtherCategories[0] || c == row->furtherCategories[1];
}

int CatalogueStandInMethod::GetUniqueID() { return row ? row->uniqueID : -1; }

void CatalogueStandInMethod::ExplainYourself()
{
    // OwnSentence rows also take the base sentence, since they have no file name.
    if (row && row->help == StatisticsHelpKind::File)
        ExplainYourselfFromHelpFile(row->helpFile);
    else
        StatisticsBaseClass::ExplainYourself();
}
