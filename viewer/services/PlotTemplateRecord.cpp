// A plot template: its construction from names or an id, its matching and its release.
#include "viewer/services/PlotTemplateRecord.h"

#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/AxisDescription.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstdlib>
#include <cstring>

namespace {
// The copy comes from malloc because the names are released with free. The text must not be null,
// and the result is null when memory runs out.
char* CopyOf(const char* text)
{
    const size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

bool Given(const char* text)
{
    return text && text[0];
}
} // namespace

// The first two names are required, and an empty string counts as missing. A caller learns of
// failure through ok alone, which stays 0 until every given name is copied.
PlotTemplateRecord::PlotTemplateRecord(const char* first, const char* second, const char* third, const char* fourth,
                                       long chartType, int* ok)
    : chartTypeID(static_cast<int32_t>(chartType))
{
    if (ok) *ok = 0;
    if (!Given(first) || !Given(second)) return;
    firstName = CopyOf(first);
    secondName = CopyOf(second);
    if (Given(third)) thirdName = CopyOf(third);
    if (Given(fourth)) fourthName = CopyOf(fourth);
    // A given optional name that could not be copied fails the whole set. The pointers are nulled
    // after the free so that the destructor does not free them again.
    if (!firstName || !secondName || (Given(third) && !thirdName) || (Given(fourth) && !fourthName)) {
        for (char** name : {&firstName, &secondName, &thirdName, &fourthName}) {
            std::free(*name);
            *name = nullptr;
        }
        return;
    }
    if (ok) *ok = 1;
}

PlotTemplateRecord::PlotTemplateRecord(long chartType) : chartTypeID(static_cast<int32_t>(chartType)) {}

PlotTemplateRecord::~PlotTemplateRecord()
{
    std::free(firstName);
    std::free(secondName);
    std::free(thirdName);
    std::free(fourthName);
    delete axis;
}

// Takes over the four pointers without copying, so each must be null or malloc'ed, and none may be
// a name already held here, since those are freed first.
void PlotTemplateRecord::SetVariableNamesAndID(char* first, char* second, char* third, char* fourth, long chartType)
{
    std::free(firstName);
    std::free(secondName);
    std::free(thirdName);
    std::free(fourthName);
    firstName = first;
    secondName = second;
    thirdName = third;
    fourthName = fourth;
    chartTypeID = static_cast<int32_t>(chartType);
}

void PlotTemplateRecord::InstallAxisProperty(AxisProperty* record)
{
    // Installing the axis already held would otherwise delete it and keep a dangling pointer.
    if (record == axis) return;
    delete axis;
    axis = record;
}

// Lends the record's own pointers: the caller must not free them, and they end with the next
// SetVariableNamesAndID or the record.
void PlotTemplateRecord::FillInData(char** first, char** second, char** third, char** fourth, long* chartType)
{
    if (first) *first = firstName;
    if (second) *second = secondName;
    if (third) *third = thirdName;
    if (fourth) *fourth = fourthName;
    if (chartType) *chartType = chartTypeID;
}

void PlotTemplateRecord::FillInData(char** first, char** second, char** third, char** fourth, long* chartType,
                                    long* subType)
{
    FillInData(first, second, third, fourth, chartType);
    if (subType) *subType = subID;
}

int PlotTemplateRecord::IsThisAVariableMatch(const char* first, const char* second, const char* third,
                                             const char* fourth, long chartType)
{
    const char* held[4] = {firstName, secondName, thirdName, fourthName};
    const char* given[4] = {first, second, third, fourth};
    for (int k = 0; k < 4; ++k) {
        if (held[k] && given[k] && strcmpUpper(held[k], given[k]) != 0) return 0;
        // Null and empty are equal here: a held null third name accepts "" but refuses "Dose".
        if (Given(held[k]) && !given[k]) return 0;
        if (Given(given[k]) && !held[k]) return 0;
    }
    // A template holding kNoChartTypeID fits whatever chart type is asked for.
    return chartTypeID == kNoChartTypeID || chartTypeID == chartType ? 1 : 0;
}
