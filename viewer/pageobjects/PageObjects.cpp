// Page objects: construction and destruction, the kinds' queries, and every property setter
// with the undo record it hands the owning viewer first.
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "viewer/core/ViewerEditCommands.h"
#include "viewer/pageobjects/UndoStore.h"
#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {
uint64_t nextSerial = 1;

// NaN marks a scaling rectangle that is not set. It compares unequal even to itself, so a test for
// it needs isnan and not ==.
constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// Kinds 2 to 9 come in pairs: the even one is the outline, the next odd one its filled form.
// RemoveFill, RestoreFill and FillMemberAfterGroupFill switch between them by adding or taking
// away 1.
bool IsOutlineKind(int kind) { return kind == 2 || kind == 4 || kind == 6 || kind == 8; }

// A picture made only of bitmaps (the only pictures drawn translucently).
bool IsPureBitmap(PicHandle picture)
{
    PictInfo info{};
    if (!picture || GetPictInfo(picture, &info, 0, 0, 0, 0) != noErr) return false;
    // An empty picture does not count as a bitmap picture, and one line, shape or piece of text
    // beside the bitmaps is enough to fail the test below.
    if (info.bitMapCount + info.pixMapCount == 0) return false;
    return info.lineCount + info.rectCount + info.rRectCount + info.ovalCount + info.arcCount + info.polyCount +
               info.regionCount + info.textCount ==
           0;
}
} // namespace

BXOtherPlotObjects::BXOtherPlotObjects() : BXOtherPlotObjects(static_cast<BaseWindow*>(nullptr)) {}

BXOtherPlotObjects::BXOtherPlotObjects(BaseWindow* window) : serial(nextSerial++), owner(window)
{
    scalingRect = {kUndefined, kUndefined, kUndefined, kUndefined};
}

BXOtherPlotObjects::~BXOtherPlotObjects()
{
    FreeText();
    FreePolygon();
    delete worldPoints;
    worldPoints = nullptr;
    if (picture) KillPicture(picture);
    picture = nullptr;
    FreeOffscreen();
    if (textBlockPicture) KillPicture(textBlockPicture);
    textBlockPicture = nullptr;
    if (pdf) DisposeHandle(pdf);
    pdf = nullptr;
    if (unreadablePicture) DisposeHandle(unreadablePicture);
    unreadablePicture = nullptr;
    delete styledText;
    styledText = nullptr;
    delete table;
    table = nullptr;
    // The type behind the entries of members depends on the object: an anchor and an unresolved
    // list hold AnchoredMemberRecord, other lists hold BXOtherPlotObjects. Deleting through the
    // wrong type would be undefined behaviour, so the case is settled before the list is emptied.
    if (IsAnchor() && members) {
        ReleaseAnchoredObjects();   // also frees unresolved position records
    } else if (members) {
        if (membersArePositions) {
            // Positions from a file that were never resolved: only their records go.
            void* item = nullptr;
            while (members->Pop(&item)) delete static_cast<AnchoredMemberRecord*>(item);
        } else if (ownsMembers) {
            void* item = nullptr;
            while (members->Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
        } else {
            SendCharMessage("P err: ownsh at del t");
        }
        delete members;
        members = nullptr;
    }
}

void LogPageObjectMessage(const char* text) { SendCharMessage(text); }

// Gives null when there is no owner or the owner is not an editing viewer; changes are then made
// without undo.
ViewerEditCommands* BXOtherPlotObjects::Viewer() const { return dynamic_cast<ViewerEditCommands*>(owner); }

// The property setters run this before they change a field, because the record is to hold the old
// state. The form with extra arguments passes the old values along.
void BXOtherPlotObjects::Report(int kind)
{
    if (!reportChanges) return;
    if (ViewerEditCommands* v = Viewer()) v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kind);
}

template <typename... Before> void BXOtherPlotObjects::Report(int kind, Before... before)
{
    if (!reportChanges) return;
    if (ViewerEditCommands* v = Viewer()) v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kind, before...);
}

void BXOtherPlotObjects::FreeOffscreen()
{
    if (offscreen) DisposeGWorld(offscreen);
    offscreen = nullptr;
}

void BXOtherPlotObjects::FreeText()
{
    std::free(text);
    text = nullptr;
}

void BXOtherPlotObjects::FreePolygon()
{
    BXOtherObjectUndoDataStore::FreePolygon(polygon);
    polygon = nullptr;
}

// ---- queries

void BXOtherPlotObjects::GetFillAndLineOpaqueness(double* fill, double* line)
{
    if (fill) *fill = fillOpacity;
    if (line) *line = lineOpacity;
}

void BXOtherPlotObjects::FillInDFPScalingRect(DFPRect* out)
{
    if (out) *out = scalingRect;
}

void BXOtherPlotObjects::SetDFPScalingRect(DFPRect* in)
{
    if (in) scalingRect = *in;
}

BXFontStyle BXOtherPlotObjects::GetFontStyle() const { return static_cast<BXFontStyle>(fontStyle); }

// Only kinds below 100 answer with the stored flag. SetObjectAsUndoableDeleted raises state but
// leaves the flags, so they count again once the deletion is undone.
int BXOtherPlotObjects::IsSelected() const { return state < 100 ? selected : 0; }
int BXOtherPlotObjects::IsLocked() const { return state < 100 ? locked : 0; }

void BXOtherPlotObjects::FillInName(char* buffer)
{
    if (!buffer) return;
    const char* name = nullptr;
    switch (state) {
    case 0: name = "Text Line"; break;
    case 1: name = "Line"; break;
    case 2: name = "Rectangle"; break;
    case 3:
        name = picture ? "Imported / Pasted Image (Bit Image / PICT)"
                       : pdf ? "Imported / Pasted Image (PDF)" : "Filled Rectangle";
        break;
    case 4: name = "Rounded Rectangle"; break;
    case 5: name = "Filled Rounded Rectangle"; break;
    case 6: name = "Oval"; break;
    case 7: name = "Filled Oval"; break;
    case 8: name = "Polygon"; break;
    case 9: name = "Filled Polygon"; break;
    case 10: name = "Text Frame"; break;
    case 15: name = "Table"; break;
    case 20: name = "Group"; break;
    default: break;
    }
    if (name)
        std::strcpy(buffer, name);
    else
        std::strcat(buffer, "NoName");
}

int BXOtherPlotObjects::CanYouHoldAFill()
{
    if (state >= 2 && state <= 9) return 1;
    if (!IsGroup()) return 0;
    if (!members) {
        SendCharMessage("BSa 88hh1122");
        return 0;
    }
    if (members->Howmany() == 0) {
        SendCharMessage("BS22a 88hh1122");
        return 0;
    }
    // A group can hold a fill as soon as one member can, and the call goes down through nested
    // groups.
    for (int32_t i = 0; i < members->Howmany(); ++i)
        if (auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i)); m && m->CanYouHoldAFill()) return 1;
    return 0;
}

int BXOtherPlotObjects::HasAFill() const
{
    return state == 3 || state == 5 || state == 7 || (state == 9 && !memberFlag);
}

void BXOtherPlotObjects::CanYouHandleFillOrLineTransparency(int* fill, int* line)
{
    int f = 0, l = 0;
    if (state == 0 || state == 1 || state == 10) {
        l = 1;
    } else if (state >= 2 && state <= 9) {
        // An object with an image takes no line transparency. Its fill can be translucent only
        // when the image is a picture made purely of bitmaps; a PDF, or a picture with drawn
        // parts, gives 0 for both.
        if (!picture && !pdf)
            f = l = 1;
        else if (picture && !pdf && IsPureBitmap(picture))
            f = 1;
    } else if (state == 15) {
        f = l = 1;
    }
    if (fill) *fill = f;
    if (line) *line = l;
}

int BXOtherPlotObjects::GetLineThickness() const
{
    // -2 tells the caller that this kind has no such setting. It can't be mistaken for a stored
    // thickness, since those are written as unsigned bytes.
    if (state == 0 || state == 10 || state == 15 || state == 20 || state == 100) return -2;
    return lineThickness;
}

int BXOtherPlotObjects::GetLineType() const
{
    if (state == 0 || state == 10 || state == 15 || state == 20 || state == 100) return -2;
    return lineType;
}

int BXOtherPlotObjects::GetLineTermination() const { return (state == 1 || state == 8) ? lineTermination : -2; }

int BXOtherPlotObjects::GetFontCharacteristics(short* f, BXFontStyle* style, int* size)
{
    if (state != 0 || !text) return 0;
    if (f) *f = font;
    if (style) *style = static_cast<BXFontStyle>(fontStyle);
    if (size) *size = fontSize;
    return 1;
}

int BXOtherPlotObjects::IsThisAnEmptyObject() const
{
    if (state == 0) return (!text || !text[0]) ? 1 : 0;
    // A text frame is judged by rtfLength. SetRTFTextForTextBox sets it back to 0 before it
    // allocates, so a failed allocation shows up here as an empty frame.
    if (state == 10) return (!text || rtfLength <= 0) ? 1 : 0;
    return 0;
}

// ---- reporting and owner

void BXOtherPlotObjects::StartToReportChanges()
{
    reportChanges = 1;
    // In an anchor, or while membersArePositions is set, the list holds position records and not
    // objects, so the cast below would be wrong.
    if (IsAnchor() || !members || membersArePositions) return;
    for (int32_t i = 0; i < members->Howmany(); ++i)
        if (auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i))) m->StartToReportChanges();
}

void BXOtherPlotObjects::StartToReportChangesAlsoTouchAnchored()
{
    reportChanges = 1;
    if (!IsAnchor()) {
        StartToReportChanges();
        return;
    }
    if (!members) return;
    for (int32_t i = 0; i < members->Howmany(); ++i)
        if (auto* r = static_cast<AnchoredMemberRecord*>(members->GetItem(i));
            r && r->object && r->chartType != kNoChartTypeID)
            r->object->StartToReportChanges();
}

void BXOtherPlotObjects::SetWindowOwner(BaseWindow* window)
{
    owner = window;
    if (IsAnchor() || !members || membersArePositions) return;
    for (int32_t i = 0; i < members->Howmany(); ++i)
        if (auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i))) m->SetWindowOwner(window);
}

void BXOtherPlotObjects::SetWorldPoints(XYFloatStack* points)
{
    // The object owns the stack it is given. Setting the same pointer again must not delete it, or
    // the field would dangle.
    if (points != worldPoints) delete worldPoints;
    worldPoints = points;
}

// ---- flags

void BXOtherPlotObjects::SetHandleState(int on)
{
    // Anchored lines keep their corner codes (2 to 5) here.
    if (handleState <= 1) handleState = static_cast<int8_t>(on);
}

void BXOtherPlotObjects::SetMemberFlag(int on)
{
    // The world points go with the flag: clearing it frees them, and a pointer to them fetched
    // earlier is dead.
    memberFlag = on ? 1 : 0;
    if (!on) {
        delete worldPoints;
        worldPoints = nullptr;
    }
}

void BXOtherPlotObjects::SetInvisible(int on)
{
    invisible = on ? 1 : 0;
    // The field is cleared directly because SetSelected does nothing on an invisible object.
    // Making the object visible again does not select it.
    if (on) selected = 0;
}

void BXOtherPlotObjects::SetSelected(int on)
{
    // A member can be deselected but not selected by itself. An anchor's flag is forced to 0, and
    // a request to set it is logged.
    if (invisible || (on && memberFlag)) return;
    if (IsAnchor()) {
        if (on) SendCharMessage("@ bn6723");
        selected = 0;
        return;
    }
    if (state > 100) return;
    selected = on ? 1 : 0;
}

void BXOtherPlotObjects::SetLockState(int on)
{
    if (invisible || (on && memberFlag)) return;
    if (IsAnchor()) {
        if (on) SendCharMessage("@ bn6723");
        locked = 0;
        return;
    }
    if (state > 100) return;
    locked = on ? 1 : 0;
}

void BXOtherPlotObjects::SetInsertedAsEquation(int tag)
{
    // Tag -1 withdraws the equation mark: a stored 2, which the form with a pane writes for tag 1,
    // becomes -1, and anything else becomes 0. Both results fail the equationTag > 0 test for
    // reuse.
    if (tag == -1)
        equationTag = equationTag == 2 ? -1 : 0;
    else
        equationTag = static_cast<int8_t>(tag);
    equationPane = 0;
}

void BXOtherPlotObjects::SetInsertedAsEquation(int tag, unsigned long long pane)
{
    equationTag = static_cast<int8_t>(tag == 1 ? 2 : tag);
    equationPane = pane;
    // Tag, pane and in-use flag form a cycle: this call claims the object for a pane,
    // MarkAsFreeToReUseAsEquationIfIDMatch releases it, and
    // CanThisBeReUsedAsEquationForThisChartPane then accepts it for the same pane until it is
    // claimed again.
    equationInUse = 1;
}

void BXOtherPlotObjects::SetInsertedAsEquation(int tag, int thickness, int type, RGBColor* colour,
                                               unsigned long long pane)
{
    SetInsertedAsEquation(tag, pane);
    lineThickness = static_cast<uint8_t>(thickness);
    lineType = static_cast<uint8_t>(type);
    if (colour) fillColor = *colour;
}

void BXOtherPlotObjects::MarkAsFreeToReUseAsEquationIfIDMatch(unsigned long long pane)
{
    if (equationPane == pane) equationInUse = 0;
}

int BXOtherPlotObjects::CanThisBeReUsedAsEquationForThisChartPane(unsigned long long pane) const
{
    return equationPane == pane && equationTag > 0 && !equationInUse;
}

void BXOtherPlotObjects::SetFillAndLineOpaqueness(float fill, float line)
{
    // A NaN fails both comparisons and keeps the old value.
    if (fill >= 0.0f && fill <= 1.0f) fillOpacity = fill;
    if (line >= 0.0f && line <= 1.0f) lineOpacity = line;
    if (state == kPageObjectTextFrame) KillPDFObjectForTextBox();
}

void BXOtherPlotObjects::ProvideNewTable(BXTableObjects* newTable)
{
    // Takes ownership of the new table and turns the object into a table whatever kind it was.
    // Handing in the present table again keeps it alive.
    if (table && table != newTable) delete table;
    table = newTable;
    fillOpacity = 0.7;
    state = kPageObjectTable;
}

void BXOtherPlotObjects::SetRTFTextForTextBox(const char* rtf, long length, longRect* oneToOne, double scale)
{
    if (state != kPageObjectTextFrame) return;
    textScale = scale;
    if (oneToOne) {
        oneToOneRect = *oneToOne;
        // The top left corner stays and the size follows the unscaled rectangle, cut down to whole
        // units: a height of 101 at scale 1.5 gives 151.
        frame.bottom = frame.top + static_cast<int32_t>(scale * (oneToOne->bottom - oneToOne->top));
        frame.right = frame.left + static_cast<int32_t>(scale * (oneToOne->right - oneToOne->left));
    }
    // A refused text leaves the old one in place, but the scale and frame above have already
    // changed.
    if (!rtf || length < 0) {
        SendCharMessage("@ AQW666 B H 95");
        SysBeep(100);
        return;
    }
    FreeText();
    KillPDFObjectForTextBox();
    FreeOffscreen();
    rtfLength = 0;
    // The two spare zero bytes terminate the text, so it can also be read as a C string.
    text = static_cast<char*>(std::calloc(static_cast<size_t>(length) + 2, 1));
    if (!text) return;
    std::memcpy(text, rtf, static_cast<size_t>(length));
    rtfLength = static_cast<int32_t>(length);
}

void BXOtherPlotObjects::KillPDFObjectForTextBox()
{
    // In other kinds pdf is the object's own image and not a cache; without this test the image
    // would be lost.
    if (state != kPageObjectTextFrame) return;
    if (pdf) DisposeHandle(pdf);
    pdf = nullptr;
}

void BXOtherPlotObjects::KillWEInstanceForTextBox()
{
    if (styledText && textBlockPicture) {
        KillPicture(textBlockPicture);
        textBlockPicture = nullptr;
    }
}

void BXOtherPlotObjects::EnsureThePictureHasAValidUnlockedGWorld()
{
    if (!picture) return;
    if (fillOpacity >= 0.9999) {
        FreeOffscreen();
        return;
    }
    // An existing copy is kept as it is, even if the frame has changed since; the AlwaysRegenerate
    // form below builds a new one.
    if (!offscreen && IsPureBitmap(picture)) offscreen = CreateUnLockedGWorldFromPict(picture, &frame);
}

void BXOtherPlotObjects::EnsureThePictureHasAValidUnlockedGWorldAlwaysRegenerate()
{
    FreeOffscreen();
    if (picture && fillOpacity < 0.9999 && IsPureBitmap(picture))
        offscreen = CreateUnLockedGWorldFromPict(picture, &frame);
}

// ---- line and fill switches

void BXOtherPlotObjects::RemoveLine()
{
    if (state < 2 || state > 9 || memberFlag) return;
    Report(kUndoRemoveLine);
    hasLine = 0;
}

void BXOtherPlotObjects::RestoreLine()
{
    if (state < 2 || state > 9 || memberFlag) return;
    Report(kUndoRestoreLine);
    hasLine = 1;
}

void BXOtherPlotObjects::RemoveLineSilent()
{
    // Unlike RemoveLineWithoutReport this also reaches objects with memberFlag set.
    if (state >= 2 && state <= 9) hasLine = 0;
}

void BXOtherPlotObjects::RemoveLineWithoutReport()
{
    if (state >= 2 && state <= 9 && !memberFlag) hasLine = 0;
}

void BXOtherPlotObjects::RestoreLineWithoutReport()
{
    if (state >= 2 && state <= 9 && !memberFlag) hasLine = 1;
}

void BXOtherPlotObjects::RemoveFill()
{
    if (state == 3 || state == 5 || state == 7 || (state == 9 && !memberFlag)) {
        // The record is made before state changes, so it still sees the filled kind; 9 then
        // becomes 8, for example.
        Report(kUndoRemoveFill);
        --state;
    }
}

void BXOtherPlotObjects::RestoreFill()
{
    if (state == 2 || state == 4 || state == 6 || (state == 8 && !memberFlag)) {
        Report(kUndoRestoreFill);
        ++state;
    }
}

// ---- colours and patterns

void BXOtherPlotObjects::SetLineColor(RGBColor* colour)
{
    if (!colour) return;
    const RGBColor c = *colour;
    Report(kUndoLineColor, &lineColor);
    lineColor = c;
    // Setting a line colour also switches the line on, even after RemoveLine.
    hasLine = 1;
    if (IsGroup())
        ForEachMember("BSa s88hh1122", "BS22a s88hh1122", [&](BXOtherPlotObjects* m) {
            RGBColor copy = c;
            m->SetLineColor(&copy);
        });
}

// A fill that reaches an outline member makes it the filled kind, without a record.
void BXOtherPlotObjects::FillMemberAfterGroupFill()
{
    if (IsOutlineKind(state)) ++state;
}

void BXOtherPlotObjects::SetPatternNum(int number)
{
    LetGoOfImages();
    Report(kUndoPattern, static_cast<long>(pattern), static_cast<long>(state));
    pattern = static_cast<int16_t>(number);
    PassToTheMembers([&](BXOtherPlotObjects* m) {
        // The order matters: the member's setter records state, and the switch to the filled kind
        // must come after it so that the record holds the outline kind.
        m->SetPatternNum(number);
        m->FillMemberAfterGroupFill();
    });
}

void BXOtherPlotObjects::SetFillColor(RGBColor* colour)
{
    if (!colour) return;
    const RGBColor c = *colour;
    LetGoOfImages();
    Report(kUndoFillColor, &fillColor, static_cast<long>(pattern), static_cast<long>(state));
    fillColor = c;
    // A new colour resets the pattern to -1, which SetFillColorWithoutTouchingPatternNum leaves
    // out. The record above carries the old pattern along with the old colour.
    pattern = -1;
    PassToTheMembers([&](BXOtherPlotObjects* m) {
        RGBColor copy = c;
        m->SetFillColor(&copy);
        m->FillMemberAfterGroupFill();
    });
}

void BXOtherPlotObjects::SetFillColorWithoutTouchingPatternNum(RGBColor* colour)
{
    if (!colour) return;
    const RGBColor c = *colour;
    LetGoOfImages();
    Report(kUndoFillColor, &fillColor, static_cast<long>(pattern), static_cast<long>(state));
    fillColor = c;
    PassToTheMembers([&](BXOtherPlotObjects* m) {
        RGBColor copy = c;
        m->SetFillColorWithoutTouchingPatternNum(&copy);
        m->FillMemberAfterGroupFill();
    });
}

// ---- fonts

void BXOtherPlotObjects::SetFontStyle(BXFontStyle style)
{
    Report(kUndoFontStyle, static_cast<BXFontStyle>(fontStyle));
    fontStyle = style;
    PassToTheMembers([&](BXOtherPlotObjects* m) { m->SetFontStyle(style); });
}

void BXOtherPlotObjects::SetFontSize(int size)
{
    Report(kUndoFontSize, static_cast<long>(fontSize));
    fontSize = size;
    PassToTheMembers([&](BXOtherPlotObjects* m) { m->SetFontSize(size); });
}

void BXOtherPlotObjects::ChangeFontSizeForOtherObjects(int bigger)
{
    ViewerEditCommands* v = reportChanges ? Viewer() : nullptr;
    // A table changes its font sizes itself; the object's own fontSize goes into the record but
    // stays as it is.
    if (state == kPageObjectTable) {
        if (v) v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoFontSize, static_cast<long>(fontSize));
        if (table) table->IncreaseOrDecreaseFontSize(bigger);
        return;
    }
    // Size 1 is the smallest that shrinking reaches.
    if (!bigger && fontSize < 2) return;
    const int size = bigger ? fontSize + 1 : fontSize - 1;
    if (v) v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoFontSize, static_cast<long>(fontSize));
    fontSize = size;
    // Members take the group's new size, not a step from their own: when a group at 12 grows, a
    // member at 20 becomes 13.
    PassToTheMembers([&](BXOtherPlotObjects* m) { m->SetFontSize(size); });
}

void BXOtherPlotObjects::SetFont(short number)
{
    Report(kUndoFont, static_cast<long>(font));
    font = number;
    PassToTheMembers([&](BXOtherPlotObjects* m) { m->SetFont(number); });
}

// ---- lines

void BXOtherPlotObjects::SetLineThickness(int thickness)
{
    Report(kUndoLineThickness, static_cast<long>(lineThickness));
    lineThickness = static_cast<uint8_t>(thickness);
    PassToTheMembers([&](BXOtherPlotObjects* m) { m->SetLineThickness(thickness); });
}

void BXOtherPlotObjects::ChangeLineThickness(int thicker)
{
    Report(kUndoLineThickness, static_cast<long>(lineThickness));
    // The widths run 255, 1, 2 and on to 200, with 255 as the step below 1. Thinner takes 2 to 1
    // and then to 255, where it stays; thicker takes 255 to 1 and stops at 200.
    int width = lineThickness;
    if (thicker)
        width = width == 255 ? 1 : std::min(width + 1, 200);
    else if (width != 255)
        width = width - 1 == 0 ? 255 : width - 1;
    if (state >= 1 && state <= 9) lineThickness = static_cast<uint8_t>(width);
    // Each member steps from its own width, unlike font sizes, where the group's value is handed
    // down. The group's own width stays as it is, because its kind is outside 1 to 9.
    PassToTheMembers([&](BXOtherPlotObjects* m) { m->ChangeLineThickness(thicker); });
}

void BXOtherPlotObjects::SetLineTermination(int code)
{
    Report(kUndoLineTermination, static_cast<long>(lineTermination));
    lineTermination = static_cast<uint8_t>(code);
    PassToTheMembers([&](BXOtherPlotObjects* m) { m->SetLineTermination(code); });
}

void BXOtherPlotObjects::SetLineType(int type)
{
    Report(kUndoLineType, static_cast<long>(lineType));
    lineType = static_cast<uint8_t>(type);
    PassToTheMembers([&](BXOtherPlotObjects* m) { m->SetLineType(type); });
}

// ---- text

void BXOtherPlotObjects::SetText(const char* newText)
{
    rtfLength = 0;
    if (!newText) {
        SendCharMessage("@ AQW666 B H 95");
        SysBeep(100);
        return;
    }
    if (text) {
        Report(kUndoText, static_cast<const char*>(text));
        FreeText();
    }
    const size_t length = std::strlen(newText);
    text = static_cast<char*>(std::calloc(length + 2, 1));
    if (!text) return;
    // Up to 256 bytes are stored whole. Longer text is cut: 257 bytes end up as 254, even though
    // the buffer has room for more.
    if (length <= 256)
        std::memcpy(text, newText, length);
    else
        CopyTextWithinSize(text, 255, newText);   // 254 bytes and the terminator
}

void BXOtherPlotObjects::SetPropertiesOnlyForThisObject(unsigned char termination, RGBColor* line, RGBColor* fill,
                                                        short patternNumber, BXFontStyle style, int size, short f,
                                                        unsigned char thickness, unsigned char type)
{
    // Writes the fields straight in: no undo record, nothing passed to members, and the kind and
    // the line switch stay as they are. A null colour keeps the old one.
    lineTermination = termination;
    if (line) lineColor = *line;
    if (fill) fillColor = *fill;
    pattern = patternNumber;
    fontStyle = style;
    fontSize = size;
    font = f;
    lineThickness = thickness;
    lineType = type;
}

void BXOtherPlotObjects::SetTextForTextBox(TarnoStyledTextBlock* block, WindowRef window)
{
    textBoxEditor = window;
    if (!block) {
        SendCharMessage("@ AQW666 B H 95");
        SysBeep(100);
        return;
    }
    if (styledText != block) delete styledText;
    styledText = block;
}

// ---- images

int BXOtherPlotObjects::AssociatePictureWithObject(PicHandle handle)
{
    if (state != 2 && state != 3) {
        SendCharMessage("@ 82xx288lq34jytp");
        return 0;
    }
    const int before = state;
    // The old image must go before the new handle is stored, because releasing it clears the
    // field. The kind saved above goes into the record, since state becomes 3 whether the
    // rectangle was filled or not.
    if (picture) UnAssociatePictureWithObject(state);
    if (pdf) UnAssociatPDFWithObject(state);
    picture = handle;
    FreeOffscreen();
    Report(kUndoAssociatePicture, static_cast<long>(before));
    state = 3;
    return 1;
}

int BXOtherPlotObjects::AssociatePDFWithObject(Handle handle)
{
    // A refused call returns before anything changes, and the handle stays with the caller.
    if (state != 2 && state != 3) {
        SendCharMessage("@ 82xx288lq34jytp");
        return 0;
    }
    const int before = state;
    if (pdf) UnAssociatPDFWithObject(state);
    if (picture) UnAssociatePictureWithObject(state);
    pdf = handle;
    Report(kUndoAssociatePDF, static_cast<long>(before));
    state = 3;
    return 1;
}

// Fill settings replace an image; only image kinds hold one (a text frame's PDF is a cache).
void BXOtherPlotObjects::LetGoOfImages()
{
    if (!CanYouHoldAnImage()) return;
    if (picture) UnAssociatePictureWithObject(state);
    if (pdf) UnAssociatPDFWithObject(state);
}

void BXOtherPlotObjects::UnAssociatePictureWithObject(int kind)
{
    if (state != 2 && state != 3) {
        SendCharMessage("@ 82288lq34jytp");
        return;
    }
    state = kind;
    if (!picture) {
        SendCharMessage("@ 888lq34jytp");
        return;
    }
    ViewerEditCommands* v = reportChanges ? Viewer() : nullptr;
    // The record takes the picture over; without one it is disposed.
    if (!v || !v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoUnAssociatePicture, picture)) KillPicture(picture);
    // The handle now belongs to the record or is gone, so the field must be cleared or the
    // destructor would kill the picture again. The offscreen copy was made from it and goes too.
    picture = nullptr;
    FreeOffscreen();
}

void BXOtherPlotObjects::UnAssociatPDFWithObject(int kind)
{
    if (state != 2 && state != 3) {
        SendCharMessage("@ 82288lq34jytp");
        return;
    }
    state = kind;
    if (!pdf) {
        SendCharMessage("@ 888lq34jytp");
        return;
    }
    ViewerEditCommands* v = reportChanges ? Viewer() : nullptr;
    if (!v || !v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoUnAssociatePDF, pdf)) DisposeHandle(pdf);
    pdf = nullptr;
}

// ---- deletion that can be undone

void BXOtherPlotObjects::SetObjectAsUndoableDeleted()
{
    if (state >= 100) return;
    // Members are marked first, while state still is the plain group code; UndoTheDeletionState
    // has to look for the shifted one.
    if (IsGroup() && members)
        for (int32_t i = 0; i < members->Howmany(); ++i)
            if (auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i))) m->SetObjectAsUndoableDeleted();
    Report(kUndoDeleted);
    state += kPageObjectUndoablyDeleted;
}

void BXOtherPlotObjects::UndoTheDeletionState()
{
    if (state <= 100) return;
    if (state == kPageObjectGroup + kPageObjectUndoablyDeleted && members)
        for (int32_t i = 0; i < members->Howmany(); ++i)
            if (auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i))) m->UndoTheDeletionState();
    Report(kUndoUndeleted);
    state -= kPageObjectUndoablyDeleted;
}

// ---- the styled text block

TarnoStyledTextBlock::~TarnoStyledTextBlock()
{
    // The block owns all six handles: slot 0 is the text, slots 1 to 5 the extra ones.
    for (Handle& h : handles)
        if (h) DisposeHandle(h), h = nullptr;
}

int TarnoStyledTextBlock::TakeACopyOfThisTexthandle(Handle h)
{
    if (handles[0]) DisposeHandle(handles[0]);
    handles[0] = nullptr;
    if (!h) return 0;
    // HandToHand replaces the handle in the variable by a new copy, so it is given a local one. If
    // it fails, slot 0 stays empty, as the old text is already gone.
    Handle copy = h;
    if (HandToHand(&copy) != noErr) return 0;
    handles[0] = copy;
    return 1;
}

int TarnoStyledTextBlock::TakeACopyOfTheExtraHandles(Handle h1, Handle h2, Handle h3, Handle h4, Handle h5)
{
    for (int i = 1; i < 6; ++i)
        if (handles[i]) DisposeHandle(handles[i]), handles[i] = nullptr;
    Handle given[6] = {nullptr, h1, h2, h3, h4, h5};
    for (int slot : {1, 3, 2, 4, 5}) {
        if (!given[slot]) continue;
        Handle copy = given[slot];
        if (HandToHand(&copy) != noErr) {
            // All or nothing: one failed copy clears the ones already made.
            for (int i = 1; i < 6; ++i)
                if (handles[i]) DisposeHandle(handles[i]), handles[i] = nullptr;
            return 0;
        }
        handles[slot] = copy;
    }
    return 1;
}

void TarnoStyledTextBlock::ProvidetheExtraHandles(Handle* h1, Handle* h2, Handle* h3, Handle* h4, Handle* h5)
{
    // The caller gets the block's own handles, not copies, and must not dispose of them. A null
    // output pointer is skipped.
    Handle* out[5] = {h1, h2, h3, h4, h5};
    for (int i = 0; i < 5; ++i)
        if (out[i]) *out[i] = handles[i + 1];
}

TarnoStyledTextBlock* TarnoStyledTextBlock::CreateClone()
{
    auto* clone = new (std::nothrow) TarnoStyledTextBlock;
    if (!clone) return nullptr;
    // The test of handles[0] is needed because TakeACopyOfThisTexthandle returns 0 for null, which
    // would make a block without text impossible to clone. Null extras count as success. On
    // failure the clone's destructor frees the copies already made.
    if ((handles[0] && !clone->TakeACopyOfThisTexthandle(handles[0])) ||
        !clone->TakeACopyOfTheExtraHandles(handles[1], handles[2], handles[3], handles[4], handles[5])) {
        delete clone;
        return nullptr;
    }
    return clone;
}

// Temporary memory is the ordinary heap here: one allocation serves both of the forms.
OSErr TarnoNewHandleTemp(long size, Handle* out)
{
    if (!out) return paramErr;
    *out = NewHandle(Size(size));
    // MemError reports on the last Memory Manager call, so nothing may come between it and
    // NewHandle.
    return MemError();
}

void TarnoForgetHandle(Handle* handle)
{
    if (!handle || !*handle) return;
    // The caller's variable is cleared before the handle is disposed, so at no time does it point
    // at freed memory. A second call with it does nothing.
    Handle h = *handle;
    *handle = nullptr;
    DisposeHandle(h);
}
