// Stand-ins of the analysis-of-variance and general linear model methods: the factory
// makes a catalogue stand-in for each of their factory numbers until the class is built; each number is logged the first time it is made.
#include "statistics/framework/catalogue/CatalogueStandIn.h"

#include "foundation/log/ErrorLog.h"

#include <map>
#include <new>

namespace {
std::map<long, long>& AnovaStandInCalls()
{
    static std::map<long, long> calls;
    return calls;
}
} // namespace

long AnovaMethodsStubCalls(long number)
{
    auto found = AnovaStandInCalls().find(number);
    return found == AnovaStandInCalls().end() ? 0 : found->second;
}

StatisticsBaseClass* NewAnovaMethodsStandIn(BaseWindow* palette, long number)
{
    const StatisticsCatalogueRow* row = StatisticsCatalogueRowOfFactoryNumber(number);
    if (!row || row->package != kPackageAnova) return nullptr;
    long& count = AnovaStandInCalls()[number];
    if (count++ == 0) SendCharMessage("stub: ", row->className);
    return new (std::nothrow) CatalogueStandInMethod(palette, number, row);
}
