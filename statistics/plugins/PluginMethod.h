#pragma once
// A loaded statistics plug-in as a method of the palette. The wrapper passes the palette's
// requests to the plug-in's entry with a selector; the plug-in calls back, inside that
// entry call, with a message name and a TransportStructure, which the wrapper answers.
//
// Every field of a callback's record is outside input. The record's size and version must
// be the host's; its host field must name a live wrapper (a registry of them is kept);
// texts are read with a bound (4095 bytes, titles, items and names 255); a null text or
// list where one is needed, a count below 0 or beyond what its list can hold (a button
// row 5 titles, a pop-up 511 items, the chart-control arrays 5 values, variable lists the
// view's variables), and a variable position outside the view all answer 0 before any
// palette or viewer operation is reached.
//
// Memory handed to the plug-in in answers lives until the end of the entry call during
// which it was handed out; the wrapper frees it then (GarbageCollection).
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/plugins/PluginHost.h"

#include <cstdint>
#include <string>
#include <vector>

class BXTableObjects;
class BXVirtualDataBase;
class StatisticsPluginHost;

// The method numbers the plug-in factories give, and the id every wrapper answers.
inline constexpr long kStatisticsPluginMethodNumber = 1000;
inline constexpr int kStatisticsPluginUniqueID = 10000;
// The categories of plug-in methods: first-party and other.
inline constexpr int kStatisticsCategoryFirstPartyPlugin = 75;
inline constexpr int kStatisticsCategoryOtherPlugin = 74;
// Bounds of what a plug-in hands in.
inline constexpr size_t kStatsPluginTextBound = 4095;
inline constexpr size_t kStatsPluginTitleBound = 255;
inline constexpr long kStatsPluginMaximumPopUpItems = 511;
inline constexpr long kStatsPluginMaximumChartValues = 5;
inline constexpr long kStatsPluginMaximumUTF16Bytes = 1L << 20;
// Columns or rows one table or worksheet message may add or insert, and values one
// worksheet message may set.
inline constexpr long kStatsPluginMaximumTableGrowth = 10000;
inline constexpr long kStatsPluginMaximumValuesSet = 10000000;

class Statistics_Bx_Plugin : public StatisticsBaseClass {
public:
    Statistics_Bx_Plugin(BaseWindow* palette, long number, PlugInRecord* plugin);
    ~Statistics_Bx_Plugin() override;

    StatisticsCategory WhatCategoryIsYourPrimaryCategory() override { return primaryCategory; }
    int DoYouBelongToThisCategory(StatisticsCategory category) override { return category == primaryCategory; }
    int GetUniqueID() override { return kStatisticsPluginUniqueID; }
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    void ExplainYourself() override;

    // The callback's dispatch for this wrapper; the record is already known to be the
    // host's size and version.
    int PlugInMessageToStatMethod(const char* message, TransportStructure* record);
    void GarbageCollection();
    // Blocks handed out and not yet collected.
    size_t HandedBlocks() const { return handedMemory.size(); }
    // Whether this pointer is a wrapper alive now.
    static bool IsLiveWrapper(const void* host);

    // The table messages (33 to 79) on the tables this wrapper holds by id.
    int HandleTableMessage(long number, TransportStructure* t);
    struct TableRecord {
        BXTableObjects* table;   // owned until killed or placed; null then
        long id;
    };
    TableRecord* GetBXTableObjectAndID_Rec_FromID(long id);
    // The worksheet messages (89 to 93) on the worksheet windows this wrapper holds by id.
    int HandleWorksheetMessage(long number, TransportStructure* t);
    struct WorksheetRecord {
        BaseWindow* window;   // a hidden worksheet window, owned until killed or shown
        long id;
    };
    WorksheetRecord* GetBXWorksheetObjectAndID_Rec_FromID(long id);
    // Message 23: the worksheet shown behind the viewer and collapsed; the application
    // has it from then on.
    int ShowWorksheetOfID(long id);
    // Message 18: the data of the listed variables (kind 1 the numeric ones, 2 all, 3 the
    // text ones; mode 2 complete rows only) handed out until the end of the entry call.
    int ProvideDataToPlugin(const int64_t* variables, long count, long mode, long kind, BXVirtualDataBase* dataView,
                            TransportStructure* t);

private:
    struct HandedBlock {
        void* block;
        int kind;   // 1 text, 2 list of 64-bit integers, 4 numeric data, 5 row records, 6 text data
    };
    int64_t* HandOutList(const int64_t* values, long count);
    template <typename T>
    int64_t* HandOutListOf(const T* values, long count);
    int Call(int selector);
    char* HandOutText(const char* text, size_t length);
    int ConvertTextForPlugin(TransportStructure* t);
    int RequestChart(int number, TransportStructure* t);
    // The number of variables of the view the wrapper works on; -1 without one.
    long VariablesOfTheView();

    StatisticsCategory primaryCategory;
    PlugInRecord* plugin;
    void* instanceData = nullptr;
    std::vector<HandedBlock> handedMemory;
    BXVirtualDataBase* view = nullptr;   // the view of the last install or execute
    std::vector<TableRecord> tables;
    std::vector<WorksheetRecord> worksheets;
};

// A text of a plug-in's record: up to its terminator or `bound` bytes, whichever comes
// first (a text cut at the bound is cut at a character boundary); false for no text.
bool ReadPluginText(const char* text, size_t bound, std::string* out);

// The callback handed to plug-ins: 0 for a null or foreign record or host, else the
// wrapper's answer.
extern "C" int CallBackFromPlugin(char* message, TransportStructure* record);

// The palette's two plug-in factories: the wrapper of the index-th loaded plug-in of the
// kind, or null.
Statistics_Bx_Plugin* Create_Brennix_PluginStatisticMethodInstance(BaseWindow* palette, StatisticsPluginHost* host,
                                                                   long index);
Statistics_Bx_Plugin* Create_Non_Brennix_PluginStatisticMethodInstance(BaseWindow* palette, StatisticsPluginHost* host,
                                                                       long index);
