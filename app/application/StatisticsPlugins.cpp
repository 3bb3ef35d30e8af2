// The application's statistics plug-ins: one host, made when first asked for, holding the
// records of the plug-ins found in the application's own folder. What may be loaded, and
// how, is the host's to decide; the application only keeps it for the run and lets it go
// at quit, after every window that could hold a plug-in's method.
#include "app/application/ApplicationStatisticsPlugins.h"

#include "statistics/plugins/PluginHost.h"

#include <new>

StatisticsPluginHost* ApplicationStatisticsPlugins::TheStatisticsPlugins()
{
    if (!TheStatisticsPluginHost) TheStatisticsPluginHost = new (std::nothrow) StatisticsPluginHost();
    return TheStatisticsPluginHost;
}

void ApplicationStatisticsPlugins::DisposeTheStatisticsPlugins()
{
    delete TheStatisticsPluginHost;
    TheStatisticsPluginHost = nullptr;
    DisposePluginNameTables();
    TheStatisticsPluginsArePrepared = false;
}

short ApplicationStatisticsPlugins::Install_All_PlugIns_But_DO_NOT_LOAD()
{
    StatisticsPluginHost* host = TheStatisticsPlugins();
    return host ? host->Install_All_PlugIns_But_DO_NOT_LOAD() : memFullErr;
}

int ApplicationStatisticsPlugins::EnshurePlugInIsLoaded(PlugInRecord* record)
{
    StatisticsPluginHost* host = TheStatisticsPlugins();
    return host ? host->EnshurePlugInIsLoaded(record) : 0;
}

int ApplicationStatisticsPlugins::EnshureAllStatPlugInsAreLoaded()
{
    return TheStatisticsPluginHost ? TheStatisticsPluginHost->EnshureAllStatPlugInsAreLoaded() : 0;
}

int ApplicationStatisticsPlugins::EnshureAllLoadedStatPlugInsAreOK()
{
    return TheStatisticsPluginHost ? TheStatisticsPluginHost->EnshureAllLoadedStatPlugInsAreOK() : 0;
}

int ApplicationStatisticsPlugins::GetTheNumberOfLoadedPluginsOfType(PluginType kind)
{
    return TheStatisticsPluginHost ? TheStatisticsPluginHost->GetTheNumberOfLoadedPluginsOfType(kind) : 0;
}

PlugInRecord* ApplicationStatisticsPlugins::GetTheLoadedPluginOfType(long index, PluginType kind)
{
    return TheStatisticsPluginHost ? TheStatisticsPluginHost->GetTheLoadedPluginOfType(index, kind) : nullptr;
}

StatisticsPluginHost* ApplicationStatisticsPlugins::GetTheLoadedStatisticsPlugins()
{
    StatisticsPluginHost* host = TheStatisticsPlugins();
    if (host && !TheStatisticsPluginsArePrepared) {
        // Once a run: a folder that is missing or refused leaves the list empty, and the
        // host has logged each plug-in it skipped and why.
        TheStatisticsPluginsArePrepared = true;
        if (host->Install_All_PlugIns_But_DO_NOT_LOAD() == noErr && !host->Records().empty()) {
            host->EnshureAllStatPlugInsAreLoaded();
            host->EnshureAllLoadedStatPlugInsAreOK();
        }
        // A plug-in names every callback by its message name and every chart by its menu
        // name: without the tables each callback answers 0, so a loaded plug-in could not
        // even name itself or install a control.
        BuildPluginMessageTable();
        BuildPluginChartNameAndIDTable();
    }
    return host;
}
