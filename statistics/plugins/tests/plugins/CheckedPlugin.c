/* A small statistics plug-in for the host's loading tests. Its answers to the load and
 * version selectors come from the build (one object per variant):
 * TEST_PLUGIN_LOAD_ANSWER, TEST_PLUGIN_HOST_VERSION, and TEST_PLUGIN_NO_ENTRY for an object
 * that exports no entry at all. */
#include "statistics/plugins/StatsPluginInterface.h"

#ifndef TEST_PLUGIN_LOAD_ANSWER
#define TEST_PLUGIN_LOAD_ANSWER 1
#endif
#ifndef TEST_PLUGIN_HOST_VERSION
#define TEST_PLUGIN_HOST_VERSION 3
#endif

#ifndef TEST_PLUGIN_NO_ENTRY
__attribute__((visibility("default"))) int Bx_Stats_Plugin_EntryPoint(int selector, int interfaceValue,
                                                                      StatsPluginCallback callback, void* host,
                                                                      void* instanceData)
{
    (void)callback;
    (void)host;
    (void)instanceData;
    if (interfaceValue != STATS_PLUGIN_INTERFACE_VALUE) return 0;
    switch (selector) {
    case kStatsPluginSelectorLoad: return TEST_PLUGIN_LOAD_ANSWER;
    case kStatsPluginSelectorHostVersion: return TEST_PLUGIN_HOST_VERSION;
    default: return 0;
    }
}
#endif
