#pragma once
// The base of the analyser's built-in method classes: each answers the identity of its
// catalogue row (unique id, method name, primary and further categories, help file), so
// the class and the drawer's listing can never disagree. It also holds the small steps
// every method's Execute repeats: reading a browser's selection, fetching arrays from the
// data view, and handing a finished table to the viewer.
#include "statistics/framework/base/StatisticsBaseClass.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class BXTableObjects;
class DefinedDataArrays;
struct StatisticsCatalogueRow;

// The rows of a two-sample table that name its samples: the labels ("Sample 1:" and
// "Sample 2:", or "Group 1:" and "Group 2:") and the names (a null name leaves its cell empty).
struct TwoSampleTableNames {
    const char* label1;
    const char* name1;
    const char* label2;
    const char* name2;
};

// The fetch mode in which every score is 0 or 1 and texts read as true or false.
inline constexpr int kTrueOrFalseFetch = 235;

class CataloguedStatisticsMethod : public StatisticsBaseClass {
public:
    // className names the catalogue row; an unknown name leaves the base's identity.
    CataloguedStatisticsMethod(BaseWindow* palette, long number, const char* className);

    StatisticsCategory WhatCategoryIsYourPrimaryCategory() override;
    int DoYouBelongToThisCategory(StatisticsCategory category) override;
    int GetUniqueID() override;
    void ExplainYourself() override;

    // The common title cell (0, 0): unclipped, centred over the table, bold (also for the
    // table builders the methods share).
    static void SetTableTitle(BXTableObjects* table, const char* title);

protected:
    // The number of variables selected in the browser (the list is freed at once); 0
    // without a palette.
    long SelectedVariableCount(long browser);
    // The first variable of the browser's selection list, or -1.
    long FirstSelectedVariable(long browser);
    // Whether each of browsers 0 .. browsers - 1 has a variable selected.
    int EachBrowserHasASelection(long browsers);
    // The first variables of browsers 0 and 1; false (after "Insufficient Selections") when
    // either browser has none.
    bool FirstSelectedPair(long* first, long* second);
    // The browser's selection as the data view's list: rows as int32_t, with its count;
    // null when nothing is selected.
    std::unique_ptr<int32_t[]> SelectedDataViewList(long browser, long* count);
    // What a fetch says when the view keeps no row for it (every value missing, or none
    // left by the filter), so that Compute never ends with the method's name and nothing
    // else: "No Defined Samples", or nothing where the method has its own words for that
    // case (or takes a missing set as an answer).
    enum class NothingKept { SayNoDefinedSamples, LeaveToTheMethod };
    // BuildDefinedDFPArrays over those variables in that mode (no object mask, objects
    // kept); null without a view or data. A text variable reads as numbers where its texts
    // are numbers; one without a single number would leave a method computing from nothing
    // (a correlation of 0, a success line), so the fetch is refused with a line naming it.
    // kTrueOrFalseFetch reads texts as true or false and takes any text variable.
    std::unique_ptr<DefinedDataArrays> FetchArrays(BXVirtualDataBase* view, int32_t* variables, long count, int mode,
                                                   NothingKept nothing = NothingKept::SayNoDefinedSamples);
    // FetchArrays over two variables in that order; null without a view, list or data.
    std::unique_ptr<DefinedDataArrays> FetchPairArrays(BXVirtualDataBase* view, long first, long second, int mode,
                                                       NothingKept nothing = NothingKept::SayNoDefinedSamples);
    // Whether a text variable without a single number in the view is among those listed;
    // when one is, says so (naming it).
    bool RefuseTextVariables(BXVirtualDataBase* view, const int32_t* variables, long count);
    // The response split by the categories of the grouping variable (worksheet layout I:
    // one array per category holding its kept rows' values, packed, so the object count is
    // the largest category's); null without a view or data.
    std::unique_ptr<DefinedDataArrays> FetchSplitArrays(BXVirtualDataBase* view, long response, long grouping,
                                                        NothingKept nothing = NothingKept::SayNoDefinedSamples);
    // Every cell size 8, then the table goes to the viewer (deleted without one).
    void FinishAndSendTable(std::unique_ptr<BXTableObjects> table);
    // A line into the palette's results (nothing without a palette).
    void Say(const char* text) { WriteLine(text); }
    // The line of a fetch that kept no row, for a method that builds its arrays itself.
    void SayNoDefinedSamples() { Say("No Defined Samples"); }

    // Installs browser 0 .. with these titles and flags, then the action row; 0 when the
    // palette refuses one.
    int InstallBrowser(int index, const char* title, unsigned long flags);
    // A variable browser's title and its selection flags (2: one variable, 9: several).
    struct BrowserTitle {
        const char* title;
        unsigned long flags;
    };
    // Browsers 0, 1, ... in that order; 0 when the palette refuses one.
    int InstallBrowsers(std::initializer_list<BrowserTitle> browsers);
    // The whole install of a method with browsers and the action row only.
    int InstallBrowsersAndComputeRow(std::initializer_list<BrowserTitle> browsers);
    int InstallComputeRow();
    int InstallEdit(int index, const char* label);
    // The palette's standard pop-up of that (negative) kind.
    int InstallStandardPopUp(int index, long kind, int initial);
    int InstallCheck(int index, const char* title, int initial);
    int FinishInstall();

    // A chart request to the viewer over the palette: placeGraph 1 replaces the active
    // chart pane, any other value makes a new one. Lists, check boxes, pop-ups and sliders
    // as the viewer takes them (null with a count of 0 for none); data kind 255 (none) unless
    // set (8 asks for a chart sequence).
    struct ChartSettings {
        const long* lists[4] = {nullptr, nullptr, nullptr, nullptr};
        long counts[4] = {0, 0, 0, 0};
        const long* checkBoxes = nullptr;
        long checkBoxCount = 0;
        const long* popUps = nullptr;
        long popUpCount = 0;
        const double* sliders = nullptr;
        long sliderCount = 0;
        long dataKind = 255;
        void* data = nullptr;   // the extra data of that kind

        // Each filler sets one part with its count (an array's count is its size) and answers
        // the settings, so a request is one expression.
        ChartSettings& List(int index, const long* list, long count)
        {
            return Take(lists[index], counts[index], list, count);
        }
        template <size_t N>
        ChartSettings& List(int index, const long (&list)[N]) { return List(index, list, static_cast<long>(N)); }
        template <size_t N>
        ChartSettings& Checks(const long (&boxes)[N]) { return Take(checkBoxes, checkBoxCount, boxes, static_cast<long>(N)); }
        template <size_t N>
        ChartSettings& PopUps(const long (&values)[N]) { return Take(popUps, popUpCount, values, static_cast<long>(N)); }
        template <size_t N>
        ChartSettings& Sliders(const double (&values)[N]) { return Take(sliders, sliderCount, values, static_cast<long>(N)); }
        ChartSettings& Data(long kind, void* extra = nullptr)
        {
            dataKind = kind;
            data = extra;
            return *this;
        }
        // The lists of a method offered in both worksheet layouts: layout II's variables in
        // list 0, or layout I's response in list 0 and its grouping variable in list 1.
        ChartSettings& LayoutLists(bool groupingLayout, const std::vector<long>& chosen, const long (&response)[1],
                                   const long (&grouping)[1])
        {
            if (groupingLayout) return List(0, response).List(1, grouping);
            return List(0, chosen.data(), static_cast<long>(chosen.size()));
        }

    private:
        template <class T>
        ChartSettings& Take(const T*& part, long& partCount, const T* values, long count)
        {
            part = values;
            partCount = count;
            return *this;
        }
    };
    void RequestChart(long placeGraph, long chartType, const ChartSettings& settings);
    // The interaction charts of a two-way or N-way analysis in the active pane: the grouped
    // box charts as a chart sequence, the response in list 0, the first factors in list 1 and
    // the second in list 2, the mean lines shown.
    void RequestTheInteractionCharts(long response, const long* first, long firstCount, const long* second,
                                     long secondCount);
    // A method offered in both worksheet layouts (the palette's first pop-up): layout 1 takes the
    // variables of browser 0 (more than one) as its columns, layout 2 the response of browser
    // 1 split by the categories of browser 2's variable. Enables the chosen layout's browsers
    // and answers whether its selection is complete.
    int CanRunInTheChosenLayout();
    // That layout's data-view list (k variables; chosen holds layout 1's variables) and its
    // arrays (null without a view or arrays, said as a fetch that kept no row says it); false
    // where a selection is missing.
    struct LayoutArrays {
        std::unique_ptr<int32_t[]> list;
        long k = 0;
        std::vector<long> chosen;
        std::unique_ptr<DefinedDataArrays> data;
    };
    bool FetchTheLayoutArrays(BXVirtualDataBase* view, long layout, long response, long split, LayoutArrays* out);
    // The palette's edit text (at most the palette's text size).
    std::string EditText(int index);

    const StatisticsCatalogueRow* row;
};

// A method offered in both worksheet layouts by two catalogue rows: layout II keeps one
// variable per group, level or condition; layout I one observation per row with the variables
// that name its group. The palette's opening message and buttons are not used.
class TwoLayoutStatisticsMethod : public CataloguedStatisticsMethod {
public:
    void PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay() override {}
    void ButtonClickedWithIndex(long, long, BXVirtualDataBase*) override {}

protected:
    TwoLayoutStatisticsMethod(BaseWindow* palette, long number, const char* className, bool layoutI)
        : CataloguedStatisticsMethod(palette, number, className), layoutI(layoutI)
    {
    }
    const bool layoutI;
};

// A catalogue class name as a template argument; the text lives as long as the program.
template <size_t N>
struct MethodClassName {
    constexpr MethodClassName(const char (&name)[N])
    {
        for (size_t i = 0; i < N; ++i) text[i] = name[i];
    }
    char text[N];
};

// A catalogue row's own class that is a method class shared by several rows, told the row's
// class name and how it runs for that row (its worksheet layout, pairing, design, ...): the
// shared class's constructor takes (palette, number, className, how...).
template <class Method, MethodClassName Name, auto... How>
class NamedStatisticsMethod : public Method {
public:
    NamedStatisticsMethod(BaseWindow* palette, long number) : Method(palette, number, Name.text, How...) {}
};
