/* A statistics plug-in that sends malformed records on Compute: foreign and null hosts,
 * records of the wrong size or version, counts beyond their lists, texts without a
 * terminator, conversions beyond their bounds, messages the host does not serve. Each
 * answer goes into HostileAnswers in order for the test to compare; nothing it sends may
 * make the host read or write outside the buffers given. */
#include "statistics/plugins/StatsPluginInterface.h"

#include <stdlib.h>
#include <string.h>

__attribute__((visibility("default"))) int HostileAnswers[64];
__attribute__((visibility("default"))) int HostileAnswerCount = 0;

static StatsPluginCallback host_callback;

static void init(TransportStructure* t, void* host)
{
    memset(t, 0, sizeof *t);
    t->recordSize = sizeof *t;
    t->interfaceVersion = STATS_PLUGIN_INTERFACE_VERSION;
    t->host = host;
}

static void keep(int answer)
{
    if (HostileAnswerCount < 64) HostileAnswers[HostileAnswerCount++] = answer;
}

static void attack(void* host)
{
    TransportStructure t;
    int foreign = 0;
    /* 0 to 5: who is calling, and with what record */
    init(&t, NULL);
    keep(host_callback("GetMachineByteOrder", &t));
    init(&t, &foreign);
    keep(host_callback("GetMachineByteOrder", &t));
    init(&t, host);
    t.recordSize = 484;
    keep(host_callback("GetMachineByteOrder", &t));
    init(&t, host);
    t.interfaceVersion = 2;
    keep(host_callback("GetMachineByteOrder", &t));
    init(&t, host);
    keep(host_callback(NULL, &t));
    keep(host_callback("NoSuchMessage", &t));

    /* 6: a text of 10 kB without a terminator, written out cut at 4095 bytes */
    char* unterminated = malloc(10240);
    memset(unterminated, 'A', 10240);
    init(&t, host);
    t.text0 = unterminated;
    keep(host_callback("OutputUTF8TextAtInsertionPos", &t));
    /* 7: a name of 10 kB without a terminator, cut to 255 bytes */
    keep(host_callback("MethodNameProvided", &t));

    /* 8 to 12: controls beyond their lists, and missing texts */
    char* titles[6] = {"a", "b", "c", "d", "e", "f"};
    init(&t, host);
    t.textList = titles;
    t.int1 = 6;
    keep(host_callback("InstallActionButtonRow", &t));
    t.int1 = 2;
    t.textList = NULL;
    keep(host_callback("InstallActionButtonRow", &t));
    init(&t, host);
    t.text0 = "P";
    t.textList = titles;
    t.int2 = 512;
    keep(host_callback("InstallPopUpMenu", &t));
    init(&t, host);
    keep(host_callback("InstallVariablesBrowser", &t)); /* no title */
    keep(host_callback("InstallCheckBox", &t));

    /* 13 to 19: conversions beyond their bounds */
    unsigned char* bytes = calloc(4096, 1);
    init(&t, host);
    t.data = bytes;
    t.int1 = 1;
    t.int0 = 4096;
    keep(host_callback("Provide_UTF8_Encoded_String", &t));
    t.int0 = 0;
    keep(host_callback("Provide_UTF8_Encoded_String", &t));
    t.int0 = -5;
    keep(host_callback("Provide_UTF8_Encoded_String", &t));
    t.int1 = 3;
    t.int2 = 2;
    t.int0 = (1 << 20) + 2;
    keep(host_callback("Provide_UTF8_Encoded_String", &t));
    t.int0 = 4;
    t.int2 = 3;
    keep(host_callback("Provide_UTF8_Encoded_String", &t));
    t.int2 = 1;
    t.int1 = 9;
    keep(host_callback("Provide_UTF8_Encoded_String", &t));
    t.int1 = 1;
    t.int0 = 3;
    t.data = NULL;
    keep(host_callback("Provide_UTF8_Encoded_String", &t));

    /* 20 to 26: chart requests with lists that do not fit the view */
    int64_t outside[] = {0, 99};
    int64_t negative[] = {-1};
    int64_t ok[] = {0};
    init(&t, host);
    t.text0 = "Pie";
    t.list0 = ok;
    t.int0 = 1000;
    keep(host_callback("SetActiveChartInstance", &t));
    t.list0 = outside;
    t.int0 = 2;
    keep(host_callback("SetActiveChartInstance", &t));
    t.list0 = negative;
    t.int0 = 1;
    keep(host_callback("SetActiveChartInstance", &t));
    t.list0 = NULL;
    keep(host_callback("SetActiveChartInstance", &t));
    t.list0 = ok;
    t.list4 = ok;
    t.int4 = 6;
    keep(host_callback("SetActiveChartInstance", &t));
    t.int4 = 0;
    t.int6 = 6;
    keep(host_callback("CreateNewChartInstanceFromActivePipeline", &t));
    t.int6 = 0;
    t.text0 = NULL;
    keep(host_callback("CreateNewChartInstanceFromActivePipeline", &t));

    /* 27 to 32: unserved messages, an unknown table, requests without a receiver */
    init(&t, host);
    t.int2 = -1;
    t.int3 = 20000000;
    keep(host_callback("Worksheet::SetValues", &t)); /* no such worksheet */
    t.int0 = 12345; /* a table id never answered */
    keep(host_callback("Table::SetCellContent", &t));
    keep(host_callback("ProvideData", &t));
    keep(host_callback("Execute_GLM_Anova_Between", &t));
    keep(host_callback("Execute_GLM_Ancova_Mixed", &t));
    keep(host_callback("Execute_MANOVA", &t));

    /* 33: a selection list from an empty browser */
    init(&t, host);
    t.int0 = 4;
    keep(host_callback("ProvideSelectionListForDataBrowser", &t));

    /* 34 to 38: values set outside their bounds on a worksheet of its own (left for the
     * wrapper to destroy) */
    int32_t status = 0;
    init(&t, host);
    t.list0 = (int64_t*)&status;
    int sheet = host_callback("Worksheet::Create_Worksheet", &t);
    keep(sheet > 0);
    double value = 1;
    init(&t, host);
    t.int0 = sheet;
    t.text0 = "V";
    t.int1 = 1;
    host_callback("Worksheet::AppendColumns", &t);
    t.data = &value;
    t.int1 = 0;
    t.int4 = 1;
    t.int2 = -1;
    t.int3 = 1;
    keep(host_callback("Worksheet::SetValues", &t));
    t.int2 = 0;
    t.int3 = 20000000;
    keep(host_callback("Worksheet::SetValues", &t));
    t.int2 = 2147483640;
    t.int3 = 10;
    keep(host_callback("Worksheet::SetValues", &t));
    t.int2 = 0;
    t.int3 = 1;
    t.int1 = 5; /* no such column */
    keep(host_callback("Worksheet::SetValues", &t));
    free(bytes);
    free(unterminated);
}

__attribute__((visibility("default"))) int Bx_Stats_Plugin_EntryPoint(int selector, int interfaceValue,
                                                                      StatsPluginCallback callback, void* host,
                                                                      void* instanceData)
{
    (void)instanceData;
    if (interfaceValue != STATS_PLUGIN_INTERFACE_VALUE) return 0;
    host_callback = callback;
    switch (selector) {
    case kStatsPluginSelectorLoad: return 1;
    case kStatsPluginSelectorHostVersion: return 3;
    case kStatsPluginSelectorInstallControls: {
        TransportStructure t;
        char* none[1] = {"Compute"};
        init(&t, host);
        t.text0 = "Values";
        callback("InstallVariablesBrowser", &t);
        t.textList = none;
        t.int1 = 1;
        callback("InstallActionButtonRow", &t);
        return 1;
    }
    case kStatsPluginSelectorCanExecute: return 1;
    case kStatsPluginSelectorExecute: attack(host); return 1;
    default: return 0;
    }
}
