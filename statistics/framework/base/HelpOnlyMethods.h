#pragma once
// Method classes that consist of their help alone: nothing creates them, and every other
// operation is the base's.
#include "statistics/framework/base/StatisticsBaseClass.h"

class StatisticsLogisticRegression : public StatisticsBaseClass {
public:
    using StatisticsBaseClass::StatisticsBaseClass;
    void ExplainYourself() override { ExplainYourselfFromHelpFile("Logistic_Regression.txt"); }
};

class StatisticsOneWayPostHocDL1 : public StatisticsBaseClass {
public:
    using StatisticsBaseClass::StatisticsBaseClass;
    void ExplainYourself() override { ExplainYourselfFromHelpFile("SPSS_to_Tarno_KaplanMeier.txt"); }
};

class StatisticsOneWayPostHocDL2 : public StatisticsBaseClass {
public:
    using StatisticsBaseClass::StatisticsBaseClass;
    void ExplainYourself() override { ExplainYourselfFromHelpFile("SPSS_to_Tarno_KaplanMeier.txt"); }
};
