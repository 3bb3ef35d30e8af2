#pragma once
// The analyser's polynomial trend surfaces z = p(x, y) of order 2 to 6: of scattered points
// from three variables, and of a regular grid kept as a worksheet: each
// selected variable is one grid column, each row one grid row, the cell positions given by
// a first position and a spacing along each axis. A run puts the regression ANOVA table on
// the viewer's page and writes the estimates and residuals, and on request the surface on a
// grid and the residuals at their own cells, as new matrix worksheets.
#include "statistics/methods/common/CataloguedMethod.h"

#include <vector>

// The defined cells of a grid as points: columns[k] is grid column k (x = x0 + k dx), row
// i of each column is grid row i (y = y0 + i dy); taken column by column, row by row.
struct TrendPoints {
    std::vector<double> x, y, z;
};
TrendPoints MatrixTrendPoints(const std::vector<std::vector<double>>& columns, double x0, double dx, double y0,
                              double dy);

// The number of terms of a full polynomial surface of that order: (n + 1)(n + 2) / 2.
long TrendSurfaceTerms(long order);

// What both methods share: the ANOVA table (or the under-determined lines and a beep).
class TrendSurfaceMethod : public CataloguedStatisticsMethod {
public:
    using CataloguedStatisticsMethod::CataloguedStatisticsMethod;

protected:
    void SendTrendAnova(double* z, double* fitted, long n, long order);
    // The order pop-up; the four number fields with these labels, the two cell counts
    // ("10") and the Compute row, then the install's end.
    int InstallTrendOrder();
    int InstallTrendFieldsAndFinish(const char* const (&labels)[4]);
    void SayUnderDetermined();
};

class Statistics_Map_Polynomial_FromMatrix : public TrendSurfaceMethod {
public:
    Statistics_Map_Polynomial_FromMatrix(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

class Statistics_Map_Polynomial : public TrendSurfaceMethod {
public:
    Statistics_Map_Polynomial(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
