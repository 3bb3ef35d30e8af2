#pragma once
// The three general-linear-model methods of the ANOVA family: the regression-based N-way
// analysis of variance of one numeric response on any number of between-subjects factors,
// of within-subjects factors with a subject identifier, or of both. Each builds the design
// from the data view, codes it with Helmert codes and the interactions up to the chosen
// order, lets the design's dispatcher fill the tables and hands them to the viewer; the
// between method may run the N-way comparisons, and any of them asks the viewer for a
// sequence of interaction plots (data kind 8). No factory number creates them.
#include "statistics/methods/common/CataloguedMethod.h"

#include <vector>

class GlmMethodBase : public CataloguedStatisticsMethod {
public:
    enum class Design { Between, Within, Mixed };
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    void PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay() override {}
    void ButtonClickedWithIndex(long, long, BXVirtualDataBase*) override {}

protected:
    GlmMethodBase(BaseWindow* palette, long number, const char* className, Design design);

private:
    long WithinBrowser() const { return design == Design::Within ? 1 : 2; }
    long SubjectBrowser() const { return design == Design::Within ? 2 : 3; }
    std::vector<long> Selection(long browser);
    void Analyse(BXVirtualDataBase* view, long response, const std::vector<long>& between,
                 const std::vector<long>& within, long subject);
    void RequestInteractionPlots(long response, const std::vector<long>& factors);
    const Design design;
};

class Statistics_GLM_MR_Between
    : public NamedStatisticsMethod<GlmMethodBase, "Statistics_GLM_MR_Between", GlmMethodBase::Design::Between> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};

class Statistics_GLM_MR_Within
    : public NamedStatisticsMethod<GlmMethodBase, "Statistics_GLM_MR_Within", GlmMethodBase::Design::Within> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};

class Statistics_GLM_MR_Mixed
    : public NamedStatisticsMethod<GlmMethodBase, "Statistics_GLM_MR_Mixed", GlmMethodBase::Design::Mixed> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};
