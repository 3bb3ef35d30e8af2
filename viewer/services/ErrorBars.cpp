// Error bars of series, single points and pairs, and the error sizes of ternary regions.
//
// Settings are kept per variable name in the chart's list (byte slot 0 switches the bars
// of the whole chart); a record is used only when one of its sides is not "none". Lengths
// come from the chart's statistics (standard error, k times the deviation), a fixed value
// or another variable's value at the object's row. Caps are measured in device pixels so
// that they keep their size on logarithmic axes.
#include "viewer/core/ViewerDrawingLoop.h"
#include "viewer/services/FrameClip.h"
#include "viewer/services/LookDefaults.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// DrawErrorBar reads this slot of themeOverrides; while its switch is on, its colour replaces the
// one stored in the settings.
constexpr int kErrorBarThemeOverride = 3;
// A cap size above this leaves the caps out altogether instead of shortening them: 24 draws caps,
// 25 draws the bare line. The test is made on the size in the settings, before magnification.
constexpr int kLargestCap = 24;
// 2^24 is 16,777,216. A device coordinate below it plus a cap length below it stays under 2^25,
// well inside 32 bits.
constexpr long kFarOff = 1L << 24;

// Rejects NaN and the infinities as well as the program's own marker for a missing value, so one
// test covers coordinates and lengths alike.
bool ErrorBarValueDefined(double v)
{
    return std::isfinite(v) && v != UNDEFINED_VALUE;
}

// Kind 1 means no bar on that side. The minus kind counts only when the sides are separate,
// because otherwise the minus side copies the plus side: plusKind 1 with minusKind 3 and no
// separate side is unused. Null is accepted and counts as unused.
bool IsUsed(const ErrorBarSettingsForAVariable* s)
{
    return s && (s->plusKind != 1 || (s->separateMinusSide && s->minusKind != 1));
}

// Kinds 2 and 3 index the statistics arrays in SideLength without a check there, so callers pair
// this test with StatisticsAvailable before they ask for lengths. Null gives false, which lets a
// caller test a record it has already dropped.
bool NeedsStatistics(const ErrorBarSettingsForAVariable* s)
{
    return s && (s->plusKind == 2 || s->plusKind == 3 || (s->separateMinusSide && (s->minusKind == 2 || s->minusKind == 3)));
}

// Statistics for standard-error and deviation bars: there or computed now.
bool StatisticsAvailable(DefinedDataArrays* data)
{
    if (!data) return false;
    // Both arrays are required even if the record uses only one of them, so a later record of the
    // other kind finds its figures as well.
    if (data->GetStdErrorValues() && data->GetStdDeviationValues()) return true;
    data->CalculateUnivariateStatistics(0, DefinedDataArrays::Figures::MeanAndSpread);
    // Whether the calculation worked is judged by the arrays being there afterwards, and false
    // tells the caller to draw nothing that depends on them.
    return data->GetStdErrorValues() && data->GetStdDeviationValues();
}

// Which named variables may give a length: the single-point form honours a name only on a
// side of kind 5; the other forms take any name the data view knows.
enum class NameRule { OnlyVariableKind, AnyKnownName };

// What stays the same while lengths are looked up: the data with its statistics, the view that
// resolves names, and the rule for honouring a name. The pointers are borrowed.
struct BarContext {
    DefinedDataArrays* data;
    BXVirtualDataBase* view;
    NameRule rule;
};

// An empty name or a missing view counts as unknown, so the lookup in SideLength is reached only
// with a view and a name it can describe.
bool NameKnown(const BarContext& c, const char* name)
{
    return c.view && name[0] && c.view->GetVariableDescriptionForTableWindow(name);
}

// One side's length, and whether it wanted a variable that is not there.
double SideLength(const BarContext& c, int kind, double factor, double fixed, const char* name, bool honourName,
                  long statColumn, long row, bool* unknownVariable)
{
    *unknownVariable = false;
    switch (kind) {
    case 2: return c.data->GetStdErrorValues()[statColumn];
    case 3: return factor * c.data->GetStdDeviationValues()[statColumn];
    case 4: return fixed;
    default: break;
    }
    // Every kind other than 2, 3 and 4 arrives here. With AnyKnownName the name decides and the
    // kind does not, so even a side of kind 1 takes its length from a variable the view knows.
    if (honourName && NameKnown(c, name)) return c.view->GetValueInDefaultUnit(row, name);
    *unknownVariable = true;
    return 0.0;
}

// The name of the variable a side's field names. The field keeps a long name cut, which
// names no variable: the view tells which variable it was kept from.
std::string VariableOfField(const BarContext& c, const char* field, size_t size)
{
    // Reading stops at size - 1 bytes, so a field without a terminator is never read past its end.
    // Without a view, or when no variable matches, this text is used as it stands.
    std::string kept(field, strnlen(field, size - 1));
    if (!c.view) return kept;
    const long variable = c.view->VariableKeptInFieldAs(kept.c_str(), size);
    const char* name = variable >= 0 ? c.view->GetPointerToVariableName(variable) : nullptr;
    return name ? std::string(name) : kept;
}

// Plus and minus lengths of one record at one object. *minusUnknown: the asymmetric minus
// side asked for a variable the view does not know.
void Lengths(const BarContext& c, const ErrorBarSettingsForAVariable* s, long statColumn, long object, double* plus,
             double* minus, bool* minusUnknown)
{
    const std::string plusName = VariableOfField(c, s->plusVariable, sizeof s->plusVariable);
    const std::string minusName = VariableOfField(c, s->minusVariable, sizeof s->minusVariable);
    long row = object;
    // Object numbers count the defined objects only, whereas the view is addressed by its own
    // rows. If index[3] is 7, object 3 takes a variable's length from row 7; without an index the
    // two numbers are the same.
    if (int32_t* index = c.data->GetDefinedArrayIndex()) row = index[object];
    const bool any = c.rule == NameRule::AnyKnownName;
    bool unknown = false;
    *plus = SideLength(c, s->plusKind, s->plusFactor, s->plusFixedValue, plusName.c_str(), any || s->plusKind == 5, statColumn,
                       row, &unknown);
    *minusUnknown = false;
    if (s->separateMinusSide)
        *minus = SideLength(c, s->minusKind, s->minusFactor, s->minusFixedValue, minusName.c_str(),
                            any || s->minusKind == 5, statColumn, row, minusUnknown);
    else
        *minus = *plus;
}

} // namespace

ErrorBarSettingsForAVariable* ViewerDrawingLoop::GetPointerToErrobarSettingIfAvailable(long variable)
{
    return ErrorBarSettingsInList(mirrors.errorBars, variable);
}

ErrorBarSettingsForAVariable* ViewerDrawingLoop::GetPointerToErrobarSettingIfAvailableInGlobalAppsList(long variable)
{
    // Without an application object the list is null, and the shared lookup then answers null.
    return ErrorBarSettingsInList(TheGlobalApplicationClass ? TheApplicationUserData()->GetErrorBarRepository() : nullptr,
                                  variable);
}

// Records are found by the variable's name, not its number, so the number is first translated
// through the chart's data view. A negative number, a nameless variable, an empty list or a name
// without a record all give null, which callers treat as no error bar.
ErrorBarSettingsForAVariable* ViewerDrawingLoop::ErrorBarSettingsInList(SearchableBxNamedObjectList* list,
                                                                             long variable)
{
    if (!list || list->Howmany() <= 0 || !chart.dataView || variable < 0) return nullptr;
    const char* name = chart.dataView->GetPointerToVariableName(variable);
    if (!name || !name[0]) return nullptr;
    int32_t pos = list->DoesItExistReturnAbsolutePosBinarySearch(name);
    if (pos < 0) return nullptr;
    return static_cast<ErrorBarSettingsForAVariable*>(list->GetPointerToDataAbsolutePos(pos));
}

// Draws one bar in data coordinates, with plus and minus as lengths measured from the point. It
// changes the port's colour and pen and does not put them back; callers run EndErrorBarDrawing
// after their last bar.
void ViewerDrawingLoop::DrawErrorBar(int horizontal, double x, double y, double plus, double minus,
                                          int penThickness, int capSize, RGBColor* colour, int dot, GraphicsPort* port)
{
    if (!port) return;
    const ThemeOverride& theme = themeOverrides[kErrorBarThemeOverride];
    // If neither an override nor a colour is given, the port keeps the colour it had.
    if (theme.on)
        port->RGBForeColor(&theme.colour);
    else if (colour)
        port->RGBForeColor(colour);
    port->PenThickness(penThickness, penThickness);
    if (!ErrorBarValueDefined(x) || !ErrorBarValueDefined(y)) return;

    bool lowerCap = true;
    int logX = 0, logY = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (port->GetLogarithmicPropertiesForPort(&logX, &logY, &xMin, &xMax, &yMin, &yMax)) {
        if (logX) {
            // A point below the lower end of a logarithmic axis has no place on it, so dot and
            // bars are both dropped.
            if (x < xMin || !ErrorBarValueDefined(minus)) return;
            // A minus side reaching below the axis is cut at its lower end, because zero and
            // negative values have no logarithm. With x = 10, minus = 12 and xMin = 1 the end
            // would be -2, so minus becomes 9 and the line stops at 1. It gets no cap there, since
            // a cap would mark a false end.
            if (horizontal && ErrorBarValueDefined(minus) && minus > 0 && x - minus < xMin) {
                minus = x - xMin;
                lowerCap = false;
            }
        }
        if (logY) {
            if (y < yMin || !ErrorBarValueDefined(minus)) return;
            if (!horizontal && ErrorBarValueDefined(minus) && minus > 0 && y - minus < yMin) {
                minus = y - yMin;
                lowerCap = false;
            }
        }
    }

    const double magnification = port->GetPortMagnification();
    // Device points far off the page saturate at the ends of 32 bits; caps and dots are
    // placed in 64 bits and only near the page.
    auto nearThePage = [](long h, long v) { return std::labs(h) < kFarOff && std::labs(v) < kFarOff; };
    // The dot needs only a defined point, so it appears even when both lengths are zero.
    if (dot) {
        int h = 0, v = 0;
        port->GetIntegerCoordinates(x, y, &h, &v);
        const long r = static_cast<long>(2.0 * magnification);
        if (nearThePage(h, v) && r < kFarOff) {
            Rect disc{static_cast<int16_t>(v - r), static_cast<int16_t>(h - r), static_cast<int16_t>(v + r),
                      static_cast<int16_t>(h + r)};
            port->PaintCircle(&disc);
        }
    }
    const bool caps = capSize <= kLargestCap;
    const double capLength = capSize * (magnification > 0 ? magnification : 1.0);
    // The cap grows with the port's magnification: size 6 at magnification 2 is 12 pixels. A
    // length outside the range becomes 0 before the conversion to an integer, which could not hold
    // a huge value.
    const long capPixels = capLength > 0 && capLength < kFarOff ? static_cast<long>(capLength) : 0;
    auto bar = [&](double length, double sign, bool cap) {
        // Written as a negation so that NaN fails too. A zero or negative length, which a
        // variable's value may be, draws neither line nor cap.
        if (!(length > 0) || !ErrorBarValueDefined(length)) return;
        double ex = horizontal ? x + sign * length : x;
        double ey = horizontal ? y : y + sign * length;
        port->PortMoveto(x, y);
        port->Drawto(ex, ey);
        int h = 0, v = 0;
        // The end is converted to device points only after the line is drawn in data coordinates,
        // so the cap is laid out in pixels around the true end.
        port->GetIntegerCoordinates(ex, ey, &h, &v);
        if (cap && nearThePage(h, v)) {
            // The far end is computed from the near one, so an odd length is kept in full: 5
            // pixels run from v - 2 to v + 3.
            const long half = capPixels / 2;
            if (horizontal)
                port->DrawLineInDeviceCoordinates(h, v - half, h, v - half + capPixels);
            else
                port->DrawLineInDeviceCoordinates(h - half, v, h - half + capPixels, v);
        }
        port->FlushPort();
    };
    bar(plus, 1.0, caps);
    bar(minus, -1.0, caps && lowerCap);
}

// Returns 0 only when the clip regions could not be made, which tells the loops to stop. A bar
// wholly clipped away returns 1, so the next object still gets its turn.
int ViewerDrawingLoop::DrawErrorBarPairOfSettings(ErrorBarSettingsForAVariable* s, int horizontal, double x,
                                                       double y, long statColumn, long object, int anyName,
                                                       DefinedDataArrays* data, GraphicsPort* port, Rect* frame)
{
    BarContext c{data, chart.dataView, anyName ? NameRule::AnyKnownName : NameRule::OnlyVariableKind};
    double plus = 0, minus = 0;
    bool minusUnknown = false;
    Lengths(c, s, statColumn, object, &plus, &minus, &minusUnknown);
    // Must stay alive until the bar is drawn: its destructor restores the clip on every way out.
    // With clipToChart off it changes nothing.
    FrameClip clip(this, port, frame, s->clipToChart != 0);
    if (!clip.ok) return 0;
    if (clip.empty) return 1;
    RGBColor colour = s->color;
    DrawErrorBar(horizontal, x, y, plus, minus, s->lineThickness, s->capWidth, &colour, s->dotAtPoint, port);
    return 1;
}

void ViewerDrawingLoop::EndErrorBarDrawing(GraphicsPort* port)
{
    port->PenThickness(255, 255);
    RGBColor text = DefaultServiceTextColour();
    port->RGBForeColor(&text);
}

// One column is shared by all series and must be the first or the last; the others each hold a
// series. The shared variable's bars run along its own axis, the series' bars across it.
// seriesVariables, when given, needs columnCount - 1 entries.
void ViewerDrawingLoop::DrawErrorBars(long baseColumn, long columnCount, long baseVariable, long* seriesVariables,
                                           int baseHorizontal, DefinedDataArrays* data, GraphicsPort* port, Rect* frame)
{
    SearchableBxNamedObjectList* list = mirrors.errorBars;
    if (!list || !list->GetunsignedcharNo(0) || !data || !port || data->GetNumberOfDefinedObjects() < 1) return;
    double** columns = data->GetDefinedDFPArrays();
    if (!columns || columnCount < 2) return;
    long firstSeries = 1;
    if (baseColumn != 0) {
        if (baseColumn != columnCount - 1) {
            SendCharMessage("@juik lomatisering");
            return;
        }
        // With four columns and the base in column 3, the series are columns 0, 1 and 2; with the
        // base in column 0 they are 1, 2 and 3. In both cases seriesVariables[0] belongs to the
        // first series column.
        firstSeries = 0;
    }
    ErrorBarSettingsForAVariable* base = GetPointerToErrobarSettingIfAvailable(baseVariable);
    // Unused records become null here, so the loops below need to test only the pointer.
    if (!IsUsed(base)) base = nullptr;
    if (NeedsStatistics(base) && !StatisticsAvailable(data)) {
        SendCharMessage("@ y78hhjt 67");
        return;
    }
    const long objects = data->GetNumberOfDefinedObjects();
    for (long k = 0; k < columnCount - 1; ++k) {
        const long column = firstSeries + k;
        ErrorBarSettingsForAVariable* series =
            seriesVariables ? GetPointerToErrobarSettingIfAvailable(seriesVariables[k]) : nullptr;
        if (!IsUsed(series)) series = nullptr;
        // A series without settings of its own is still visited when the shared variable has bars,
        // as those are drawn at each series' points.
        if (!series && !base) continue;
        if (NeedsStatistics(series) && !StatisticsAvailable(data)) {
            SendCharMessage("@ y78hhjt 6ff7");
            // Leaves the loop instead of returning, because earlier series may already have
            // changed the pen and the closing call must still run.
            break;
        }
        for (long i = 0; i < objects; ++i) {
            const double shared = columns[baseColumn][i], own = columns[column][i];
            const double x = baseHorizontal ? shared : own, y = baseHorizontal ? own : shared;
            if (base && !DrawErrorBarPairOfSettings(base, baseHorizontal, x, y, baseColumn, i, 1, data, port, frame))
                return EndErrorBarDrawing(port);
            if (series && !DrawErrorBarPairOfSettings(series, !baseHorizontal, x, y, column, i, 1, data, port, frame))
                return EndErrorBarDrawing(port);
        }
    }
    EndErrorBarDrawing(port);
}

// The caller supplies the point itself; objectPosition, a position among the defined objects,
// serves only to find the lengths. It is checked against the count because it indexes the row
// table.
void ViewerDrawingLoop::DrawErrorBars(double x, double y, long statColumn, long variable, int horizontal,
                                           DefinedDataArrays* data, GraphicsPort* port, Rect* frame, long objectPosition)
{
    SearchableBxNamedObjectList* list = mirrors.errorBars;
    if (!list || !list->GetunsignedcharNo(0) || !data || !port || data->GetNumberOfDefinedObjects() < 1) return;
    if (objectPosition < 0 || objectPosition >= data->GetNumberOfDefinedObjects()) return;
    ErrorBarSettingsForAVariable* s = GetPointerToErrobarSettingIfAvailable(variable);
    if (!IsUsed(s)) return;
    if (NeedsStatistics(s) && !StatisticsAvailable(data)) {
        SendCharMessage("@ y78hhjt 67");
        return;
    }
    // The 0 selects the stricter name rule: a variable's name counts only on a side of kind 5.
    DrawErrorBarPairOfSettings(s, horizontal, x, y, statColumn, objectPosition, 0, data, port, frame);
    EndErrorBarDrawing(port);
}

// Each object is one point made from two columns, and each variable's bar runs along the axis its
// column is plotted on. firstIsX settles both the coordinates and the directions.
void ViewerDrawingLoop::DrawErrorBarsOneByOneForPairs(long firstColumn, long secondColumn, long firstVariable,
                                                           long secondVariable, int firstIsX, DefinedDataArrays* data,
                                                           GraphicsPort* port, Rect* frame)
{
    SearchableBxNamedObjectList* list = mirrors.errorBars;
    if (!list || !list->GetunsignedcharNo(0) || !data || !port || data->GetNumberOfDefinedObjects() < 1) return;
    double** columns = data->GetDefinedDFPArrays();
    if (!columns) return;
    ErrorBarSettingsForAVariable* first = GetPointerToErrobarSettingIfAvailable(firstVariable);
    ErrorBarSettingsForAVariable* second = GetPointerToErrobarSettingIfAvailable(secondVariable);
    if (!IsUsed(first)) first = nullptr;
    if (!IsUsed(second)) second = nullptr;
    if (!first && !second) return;
    // Statistics for both variables are settled before the first bar, so these early returns leave
    // the port's pen untouched.
    if (NeedsStatistics(first) && !StatisticsAvailable(data)) {
        SendCharMessage("@ y78hhjt 67");
        return;
    }
    if (NeedsStatistics(second) && !StatisticsAvailable(data)) {
        SendCharMessage("@ y78hhjt 6ff7");
        return;
    }
    for (long i = 0; i < data->GetNumberOfDefinedObjects(); ++i) {
        const double a = columns[firstColumn][i], b = columns[secondColumn][i];
        const double x = firstIsX ? a : b, y = firstIsX ? b : a;
        if (first && !DrawErrorBarPairOfSettings(first, firstIsX, x, y, firstColumn, i, 1, data, port, frame)) break;
        if (second && !DrawErrorBarPairOfSettings(second, !firstIsX, x, y, secondColumn, i, 1, data, port, frame))
            break;
    }
    EndErrorBarDrawing(port);
}

// Fills six arrays, each with room for every defined object: sizes[2k] takes the plus and sizes[2k
// + 1] the minus lengths of variable k. It succeeds only if all three variables give defined
// lengths for all objects. After a 0 the arrays may be partly filled and must not be used.
int ViewerDrawingLoop::GenerateErrorbarSizesForTernaryDiagram(long column1, long column2, long column3,
                                                                   long variable1, long variable2, long variable3,
                                                                   DefinedDataArrays* data, double** sizes,
                                                                   RGBColor* colourOut, long* penOut)
{
    SearchableBxNamedObjectList* list = mirrors.errorBars;
    if (!list || !list->GetunsignedcharNo(0) || !data || !sizes || data->GetNumberOfDefinedObjects() < 1) return 0;
    ErrorBarSettingsForAVariable* s[3] = {GetPointerToErrobarSettingIfAvailable(variable1),
                                          GetPointerToErrobarSettingIfAvailable(variable2),
                                          GetPointerToErrobarSettingIfAvailable(variable3)};
    const long columns[3] = {column1, column2, column3};
    for (int k = 0; k < 3; ++k) {
        if (!s[k]) return 0;
        if (!sizes[2 * k] || !sizes[2 * k + 1]) return 0;
    }
    // One region stands for three variables, so the first one's look is used for all. These
    // outputs are set before the lengths are checked and may have changed even when the result is
    // 0.
    if (colourOut) *colourOut = s[0]->color;
    if (penOut) *penOut = s[0]->lineThickness;
    BarContext c{data, chart.dataView, NameRule::AnyKnownName};
    for (long i = 0; i < data->GetNumberOfDefinedObjects(); ++i) {
        for (int k = 0; k < 3; ++k) {
            // Marked undefined first, so an early return leaves no stale length in the entry being
            // worked on.
            sizes[2 * k][i] = UNDEFINED_VALUE;
            sizes[2 * k + 1][i] = UNDEFINED_VALUE;
            if (!IsUsed(s[k])) return 0;
            if (NeedsStatistics(s[k]) && !StatisticsAvailable(data)) {
                SendCharMessage(k == 0 ? "@ y78hhjt 67" : "@ y78hhjt 6ff7");
                return 0;
            }
            double plus = 0, minus = 0;
            bool minusUnknown = false;
            Lengths(c, s[k], columns[k], i, &plus, &minus, &minusUnknown);
            if (minusUnknown || !ErrorBarValueDefined(plus) || !ErrorBarValueDefined(minus)) return 0;
            sizes[2 * k][i] = plus;
            sizes[2 * k + 1][i] = minus;
        }
    }
    return 1;
}

// Builds the 27 combinations of three values, each taken as it is, raised by its plus or lowered
// by its minus length. Row 0 of points holds a, row 1 b and row 2 c. Sums are not brought back to
// a fixed total here.
void ViewerDrawingLoop::CreateErrorRegionPoints(double a, double b, double c, double aPlus, double aMinus,
                                                     double bPlus, double bMinus, double cPlus, double cMinus,
                                                     double points[3][27])
{
    auto pick = [](double v, double plus, double minus, int code) {
        double r = code == 0 ? v : (code == 1 ? v + plus : v - minus);
        // A share cannot be negative, so 0.1 lowered by 0.3 becomes 0.
        return r < 0 ? 0.0 : r;
    };
    int i = 0, j = 0, k = 0;
    for (int p = 0; p < 27; ++p) {
        points[0][p] = pick(a, aPlus, aMinus, i);
        points[1][p] = pick(b, bPlus, bMinus, j);
        points[2][p] = pick(c, cPlus, cMinus, k);
        // The codes step after the point is stored, and j and k already step at p = 0. The order
        // is therefore (0,0,0), (1,1,1), (2,1,1), (0,1,1), (1,2,1) and so on to (2,0,0). Each
        // combination still occurs exactly once, with the unchanged point first.
        i = (i + 1) % 3;
        if (p % 3 == 0) j = (j + 1) % 3;
        if (p % 9 == 0) k = (k + 1) % 3;
    }
}
