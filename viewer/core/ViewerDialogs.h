#pragma once
// The viewer's own dialogs and the variable palette's reports and questions.
#include "viewer/core/ViewerDocumentFiles.h"

class ViewerDialogs : public ViewerDocumentFiles {
public:
    using ViewerDocumentFiles::ViewerDocumentFiles;

    // ---- the palette's reports and questions. The palette reaches the
    // viewer only through the application; the viewer changes the palette's controls
    // through the application's forwarding calls, which do nothing without a palette.
    void ANewVariableSelectionHasOccured(long x, long y, long z, long z2, long unused) override;
    void HereIsFistSelectedInVariableBoxes(long x, long y, long z, long z2) override;
    void NewSettingsHasOccured(int origin, int* counts, double* sliders, char* floating, int* checkBoxes,
                               int* popUps, long selectedObject) override;
    void ChangedStratigraphyDiagramDataToViewer(SearchableBxNamedObjectList* list, long element,
                                                int redraw) override;
    int DoesThisBoxRepresentPolygonsorPolyLines(int box) override;
    int ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(int box) override;
    void ProvideTheDataBrowserSelectionFlag(int box, unsigned long* flag) override;
    virtual void GetLastVariableSelections(long* x, long* y, long* z);
    virtual void GetLastVariableSelections(long* x, long* y, long* z, long* z2);
    // The browser selection flags of a chart type: 9 several variables, 2 one only.
    static unsigned long DataBrowserSelectionFlagFor(int chartType, int box);
    double* GetTheObjectsRatioState();
    double* GetTheVariablesRatioState();
    // Remembers the state before a report and stores the new picks in the cell's memory.
    DiagramSpecificParameters* RememberThePreviousPaletteState(long x, long y, long z, long z2);
    // Pop-up 0, pop-up 2 and (pies 13 and 120) check box 3 by the first browser's count.
    void ApplyThePieRule(long firstBrowserCount);
    void EnablePieOutlineCheckBox();
    void ApplyTheSettingsControlRules(const int* popUps, const int* checkBoxes);
    void ApplyTheQualityControlRule(int v);
    void ApplyTheLayoutCopies(const double* sliders, const int* checkBoxes, const int* popUps, long selectedObject);
    // The palette's role titles of the browsers and object list for the loaded chart, and
    // the option texts its designer titles some controls with: a new[] list of new[] texts
    // (the caller frees each, then the list) ending in a null entry after the *count texts;
    // null and 0 for a chart without option texts.
    // The palette's action buttons: a request the active chart's drawer serves and resets
    // at its next drawing, or an action at once.
    void ReportToViewerActionButtonClicked(int row, int button) override;

    // ---- menu states, commands, activation and closing
    // Data points: selection by matching looks, visibility, zoom subsets and looks.
    void ReportObjectChange(int kind);
    void DoViewerSetAllLabelsOn();
    void DoViewerSetAllLabelsOff();
    void DoViewerSetPieSliceLabel(int code);
    // ---- the viewer's own dialogs. Each has one slot, null while it is closed; the closing
    // handler deletes the dialog and clears its slot. Asked for while open, a dialog is
    // brought to the front and no second one is made, so none is left without its slot.
    // Every slot of a dialog the viewer keeps (dialogSlots, then the legend editors), in the
    // fixed order in which a hit finds its dialog.
    std::vector<BaseWindow**> AllTheDialogSlots();
    // Which of the viewer's dialogs a hit comes from: the reporting window when it is one
    // of them (null when a reporting window is no dialog of the viewer's), else the front
    // one, else the first in the slots' order.
    BaseWindow* TheDialogThatSentTheHit();
    // The matrix scatter's per-variable axes dialog: preview (110), OK and Cancel. While a
    // preview shows, the chart's own records wait in matrixScatterAxesAside.
    void MatrixScatterAxesDialogWasHit(short item);
    // The axis dialogs (2-D, mosaic, matrix scatter, bar series, dendrogram, ternary, pie,
    // spider, structural and polar, each on a chart or on the viewer's defaults): OK, Cancel
    // and the live items store their axes. True when the sender is one of them.
    bool AxisDialogWasHit(BaseWindow* sender, short item);
    // The 2-D and mosaic dialogs' axes into the chart's plot template (OK), or into the
    // preview template the active chart draws with while the dialog previews.
    void TakeTheAxesIntoThePlotTemplate(const std::function<int(AxisProperty*)>& fill, bool preview,
                                        bool mosaicDialog);
    void DeleteTheAxisDialogPreviewTemplate();
    // "Edit Legend": OK (and its apply item 6) gives the chart the edited legend record,
    // Cancel the record it opened with. Answers whether the dialog asks to close.
    bool StandardLegendDialogWasHit(short item);
    // "Edit Bubble Legend" and "Edit Color Legend": OK and Apply read the dialog's record
    // into the chart's, Cancel the one it opened with; true when the dialog closes.
    bool BubbleLegendDialogWasHit(short item);
    bool ColourLegendDialogWasHit(short item);
    // The histogram bins: OK stores the bins with the X variable when they cover the data
    // and are not too narrow, else corrects them in the dialog, beeps and keeps it open.
    bool HistogramBinDialogWasHit(short item);
    bool DatumDialogWasHit(short item);
    bool ContourRangeDialogWasHit(short item);
    bool WindSpeedBinDialogWasHit(short item);
    void SetTheMatrixScatterAxesOfTheChart(SingleVariableParametersForMatrixScatter* records);
    void PutBackTheMatrixScatterAxesAside();
    // Deletes every dialog still open (the viewer is going).
    void CloseTheViewersDialogs();
    void DoViewerPreferences() override;
    void InsertDataInViewerPreferenceWindow(void* dialog) override;
    void CopyBackDataFromViewerPreferenceWindow(void* dialog) override;
    // The loaded chart's speed bins live in its depot (charts/windrose/WindRoseData.h), so
    // that each chart keeps its own and its file keeps them: a copy to read, and the keeping
    // of a changed copy.
    WindSpeedBinSettings WindSpeedBinsOfTheChart() const;
    void KeepTheWindSpeedBins(const WindSpeedBinSettings& bins);
    // The settings dialogs of the palette's action buttons, centred over the viewer and
    // given the X variable's own values or the chart's defaults.
    const char* NameOfTheXVariable();   // null without an X variable or without its name
    void SetMeanAndStdevAndCLForQC();
    void SetDatumForColumnAndBarChartFromButtonClick();
    void SetHistogramBinPropertiesFromButtonClick();
    void SetMatrixContour_Z_Range_Filter_PropertiesFromButtonClick();
    void SetWindRoseBinPropertiesFromButtonClick();
    void DoViewerHandleGridEtcDialog();
    void DoViewerLiveChartSizeDialog();
    void DoViewerHandleQuartzVsQuickDrawDialog();
    void DoViewerSubSuperScriptPrefDialog();
    void DoViewerBarSeriesPreferences();
    virtual void DoViewerAxisPreferences();
    virtual void DoViewerAxisTernaryPreferences();
    virtual void DoViewerAxisStructuralPreferences();
    virtual void DoViewerClusterPreferences();
    virtual void DoViewerAxisSpiderPreferences();
    virtual void DoViewerAxisThreeDPreferences();
    virtual void DoViewerAxisPolarPreferences();
    virtual void DoViewerMatrixScatterAxisPreferences();
    void DoViewerSelectPolygonByName();
    void DoViewerCurveFitWindow();
    void DoViewerErrorBarWindow();
    void DoViewerPreferencesPreferenceEngine();
    void KillThisPreferenceWindow(BaseWindow* window) override;
    BaseWindow* GetTheViewersPreferenceWindow() { return preferenceWindow; }
    void DoViewerDuplicateAsDPPipeline();
    void DoViewerReorderVariablesForSpiderChart();
    // The spider chart's variable-order guide (mirrors.spiderOrder, owned by the window's
    // working state and swapped with the chart): built from selection list 0 (null when it
    // gives no name; the old guide is deleted either way), completed with the selected
    // variables it lacks, rewritten in a new order of its positions (1, or 0 and unchanged
    // when the count differs), and used to put variable lists into its order in place.
    SearchableBxNamedObjectList* BuildTheVariableListToHandleOrderOfVariablesInSpiderChart();
    void EnsureAllSelectedVariablesForSpiderIsPresentInTheList();
    int ReorderVariableNameListForSpiderChart(long* order, long count);
    // After mirrors.spiderOrder took the place of `old`: the active chart's stored state that
    // shared `old` shares the new guide, and the open order dialog shows it (no names when
    // there is none), so neither is left with a freed list.
    void SpiderOrderGuideReplaced(SearchableBxNamedObjectList* old);
    void ReorderSelectionListForSpiderIfGuideExist(long* variables, long count);
    // Keeps the first variable and each one at least step above the last kept; the rest
    // become -1 and count becomes the number kept. A step of 1 or less changes nothing.
    void PreProcessVariableSelectionListForVasOrODI(long* variables, long* count, int step);

    // ---- the Edit commands
    // A new copy (the caller frees it with delete[]) of selection list `list` of the
    // selected chart-type cell's memory, with its size; null and 0 when there is none.
    long* GetViewerToolsSelectionList(int list, long* size);
    // The histogram bin dialog; beside the global rectangle when one is given, else at
    // the viewer's corner as the palette's bin button opens it.
    void OpenTheHistogramBinDialog(const Rect* besideGlobal);
    void CreateACopyOfTheObjectsExludingFlags();
    void CreateACopyOfTheObjectsExludingFlagsServicingStats() override;
    void FreeThePropertyCopy();

    // ---- chart families: the screen entry procedures (one per chart, in each family's
    // charts/<family> folder). Each logs its tag without a viewer.
    void SetThreeDViewValue(int which, double value);
    // The loaded chart's remembered value range of the dot-combination charts: minimum,
    // maximum and step, in the chart's depot.
    double* DotCombinationRange() { return mirrors.depot.values + kDepotDotCombinationRange; }
};
