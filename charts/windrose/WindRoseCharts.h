#pragma once
// The wind roses, drawn over their chart context: the frequency rose of observations (122)
// and the rose of counted sector frequencies (123 with its calm centre, 142 as stacked areas
// or petals). For each, the rose's drawing in its frame, which the chart table names
// with the chart type's form, and the inner drawer (1 when it drew); the frequency rose's class texts; and the engine: a point
// of (angle, value) in the unit disc, the folding of an angle vector into one turn, and the
// rose matrix drawn by style.
#include "charts/common/ChartContext.h"

#include <string>
#include <vector>

enum BXFontStyle : int;
struct ObjectParameters;

int DrawTheWind_Rose_Freq(ChartContext& context, GraphicsPort* port, double min, double max, double step,
                          char* fontName, BXFontStyle style, int size, ObjectParameters** objects, int32_t* rows,
                          ShortXYVectorWithDataPointer* hits, long n, double** rose, long classCount, long columns,
                          const long* classOf, const long* columnOf, const double* from, const double* to);
// The legend's texts of the frequency rose: the calm class, then "from - to" of each class in
// the worksheet's number format with the bins' decimals.
std::vector<std::string> CreateStrengthCatNamesForWindRoseFreq(ChartContext& context, const double* from,
                                                               const double* to, long count);

int DrawTheWind_Rose_Stacked(ChartContext& context, GraphicsPort* port, double max, double step, char* fontName,
                             BXFontStyle style, int size, ObjectParameters** objects, double** arrays, int32_t* rows,
                             ShortXYVectorWithDataPointer* hits, long n, DefinedDataArrays* data);

void ScaleTheDataForWind_Rose_StackedChart(double* angle, double* value, double min, double max, int compass);
void TransformIfNecessaryTheAngleVector(double* angles, double* min, double* max, long count);
void DrawWindRose(ChartContext& context, GraphicsPort* port, double min, double max, double** rose, long classCount,
                  long directionCount, double* work, int32_t* order, long lineWidth, RGBColor* outline, long style,
                  double petalWidth, long compass);

// The rose each chart type of the family draws: the frequencies (122) or the stacked classes
// (123, 142).
enum class WindRoseForm { kFrequency, kStacked };

// A rose drawn in its frame with its fill tables put back afterwards.
void DrawTheWindRose(ChartContext& context, WindRoseForm form);
