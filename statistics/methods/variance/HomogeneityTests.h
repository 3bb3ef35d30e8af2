#pragma once
// The analyser's tests of equal variances over several groups: Bartlett's, Brown and
// Forsythe's, Cochran's and Hartley's Fmax, each with its groups taken either one per
// variable (worksheet layout II) or as the categories of a grouping variable (worksheet
// layout I). Each hands one small table to the viewer.
//
// A test that could not be made (no tabled critical value for Hartley's Fmax, Brown and
// Forsythe's with a group of one value) leaves its decision cell empty rather than
// reporting the variances as plausibly equal.
#include "statistics/methods/common/CataloguedMethod.h"

class HomogeneityTestMethod : public CataloguedStatisticsMethod {
public:
    enum class Test { Bartlett, BrownForsythe, Cochran, Hartley };
    HomogeneityTestMethod(BaseWindow* palette, long number, const char* className, Test test, bool byGroup);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;

private:
    void BartlettCochranOrHartley(double** groups, long length, long k);
    void BrownForsythe(double** groups, long length, long k, double alpha);
    Test test;
    bool byGroup;
};

class Bartletts_Homo : public HomogeneityTestMethod {
public:
    Bartletts_Homo(BaseWindow* palette, long number);
};
class Brown_Forsythe_Homo : public HomogeneityTestMethod {
public:
    Brown_Forsythe_Homo(BaseWindow* palette, long number);
};
class Cochrans_Homo : public HomogeneityTestMethod {
public:
    Cochrans_Homo(BaseWindow* palette, long number);
};
class Hartleys_Homo : public HomogeneityTestMethod {
public:
    Hartleys_Homo(BaseWindow* palette, long number);
};
class Bartletts_Homo_By_Group : public HomogeneityTestMethod {
public:
    Bartletts_Homo_By_Group(BaseWindow* palette, long number);
};
class Brown_Forsythe_Homo_By_Group : public HomogeneityTestMethod {
public:
    Brown_Forsythe_Homo_By_Group(BaseWindow* palette, long number);
};
class Cochrans_Homo_By_Group : public HomogeneityTestMethod {
public:
    Cochrans_Homo_By_Group(BaseWindow* palette, long number);
};
class Hartleys_Homo_By_Group : public HomogeneityTestMethod {
public:
    Hartleys_Homo_By_Group(BaseWindow* palette, long number);
};
