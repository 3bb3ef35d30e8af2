/*
 * Holds the settings of a single axis as private fields behind small accessors, with defaults that
 * describe a linear axis from 0 to 100 in steps of 10. Most setters store what they are given
 * without checking it, and many narrow an int to one byte, so callers must pass values that fit.
 * Settings that belong together, such as an end and its stop or a label text and its flag, are
 * separate fields, and some setters change one while others change both. Texts are owned by the
 * item and handed out as raw pointers. Block reading goes through a scratch item whose fields are
 * adopted only after a full read, which keeps a broken file from leaving a half-changed axis.
 */
#pragma once
// AxisPropertyItem: how one axis of a chart looks (range, scale, ticks, grids, colours, pens,
// fonts, label format, offsets, shadows, date formats). Four of them make an axis description;
// the matrix-scatter set keeps one per variable. It owns five texts, so it is never copied
// member by member: copies go through the named copy operations.
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

// Only pointers to these types appear below, so their full definitions are not needed here.
class BxFile_Handler;
class FileObject;
struct AxisItemFlatAccess;

// The fixed 32-bit type gives the scale the same size on every compiler.
enum AxisScale : int32_t { kLinearAxisScale = 0, kLogAxisScale = 1 };
enum AxisTickType : int32_t { kTicksInward = 0, kTicksOutward = 1, kTicksBothWays = 2, kNoTicks = 3 };
// AxisGridType (a 32-bit code) is the graphics port's: 0 solid, 1 dotted, 2 no grid lines.
inline constexpr AxisGridType kSolidGrid = 0;
inline constexpr AxisGridType kDottedGrid = 1;
inline constexpr AxisGridType kNoGrid = 2;
// Sides beyond the four of a chart, used by the matrix-scatter set and by a new item.
inline constexpr WhichAxisAreWeGoingToDraw kHistogramYAxis = static_cast<WhichAxisAreWeGoingToDraw>(4);
inline constexpr WhichAxisAreWeGoingToDraw kHistogramXAxis = static_cast<WhichAxisAreWeGoingToDraw>(5);
// The value a new item carries until SetWhichAxisThisIs is called. It lies beyond the chart sides
// 0 to 3 and the two histogram axes, so it can't be mistaken for one of them.
inline constexpr WhichAxisAreWeGoingToDraw kAxisNotAssigned = static_cast<WhichAxisAreWeGoingToDraw>(6);

// The five text pointers are each either null or a char array made with new[] that belongs to this
// item alone. The destructor and the text setters free them with delete[], so storing a literal, a
// shared pointer or malloc memory in one would break that.
class AxisPropertyItem {
public:
    AxisPropertyItem();
    ~AxisPropertyItem();
    // A compiler-made copy would duplicate the text pointers, and both items would then free the
    // same arrays.
    AxisPropertyItem(const AxisPropertyItem&) = delete;
    AxisPropertyItem& operator=(const AxisPropertyItem&) = delete;

    // Range
    double GetMax() const { return maximum; }
    double GetMin() const { return minimum; }
    double GetStep() const { return step; }
    // Stored as given: zero and negative steps are accepted, so code that divides by the step or
    // loops with it has to check first.
    void SetStep(double v) { step = v; }
    double GetMaxStop() const { return maximumStop; }
    double GetMinStart() const { return minimumStart; }
    // Moves the stop along with the maximum. Use the two-argument form when they must differ:
    // SetMax(95, 100) keeps 95 as the maximum and 100 as the stop.
    void SetMax(double v) { maximum = v; maximumStop = v; }
    void SetMin(double v) { minimum = v; minimumStart = v; }
    void SetMax(double v, double stop) { maximum = v; maximumStop = stop; }
    // Keeps the start apart from the minimum; a later SetMin with one argument makes them equal
    // again.
    void SetMin(double v, double start) { minimum = v; minimumStart = start; }
    // Changes the stop alone and leaves the maximum where it was.
    void SetMaxStop(double v) { maximumStop = v; }
    void SetMinStart(double v) { minimumStart = v; }
    void SetAxisExtremalValue(double min, double max, double stepValue);
    void SetActualMinMaxValues(double min, double max, double stepValue);
    // Fills all three outputs, so none may be null. Until actual values are set they come back as
    // UNDEFINED_VALUE, which the caller must test for before calculating with them.
    void GetActualMinMaxValues(double* min, double* max, double* stepValue) const;
    int IsMinMaxStepDefinedByUser() const { return rangeDefinedByUser; }
    void SetMinMaxStepDefinedByUser(char on) { rangeDefinedByUser = static_cast<int8_t>(on); }
    // Sets both marks to the same value; to change just one, use SetTitleDefinedByUser or
    // SetMinMaxStepDefinedByUser.
    void SetTitleAndMinMaxDefinedByUser(char on);

    // Scale
    AxisScale GetTheScaleType() const { return scale; }
    void SetAxisScale(AxisScale v) { scale = v; }
    int IsAxisReversed() const { return reversed; }
    // The low byte is stored and later returned as it is, so pass 0 or 1: 256 would read back as
    // not reversed, and 2 would read back as 2.
    void SetAxisReverseFlag(int on) { reversed = static_cast<uint8_t>(on); }

    // Ticks
    AxisTickType GetMajorTickType() const { return majorTickType; }
    AxisTickType GetMinorTickType() const { return minorTickType; }
    void SetMajorAxisTickType(AxisTickType v) { majorTickType = v; }
    void SetMinorAxisTickType(AxisTickType v) { minorTickType = v; }
    void SetAxisTickType(AxisTickType major, AxisTickType minor) { majorTickType = major; minorTickType = minor; }
    int GetNumberOfMinorTicks() const { return numberOfMinorTicks; }
    // Kept in one byte, so counts run from 0 to 255 and larger ones wrap.
    void SetAxisNumberOfMinorTicks(int n) { numberOfMinorTicks = static_cast<uint8_t>(n); }
    // Returns the stored length times the scaler: 3.0 with a scaler of 0.5 gives 1.5. The setter
    // stores the unscaled length, so passing this result back to SetMajorTickLength would apply
    // the scaler twice.
    double GetMajorTickLength() const { return majorTickLength * tickLengthScaler; }
    double GetMinorTickLength() const { return minorTickLength * tickLengthScaler; }
    void SetMajorTickLength(double v) { majorTickLength = v; }
    void SetMinorTickLength(double v) { minorTickLength = v; }
    void SetTickLengths(double major, double minor) { majorTickLength = major; minorTickLength = minor; }
    // Affects both tick lengths when they are read and leaves the stored lengths alone, so it can
    // be set again and again without the changes adding up.
    void SetTickLengthScaler(double v) { tickLengthScaler = v; }
    double GetTickLengthScaler() const { return tickLengthScaler; }

    // Grids
    AxisGridType GetMajorGridType() const { return majorGridType; }
    AxisGridType GetMinorGridType() const { return minorGridType; }
    void SetMajorAxisGridType(AxisGridType v) { majorGridType = v; }
    void SetMinorAxisGridType(AxisGridType v) { minorGridType = v; }
    void SetAxisGridType(AxisGridType major, AxisGridType minor) { majorGridType = major; minorGridType = minor; }
    int ShouldWeDrawGridToEdges() const { return gridToEdges; }
    void DrawGridToEdges(int on) { gridToEdges = static_cast<uint8_t>(on); }

    // Colours
    void GetAxisColor(RGBColor* c) const { *c = axisColor; }
    // Colour getters copy into the caller's record, so changing that record afterwards doesn't
    // change the axis.
    void GetMajorColor(RGBColor* c) const { *c = majorColor; }
    void GetMinorColor(RGBColor* c) const { *c = minorColor; }
    void GetLabelColor(RGBColor* c) const { *c = labelColor; }
    void GetTitleColor(RGBColor* c) const { *c = titleColor; }
    void SetAxisColor(RGBColor* c) { axisColor = *c; }
    void SetMajorColor(RGBColor* c) { majorColor = *c; }
    void SetMinorColor(RGBColor* c) { minorColor = *c; }
    void SetLabelColor(RGBColor* c) { labelColor = *c; }
    void SetTitleColor(RGBColor* c) { titleColor = *c; }
    void SetAxisColor(RGBColor* axis, RGBColor* major, RGBColor* minor, RGBColor* label, RGBColor* title);
    void GetLargerFillColor(RGBColor* c) const { *c = largerFillColor; }
    void SetLargerFillColor(RGBColor* c) { largerFillColor = *c; }
    void GetSmallerFillColor(RGBColor* c) const { *c = smallerFillColor; }
    void SetSmallerFillColor(RGBColor* c) { smallerFillColor = *c; }

    // Pens
    int GetMajorPenthickness() const { return axisLinePen; }
    // The tick pens are read through the "Tag" getters, while GetMajorPenthickness gives the width
    // of the axis line.
    int GetMajorTagPenthickness() const { return majorTickPen; }
    int GetMajorGridPenthickness() const { return majorGridPen; }
    int GetMinorTagPenThickness() const { return minorTickPen; }
    int GetMinorGridPenthickness() const { return minorGridPen; }
    void SetAxisPenThickness(int axisLine, int majorTick, int majorGrid, int minorTick, int minorGrid);
    void SetAxisThickness(int v) { axisLinePen = static_cast<uint8_t>(v); }
    // Sets the tick and grid pens together and leaves the axis line alone. After
    // SetMajorPenThickness(3), GetMajorPenthickness still returns the old axis line width;
    // SetAxisThickness is the setter that matches it.
    void SetMajorPenThickness(int v) { majorTickPen = majorGridPen = static_cast<uint8_t>(v); }
    void SetMinorPenThickness(int v) { minorTickPen = minorGridPen = static_cast<uint8_t>(v); }

    // Fonts
    char* GetPointerToTitleFontName() const { return titleFontName; }
    // The pointer is the item's own and may be null after a failed copy or after a null name was
    // set. It goes stale as soon as the font name is replaced or the item is deleted.
    char* GetPointerToLabelFontName() const { return labelFontName; }
    void SetAxisFonts(char* title, char* label);
    void SetAxisTitleFont(char* name);
    void SetAxisLabelFont(char* name);
    // The style is kept as a 32-bit integer and cast back on the way out, so a value that names no
    // style passes through unnoticed.
    BXFontStyle GetTitleStyle() const { return static_cast<BXFontStyle>(titleStyle); }
    BXFontStyle GetLabelStyle() const { return static_cast<BXFontStyle>(labelStyle); }
    void SetAxisTitleFontStyle(BXFontStyle s) { titleStyle = s; }
    void SetAxisLabelFontStyle(BXFontStyle s) { labelStyle = s; }
    void SetAxisFontStyles(BXFontStyle title, BXFontStyle label) { titleStyle = title; labelStyle = label; }
    int GetTitlePointSize() const { return titlePointSize; }
    int GetLabelPointSize() const { return labelPointSize; }
    // No limit is applied beyond the cast to a byte: 300 is stored as 44. Only the increase and
    // decrease methods bound the size.
    void SetAxisTitleFontSize(int v) { titlePointSize = static_cast<uint8_t>(v); }
    void SetAxisLabelFontSize(int v) { labelPointSize = static_cast<uint8_t>(v); }
    void SetAxisFontSizes(int title, int label) { SetAxisTitleFontSize(title); SetAxisLabelFontSize(label); }
    void IncreaseTitleFontSize() { titlePointSize = IncreasedSize(titlePointSize); }
    void DecreaseTitleFontSize() { titlePointSize = DecreasedSize(titlePointSize); }
    void IncreaseLabelFontSize() { labelPointSize = IncreasedSize(labelPointSize); }
    void DecreaseLabelFontSize() { labelPointSize = DecreasedSize(labelPointSize); }
    double GetTitleAngle() const { return titleAngle; }
    double GetLabelAngle() const { return labelAngle; }
    // Takes any angle, while the rotate methods hold theirs between -90 and 90. A label set to 120
    // and then rotated 45 degrees counter-clockwise ends at 90, not 165.
    void SetAxisLabelFontAngle(double v) { labelAngle = v; }
    void SetAxisFontAngles(double title, double label) { titleAngle = title; labelAngle = label; }
    // Positive angles are counter-clockwise, so clockwise turns add a negative amount.
    void RotateLabel45DegreesCW() { RotateLabel(-45.0); }
    void RotateLabel45DegreesCCW() { RotateLabel(45.0); }
    void RotateLabel90DegreesCW() { RotateLabel(-90.0); }
    void RotateLabel90DegreesCCW() { RotateLabel(90.0); }

    // Title
    char* GetPointerToTitle() const { return title; }
    // The text is copied, so the caller may free its own afterwards. Null or an equal text leaves
    // the title, and pointers to it, unchanged.
    void SetAxisTitle(char* text);
    void SetAxisTitleToSelectedVariables();
    int IsTitleDefinedByUser() const { return titleDefinedByUser; }
    // Setting the title doesn't raise this mark; a caller recording a user's choice has to do
    // both.
    void SetTitleDefinedByUser(char on) { titleDefinedByUser = static_cast<int8_t>(on); }
    int32_t GetTitleReferencePoint() const { return titleReferencePoint; }
    void SetTitleReferencePoint(int32_t v) { titleReferencePoint = v; }
    int32_t GetTitleReferenceMode() const { return titleReferenceMode; }
    void SetTitleReferenceMode(int v) { titleReferenceMode = v; }
    // Holds UNDEFINED_VALUE until a position is set, so compare with that before using it as a
    // coordinate.
    double GetMosaicAxisTitlePosition() const { return mosaicAxisTitlePosition; }
    void SetMosaicAxisTitlePosition(double v) { mosaicAxisTitlePosition = v; }

    // States
    int GetTitleState() const { return titleState; }
    void SetTitleState(int on) { titleState = static_cast<uint8_t>(on); }
    int GetLabelState() const { return labelState; }
    void SetLabelState(int on) { labelState = static_cast<uint8_t>(on); }
    int GetAxisState() const { return axisState; }
    void SetAxisState(int on) { axisState = static_cast<uint8_t>(on); }
    void SetAxisTitleAndLableState(int titleOn, int labelOn) { SetTitleState(titleOn); SetLabelState(labelOn); }
    void StoreAxisTitleAndLabelStates();
    // Needs an earlier StoreAxisTitleAndLabelStates: the saved values start at 0, so restoring on
    // a new item would turn the axis, title and label states off.
    void RestoreAxisTitleAndLabelStates();

    // Label format
    VariableFormatRec* GetPointerToVarFormat() { return &labelFormat; }
    // Silently does nothing once the format is marked as set by the user, so a format that must
    // take effect has to be stored before the mark is raised. Writing through
    // GetPointerToVarFormat bypasses this check.
    void SetVariableFormat(VariableFormatRec* rec) { if (formatSetByUser == 0) labelFormat = *rec; }
    int IsVarFormatSetByUser() const { return formatSetByUser; }
    void SetVarFormatSetByUser(int on) { formatSetByUser = static_cast<int8_t>(on); }
    int IsUseStandardScientificFormat() const { return standardScientificFormat; }
    void SetUseStandardScientificFormat(int on) { standardScientificFormat = static_cast<int8_t>(on); }
    int GetLeadingZeroFlag() const { return leadingZero; }
    void SetLeadingZeroFlag(int on) { leadingZero = static_cast<int8_t>(on); }
    char* GetPointerToAxislabelPrefix() const { return labelPrefix; }
    // Copies the text, and null removes it. The prefix flag is not touched, so it has to be set
    // separately.
    void SetAxisLabelPrefix(char* text);
    char* GetPointerToAxislabelSuffix() const { return labelSuffix; }
    // Works as the prefix setter does: null removes the text and the suffix flag stays as it was.
    void SetAxisLabelSuffix(char* text);
    int GetLabelPrefixFlag() const { return prefixFlag; }
    void SetLabelPrefixFlag(int on) { prefixFlag = static_cast<int8_t>(on); }
    int GetLabelSuffixFlag() const { return suffixFlag; }
    void SetLabelSuffixFlag(int on) { suffixFlag = static_cast<int8_t>(on); }
    int GetSkipThousandSeparartor() const { return skipThousandSeparator; }
    void SetSkipThousandSeparartor(int on) { skipThousandSeparator = static_cast<uint8_t>(on); }
    int DoWeOnlyAllowPositiveValuesOnLabels() const { return onlyPositiveValuesOnLabels; }
    void SetDoWeOnlyAllowPositiveValuesOnLabels(int on) { onlyPositiveValuesOnLabels = static_cast<int8_t>(on); }
    int GetAxisLogLabelBehavior() const { return logLabelBehaviour; }
    void SetAxisLogLabelBehavior(int on) { logLabelBehaviour = static_cast<uint8_t>(on); }
    int GetSkipEveryWhichLabel() const { return skipEveryWhichLabel; }
    void SetSkipEveryWhichLabel(int n) { skipEveryWhichLabel = static_cast<uint8_t>(n); }
    int GetAlternateLabelPosition() const { return alternateLabelPosition; }
    void SetAlternateLabelPosition(int on) { alternateLabelPosition = static_cast<uint8_t>(on); }

    // Dates
    int GetExtendedDateFormatState() const { return dateTimeFormatNumber; }
    // Reads the same byte as GetExtendedDateFormatState, so one setter changes the answer of both.
    int GetDateTimeFormatNumForNewDate() const { return dateTimeFormatNumber; }
    void SetDateTimeFormatNumForNewDate(int n) { dateTimeFormatNumber = static_cast<uint8_t>(n); }
    // Points into the item itself, at a 256-byte array. Anyone writing through it must keep the
    // closing zero within those bytes, and the pointer ends with the item.
    char* GetPointerToCustomFormatStringForNewDateFormat() { return customDateFormat; }
    void SetCustomFormatStringForNewDateFormat(char* text);
    // Worked out from the label format at each call, so it follows changes to that record and
    // needs no update of its own.
    DateForm GetMacOSDateDateForm() { return GetMacOSDateFormForVariableFormatRec(&labelFormat); }
    // Writes the format number to the output whatever the answer is, so a nonzero number alone
    // doesn't mean the format is an extended one.
    int IsDateExtendedDateFormat(int* formatNumber);

    // Offsets
    int GetAxisOffset() const { return axisOffset; }
    void SetAxisOffset(short v) { axisOffset = v; }
    // The offsets are stored as signed 16-bit values and widened here, so negative ones keep their
    // sign.
    void FillInTitleOffset(int* x, int* y) const { *x = titleOffsetX; *y = titleOffsetY; }
    void SetTitleOffset(short x, short y) { titleOffsetX = x; titleOffsetY = y; }
    void FillInLabelOffset(int* x, int* y) const { *x = labelOffsetX; *y = labelOffsetY; }
    void SetLabelOffset(short x, short y) { labelOffsetX = x; labelOffsetY = y; }
    // Adds to the present offset, unlike SetTitleOffset, which replaces it. Repeated calls build
    // up.
    void SetTitleOffsetChange(short dx, short dy);
    void SetLabelOffsetChange(short dx, short dy);

    // Shadows
    int GetTitleShadowState() const { return titleShadow; }
    void SetTitleShadowState(int on) { titleShadow = static_cast<uint8_t>(on); }
    int GetLabelShadowState() const { return labelShadow; }
    void SetLabelShadowState(int on) { labelShadow = static_cast<uint8_t>(on); }
    int GetShadowPosition() const { return shadowPosition; }
    void SetShadowPosition(int v) { shadowPosition = static_cast<uint8_t>(v); }
    double GetShadowTransparency() const { return shadowTransparency; }
    void SetShadowTransparency(double v) { shadowTransparency = v; }
    void GetShadowColor(RGBColor* c) const { *c = shadowColor; }
    void SetShadowColor(RGBColor* c) { shadowColor = *c; }
    // Gives direct access to the stored colour: writing through the pointer changes the shadow at
    // once.
    RGBColor* GetPointerToShadowColor() { return &shadowColor; }

    // Axis line
    int GetMainAxisType() const { return mainAxisType; }
    void SetMainAxisType(int v) { mainAxisType = static_cast<uint8_t>(v); }
    double GetAxisFixedPosition() const { return axisFixedPosition; }
    void SetAxisFixedPosition(double v) { axisFixedPosition = v; }
    int GetAxisAntialiasState() const { return lineFlags & 1; }
    // Changes bit 0 and keeps the other seven. Any nonzero argument counts as on, so 256 works
    // here though it would become 0 in the plain byte setters.
    void SetAxisAntialiasState(int on) { lineFlags = static_cast<uint8_t>((lineFlags & ~1) | (on ? 1 : 0)); }
    int GetAxisSkipLineState() const { return (lineFlags >> 1) & 1; }
    // Uses bit 1: with flags at 1, turning this on gives 3, and then turning antialiasing off
    // gives 2.
    void SetAxisSkipLineState(int on) { lineFlags = static_cast<uint8_t>((lineFlags & ~2) | (on ? 2 : 0)); }
    int GetDelayedAxisLineDrawingState() const { return delayedAxisLineDrawing; }
    void SetDelayedAxisLineDrawing(int on) { delayedAxisLineDrawing = static_cast<int8_t>(on); }
    int GetLineFlags() const { return lineFlags; }
    // Replaces all eight bits at once, including both states above, so change a single state
    // through its own setter.
    void SetLineFlags(int v) { lineFlags = static_cast<uint8_t>(v); }

    // Identity
    WhichAxisAreWeGoingToDraw WhatAxisAreYou() const { return whichAxis; }
    void SetWhichAxisThisIs(WhichAxisAreWeGoingToDraw v) { whichAxis = v; }
    int IsTheAxisSynchronized() const { return synchronized; }
    // A setter in spite of its name; IsTheAxisSynchronized is the one that reads the flag.
    void IsSynchronized(char on) { synchronized = static_cast<int8_t>(on); }
    int IsInUseByCurrentMatrixScatter() const { return inUseByMatrixScatter; }
    void SetInUseByCurrentMatrixScatter(unsigned char on) { inUseByMatrixScatter = on; }

    // Copies of another item, each transferring its own subset of the fields (the copy rules
    // of the axis description). Source and target are different items.
    int CloneFromThis(AxisPropertyItem* source);
    AxisPropertyItem* MakeAClone();
    int CloneFromThisExceptOnOffs(AxisPropertyItem* source);
    int CloneFromThisExceptScale(AxisPropertyItem* source);
    int CloneFromThisExceptScaleTemplateVersion(AxisPropertyItem* source);
    int CloneFromThisPreferenceVersion(AxisPropertyItem* source);
    void CopyInOtherAttributesFromThis(AxisPropertyItem* source);
    int CloneFromThisFontColorLineSettings(AxisPropertyItem* source);
    void CopyLabelFormatFromThis(AxisPropertyItem* source);
    void CopyInScaleAndOrientationFromThis(AxisPropertyItem* source);
    void TakeExtremalValuesFromThisIfNotExplictelySetByUser(AxisPropertyItem* source);
    void HonorInternalAxisAndGridSettingsOfThis(AxisPropertyItem* source, int alsoGridTypes);

    // The "AxisPropertyItem" block of tagged files. A failed read leaves the item as it was.
    int Save(BxFile_Handler* file);
    int Read(BxFile_Handler* file);

    // The flat record of older viewer files: elements written at *position, which advances
    // past them; the begin and end tags around them are the file writer's. Reading consumes
    // both tags, and a 32-bit zero in place of the record reads as an absent item (*absent
    // 1). Texts over 255 bytes are written cut at a character boundary; on reading, an
    // over-long text is passed over. A failed read leaves the item and *position as they were.
    int Save(FileObject* file, long* position);
    int ReadAxisPropertyItem(FileObject* file, long* position, long* absent);
    // The record of the axis preference file, at the mark of an open file, after a version
    // number (written 2, not examined when read). A failed read leaves the item as it was.
    int Save(short refNum);
    int ReadAxisPropertyItem(short refNum);

private:
    // Gives this struct access to the private fields, so a renamed or retyped field may have to be
    // changed there too.
    friend struct AxisItemFlatAccess;
    // A new item to read a flat record into, holding this item's fields that no flat form stores.
    AxisPropertyItem* MakeFlatReadScratch() const;
    // Reads the "AxisPropertyItem" block's fields into this item, a fresh scratch item that
    // is left part-read when the block is broken.
    int ReadStoredFields(BxFile_Handler* file);
    // Takes every field the block stores from an item read in full, a scratch item that
    // goes right after: its texts are handed over rather than copied, and it is left without them.
    void AdoptReadItem(AxisPropertyItem* read);
    // A scratch item for the block reader, which gives it every text before anything else:
    // made without the default texts a new item gets.
    struct WithoutTexts {};
    // Explicit and private, with a private tag type, so outside code can't make an item without
    // texts by accident.
    explicit AxisPropertyItem(WithoutTexts);
    static AxisPropertyItem* NewBlockReadScratch();
    // The title and font names a new item has, in each of the three it lacks.
    void GiveTheDefaultTextsWhereMissing();
    // Lets members and friends reach the text replacement in the source file. A failed copy isn't
    // logged and leaves the slot null, so the caller has to look at the slot to notice it.
    static void ReplaceOwnText(char** slot, const char* text);
    // The axis description may use the private helpers and fields of its items directly, so they
    // are not free to change without checking that class.
    friend class AxisProperty;
    void CopyFieldGroups(const AxisPropertyItem* source, uint64_t groups);
    // The size helpers are static because they work on the value alone, which lets title and label
    // sizes share the same limits.
    static uint8_t IncreasedSize(uint8_t size);
    static uint8_t DecreasedSize(uint8_t size);
    void RotateLabel(double degrees);

    // The null start matters: replacing a text frees whatever the slot holds, and the default
    // texts are given only to null slots.
    char* title = nullptr;
    char* titleFontName = nullptr;
    char* labelFontName = nullptr;
    RGBColor majorColor = {0, 0, 0};
    RGBColor minorColor = {0, 0, 0};
    RGBColor labelColor = {0, 0, 0};
    RGBColor titleColor = {0, 0, 0};
    RGBColor axisColor = {0, 0, 0};
    // Holds a BXFontStyle value; both fonts start bold.
    int32_t titleStyle = kBXBold;
    int32_t labelStyle = kBXBold;
    uint8_t axisLinePen = 1;
    uint8_t majorTickPen = 1;
    uint8_t majorGridPen = 1;
    uint8_t minorTickPen = 1;
    uint8_t minorGridPen = 1;
    // Sizes are bytes, both starting at 9; the step methods move them within 2 to 120.
    uint8_t titlePointSize = 9;
    uint8_t labelPointSize = 9;
    uint8_t numberOfMinorTicks = 2;
    // The label, title and axis states are the three values that the store and restore pair
    // handles. All start on.
    uint8_t labelState = 1;
    uint8_t titleState = 1;
    uint8_t axisState = 1;
    uint8_t reversed = 0;
    // These defaults must agree with maximumStop and minimumStart further down, which repeat the
    // same 100 and 0.
    double maximum = 100.0;
    double minimum = 0.0;
    double step = 10.0;
    double titleAngle = 0.0;
    double labelAngle = 0.0;
    // Lengths before scaling; the getters multiply them by tickLengthScaler.
    double majorTickLength = 3.0;
    double minorTickLength = 1.0;
    AxisScale scale = kLinearAxisScale;
    AxisTickType majorTickType = kTicksOutward;
    AxisTickType minorTickType = kTicksOutward;
    AxisGridType majorGridType = kDottedGrid;
    AxisGridType minorGridType = kDottedGrid;
    VariableFormatRec labelFormat;
    int16_t axisOffset = 0;
    int16_t titleOffsetX = 0;
    int16_t titleOffsetY = 0;
    int16_t labelOffsetX = 0;
    int16_t labelOffsetY = 0;
    int8_t standardScientificFormat = 1;
    // Guards labelFormat against SetVariableFormat only; it doesn't protect the record from other
    // writers.
    int8_t formatSetByUser = 0;
    int8_t synchronized = 1;
    int8_t leadingZero = 1;
    // Null means that no prefix text has been given, and a new item has none. Whether the prefix
    // is wanted is kept apart in prefixFlag.
    char* labelPrefix = nullptr;
    char* labelSuffix = nullptr;
    int8_t prefixFlag = 0;
    int8_t suffixFlag = 0;
    int8_t titleDefinedByUser = 0;
    int8_t rangeDefinedByUser = 0;
    double maximumStop = 100.0;
    double minimumStart = 0.0;
    // Being part of a chart doesn't set this by itself; SetWhichAxisThisIs has to be called.
    WhichAxisAreWeGoingToDraw whichAxis = kAxisNotAssigned;
    uint8_t titleShadow = 0;
    uint8_t labelShadow = 0;
    uint8_t shadowPosition = 7;
    uint8_t alternateLabelPosition = 0;
    uint8_t skipThousandSeparator = 0;
    uint8_t dateTimeFormatNumber = 1;
    uint8_t skipEveryWhichLabel = 1;
    // The initialiser fills the rest of the array with zeros, so the text is always terminated at
    // the start. The size allows 255 bytes of text and the closing zero.
    char customDateFormat[256] = "m/d";
    // Three equal channels make a grey, a little under half of the full 65535.
    RGBColor shadowColor = {32000, 32000, 32000};
    double shadowTransparency = 0.0;
    double axisFixedPosition = 0.0;
    uint8_t mainAxisType = 1;
    // Bit 0 is set and bit 1 clear, so a new axis is antialiased and doesn't skip its line.
    uint8_t lineFlags = 1;
    uint8_t logLabelBehaviour = 0;
    uint8_t gridToEdges = 0;
    uint8_t inUseByMatrixScatter = 0;
    // These three have no initialiser here; both constructors set them to UNDEFINED_VALUE. Another
    // constructor would have to do the same, or they would hold random bits.
    double actualMinimum;
    double actualMaximum;
    double actualStep;
    // At 1.0 the tick lengths are used exactly as stored.
    double tickLengthScaler = 1.0;
    // Full blue for the larger fill and full red for the smaller one, on the 16-bit channel scale.
    RGBColor largerFillColor = {0, 0, 65535};
    RGBColor smallerFillColor = {65535, 0, 0};
    int8_t onlyPositiveValuesOnLabels = 0;
    // Wider than the one-byte states they save, so restoring needs a cast but loses nothing.
    int32_t savedAxisState = 0;
    int32_t savedTitleState = 0;
    int32_t savedLabelState = 0;
    int32_t titleReferencePoint = 0;
    int32_t titleReferenceMode = 0;
    // Also set to UNDEFINED_VALUE by both constructors rather than here.
    double mosaicAxisTitlePosition;
    int8_t delayedAxisLineDrawing = 0;
};
