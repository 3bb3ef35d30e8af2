#pragma once
// AxisProperty: the axis description of one chart, owning up to four axis items (lower X,
// left Y, upper X, right Y) and a few chart-level axis flags.
#include "graphics/axes/records/AxisItem.h"

#include <cstdint>

class AxisProperty {
public:
    AxisProperty();
    ~AxisProperty();
    AxisProperty(const AxisProperty&) = delete;
    AxisProperty& operator=(const AxisProperty&) = delete;

    // The description owns an inserted item. An occupied slot has its old item deleted and
    // the fault logged.
    void InsertLowerXAxis(AxisPropertyItem* item) { Insert(&lowerX, item); }
    void InsertLeftYAxis(AxisPropertyItem* item) { Insert(&leftY, item); }
    void InsertUpperXAxis(AxisPropertyItem* item) { Insert(&upperX, item); }
    void InsertRightYAxis(AxisPropertyItem* item) { Insert(&rightY, item); }
    AxisPropertyItem* GetLowerXAxis() const { return lowerX; }
    AxisPropertyItem* GetLeftYAxis() const { return leftY; }
    AxisPropertyItem* GetUpperXAxis() const { return upperX; }
    AxisPropertyItem* GetRightYAxis() const { return rightY; }

    double GetAspectRatioYoverX() const { return aspectRatioYoverX; }
    void SetAspectRatioYoverX(double v) { aspectRatioYoverX = v; }
    int ShouldWeHonorAxisItemsEvenWhenOFF() const { return honourItemsEvenWhenOff; }
    void SetHonorAxisItemsEvenWhenOFF(int on) { honourItemsEvenWhenOff = on; }
    int ShouldWeSkipFirstAndLastLabel() const { return skipFirstAndLastLabel; }
    void SetSkipFirstAndLastLabel(char on) { skipFirstAndLastLabel = static_cast<signed char>(on); }
    int ShouldWeOnlyPlotTheGrids() const { return onlyPlotTheGrids; }
    void SetOnlyPlotTheGrids(int on) { onlyPlotTheGrids = on; }

    // The arrays stay the caller's and must outlive every drawing with them.
    void ProvideSpecialScaleForX(double* positions, char** texts, int32_t count);
    void ProvideSpecialScaleForX_ButAllowUpperXTitle(double* positions, char** texts, int32_t count);
    int UseSpecialScaleForX() const { return specialScaleMode; }
    double* GetPointerToLabelPositionsSpecialScaleForX() const { return specialPositions; }
    char** GetPointerToLabelsSpecialScaleForX() const { return specialTexts; }
    int32_t NumLabelsSpecialScaleForX() const { return specialCount; }

    int IsXAxisReversed() const;
    int IsYAxisReversed() const;

    void SetVariableFormatForXAndY(VariableFormatRec* x, VariableFormatRec* y);
    void SetVariableFormatForXAndY(VariableFormatRec* lowerXFormat, VariableFormatRec* leftYFormat,
                                   VariableFormatRec* upperXFormat, VariableFormatRec* rightYFormat);
    void SetVariableFormatForXAndYOnlyIfIncompatible(VariableFormatRec* x, VariableFormatRec* y);
    void SetVariableFormatForXAndYOnlyIfIncompatible(VariableFormatRec* lowerXFormat, VariableFormatRec* leftYFormat,
                                                     VariableFormatRec* upperXFormat, VariableFormatRec* rightYFormat);
    int SetActualMinMaxValues(double lxMin, double lyMin, double lxMax, double lyMax, double uxMin, double ryMin,
                              double uxMax, double ryMax, double lxStep, double lyStep, double uxStep, double ryStep);
    int GetActualMinMaxValues(double* lxMin, double* lyMin, double* lxMax, double* lyMax, double* uxMin, double* ryMin,
                              double* uxMax, double* ryMax, double* lxStep, double* lyStep, double* uxStep,
                              double* ryStep);
    void SetAxisStateForAllAxisAndReturnPreviousState(int* lowerXState, int* leftYState, int* upperXState,
                                                      int* rightYState);

    // Whole-description copies. A source lacking any of the four items is refused (0 or
    // null) and the target left as it was.
    int CloneFromThis(AxisProperty* source);
    AxisProperty* MakeACloneIncludingAllAxises();
    int CopyPropertiesFromThisExceptScaleTemplateVersion(AxisProperty* source);
    int CopyPropertiesFromThisExceptScale(AxisProperty* source);

    int HasAllFourItems() const;

    // Side values for drawing one side (0 lower X, 1 upper X, 2 left Y, 3 right Y): the X
    // and Y range, step and midpoint, with empty or inverted ranges widened and
    // non-positive steps replaced (each repair logged). 1 when they can be drawn, 0 when a
    // range end is undefined or the side number is unknown. The items are not changed.
    int GetAxisExtremalValuesAndStepAndMidpoints(WhichAxisAreWeGoingToDraw side, double* xmin, double* ymin, double* xmax,
                                                 double* ymax, double* xstep, double* ystep, double* xmid, double* ymid);
    // The range of the first present X item and of the first present Y item; 1 when all
    // four ends are defined.
    int GetAxisExtremalValues(double* xmin, double* ymin, double* xmax, double* ymax);
    // Tick length scalers of the present items so that the ticks of all four axes are as
    // long in pixels as on the shorter inner side of the plot (margins: fractions per side).
    void SetupTheTickLengthScaling(longRect* plotRect, double xMargin, double yMargin);

    // The "AxisProperty" block. Reading needs all four items present; a failed read leaves
    // the aspect ratio and the four items as they were.
    int Save(BxFile_Handler* file);
    int Read(BxFile_Handler* file);

private:
    static void Insert(AxisPropertyItem** slot, AxisPropertyItem* item);

    AxisPropertyItem* lowerX = nullptr;
    AxisPropertyItem* leftY = nullptr;
    AxisPropertyItem* upperX = nullptr;
    AxisPropertyItem* rightY = nullptr;
    double aspectRatioYoverX = 1.0;
    int32_t honourItemsEvenWhenOff = 0;
    int32_t skipFirstAndLastLabel = 0;
    int32_t onlyPlotTheGrids = 0;
    int32_t specialScaleMode = 0;
    double* specialPositions = nullptr;
    char** specialTexts = nullptr;
    int32_t specialCount = 0;
};
