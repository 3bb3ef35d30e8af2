/* The interface between the statistics analyser and a statistics plug-in: a shared object
 * (name.so, with its manifest name.plugin beside it) that exports one C entry,
 * "Bx_Stats_Plugin_EntryPoint". The host drives the plug-in through the entry with a
 * selector; the plug-in asks the host for services through the callback it is given, with a
 * message name and one TransportStructure, synchronously, inside the entry call.
 *
 * Ownership and lifetime:
 * - The plug-in owns the TransportStructure and everything it points to on the way in
 *   (texts, lists, values); the host reads them during the callback only and keeps none.
 *   Texts are UTF-8 and read up to 4095 bytes (titles and items 255); a text that is not
 *   terminated within that bound is cut there.
 * - Memory the host hands out in an answer (texts in text0, lists in list0, data answers)
 *   belongs to the host and lives until the end of the entry call during which it was
 *   handed out; the host frees it then. A plug-in copies what it wants to keep and never
 *   reads a handed pointer after its entry call returns.
 * - The host's pointer (the entry's host argument, echoed in every record's host field) is
 *   opaque; the host checks it against the wrappers it has made and answers 0 for any other.
 *
 * The record starts with its own size and the interface version, which must equal the
 * host's (sizeof(TransportStructure) and STATS_PLUGIN_INTERFACE_VERSION); a record whose
 * size or version differs is refused (answer 0). Integers are 32 bits, pointers 64 bits,
 * every field at its natural alignment; the offsets are fixed below.
 */
#ifndef QUOREL_STATS_PLUGIN_INTERFACE_H
#define QUOREL_STATS_PLUGIN_INTERFACE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The host's plug-in interface version: message "GetCurrentStatPluginVersion" answers it,
 * and a plug-in whose selector 7 answers more is refused. */
#define STATS_PLUGIN_INTERFACE_VERSION 3
/* The interface value every entry call passes. */
#define STATS_PLUGIN_INTERFACE_VALUE 254
#define STATS_PLUGIN_ENTRY_NAME "Bx_Stats_Plugin_EntryPoint"

/* Selectors of the entry. */
enum {
    kStatsPluginSelectorLoad = 1,           /* answer non-zero to be loaded */
    kStatsPluginSelectorInstallControls = 3,
    kStatsPluginSelectorExecute = 4,
    kStatsPluginSelectorConstruct = 5,
    kStatsPluginSelectorHostVersion = 7,    /* answer the host interface version needed */
    kStatsPluginSelectorCanExecute = 8,     /* answer 1 when Compute may run */
    kStatsPluginSelectorDestruct = 10       /* only when instance data was stored */
};

typedef struct TransportStructure {
    uint32_t recordSize;        /* sizeof(TransportStructure) */
    uint32_t interfaceVersion;  /* STATS_PLUGIN_INTERFACE_VERSION */
    int32_t int0, int1, int2, int3, int4, int5, int6, int7;
    int64_t* list0;             /* variable lists; the selection answer; a creation status (int32_t*) */
    int64_t* list1;
    int64_t* list2;
    int64_t* list3;
    int64_t* list4;
    int64_t* list5;
    int64_t* idList;            /* worksheet ids */
    char* text0;
    char* text1;
    char** textList;            /* button titles, pop-up items; variable names of a data answer */
    char** textList2;
    char** objectNames;
    char*** textArrays;
    float* colour;              /* red, green, blue in 0 to 1 */
    double value;
    double* values;             /* chart settings values */
    double** numericArrays;
    void* data;
    void* host;
    void* objectRecords;
} TransportStructure;

typedef int (*StatsPluginCallback)(char* message, TransportStructure* record);
typedef int (*StatsPluginEntryPoint)(int selector, int interfaceValue, StatsPluginCallback callback, void* host,
                                     void* instanceData);

#ifdef __cplusplus
} /* extern "C" */

static_assert(offsetof(TransportStructure, recordSize) == 0);
static_assert(offsetof(TransportStructure, interfaceVersion) == 4);
static_assert(offsetof(TransportStructure, int0) == 8);
static_assert(offsetof(TransportStructure, int7) == 36);
static_assert(offsetof(TransportStructure, list0) == 40);
static_assert(offsetof(TransportStructure, list5) == 80);
static_assert(offsetof(TransportStructure, idList) == 88);
static_assert(offsetof(TransportStructure, text0) == 96);
static_assert(offsetof(TransportStructure, text1) == 104);
static_assert(offsetof(TransportStructure, textList) == 112);
static_assert(offsetof(TransportStructure, textList2) == 120);
static_assert(offsetof(TransportStructure, objectNames) == 128);
static_assert(offsetof(TransportStructure, textArrays) == 136);
static_assert(offsetof(TransportStructure, colour) == 144);
static_assert(offsetof(TransportStructure, value) == 152);
static_assert(offsetof(TransportStructure, values) == 160);
static_assert(offsetof(TransportStructure, numericArrays) == 168);
static_assert(offsetof(TransportStructure, data) == 176);
static_assert(offsetof(TransportStructure, host) == 184);
static_assert(offsetof(TransportStructure, objectRecords) == 192);
static_assert(sizeof(TransportStructure) == 200);
#endif

#endif
