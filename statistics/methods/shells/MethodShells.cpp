// The analyser's method shells.
#include "statistics/methods/shells/MethodShells.h"

// The shells have a palette but no calculation: the shared base keeps a browser count, and
// installing puts up that many identical browsers, then the Compute row, before closing the
// installation. The concrete classes add only their name and count, so their behaviour is changed
// in the base.
AnalyserMethodShell::AnalyserMethodShell(BaseWindow* palette, long number, const char* className, int browserCount)
    : CataloguedStatisticsMethod(palette, number, className), browsers(browserCount)
{
}

int AnalyserMethodShell::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    for (int b = 0; b < browsers; ++b)
        if (!InstallBrowser(b, "Variable", 2)) return 0;
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

// Stringizing the class identifier keeps the name handed to the base equal to the class's own.
#define QUOREL_METHOD_SHELL(name, browsers)                                                                          \
    name::name(BaseWindow* palette, long number)                                                                     \
        : AnalyserMethodShell(palette, number, #name, browsers)                                                      \
    {                                                                                                                \
    }
QUOREL_METHOD_SHELL(Statistics_QC, 1)
QUOREL_METHOD_SHELL(Statistics_Paired_Sign, 1)
QUOREL_METHOD_SHELL(Statistics_Wald_Wolfo, 1)
QUOREL_METHOD_SHELL(Statistics_Sign_Test, 1)
QUOREL_METHOD_SHELL(Pareto_Analysis_SummaryTables, 2)
QUOREL_METHOD_SHELL(Pareto_Analysis_Chart, 2)
#undef QUOREL_METHOD_SHELL
