#pragma once
// The application object's statistics plug-ins: it keeps their records (made on first use)
// and the host decides what may be loaded (statistics/plugins/PluginHost.h). The layer
// stands on the chart panes' titles and labels (GlobalApplicationClass derives from it) and
// calls nothing above it, so a file that asks for the plug-ins includes this header and
// reaches the object through TheApplicationStatisticsPlugins().
#include "app/application/ApplicationChartPane.h"

class ApplicationStatisticsPlugins : public ApplicationChartPane {
public:
    // Finds the plug-ins of the application's own folder without loading them: fnfErr when
    // the program runs from a build tree, which has none.
    short Install_All_PlugIns_But_DO_NOT_LOAD();
    int EnshurePlugInIsLoaded(PlugInRecord* record);
    int EnshureAllStatPlugInsAreLoaded();
    int EnshureAllLoadedStatPlugInsAreOK();
    int GetTheNumberOfLoadedPluginsOfType(PluginType kind);
    PlugInRecord* GetTheLoadedPluginOfType(long index, PluginType kind);
    // The host with the application's plug-ins found, loaded and checked, the first call of a
    // run doing the work (the statistics palette's method list asks it); null when no host
    // can be made.
    StatisticsPluginHost* GetTheLoadedStatisticsPlugins();

protected:
    StatisticsPluginHost* TheStatisticsPlugins();
    // At quit, after every window (and with it every plug-in method) is gone.
    void DisposeTheStatisticsPlugins();
};

// The application object's statistics plug-ins; null while no application object exists.
ApplicationStatisticsPlugins* TheApplicationStatisticsPlugins();
