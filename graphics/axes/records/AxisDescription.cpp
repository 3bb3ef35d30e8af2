/*
 * Decides which attributes pass from one axis item to another, and manages the description that
 * owns the four items of a chart. Each item copy operation hands a mask of field groups to
 * CopyFieldGroups, which does the assignments, so the operations differ in their masks and in a
 * few checks made beforehand. The description builds on these copies for cloning and for taking
 * over the look of another description. It deletes the items in its slots, and operations that
 * need all four axes test for them before changing anything, while the format setters skip an
 * empty slot.
 */
#include "graphics/axes/records/AxisDescription.h"

#include "foundation/log/ErrorLog.h"
#include "platform/core/Untraced.h"

#include <cstring>
#include <new>

// ---- item copy rules
//
// Each copy operation transfers a fixed set of field groups; the table below is the one
// place that says which.

namespace {

// Each value is a bit position in a 64-bit mask, so there is room for 64 groups. The list already
// passes 32, since gMainAxisType is 32. A new group needs a branch in CopyFieldGroups and a place
// in each mask that should carry it.
enum FieldGroup : int {
    gTitle,               // through SetAxisTitle: no title or the same text keeps the target's
    gFontNames,
    gAxisMajorMinorColours,
    gLabelTitleColours,
    gLineTickPens,
    gGridPens,
    gStylesAndSizes,
    gAngles,
    gStates,
    gReversed,
    gRange,
    gRangeByUser,
    gActualValues,
    gScale,
    gMinorTickCount,
    gTickTypes,
    gTickTypesKeepingNone,   // a "no ticks" on either side wins
    gGridTypes,
    gGridTypesKeepingNone,   // a "no grid" on either side wins
    gTickLengths,            // frozen at the source's scaler
    gOffsets,
    gTitleReference,
    gLabelFormat,
    gLabelDecorations,
    gTitleByUser,
    gShadowStates,
    gShadowColour,
    gAlternateLabels,
    gSkipThousands,
    gDateFormats,
    gSkipEveryLabel,
    gFixedPosition,
    gMainAxisType,
    gLineFlags,
    gLogLabels,
    gFillColours,
};

constexpr uint64_t Bit(FieldGroup g)
{
    // The one is 64 bits wide because shifting a plain int by 32 or more is undefined.
    // Bit(gScale), for instance, is 1 << 13 = 8192.
    return uint64_t{1} << g;
}

// Shared by six of the masks below, so a group added here travels with all six operations.
// kFontColorLine, kLabelFormatCopy and kScaleAndOrientation do not use it.
constexpr uint64_t kCommonLook = Bit(gFontNames) | Bit(gAxisMajorMinorColours) | Bit(gLabelTitleColours) |
                                 Bit(gLineTickPens) | Bit(gGridPens) | Bit(gStylesAndSizes) | Bit(gAngles) |
                                 Bit(gMinorTickCount) | Bit(gTickLengths);

// Holds more than label settings: the fixed position, the main axis type and the line flags travel
// with it too. gLabelFormat is left out, so kExceptScale and kTemplateVersion carry prefix and
// suffix but leave the target's number format.
constexpr uint64_t kLabelExtras = Bit(gLabelDecorations) | Bit(gShadowStates) | Bit(gShadowColour) |
                                  Bit(gAlternateLabels) | Bit(gSkipThousands) | Bit(gDateFormats) |
                                  Bit(gSkipEveryLabel) | Bit(gFixedPosition) | Bit(gMainAxisType) |
                                  Bit(gLineFlags) | Bit(gLogLabels);

// Holds every group but the two KeepingNone variants, which would add nothing after the plain tick
// and grid copies. Fields outside the groups, such as whichAxis and gridToEdges, are not carried
// by any mask.
constexpr uint64_t kCloneAll = kCommonLook | kLabelExtras | Bit(gTitle) | Bit(gStates) | Bit(gReversed) |
                               Bit(gRange) | Bit(gRangeByUser) | Bit(gActualValues) | Bit(gScale) |
                               Bit(gTickTypes) | Bit(gGridTypes) | Bit(gOffsets) | Bit(gTitleReference) |
                               Bit(gLabelFormat) | Bit(gTitleByUser) | Bit(gFillColours);

// What the target shows or hides stays its own: title, label and axis states and shadow states are
// left out, and ticks and grids go through the KeepingNone variants. Offsets stay as well.
constexpr uint64_t kExceptOnOffs = kCommonLook | Bit(gTitle) | Bit(gReversed) | Bit(gRange) |
                                   Bit(gRangeByUser) | Bit(gActualValues) | Bit(gScale) |
                                   Bit(gTickTypesKeepingNone) | Bit(gGridTypesKeepingNone) | Bit(gLabelFormat) |
                                   Bit(gLabelDecorations) | Bit(gTitleByUser) | Bit(gShadowColour) |
                                   Bit(gDateFormats) | Bit(gSkipEveryLabel) | Bit(gFixedPosition) |
                                   Bit(gMainAxisType) | Bit(gLineFlags) | Bit(gLogLabels);

// The scale field itself is copied. What stays the target's is the range with its user flag, the
// actual values, the number format, the title reference and the fill colours.
constexpr uint64_t kExceptScale = kCommonLook | kLabelExtras | Bit(gTitle) | Bit(gStates) | Bit(gReversed) |
                                  Bit(gScale) | Bit(gTickTypes) | Bit(gGridTypes) | Bit(gOffsets) |
                                  Bit(gTitleByUser);

// Compared with kExceptScale, the title, its user flag and the scale stay with the target too.
constexpr uint64_t kTemplateVersion = kCommonLook | kLabelExtras | Bit(gStates) | Bit(gReversed) |
                                      Bit(gTickTypes) | Bit(gGridTypes) | Bit(gOffsets);

// Narrower than kTemplateVersion: direction, label decorations, thousand separator, date formats,
// fixed position and logarithmic label behaviour stay with the target.
constexpr uint64_t kPreferenceVersion = kCommonLook | Bit(gStates) | Bit(gTickTypes) | Bit(gGridTypes) |
                                        Bit(gOffsets) | Bit(gShadowStates) | Bit(gShadowColour) |
                                        Bit(gAlternateLabels) | Bit(gSkipEveryLabel) | Bit(gMainAxisType) |
                                        Bit(gLineFlags);

// Equals kTemplateVersion without kLabelExtras.
constexpr uint64_t kOtherAttributes = kCommonLook | Bit(gStates) | Bit(gReversed) | Bit(gTickTypes) |
                                      Bit(gGridTypes) | Bit(gOffsets);

// Font names are not included: styles and point sizes are copied while the target keeps its
// typefaces. Tick lengths come along.
constexpr uint64_t kFontColorLine = Bit(gAxisMajorMinorColours) | Bit(gLabelTitleColours) | Bit(gLineTickPens) |
                                    Bit(gGridPens) | Bit(gStylesAndSizes) | Bit(gTickLengths) |
                                    Bit(gShadowStates) | Bit(gShadowColour) | Bit(gLineFlags);

// Because it takes all of kLabelExtras, copying a label format also brings shadows, line flags and
// the fixed position.
constexpr uint64_t kLabelFormatCopy = kLabelExtras | Bit(gLabelFormat);

constexpr uint64_t kScaleAndOrientation = Bit(gReversed) | Bit(gScale);

// The source's value is taken only when neither side is none. A target without ticks stays without
// them, and a target with ticks keeps its own type when the source has none.
int32_t KeepingNone(int32_t target, int32_t source, int32_t none)
{
    if (target == none || source == none)
        return target;
    return source;
}

}   // namespace

// Untraced in a fuzzing build: which fields are copied is the caller's choice, not the data's,
// and every axis item read or cloned passes here.
QUOREL_UNTRACED void AxisPropertyItem::CopyFieldGroups(const AxisPropertyItem* s, uint64_t groups)
{
    // The branches run in the order of the enum, and the plain tick and grid copies have to stay
    // ahead of their KeepingNone variants. The source is used unchecked, so callers must pass an
    // item.
    auto has = [groups](FieldGroup g) { return (groups & Bit(g)) != 0; };
    if (has(gTitle))
        SetAxisTitle(s->title);
    if (has(gFontNames)) {
        // A source left without a name (a failed copy) keeps the target's.
        if (s->titleFontName != nullptr)
            SetAxisTitleFont(s->titleFontName);
        if (s->labelFontName != nullptr)
            SetAxisLabelFont(s->labelFontName);
    }
    if (has(gAxisMajorMinorColours)) {
        axisColor = s->axisColor;
        majorColor = s->majorColor;
        minorColor = s->minorColor;
    }
    if (has(gLabelTitleColours)) {
        labelColor = s->labelColor;
        titleColor = s->titleColor;
    }
    if (has(gLineTickPens)) {
        axisLinePen = s->axisLinePen;
        majorTickPen = s->majorTickPen;
        minorTickPen = s->minorTickPen;
    }
    if (has(gGridPens)) {
        majorGridPen = s->majorGridPen;
        minorGridPen = s->minorGridPen;
    }
    if (has(gStylesAndSizes)) {
        titleStyle = s->titleStyle;
        labelStyle = s->labelStyle;
        titlePointSize = s->titlePointSize;
        labelPointSize = s->labelPointSize;
    }
    if (has(gAngles)) {
        titleAngle = s->titleAngle;
        labelAngle = s->labelAngle;
    }
    if (has(gStates)) {
        titleState = s->titleState;
        labelState = s->labelState;
        axisState = s->axisState;
    }
    if (has(gReversed))
        reversed = s->reversed;
    if (has(gRange)) {
        maximum = s->maximum;
        minimum = s->minimum;
        step = s->step;
        maximumStop = s->maximumStop;
        minimumStart = s->minimumStart;
    }
    // Kept apart from gRange so that a range can be handed over without marking it as chosen by
    // the user.
    if (has(gRangeByUser))
        rangeDefinedByUser = s->rangeDefinedByUser;
    if (has(gActualValues)) {
        actualMinimum = s->actualMinimum;
        actualMaximum = s->actualMaximum;
        actualStep = s->actualStep;
    }
    if (has(gScale))
        scale = s->scale;
    if (has(gMinorTickCount))
        numberOfMinorTicks = s->numberOfMinorTicks;
    if (has(gTickTypes)) {
        majorTickType = s->majorTickType;
        minorTickType = s->minorTickType;
    }
    if (has(gTickTypesKeepingNone)) {
        majorTickType = static_cast<AxisTickType>(KeepingNone(majorTickType, s->majorTickType, kNoTicks));
        minorTickType = static_cast<AxisTickType>(KeepingNone(minorTickType, s->minorTickType, kNoTicks));
    }
    if (has(gGridTypes)) {
        majorGridType = s->majorGridType;
        minorGridType = s->minorGridType;
    }
    if (has(gGridTypesKeepingNone)) {
        majorGridType = static_cast<AxisGridType>(KeepingNone(majorGridType, s->majorGridType, kNoGrid));
        minorGridType = static_cast<AxisGridType>(KeepingNone(minorGridType, s->minorGridType, kNoGrid));
    }
    if (has(gTickLengths)) {
        // A source length of 4 with a scaler of 1.5 becomes 6 here. The target's own scaler is
        // neither read nor changed.
        majorTickLength = s->majorTickLength * s->tickLengthScaler;
        minorTickLength = s->minorTickLength * s->tickLengthScaler;
    }
    if (has(gOffsets)) {
        axisOffset = s->axisOffset;
        titleOffsetX = s->titleOffsetX;
        titleOffsetY = s->titleOffsetY;
        labelOffsetX = s->labelOffsetX;
        labelOffsetY = s->labelOffsetY;
    }
    if (has(gTitleReference)) {
        titleReferencePoint = s->titleReferencePoint;
        titleReferenceMode = s->titleReferenceMode;
    }
    // The format and its user flag travel together, so a format the user chose stays protected
    // from SetVariableFormat in the copy.
    if (has(gLabelFormat)) {
        labelFormat = s->labelFormat;
        formatSetByUser = s->formatSetByUser;
    }
    if (has(gLabelDecorations)) {
        standardScientificFormat = s->standardScientificFormat;
        leadingZero = s->leadingZero;
        SetAxisLabelPrefix(s->labelPrefix);
        SetAxisLabelSuffix(s->labelSuffix);
        // The flags are assigned after the two setters, so the source's values are what remains,
        // whatever the setters do to them.
        prefixFlag = s->prefixFlag;
        suffixFlag = s->suffixFlag;
    }
    if (has(gTitleByUser))
        titleDefinedByUser = s->titleDefinedByUser;
    if (has(gShadowStates)) {
        titleShadow = s->titleShadow;
        labelShadow = s->labelShadow;
        shadowPosition = s->shadowPosition;
    }
    if (has(gShadowColour)) {
        shadowColor = s->shadowColor;
        shadowTransparency = s->shadowTransparency;
    }
    if (has(gAlternateLabels))
        alternateLabelPosition = s->alternateLabelPosition;
    if (has(gSkipThousands))
        skipThousandSeparator = s->skipThousandSeparator;
    if (has(gDateFormats)) {
        dateTimeFormatNumber = s->dateTimeFormatNumber;
        // Copies the whole buffer instead of stopping at a terminator; the forced zero below
        // bounds the text even if the source has none.
        std::memcpy(customDateFormat, s->customDateFormat, sizeof customDateFormat);
        customDateFormat[sizeof customDateFormat - 1] = 0;
    }
    if (has(gSkipEveryLabel))
        skipEveryWhichLabel = s->skipEveryWhichLabel;
    if (has(gFixedPosition))
        axisFixedPosition = s->axisFixedPosition;
    if (has(gMainAxisType))
        mainAxisType = s->mainAxisType;
    if (has(gLineFlags))
        lineFlags = s->lineFlags;
    if (has(gLogLabels))
        logLabelBehaviour = s->logLabelBehaviour;
    if (has(gFillColours)) {
        largerFillColor = s->largerFillColor;
        smallerFillColor = s->smallerFillColor;
    }
}

// The result is 1 in every case, as in the sibling operations below; it does not report whether a
// text could be copied.
int AxisPropertyItem::CloneFromThis(AxisPropertyItem* source)
{
    CopyFieldGroups(source, kCloneAll);
    return 1;
}

// The caller owns the clone. Null means that the item could not be allocated.
AxisPropertyItem* AxisPropertyItem::MakeAClone()
{
    // Made without a new item's default texts, which the copy replaces at once; a text the
    // source lacks (a title, a font name) takes the default afterwards, as the new item kept it.
    AxisPropertyItem* clone = new (std::nothrow) AxisPropertyItem(WithoutTexts{});
    if (clone != nullptr) {
        clone->CloneFromThis(this);
        clone->GiveTheDefaultTextsWhereMissing();
    }
    return clone;
}

// Suits a target whose visible parts are already decided: it takes the source's look, range and
// title without switching anything on or off.
int AxisPropertyItem::CloneFromThisExceptOnOffs(AxisPropertyItem* source)
{
    CopyFieldGroups(source, kExceptOnOffs);
    return 1;
}

// Overwrites the target's title where the source has one, which the template version below does
// not.
int AxisPropertyItem::CloneFromThisExceptScale(AxisPropertyItem* source)
{
    CopyFieldGroups(source, kExceptScale);
    return 1;
}

int AxisPropertyItem::CloneFromThisExceptScaleTemplateVersion(AxisPropertyItem* source)
{
    CopyFieldGroups(source, kTemplateVersion);
    return 1;
}

int AxisPropertyItem::CloneFromThisPreferenceVersion(AxisPropertyItem* source)
{
    CopyFieldGroups(source, kPreferenceVersion);
    return 1;
}

void AxisPropertyItem::CopyInOtherAttributesFromThis(AxisPropertyItem* source)
{
    CopyFieldGroups(source, kOtherAttributes);
}

// Leaves angles, states, tick and grid types and the number of minor ticks as they are.
int AxisPropertyItem::CloneFromThisFontColorLineSettings(AxisPropertyItem* source)
{
    CopyFieldGroups(source, kFontColorLine);
    return 1;
}

void AxisPropertyItem::CopyLabelFormatFromThis(AxisPropertyItem* source)
{
    CopyFieldGroups(source, kLabelFormatCopy);
}

// The range is not touched, so the target keeps its limits under the new scale and direction.
void AxisPropertyItem::CopyInScaleAndOrientationFromThis(AxisPropertyItem* source)
{
    CopyFieldGroups(source, kScaleAndOrientation);
}

void AxisPropertyItem::TakeExtremalValuesFromThisIfNotExplictelySetByUser(AxisPropertyItem* source)
{
    // A range set by the user is never replaced, and a null source is ignored.
    if (source == nullptr || rangeDefinedByUser != 0)
        return;
    // rangeDefinedByUser is not part of gRange and stays 0, so a later call can update the range
    // again.
    CopyFieldGroups(source, Bit(gRange));
}

void AxisPropertyItem::HonorInternalAxisAndGridSettingsOfThis(AxisPropertyItem* source, int alsoGridTypes)
{
    if (source == nullptr)
        return;
    // The grid types use the plain group, so a source without a grid turns the target's grid off
    // when alsoGridTypes is not 0. The pens of the axis line and ticks are not copied.
    CopyFieldGroups(source, Bit(gAxisMajorMinorColours) | Bit(gGridPens) | (alsoGridTypes != 0 ? Bit(gGridTypes) : 0));
}

// ---- the description

AxisProperty::AxisProperty() = default;

// Empty slots are fine, since deleting null does nothing. The arrays of the special scale are not
// freed here; they remain the caller's.
AxisProperty::~AxisProperty()
{
    delete lowerX;
    delete upperX;
    delete leftY;
    delete rightY;
}

// Takes ownership of the item. Inserting the item already in the slot changes nothing, and
// inserting null deletes the old item and leaves the slot empty.
void AxisProperty::Insert(AxisPropertyItem** slot, AxisPropertyItem* item)
{
    if (*slot != nullptr && *slot != item) {
        SendCharMessage("AxisProperty: axis slot already occupied, old item replaced");
        delete *slot;
    }
    *slot = item;
}

// Stores the pointers without copying, so both arrays must stay valid as long as the description
// uses them.
void AxisProperty::ProvideSpecialScaleForX(double* positions, char** texts, int32_t count)
{
    specialScaleMode = 1;
    specialPositions = positions;
    specialTexts = texts;
    specialCount = count;
}

void AxisProperty::ProvideSpecialScaleForX_ButAllowUpperXTitle(double* positions, char** texts, int32_t count)
{
    ProvideSpecialScaleForX(positions, texts, count);
    // Has to follow the call above, which sets the mode to 1.
    specialScaleMode = 2;
}

// The lower axis decides for both; the upper one is asked only when there is no lower one. With
// neither the answer is 0.
int AxisProperty::IsXAxisReversed() const
{
    if (lowerX != nullptr)
        return lowerX->IsAxisReversed();
    return upperX != nullptr ? upperX->IsAxisReversed() : 0;
}

int AxisProperty::IsYAxisReversed() const
{
    if (leftY != nullptr)
        return leftY->IsAxisReversed();
    return rightY != nullptr ? rightY->IsAxisReversed() : 0;
}

// Guards the methods here that work on all four axes; after a 1 they use the slots without further
// null checks.
int AxisProperty::HasAllFourItems() const
{
    return lowerX != nullptr && leftY != nullptr && upperX != nullptr && rightY != nullptr;
}

// One format serves both axes of a direction. The longer form takes lower X, left Y, upper X,
// right Y, hence x, y, x, y.
void AxisProperty::SetVariableFormatForXAndY(VariableFormatRec* x, VariableFormatRec* y)
{
    SetVariableFormatForXAndY(x, y, x, y);
}

void AxisProperty::SetVariableFormatForXAndY(VariableFormatRec* lowerXFormat, VariableFormatRec* leftYFormat,
                                             VariableFormatRec* upperXFormat, VariableFormatRec* rightYFormat)
{
    // SetVariableFormat itself skips an item whose format the user chose.
    AxisPropertyItem* items[4] = {lowerX, leftY, upperX, rightY};
    // Paired with items by index, so both arrays must keep the same axis order.
    VariableFormatRec* formats[4] = {lowerXFormat, leftYFormat, upperXFormat, rightYFormat};
    for (int i = 0; i < 4; ++i)
        if (items[i] != nullptr)
            items[i]->SetVariableFormat(formats[i]);
}

// Gives the lower and upper axis the same X format, and the left and right axis the same Y format.
void AxisProperty::SetVariableFormatForXAndYOnlyIfIncompatible(VariableFormatRec* x, VariableFormatRec* y)
{
    SetVariableFormatForXAndYOnlyIfIncompatible(x, y, x, y);
}

void AxisProperty::SetVariableFormatForXAndYOnlyIfIncompatible(VariableFormatRec* lowerXFormat,
                                                               VariableFormatRec* leftYFormat,
                                                               VariableFormatRec* upperXFormat,
                                                               VariableFormatRec* rightYFormat)
{
    AxisPropertyItem* items[4] = {lowerX, leftY, upperX, rightY};
    VariableFormatRec* formats[4] = {lowerXFormat, leftYFormat, upperXFormat, rightYFormat};
    for (int i = 0; i < 4; ++i) {
        // The format is read only for a slot that is filled, and must not be null there. An item
        // whose kind already agrees is left entirely alone.
        if (items[i] == nullptr || items[i]->GetPointerToVarFormat()->kind == formats[i]->kind)
            continue;
        // Replaces just the kind, so decimals and format flags survive. The user flag is not
        // consulted: an incompatible kind is changed even in a format the user chose.
        items[i]->GetPointerToVarFormat()->kind = formats[i]->kind;
        // Only the upper X axis loses its user flag, which lets a later SetVariableFormat replace
        // its format again.
        if (items[i] == upperX)
            items[i]->SetVarFormatSetByUser(0);
    }
}

// The arguments interleave the axes: lower X takes the 1st, 3rd and 9th, left Y the 2nd, 4th and
// 10th, upper X the 5th, 7th and 11th, right Y the 6th, 8th and 12th. All are doubles, so the
// compiler does not notice a swap.
int AxisProperty::SetActualMinMaxValues(double lxMin, double lyMin, double lxMax, double lyMax, double uxMin,
                                        double ryMin, double uxMax, double ryMax, double lxStep, double lyStep,
                                        double uxStep, double ryStep)
{
    if (!HasAllFourItems())
        return 0;
    lowerX->SetActualMinMaxValues(lxMin, lxMax, lxStep);
    leftY->SetActualMinMaxValues(lyMin, lyMax, lyStep);
    upperX->SetActualMinMaxValues(uxMin, uxMax, uxStep);
    rightY->SetActualMinMaxValues(ryMin, ryMax, ryStep);
    return 1;
}

// Uses the same interleaved order as the setter. On 0 none of the twelve outputs has been written.
int AxisProperty::GetActualMinMaxValues(double* lxMin, double* lyMin, double* lxMax, double* lyMax, double* uxMin,
                                        double* ryMin, double* uxMax, double* ryMax, double* lxStep, double* lyStep,
                                        double* uxStep, double* ryStep)
{
    if (!HasAllFourItems())
        return 0;
    lowerX->GetActualMinMaxValues(lxMin, lxMax, lxStep);
    leftY->GetActualMinMaxValues(lyMin, lyMax, lyStep);
    upperX->GetActualMinMaxValues(uxMin, uxMax, uxStep);
    rightY->GetActualMinMaxValues(ryMin, ryMax, ryStep);
    return 1;
}

// Each pointer carries the new state in and the previous one out. If an axis has state 1 and the
// caller passes 0, the variable holds 1 afterwards, so a second call with the same variables asks
// for the old states again. With an item missing, no state or variable changes.
void AxisProperty::SetAxisStateForAllAxisAndReturnPreviousState(int* lowerXState, int* leftYState,
                                                                int* upperXState, int* rightYState)
{
    if (!HasAllFourItems()) {
        SendCharMessage("SetAxisStateForAllAxisAndReturnPreviousState: axis item missing");
        return;
    }
    AxisPropertyItem* items[4] = {lowerX, leftY, upperX, rightY};
    int* states[4] = {lowerXState, leftYState, upperXState, rightYState};
    for (int i = 0; i < 4; ++i) {
        const int previous = items[i]->GetAxisState();
        items[i]->SetAxisState(*states[i]);
        *states[i] = previous;
    }
}

int AxisProperty::CloneFromThis(AxisProperty* source)
{
    // Works only on an empty description, so no existing item is overwritten or leaked.
    if (lowerX != nullptr || leftY != nullptr || upperX != nullptr || rightY != nullptr)
        return 0;
    if (source == nullptr || !source->HasAllFourItems())
        return 0;
    AxisPropertyItem* sources[4] = {source->lowerX, source->upperX, source->leftY, source->rightY};
    AxisPropertyItem** slots[4] = {&lowerX, &upperX, &leftY, &rightY};
    for (int i = 0; i < 4; ++i) {
        *slots[i] = sources[i]->MakeAClone();
        // Clones made before the failure stay in their slots and are deleted with this
        // description.
        if (*slots[i] == nullptr)
            return 0;
    }
    // Besides the items only the ratio is taken over; the special scale of the source is not.
    aspectRatioYoverX = source->aspectRatioYoverX;
    return 1;
}

// The caller owns the result. Null stands for an empty slot, a failed allocation or an item that
// could not be cloned.
AxisProperty* AxisProperty::MakeACloneIncludingAllAxises()
{
    if (!HasAllFourItems())
        return nullptr;
    AxisProperty* clone = new (std::nothrow) AxisProperty;
    if (clone == nullptr)
        return nullptr;
    if (clone->CloneFromThis(this) == 0) {
        // The destructor also frees the items that were cloned before the failure.
        delete clone;
        return nullptr;
    }
    return clone;
}

// Both descriptions must be complete, checked before the first copy, so a 0 means nothing has
// changed. The aspect ratio stays the target's.
int AxisProperty::CopyPropertiesFromThisExceptScaleTemplateVersion(AxisProperty* source)
{
    if (!HasAllFourItems() || source == nullptr || !source->HasAllFourItems())
        return 0;
    lowerX->CloneFromThisExceptScaleTemplateVersion(source->lowerX);
    upperX->CloneFromThisExceptScaleTemplateVersion(source->upperX);
    leftY->CloneFromThisExceptScaleTemplateVersion(source->leftY);
    rightY->CloneFromThisExceptScaleTemplateVersion(source->rightY);
    return 1;
}

int AxisProperty::CopyPropertiesFromThisExceptScale(AxisProperty* source)
{
    if (!HasAllFourItems() || source == nullptr || !source->HasAllFourItems())
        return 0;
    lowerX->CloneFromThisExceptScale(source->lowerX);
    upperX->CloneFromThisExceptScale(source->upperX);
    leftY->CloneFromThisExceptScale(source->leftY);
    rightY->CloneFromThisExceptScale(source->rightY);
    // Taken over here, unlike in the template version above.
    aspectRatioYoverX = source->aspectRatioYoverX;
    return 1;
}
