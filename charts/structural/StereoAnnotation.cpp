// Stereographics: the frame of a net or rose (outer ring, degree labels, north arrow,
// cardinal ticks, primitive) and the text lines of its result table, full circle or upper
// half. The net's pixel rectangle is recorded for the chart's axis region.
//
// Degree labels: every 10° but the cardinal points, odd and even tens each on their own
// switch. Labels on the right read outwards from radius 1.04; those on the left are turned
// half a turn and start outside by their own width, so they too end at 1.04 and read from
// the outside in.
#include "charts/structural/Stereographics.h"

#include "charts/structural/StereoAngles.h"
#include "charts/structural/StructuralChartParts.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/distributions/ApproximateDistributions.h"

#include <cstdio>
#include <new>
#include <string>

namespace {

const char kDegree[] = "\xC2\xB0";        // °
const char kOrdinalDegree[] = "\xC2\xBA"; // º, the eigenvector columns' sign

std::string FixedDecimals(double value, int decimals)
{
    char text[kNumberTextMaximum];
    realtostr(text, sizeof text, value, decimals);
    return text;
}

// The number is narrowed to int before it is written, so a value handed in must fit an int.
std::string WholeNumber(long value)
{
    char text[kNumberTextMaximum];
    inttostr(text, sizeof text, (int)value);
    return text;
}

void Add(SearchableBxNamedObjectList* list, const std::string& text)
{
    int ok = 0;
    list->Insert(text.c_str(), &ok);
}

// One degree label at azimuth a (not a cardinal point).
void DrawDegreeLabel(GraphicsPort* port, StructAxisProperty* settings, int azimuth)
{
    // The tens digit count decides the switch: 350 gives 35, which is odd, and 340 gives 34, which
    // is even.
    const bool odd = (azimuth / 10) % 2 == 1;
    const bool shown = odd ? settings->oddTenLabels != 0 : settings->evenTenLabels != 0;
    // Turns the compass azimuth (clockwise from the top) into the angle counter-clockwise from +x
    // that the cosine and sine below need. Azimuth 30 gives 60, 200 gives 250 and 350 gives 100.
    const double g = azimuth < 180 ? 90 - azimuth : 450 - azimuth;
    const std::string text = WholeNumber(azimuth);
    if (azimuth < 180) {
        if (!shown) return;
        port->Direct_Moveto(1.04 * COS_DEG(g), 1.04 * SIN_DEG(g));
        port->SetTextRotationAngle(g);
        port->DrawCharStr(text.c_str());
        return;
    }
    // The left half measures every label, drawn or not.
    const int width = port->GetStringWidth(text.c_str());
    // A pixel width has no world length by itself, because device coordinates carry the port's
    // origin. The width is therefore laid off from the pixel of world x = 0 and the two world
    // positions are subtracted. The result is used along a slanted radius below, which relies on x
    // and y having equal units.
    int p0;
    port->GetIntegerCoorX(0, &p0);
    double x0, x1;
    port->GetWorldCoorX(p0, &x0);
    port->GetWorldCoorX(p0 + width, &x1);
    const double w = x1 - x0;
    if (!shown) return;
    port->Direct_Moveto((1.04 + w) * COS_DEG(g), (1.04 + w) * SIN_DEG(g));
    // On the left g runs from 100 to 260, so taking off 180 leaves -80 to 80 and the text is never
    // upside down. Azimuth 300, for example, has g = 150 and is written at -30.
    port->SetTextRotationAngle(g - 180);
    port->DrawCharStr(text.c_str());
}

void DrawNorthArrowAndTicks(GraphicsPort* port, StructAxisProperty* settings, bool upperHalf)
{
    DrawTheNorthArrow(port, &settings->circleColour);
    port->PenThickness(settings->circlePenWidth, settings->circlePenWidth);
    port->DrawLine(0, 1.11, 0, 1);
    if (upperHalf) {
        // One line through the centre serves as both side ticks and as the straight base that
        // closes the half circle, whose arc alone would leave it open.
        port->DrawLine(1.1, 0, -1.1, 0);
        return;
    }
    port->DrawLine(1, 0, 1.1, 0);
    port->DrawLine(0, -1, 0, -1.1);
    port->DrawLine(-1, 0, -1.1, 0);
}

// Has to run before the first DrawDegreeLabel, which measures its text in the port's current font
// to place the labels on the left.
void SetLabelText(GraphicsPort* port, StructAxisProperty* settings)
{
    // The name sits in a fixed-size array of the caller's record. Ending it here, in the record
    // itself, keeps SetFont from reading past the array when the name fills it.
    settings->annotationFont[sizeof settings->annotationFont - 1] = 0;
    port->SetFont(settings->annotationFont);
    port->SetTextSize(settings->annotationSize);
    port->SetFontStyle((BXFontStyle)settings->annotationStyle);
    port->RGBTextColor(&settings->annotationColour);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The result lists

namespace {

std::string CountingIntervalLine(int interval)
{
    // The interval actually used (every usable one has its own text).
    return "Counting interval: " + WholeNumber(interval) + kDegree;
}

// Converts a mean direction in degrees counter-clockwise from +x into a compass azimuth: 30
// becomes 60, 90 becomes 0 and 200 becomes 250, so inputs from 0 to 360 stay at or above 0 and
// below 360. The caller gets the unrounded azimuth through the pointer and the text with one
// decimal. An undefined mean gives an empty text and passes the undefined value on, which the
// caller must test before calculating with it.
std::string StructuralOf(double meanDirection, double* structural)
{
    if (meanDirection == UNDEFINED_VALUE) {
        *structural = UNDEFINED_VALUE;
        return "";
    }
    *structural = (meanDirection > 90 ? 450 : 90) - meanDirection;
    return FixedDecimals(*structural, 1) + kDegree;
}

std::string DegreesOrBlank(double value, const char* sign)
{
    return value == UNDEFINED_VALUE ? std::string(" ") : FixedDecimals(value, 1) + sign;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The full circle

SearchableBxNamedObjectList* Stereographics::DrawCircleWithAnnotation(GraphicsPort* port, StructAxisProperty* settings,
                                                                    int roseList, long maxCount, char** names,
                                                                    int orientation, int contourIntervalPercent,
                                                                    int hideInterval)
{
    // True means that the outer ring is wanted and that its pen and colour are already set. The
    // two short lines join the ring to the unit circle at top and bottom.
    if (BeginTheAnnotation(port, settings)) {
        port->DrawOval(-1.02, -1.02, 1.02, 1.02);
        port->DrawLine(0, 1, 0, 1.02);
        port->DrawLine(0, -1, 0, -1.02);
    }
    if (settings->annotate) {
        SetLabelText(port, settings);
        for (int a = 10; a < 360; a += 10)
            if (a % 90 != 0) DrawDegreeLabel(port, settings, a);
        // Each drawn label leaves its own angle on the port, so later text would come out tilted
        // without this reset.
        port->SetTextRotationAngle(0);
    }
    DrawNorthArrowAndTicks(port, settings, false);
    // Building the list draws nothing. The count, names and orientation reach only the rose list,
    // the contour interval only the stereogram list. The result may be null, and the caller has to
    // delete it.
    SearchableBxNamedObjectList* list = roseList ? MakeRoseList(maxCount, names, orientation, hideInterval, false)
                                                 : MakeStereogramList(contourIntervalPercent);
    port->PenThickness(settings->circlePenWidth, settings->circlePenWidth);
    port->RGBForeColor(&settings->circleColour);
    port->DrawOval(-1, -1, 1, 1);
    FinishTheAnnotation(port);
    return list;
}

// The unnamed argument is ignored, since this form makes a rose list in every case. The arcs start
// at 270 and span 180, which is west over north to east when angles run clockwise from the top.
SearchableBxNamedObjectList* Stereographics::DrawUpperHalfCircleWithAnnotation(GraphicsPort* port,
                                                                             StructAxisProperty* settings, int,
                                                                             long maxCount, char** names,
                                                                             int orientation, int hideInterval)
{
    if (BeginTheAnnotation(port, settings)) {
        port->DrawArc(-1.02, -1.02, 1.02, 1.02, 270, 180);
        port->DrawLine(0, 1, 0, 1.02);
    }
    if (settings->annotate) {
        SetLabelText(port, settings);
        for (int a = 10; a <= 80; a += 10) DrawDegreeLabel(port, settings, a);
        for (int a = 350; a >= 280; a -= 10) DrawDegreeLabel(port, settings, a);
        port->SetTextRotationAngle(0);
    }
    DrawNorthArrowAndTicks(port, settings, true);
    SearchableBxNamedObjectList* list = MakeRoseList(maxCount, names, orientation, hideInterval, true);
    port->PenThickness(settings->circlePenWidth, settings->circlePenWidth);
    port->RGBForeColor(&settings->circleColour);
    port->DrawArc(-1, -1, 1, 1, 270, 180);
    FinishTheAnnotation(port);
    return list;
}

// Moves the port to two opposite corners of the unit circle's square and reads back their device
// positions, so the world must be set beforehand. The first corner is the lower left in world
// terms, so with device y growing downwards top holds the larger number. The port's position is
// left at (1, 1).
void Stereographics::RecordTheNetRectangle(GraphicsPort* port)
{
    long h, v;
    port->Direct_Moveto(-1, -1);
    port->FillInCurrentDeviceCoordinates(&h, &v);
    deviceCircleRect.left = (int32_t)h;
    deviceCircleRect.top = (int32_t)v;
    port->Direct_Moveto(1, 1);
    port->FillInCurrentDeviceCoordinates(&h, &v);
    deviceCircleRect.right = (int32_t)h;
    deviceCircleRect.bottom = (int32_t)v;
}

// Opens the axis-drawing mode that FinishTheAnnotation closes, so the two calls belong together.
// The net rectangle is recorded before the ring test because the axis region needs it with or
// without a ring.
bool Stereographics::BeginTheAnnotation(GraphicsPort* port, StructAxisProperty* settings)
{
    (void)port->IsPortInQuickDrawState();
    port->SetPortIntoAxisDrawnMode(1);
    RecordTheNetRectangle(port);
    if (!settings->drawOuterRing) return false;
    port->PenThickness(settings->outerRingPenWidth, settings->outerRingPenWidth);
    port->RGBForeColor(&settings->outerRingColour);
    return true;
}

// Puts back a one-unit black pen, so that what is drawn next does not inherit the circle's width
// and colour.
void Stereographics::FinishTheAnnotation(GraphicsPort* port)
{
    port->PenThickness(1, 1);
    const RGBColor black = {0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortIntoAxisDrawnMode(0);
}

// The list has a fixed layout of 27 lines: nine of heading, four for each of the three
// eigenvectors, three ratio labels and their three values. Missing values are entered as a single
// blank instead of being left out, so the lines after them keep their positions.
SearchableBxNamedObjectList* Stereographics::MakeStereogramList(int contourIntervalPercent)
{
    // Without the statistics the lines would show numbers never computed.
    if (!statisticsComputed) return nullptr;
    SearchableBxNamedObjectList* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) return nullptr;
    Add(list, projectionType == kEqualAreaProjection ? "Proj: Eq. Area" : "Proj: Eq. Angle");
    Add(list, " ");
    Add(list, contourIntervalPercent >= 1 ? "C.I: " + WholeNumber(contourIntervalPercent) + "%" : std::string(" "));
    Add(list, "N: " + WholeNumber(valueCount));
    Add(list, "Sph. Var: " + FixedDecimals(sphericalVariance, 4));
    Add(list, " ");
    Add(list, "!gl;/n");
    Add(list, "!ge;(T)");
    Add(list, "!ge;(P)");
    for (int k = 0; k < 3; ++k) {
        Add(list, WholeNumber(k + 1) + ".");
        Add(list, eigenvalueFractions[k] == UNDEFINED_VALUE ? std::string(" ") : FixedDecimals(eigenvalueFractions[k], 4));
        Add(list, DegreesOrBlank(eigenvectorTrends[k], kOrdinalDegree));
        Add(list, DegreesOrBlank(eigenvectorPlunges[k], kOrdinalDegree));
    }
    // The order of these labels must match the indices of eigenvalueLogRatios: first to second,
    // second to third, first to third.
    Add(list, "ln(!gl;!s1;/!gl;!s2;)");
    Add(list, "ln(!gl;!s2;/!gl;!s3;)");
    Add(list, "ln(!gl;!s1;/!gl;!s3;)");
    for (int k = 0; k < 3; ++k)
        Add(list, eigenvalueLogRatios[k] == UNDEFINED_VALUE ? std::string(" ") : FixedDecimals(eigenvalueLogRatios[k], 1));
    return list;
}

// Unlike the stereogram list, this one varies in length: four lines are fixed, while the maximum
// count and the counting interval are optional. The rose diagram gets six lines and the lineament
// diagram, which passes -1 and hides the interval, gets four.
SearchableBxNamedObjectList* Stereographics::MakeRoseList(long maxCount, char** names, int orientation,
                                                          int hideInterval, bool upperHalf)
{
    SearchableBxNamedObjectList* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) return nullptr;
    Add(list, "N: " + WholeNumber(valueCount));
    if (maxCount >= 0) Add(list, "Max Count: " + WholeNumber(maxCount));
    double s;
    const std::string mean = StructuralOf(meanDirection, &s);
    // The upper half shows directions as axes, so it takes the Krumbein wording whatever the
    // orientation argument says.
    std::string line = (upperHalf || orientation) ? "Krumbein's Mean Direction: " : "Mean Direction: ";
    line += mean;
    // An azimuth of 120, for example, points below the base line, and its opposite end at 300 is
    // added to the line. An undefined mean is ruled out first, as it is no angle to compare or add
    // to.
    if (upperHalf && s != UNDEFINED_VALUE && s > 90 && s + 180 <= 360) {
        // The printed axis lies in the hidden half: its other end is on the upper half.
        line += "  On Upper Half: " + FixedDecimals(s + 180, 1) + kDegree;
        // The list is marked only when the mean line carries this second part.
        list->SetunsignedcharNo(0, 1);
    }
    Add(list, line);
    Add(list, "Circular Variance: " + FixedDecimals(circularVariance, 4));
    if (!hideInterval) Add(list, CountingIntervalLine(countingInterval));
    // Building a string from a null pointer is not allowed, so a missing name array or first name
    // leaves the label with nothing after it.
    Add(list, std::string(orientation ? "Orientation: " : "Direction: ") + (names && names[0] ? names[0] : ""));
    return list;
}
