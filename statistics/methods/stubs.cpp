// Stand-ins of the methods of the tests, tables, charts, regression, multivariate,
// survival and map packages: the factory makes a catalogue stand-in for each of their
// factory numbers until the class is built; each number is logged the first time it is made.
#include "statistics/framework/catalogue/CatalogueStandIn.h"

#include "foundation/log/ErrorLog.h"

#include <map>
#include <new>

namespace {
std::map<long, long>& MethodsStandInCalls()
{
    static std::map<long, long> calls;
    return calls;
}
} // namespace

long StatisticsMethodsStubCalls(long number)
{
    auto found = MethodsStandInCalls().find(number);
    return found == MethodsStandInCalls().end() ? 0 : found->second;
}

StatisticsBaseClass* NewStatisticsMethodsStandIn(BaseWindow* palette, long number)
{
    const StatisticsCatalogueRow* row = StatisticsCatalogueRowOfFactoryNumber(number);
    if (!row || row->package != kPackageMethods) return nullptr;
    long& count = MethodsStandInCalls()[number];
    if (count++ == 0) SendCharMessage("stub: ", row->className);
    return new (std::nothrow) CatalogueStandInMethod(palette, number, row);
}
