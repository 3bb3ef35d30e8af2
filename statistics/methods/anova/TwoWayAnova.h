#pragma once
// The analyser's two-way between-subjects analysis of variance: one numeric response and
// two factors, each with fixed or random levels; unbalanced designs rejected, filled with
// cell means or analysed by unweighted means; partial omega squared with both factors
// fixed; Hartley's and Bartlett's tests over the cells, seven post-hoc families over the
// main and simple effects, a table of cell means and a request for interaction plots.
//
// A factor's levels are its values rounded to whole numbers (numeric factors, labelled by
// that whole number) or its texts (text factors), numbered in order of first appearance
// among the rows on which the response and both factors are defined. The mean table uses
// the same levels, so a level of the analysis is one column or row of the table.
#include "statistics/methods/common/CataloguedMethod.h"

#include <string>
#include <vector>

class StatisticsTwoWayAnova : public CataloguedStatisticsMethod {
public:
    StatisticsTwoWayAnova(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    void PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay() override {}
    void ButtonClickedWithIndex(long row, long column, BXVirtualDataBase* view) override;

    // The observations of one run: the response and both factors' level numbers (0 ..
    // a - 1 and 0 .. b - 1), the labels of the levels and the variables' names.
    struct Design {
        std::vector<double> y;
        std::vector<long> levelA, levelB;
        std::vector<std::string> labelsA, labelsB;
        std::string nameY, nameA, nameB;
    };

private:
    void CalculateTwoWayAnovaModern(const Design& design);
    void MakeMeanTable(const Design& design);
};
