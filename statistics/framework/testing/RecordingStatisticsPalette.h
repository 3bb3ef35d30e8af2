#pragma once
// The test harness of the statistics methods: a palette and a viewer that record what a
// method does through its parent, so a method's test compares exact results text, table
// dumps and chart requests.
//
// RecordingStatisticsPalette serves the palette's control operations over the palette's
// own control model (announcements queued, built by mode 1, read back from slots whose
// values, selections and edit texts a test sets) and its output operations into one
// string with the palette's exact bytes (LF, CR, TAB). Its parent is the viewer given.
//
// RecordingStatisticsViewer owns every table handed to it and records each chart request
// with deep copies of its lists and values, its chart id, data kind and, for kinds 1 and 2,
// the data pointed to.
#include "app/window/BaseWindow.h"
#include "statistics/framework/palette/PaletteControls.h"
#include "statistics/framework/palette/PaletteOutputForms.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BXTableObjects;
class BXVirtualDataBase;
class StatisticsBaseClass;

class RecordingStatisticsViewer : public BaseWindow {
public:
    struct ChartRequest {
        enum Kind { kReplaceActive, kNewChart, kNewChartFromSources } request;
        std::vector<BaseWindow*> sources;   // kNewChartFromSources: the windows named
        std::vector<long> boxes[4];
        std::vector<long> checkBoxes;
        std::vector<long> popUps;
        std::vector<double> sliders;
        long chartType = bxHorizontalLineID;
        int dataKind = 255;
        std::vector<uint8_t> data;   // kinds 1 and 2: the bytes pointed to
    };

    RecordingStatisticsViewer() = default;
    ~RecordingStatisticsViewer() override;

    void PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(BXTableObjects* table) override;
    int SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
        long*, long, long*, long, long*, long, long*, long, long*, long, long*, long, double*, long, long, void*,
        TypeOfDataPointerFromStat) override;
    int CreateNewChartUsingThisViewerAndTheseVariableSelectionsAndSettings(long*, long, long*, long, long*, long,
                                                                          long*, long, long*, long, long*, long,
                                                                          double*, long, long, void*,
                                                                          TypeOfDataPointerFromStat) override;
    int CreateNewChartUsingTheseSourcesVariableSelectionsAndSettings(BaseWindow** sources, long count, long*, long,
                                                                     long*, long, long*, long, long*, long, long*,
                                                                     long, long*, long, double*, long, long) override;

    std::vector<BXTableObjects*> tables;   // owned
    std::vector<ChartRequest> charts;
};

// A recording viewer whose data view the test chooses.
class ChosenViewStatisticsViewer : public RecordingStatisticsViewer {
public:
    BXVirtualDataBase* GetVirtualDataBase() override { return view; }
    BXVirtualDataBase* view = nullptr;
};

class RecordingStatisticsPalette : public StatisticsOutputForms<BaseWindow> {
public:
    explicit RecordingStatisticsPalette(BaseWindow* viewer = nullptr)
        : owner(viewer)
    {
    }

    // ---- what the test reads and sets
    std::string text;                       // the results text
    StatisticsPaletteControls controls;     // announcements, slots and readings

    BaseWindow* GetPointerToBaseWindowsParent() override { return owner; }

    // ---- output (the forms compose; this appends)
    void InsertTextInResultBox(char* bytes, long length) override;

    // ---- announcements and their build
    int InstallVariablesBrowserInStatPalette(int index, char* title, unsigned long flags) override;
    int InstallActionButtonRowInStatPalette(int row, char** titles, int count) override;
    int InstallPopUpMenuInStatPalette(int index, char* label, int initial, char** items, long count) override;
    int InstallCheckBox(int index, char* title, int initial) override;
    void CheckboxLayout(char* title, long group, long first, long last, long columns) override;
    int InstallEditField(int index, char* label, char* defaultText) override;
    int InstallEditField_LocalizedDecimalPoint(int index, char* label, char* defaultText) override;
    int InstallStaticTextImageWell(int index, char* text) override;
    void RenameStaticTextImageWell(int index, char* text) override;
    void TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(int mode) override;
    long TranslateFromSecondaryToPrimaryPopUpMenuInStatPalette(long item) override;
    long TranslateFromTernaryToPrimaryPopUpMenuInStatPalette(long item) override;
    long TranslateFromFactorToPrimaryPopUpMenuInStatPalette(long item) override;

    // ---- readings
    long GetControlValueForControlType(int kind, int index) override;
    double GetFloatControlValueForControlType(int kind, int index) override;
    double GetDFPControlValueForControl(int index) override;
    void GetStrControlValueForControl(int index, char* out) override;
    void EnableControlForControlType(int kind, int index, unsigned char enable) override;
    long* GetSelectionListForVariableList(long browser, long* count) override;
    long* GetSelectionListForVariableListAllocateOneExtra(long browser, long* count) override;
    long GetDataBrowserFirstSelectedItemOf(long browser) override;
    void ClearAllSelectionsInStatDataBrowsers() override;
    void SetDataBrowserSelectionFlags(int browser, unsigned long flags) override;
    void HereIsMySelectionAndDefaultRecord(void* record) override;

private:
    BaseWindow* owner;
};

// Step 6 of the method protocol, as the palette's Compute runs it: the separator, the
// method's name, Execute, the separator again.
void RunCompute(StatisticsBaseClass* method, BaseWindow* palette, BXVirtualDataBase* view);

// A text of every cell of the table, row by row, for golden comparisons: content bytes,
// font style and size, justification, clipping, vertical offset, width, height and the two
// dividers. "no table" for null.
std::string DumpTable(BXTableObjects* table);
