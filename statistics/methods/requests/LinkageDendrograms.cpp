// The descriptor rows of the linkage dendrogram requests.
#include "statistics/methods/requests/LinkageDendrograms.h"

namespace {

constexpr long kDendrogramChart = 31;

template <long linkage>
void DendrogramFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    c->assign(v.checks, v.checks + 4);
    *p = {linkage, v.popUps[1], v.popUps[2], v.popUps[3], v.popUps[4]};
}

ChartRequestPopUp DendrogramOption(const char* label, int slot, int initial)
{
    return {label, nullptr, 0, kDendrogramChart, slot, 1, 0, initial};
}

template <long linkage>
ChartRequestDescriptor DendrogramRow(const char* className)
{
    return {.className = className,
            .browsers = {"Required >= 1 Numeric", nullptr, nullptr},
            .popUps = {DendrogramOption("Apply Pre-Processing:", 1, 1), DendrogramOption("Calculate:", 2, 1),
                       DendrogramOption("Orientation:", 3, 2), DendrogramOption("Shape:", 4, 1)},
            .checks = {"Show Object Markers", "Show Object Names", "Show Ordinal Dendrogram",
                       "Allow Missing Values (Mean Substitute)"},
            .chartId = kDendrogramChart,
            .enable = nullptr,
            .fill = DendrogramFill<linkage>,
            .missing = "\nAt least one variable selection required !\n",
            .checkGroup = "Additional Options:",
            .checkColumns = 2,
            .checksOn = true};
}

} // namespace

const ChartRequestDescriptor Statistics_Dendrograms_Single_Link::kDescriptor =
    DendrogramRow<1>("Statistics_Dendrograms_Single_Link");
const ChartRequestDescriptor Statistics_Dendrograms_Complete_Link::kDescriptor =
    DendrogramRow<2>("Statistics_Dendrograms_Complete_Link");
const ChartRequestDescriptor Statistics_Dendrograms_Average_Link::kDescriptor =
    DendrogramRow<3>("Statistics_Dendrograms_Average_Link");
const ChartRequestDescriptor Statistics_Dendrograms_Wards_Method::kDescriptor =
    DendrogramRow<4>("Statistics_Dendrograms_Wards_Method");
const ChartRequestDescriptor Statistics_Dendrograms_Mcquittys_Method::kDescriptor =
    DendrogramRow<5>("Statistics_Dendrograms_Mcquittys_Method");
const ChartRequestDescriptor Statistics_Dendrograms_Median_Gowers_Method::kDescriptor =
    DendrogramRow<6>("Statistics_Dendrograms_Median_Gowers_Method");
const ChartRequestDescriptor Statistics_Dendrograms_Centroid_Method::kDescriptor =
    DendrogramRow<7>("Statistics_Dendrograms_Centroid_Method");

#define QUOREL_DENDROGRAM_CONSTRUCTOR(name)                                                                          \
    name::name(BaseWindow* palette, long number) : ChartRequestMethod(palette, number, kDescriptor) {}
QUOREL_DENDROGRAM_CONSTRUCTOR(Statistics_Dendrograms_Single_Link)
QUOREL_DENDROGRAM_CONSTRUCTOR(Statistics_Dendrograms_Complete_Link)
QUOREL_DENDROGRAM_CONSTRUCTOR(Statistics_Dendrograms_Average_Link)
QUOREL_DENDROGRAM_CONSTRUCTOR(Statistics_Dendrograms_Wards_Method)
QUOREL_DENDROGRAM_CONSTRUCTOR(Statistics_Dendrograms_Mcquittys_Method)
QUOREL_DENDROGRAM_CONSTRUCTOR(Statistics_Dendrograms_Median_Gowers_Method)
QUOREL_DENDROGRAM_CONSTRUCTOR(Statistics_Dendrograms_Centroid_Method)
#undef QUOREL_DENDROGRAM_CONSTRUCTOR
