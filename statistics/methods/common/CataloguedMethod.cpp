// Identity from the catalogue and the steps the built-in methods share.
#include "statistics/methods/common/CataloguedMethod.h"

#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/framework/palette/PaletteControls.h"
#include "statistics/framework/tables/StatisticsTableCells.h"
#include "viewer/records/ChartTypeTable.h"

#include <string>
#include <vector>

// Looks up one catalogue row at construction and answers the identity queries from it, with a
// neutral answer or the base class where the row is null. The other methods are steps for derived
// classes: installers put controls on the palette, selection readers turn browser picks into
// variable lists, fetchers turn those lists into arrays from the data view, and the closing steps
// send a table or a chart request to the viewer. Calls on the palette go through parent, which is
// tested for null first.
CataloguedStatisticsMethod::CataloguedStatisticsMethod(BaseWindow* palette, long number, const char* className)
    : StatisticsBaseClass(palette, number), row(StatisticsCatalogueRowOfClass(className))
{
    if (row) SetMethodName(row->methodName);
}

StatisticsCategory CataloguedStatisticsMethod::WhatCategoryIsYourPrimaryCategory()
{
    // The row's stored number is cast straight to the enum, so the catalogue's numbers have to
    // match the enum's values.
    return row ? static_cast<StatisticsCategory>(row->primaryCategory) : kStatisticsCategoryUnspecific;
}

int CataloguedStatisticsMethod::DoYouBelongToThisCategory(StatisticsCategory category)
{
    if (!row) return 0;
    // The row holds plain numbers, hence the cast. Its primary and both further slots count alike,
    // so a filler value in an unused slot matches the category of the same number.
    const int c = static_cast<int>(category);
    return c == row->primaryCategory || c == row->furtherCategories[0] || c == row->furtherCategories[1];
}

int CataloguedStatisticsMethod::GetUniqueID() { return row ? row->uniqueID : StatisticsBaseClass::GetUniqueID(); }

void CataloguedStatisticsMethod::ExplainYourself()
{
    if (row && row->help == StatisticsHelpKind::File)
        ExplainYourselfFromHelpFile(row->helpFile);
    else
        StatisticsBaseClass::ExplainYourself();
}

long CataloguedStatisticsMethod::SelectedVariableCount(long browser)
{
    if (!parent) return 0;
    long count = 0;
    // The caller owns the returned array, and the unique_ptr frees it on return. A null list
    // counts as 0 whatever was written to count.
    std::unique_ptr<long[]> list(parent->GetSelectionListForVariableList(browser, &count));
    return list ? count : 0;
}

long CataloguedStatisticsMethod::FirstSelectedVariable(long browser)
{
    if (!parent) return -1;
    long count = 0;
    std::unique_ptr<long[]> list(parent->GetSelectionListForVariableList(browser, &count));
    // Variable 0 is a valid answer, so callers test for a negative value and not for zero.
    return list && count > 0 ? list[0] : -1;
}

int CataloguedStatisticsMethod::EachBrowserHasASelection(long browsers)
{
    for (long b = 0; b < browsers; ++b)
        if (SelectedVariableCount(b) < 1) return 0;
    return 1;
}

bool CataloguedStatisticsMethod::FirstSelectedPair(long* first, long* second)
{
    *first = FirstSelectedVariable(0);
    *second = *first < 0 ? -1 : FirstSelectedVariable(1);
    // Both outputs are written even on failure. When browser 0 has no selection, browser 1 is not
    // read and second is -1 as well.
    if (*first >= 0 && *second >= 0) return true;
    Say("Insufficient Selections");
    return false;
}

std::unique_ptr<int32_t[]> CataloguedStatisticsMethod::SelectedDataViewList(long browser, long* count)
{
    *count = 0;
    if (!parent) return nullptr;
    long n = 0;
    std::unique_ptr<long[]> list(parent->GetSelectionListForVariableList(browser, &n));
    // The count stays 0 on each path that returns null, so a caller may test either one.
    if (!list || n < 1) return nullptr;
    std::unique_ptr<int32_t[]> converted(CreateDataViewVariableList(list.get(), n));
    if (converted) *count = n;
    return converted;
}

std::unique_ptr<DefinedDataArrays> CataloguedStatisticsMethod::FetchArrays(BXVirtualDataBase* view, int32_t* variables,
                                                                          long count, int mode, NothingKept nothing)
{
    // Missing arguments return null without a message; the "No Defined Samples" line is kept for a
    // fetch that was really tried.
    if (!view || !variables || count < 1) return nullptr;
    // Runs before the fetch and has already written its own line, so a refused text variable does
    // not also get "No Defined Samples".
    if (mode != kTrueOrFalseFetch && RefuseTextVariables(view, variables, count)) return nullptr;
    std::unique_ptr<DefinedDataArrays> data(view->BuildDefinedDFPArrays(nullptr, -1, variables, count, mode, 1, -1));
    // A result object without its arrays is dropped, so a non-null return means there are arrays
    // to read.
    if (data && !data->GetDefinedDFPArrays()) data.reset();
    if (!data && nothing == NothingKept::SayNoDefinedSamples) SayNoDefinedSamples();
    return data;
}

bool CataloguedStatisticsMethod::RefuseTextVariables(BXVirtualDataBase* view, const int32_t* variables, long count)
{
    if (!view || !variables || count < 1) return false;
    // The view's type filter takes longs, so the 32-bit list is widened into a copy.
    std::vector<long> listed(variables, variables + count);
    long n = 0;
    std::unique_ptr<long[]> texts(view->CreateSelectionListOfOnlyThisType(15, listed.data(), count, &n));
    if (!texts || n < 1) return false;
    const long rows = view->GetTheNumberOfObjects();
    for (long i = 0; i < n; ++i) {
        bool number = false;
        // The scan stops at the first defined number: a text variable with one number among 1000
        // rows passes. With no rows at all, number stays false and the variable is refused.
        for (long row = 0; row < rows && !number; ++row) number = IsDefinedArrayValue(view->GetValue(row, texts[i]));
        if (number) continue;
        const char* name = view->GetPointerToVariableName(texts[i]);
        // Only the first variable without numbers is named, as the method returns right after the
        // message.
        Say(("The variable \"" + std::string(name ? name : "") + "\" holds no numbers: this method needs numeric variables.")
                .c_str());
        return true;
    }
    return false;
}

std::unique_ptr<DefinedDataArrays> CataloguedStatisticsMethod::FetchPairArrays(BXVirtualDataBase* view, long first,
                                                                               long second, int mode,
                                                                               NothingKept nothing)
{
    // The indexes are passed on as given, so the caller has to rule out -1 beforehand, as
    // FirstSelectedPair does.
    const long chosen[2] = {first, second};
    std::unique_ptr<int32_t[]> list(CreateDataViewVariableList(chosen, 2));
    return FetchArrays(view, list.get(), 2, mode, nothing);
}

std::unique_ptr<DefinedDataArrays> CataloguedStatisticsMethod::FetchSplitArrays(BXVirtualDataBase* view,
                                                                                long response, long grouping,
                                                                                NothingKept nothing)
{
    // A negative index is what FirstSelectedVariable gives for an empty selection; it ends here
    // quietly, with no line in the results.
    if (!view || response < 0 || grouping < 0) return nullptr;
    const long chosen[1] = {response};
    std::unique_ptr<int32_t[]> list(CreateDataViewVariableList(chosen, 1));
    if (!list) return nullptr;
    std::unique_ptr<DefinedDataArrays> split(view->BuildDefinedDFPArraysSplitByVariablePacked(list.get(), 1, grouping, -1));
    if (split && !split->GetDefinedDFPArrays()) split.reset();
    if (!split && nothing == NothingKept::SayNoDefinedSamples) SayNoDefinedSamples();
    return split;
}

void CataloguedStatisticsMethod::FinishAndSendTable(std::unique_ptr<BXTableObjects> table)
{
    if (!table) return;
    // The size call names only cell (0, 0) but reaches the whole table through the selection,
    // which is cleared again before the table is sent.
    table->SelectAll();
    table->SetCellFontSize(0, 0, 8);
    table->UnSelectAll();
    // Ownership passes on with release(); the table must not be touched here afterwards.
    SendStatisticsTableToViewer(parent, table.release());
}

void CataloguedStatisticsMethod::SetTableTitle(BXTableObjects* table, const char* title)
{
    table->SetCellContent(0, 0, title);
    table->SetClippingStateForCell(0, 0, 0);
    table->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    table->SetCellFontStyle(0, 0, kBXBold);
}

int CataloguedStatisticsMethod::InstallBrowser(int index, const char* title, unsigned long flags)
{
    // The palette takes a writable char pointer, hence the cast. A null palette answers 0, the
    // same as a refusal.
    return parent && parent->InstallVariablesBrowserInStatPalette(index, const_cast<char*>(title), flags);
}

int CataloguedStatisticsMethod::InstallBrowsers(std::initializer_list<BrowserTitle> browsers)
{
    int index = 0;
    // The position in the list becomes the browser's index, which the selection readers use later;
    // reordering the titles changes which browser they read. After a refusal the remaining
    // browsers are not tried.
    for (const BrowserTitle& browser : browsers)
        if (!InstallBrowser(index++, browser.title, browser.flags)) return 0;
    return 1;
}

int CataloguedStatisticsMethod::InstallBrowsersAndComputeRow(std::initializer_list<BrowserTitle> browsers)
{
    // FinishInstall is reached only when the browsers and the button row are all in place.
    if (!InstallBrowsers(browsers) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int CataloguedStatisticsMethod::InstallComputeRow()
{
    // A local array gives the palette writable text, which a string literal could not.
    char compute[] = "Compute";
    char* titles[] = {compute};
    return parent && parent->InstallActionButtonRowInStatPalette(0, titles, 1);
}

int CataloguedStatisticsMethod::InstallEdit(int index, const char* label)
{
    char empty[] = "";
    return parent && parent->InstallEditField(index, const_cast<char*>(label), empty);
}

int CataloguedStatisticsMethod::InstallStandardPopUp(int index, long kind, int initial)
{
    char empty[] = "";
    return parent && parent->InstallPopUpMenuInStatPalette(index, empty, initial, nullptr, kind);
}

int CataloguedStatisticsMethod::InstallCheck(int index, const char* title, int initial)
{
    return parent && parent->InstallCheckBox(index, const_cast<char*>(title), initial);
}

void CataloguedStatisticsMethod::RequestChart(long placeGraph, long chartType, const ChartSettings& s)
{
    BaseWindow* viewer = parent ? parent->GetPointerToBaseWindowsParent() : nullptr;
    if (!viewer) return;
    // The viewer's calls take non-const pointers, so constness is cast away here, letting
    // ChartSettings hold const arrays.
    auto list = [](const long* l) { return const_cast<long*>(l); };
    const auto kind = static_cast<TypeOfDataPointerFromStat>(s.dataKind);
    // Both branches pass the same arguments in the same order, so a part added to ChartSettings
    // has to go into both calls.
    if (placeGraph == 1)
        viewer->SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
            list(s.lists[0]), s.counts[0], list(s.lists[1]), s.counts[1], list(s.lists[2]), s.counts[2],
            list(s.lists[3]), s.counts[3], list(s.checkBoxes), s.checkBoxCount, list(s.popUps), s.popUpCount,
            const_cast<double*>(s.sliders), s.sliderCount, chartType, s.data, kind);
    else
        viewer->CreateNewChartUsingThisViewerAndTheseVariableSelectionsAndSettings(
            list(s.lists[0]), s.counts[0], list(s.lists[1]), s.counts[1], list(s.lists[2]), s.counts[2],
            list(s.lists[3]), s.counts[3], list(s.checkBoxes), s.checkBoxCount, list(s.popUps), s.popUpCount,
            const_cast<double*>(s.sliders), s.sliderCount, chartType, s.data, kind);
}

void CataloguedStatisticsMethod::RequestTheInteractionCharts(long response, const long* first, long firstCount,
                                                             const long* second, long secondCount)
{
    static const long kChecks[5] = {0, 0, 0, 0, 1};
    static const long kPopUps[4] = {14, 1, 2, 2};
    const long value[1] = {response};
    // The settings hold only pointers, so value and the caller's lists must live until
    // RequestChart returns. With two first factors and one second factor the counts are {1, 2, 1,
    // 0}.
    const ChartSettings settings{.lists = {value, first, second, nullptr},
                                 .counts = {1, firstCount, secondCount, 0},
                                 .checkBoxes = kChecks,
                                 .checkBoxCount = 5,
                                 .popUps = kPopUps,
                                 .popUpCount = 4,
                                 .dataKind = 8};
    RequestChart(1, bx_2Way_Split_BW_BarEtc_Diagram, settings);
}

int CataloguedStatisticsMethod::CanRunInTheChosenLayout()
{
    if (!parent) return 0;
    const bool columns = parent->GetControlValueForControlType(1, 0) == 1;
    // The browsers are switched before the selection is judged, so asking whether the method can
    // run also updates the palette, even when the answer is no.
    parent->EnableControlForControlType(4, 0, columns ? 1 : 0);
    parent->EnableControlForControlType(4, 1, columns ? 0 : 1);
    parent->EnableControlForControlType(4, 2, columns ? 0 : 1);
    if (columns) return SelectedVariableCount(0) > 1;
    return parent->GetDataBrowserFirstSelectedItemOf(1) >= 0 && parent->GetDataBrowserFirstSelectedItemOf(2) >= 0;
}

bool CataloguedStatisticsMethod::FetchTheLayoutArrays(BXVirtualDataBase* view, long layout, long response, long split,
                                                      LayoutArrays* out)
{
    // These names are references into *out, so the assignments below fill the caller's struct.
    // Layout 1 appends to chosen without clearing it, so out should arrive fresh.
    auto& [list, k, chosen, data] = *out;
    if (layout == 1) {
        list = SelectedDataViewList(0, &k);
        // One column is not enough, the same limit as in CanRunInTheChosenLayout.
        if (!list || k <= 1) return false;
        for (long i = 0; i < k; ++i) chosen.push_back(list[i]);
    } else {
        if (response < 0 || split < 0) return false;
        const long one[1] = {response};
        list.reset(CreateDataViewVariableList(one, 1));
        if (!list) return false;
        // The list holds only the response, so k is 1 however many categories the split yields,
        // and chosen stays empty.
        k = 1;
    }
    if (view) {
        data.reset(layout == 1 ? view->BuildDefinedDFPArrays(nullptr, -1, list.get(), k, 0, 1, -1)
                               : view->BuildDefinedDFPArraysSplitByVariablePacked(list.get(), 1, split, -1));
        // The method still answers true here, because the result speaks for the selection only; a
        // caller has to look at data before computing.
        if (!data || !data->GetDefinedDFPArrays()) SayNoDefinedSamples();
    }
    return true;
}

std::string CataloguedStatisticsMethod::EditText(int index)
{
    if (!parent) return std::string();
    // The extra byte, set to 0 after the call, ends the string inside the buffer even when the
    // palette fills all kStatControlTextSize characters.
    char text[kStatControlTextSize + 1] = "";
    parent->GetStrControlValueForControl(index, text);
    text[kStatControlTextSize] = 0;
    return text;
}

int CataloguedStatisticsMethod::FinishInstall()
{
    if (!parent) return 0;
    parent->TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
    return 1;
}
