#pragma once
// A drawn object of a viewer page: a text line, a line, a rectangle, rounded rectangle,
// oval or polygon (each open or filled), an image (picture or PDF) in a rectangle, a
// rich-text frame, a result table, a group, or the anchor that gives a chart its place in
// the page's drawing order and carries the objects attached to that chart.
//
// Conventions: coordinates are 32-bit page units (the viewer's GraphicsPort maps them to
// pixels); polygon points are 32-bit too, so large pages and high-resolution rescaling never
// wrap. The page list owns every object on the page, group members and attached objects
// included; a group's member list and an anchor's member records only refer to objects.
// Kind + 1000 marks an object deleted so that the deletion can be undone: it stays in its
// page list, undrawn and unhit, until the undo store lets it go.
//
// Once told StartToReportChanges, every setter first hands the owning viewer a record of the
// old state (the undo store) and then changes; before that (a new object, one being read)
// setters change silently. Answers are 1 or 0 (or null) unless said otherwise; refusals and
// internal faults go to the error log as short codes and never alert the user.
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/WindowTypes.h"
#include "foundation/collections/PointerList.h"

#include <cstdint>
#include <vector>

class AxisProperty;
class BaseWindow;
class BXGraphicsViewerWindow;
class BXTableObjects;
class BxFile_Handler;
class FileObject;
class GraphicsPort;
class PlainPolygon;
class RectStack;
class SearchableBxNamedObjectList;
class TarnoStyledTextBlock;
class ViewerEditCommands;
class VoidPointerStack;
class XYFloatStack;
enum BXFontStyle : int;

inline constexpr int kPageObjectTextLine = 0;
inline constexpr int kPageObjectLine = 1;
inline constexpr int kPageObjectRectangle = 2;
inline constexpr int kPageObjectFilledRectangle = 3;
inline constexpr int kPageObjectRoundRect = 4;
inline constexpr int kPageObjectFilledRoundRect = 5;
inline constexpr int kPageObjectOval = 6;
inline constexpr int kPageObjectFilledOval = 7;
inline constexpr int kPageObjectPolygon = 8;
inline constexpr int kPageObjectFilledPolygon = 9;
inline constexpr int kPageObjectTextFrame = 10;
inline constexpr int kPageObjectTable = 15;
inline constexpr int kPageObjectGroup = 20;
inline constexpr int kPageObjectChartAnchor = 100;
inline constexpr int kPageObjectUndoablyDeleted = 1000;   // added to the kind

// A polygon point as each entry of the point list holds it (32-bit page units, v then h).
using PageObjectPoint = Point;

// One member record of a chart anchor: the chart type the object was attached under (-1 in
// the placeholder record) and the object. Between a file read and the rebuild, `object`
// holds nothing and `position` the object's page position.
struct AnchoredMemberRecord {
    int32_t chartType;
    class BXOtherPlotObjects* object;
    int32_t position;
};

class BXOtherPlotObjects {
public:
    BXOtherPlotObjects();
    // A new object of the viewer's page (the viewer receives its undo records).
    explicit BXOtherPlotObjects(BaseWindow* owner);
    virtual ~BXOtherPlotObjects();
    BXOtherPlotObjects(const BXOtherPlotObjects&) = delete;
    BXOtherPlotObjects& operator=(const BXOtherPlotObjects&) = delete;

    // ---- the data model and its queries
    // The serial number every object receives at construction, never reused while the
    // program runs: undo records find their object by it.
    uint64_t GetSerialNumber() const { return serial; }
    int GetState() const { return state; }
    void SetState(int kind) { state = kind; }
    longRect* GetFrame() { return &frame; }
    RGBColor* GetPointerToLineColor() { return &lineColor; }
    RGBColor* GetPointerToFillColor() { return &fillColor; }
    char* GetPointerToText() { return text; }
    int GetTextOrientation() const { return orientation; }
    long GetLengthOfRTFText() const { return rtfLength; }
    longRect* GetPointerToOneToOneRectForTextBox() { return &oneToOneRect; }
    PicHandle GetPicHandleForObject() { return picture; }
    Handle GetPDFHandleForObject() { return pdf; }
    BXTableObjects* GetPointerToTable() { return table; }
    TarnoStyledTextBlock* GetTarnoStyledTextBlock() { return styledText; }
    void GetFillAndLineOpaqueness(double* fill, double* line);
    float GetFillOpaqueness() const { return static_cast<float>(fillOpacity); }
    float GetLineOpaqueness() const { return static_cast<float>(lineOpacity); }
    void FillInDFPScalingRect(DFPRect* out);
    void SetDFPScalingRect(DFPRect* in);
    int HasALine() const { return hasLine; }
    int IsMemberOfAGroup() const { return memberFlag; }
    int IsInvisible() const { return invisible; }
    int IsVisible() const { return invisible ? 0 : 1; }
    int IsItInsertedAsEquation() const { return equationTag > 0; }
    int GetEquationTag() const { return equationTag; }
    unsigned long long GetEquationPaneID() const { return equationPane; }
    int IsSelected() const;
    int IsLocked() const;
    int GetHandleState() const { return handleState; }
    int GetPatternNum() const { return pattern; }
    RGBColor GetFillColor() const { return fillColor; }
    int GetFontSize() const { return fontSize; }
    short GetFont() const { return font; }
    BXFontStyle GetFontStyle() const;
    double GetTextScale() const { return textScale; }
    int GetThemedPDFFlag() const { return themedPDF; }
    longPoint* GetOrigo() { return &origin; }
    longPoint* GetLineEnd() { return &end; }
    SearchableBxNamedObjectList* GetPolygon() { return polygon; }
    XYFloatStack* GetWorldPoints() { return worldPoints; }
    // Adopts the list (frees the present one).
    void SetWorldPoints(XYFloatStack* points);
    // Between a file read and the rebuild, a group's or anchor's list holds page positions.
    int HoldsMemberPositions() const { return membersArePositions; }
    VoidPointerStack* GetMemberList() { return members; }
    BaseWindow* GetOwner() { return owner; }
    // An object read without a window joins the window that takes its page.
    void SetOwner(BaseWindow* window) { owner = window; }
    int ReportsChanges() const { return reportChanges; }
    int OwnsMembers() const { return ownsMembers; }
    long GetUniqueIDOfLiveChart() const { return liveChartID; }
    void SetUniqueIDForLiveChart(long id) { liveChartID = static_cast<int32_t>(id); }
    void Set_allowreshapingoftable(int on) { allowTableReshaping = on ? 1 : 0; }
    BXOtherPlotObjects* SetMemberListObjectOwnership(int on)
    {
        ownsMembers = on ? 1 : 0;
        return this;
    }
    GWorldPtr GetOffscreenCache() { return offscreen; }
    // A stored picture this system could not read: kept as its bytes, written back as read.
    Handle GetUnreadablePictureBytes() { return unreadablePicture; }
    void FillInName(char* buffer);   // at least 64 bytes

    int CanYouHoldAFill();
    int HasAFill() const;
    int CanYouHoldAnImage() const { return state == 2 || state == 3; }
    void CanYouHandleFillOrLineTransparency(int* fill, int* line);
    int GetLineThickness() const;
    int GetLineType() const;
    int GetLineTermination() const;
    int GetFontCharacteristics(short* font, BXFontStyle* style, int* size);
    int IsThisAnEmptyObject() const;
    int IsObjectSetAsUndoableDeleted() const { return state > 100; }

    void StartToReportChanges();
    void StartToReportChangesAlsoTouchAnchored();
    void StopReportingChanges() { reportChanges = 0; }
    // While off, a group's property setters change only the group: an undo replay restores
    // each member from the member's own record.
    void SetPassesChangesToMembers(int on) { passesChangesToMembers = on ? 1 : 0; }
    void SetWindowOwner(BaseWindow* window);

    // ---- setters (undo records where said)
    void SetHandleState(int on);
    void SetMemberFlag(int on);
    void SetMemberOfAGroup(int on) { SetMemberFlag(on); }
    void SetInvisible(int on);
    void SetVisible(int on) { SetInvisible(on ? 0 : 1); }
    void SetSelected(int on);
    void SetLockState(int on);
    void SetLocked(int on) { SetLockState(on); }
    void SetInsertedAsEquation(int tag);
    void SetInsertedAsEquation(int tag, unsigned long long pane);
    void SetInsertedAsEquation(int tag, int thickness, int type, RGBColor* colour, unsigned long long pane);
    void MarkAsFreeToReUseAsEquationIfIDMatch(unsigned long long pane);
    // The pane an equation text belongs to, named again (its chart's name for its pane changed).
    void SetEquationPaneID(unsigned long long pane) { equationPane = pane; }
    int CanThisBeReUsedAsEquationForThisChartPane(unsigned long long pane) const;
    void SetFillAndLineOpaqueness(float fill, float line);
    void ProvideNewTable(BXTableObjects* newTable);
    void SetRTFTextForTextBox(const char* rtf, long length, longRect* oneToOne, double scale);
    void KillPDFObjectForTextBox();
    void KillWEInstanceForTextBox();
    void EnsureThePictureHasAValidUnlockedGWorld();
    void EnsureThePictureHasAValidUnlockedGWorldAlwaysRegenerate();
    void EnsureTheTextBlockhasAValidPictEquivalent(GraphicsPort*) {}
    void RemoveLine();
    void RestoreLine();
    void RemoveLineSilent();
    void RemoveLineWithoutReport();
    void RestoreLineWithoutReport();
    void RemoveFill();
    void RestoreFill();
    void SetLineColor(RGBColor* colour);
    void SetFillColor(RGBColor* colour);
    void SetFillColorWithoutTouchingPatternNum(RGBColor* colour);
    void SetPatternNum(int number);
    void SetFontStyle(BXFontStyle style);
    void SetFontSize(int size);
    void ChangeFontSizeForOtherObjects(int bigger);
    void SetFont(short number);
    void SetLineThickness(int thickness);
    void ChangeLineThickness(int thicker);
    void SetLineTermination(int code);
    void SetLineType(int type);
    // Text lines: texts up to 256 bytes are kept whole, longer ones cut to 254.
    void SetText(const char* newText);
    void SetPropertiesOnlyForThisObject(unsigned char termination, RGBColor* line, RGBColor* fill, short pattern,
                                        BXFontStyle style, int size, short font, unsigned char thickness,
                                        unsigned char type);
    void SetTextForTextBox(TarnoStyledTextBlock* block, WindowRef window);
    // Images (kinds 2 and 3): the object takes the handle over on success.
    int AssociatePictureWithObject(PicHandle handle);
    int AssociatePDFWithObject(Handle handle);
    void UnAssociatePictureWithObject(int kind);
    void UnAssociatPDFWithObject(int kind);
    void SetObjectAsUndoableDeleted();
    void UndoTheDeletionState();

    // ---- polygons
    void SetPolygon(SearchableBxNamedObjectList* list) { polygon = list; }
    void ReplacePolygonWithThis(SearchableBxNamedObjectList* source);
    int GetNumberOfSmoothedPoints() const;
    int SmoothAllPoints();
    int UnSmoothAllPoints();
    void OffsetPolygon(long dh, long dv);
    void SetFrameFromPolygon();
    int AnyTypeOfPolygonHit(long x, long y, long tolerance, long* segment, long* vertex);
    int EditHitPolygon(int x, int y, GraphicsPort* port, BaseWindow* window, long dh, long dv, Rect* limit);
    PlainPolygon* CreatePlainPolygonFromPolygon(GraphicsPort* port);
    PlainPolygon* CreatePlainPolygonFromPolygon(AxisProperty* axes, double marginX, double marginY,
                                                longRect* paneRect, DFPRect* paneWorld, double magnification);
    // The polygon's outline: the plain points when none is smoothed, else the smoothed curve
    // (closed: back to point 0). In page units, or through the port in whole pixels.
    int BuildOutline(GraphicsPort* port, bool closed, double** x, double** y);

    // ---- geometry and hit areas
    void SetFrame(longRect* to);
    void SetOrigo(long h, long v);
    void SetLineEnd(long h, long v);
    void OffsetLineObject(long dh, long dv);
    void FlipHorizontal();
    void FlipVertical();
    void SetTextOrientation(int degrees);
    void DoVieweRotate45CWOr45CCWForSelectedOtherObjects(int clockwise);
    void DoVieweRotate90CWOr90CCWForSelectedOtherObjects(int clockwise);
    void SetPictureFrame(long percent);
    void FillInBoundingBox(longRect* box);
    int GetFrameSurroundingText(longRect* box);
    int GetFourCornersSuroundinText(FourCorners* corners);
    int IsFrameEnclosedByRectangle(longRect* r);
    void FillInEndPointsWithHitPointFirst(Point* first, Point* second, Point* hit, long dh, long dv);
    void FillInEndPointsWithHitPointFirst(Point* first, Point* second, Point* hit, long dh, long dv, int* endFirst);
    int IsThisAHitReturnAreaTypeIfHit(int x, int y, GraphicsPort* port, BaseWindow* window, int unused, long dh,
                                      long dv, longRect* pixelFrame, int* x1, int* x2, int* x3, int* x4, int* y1,
                                      int* y2, int* y3, int* y4, Rect* limit);

    // ---- drawing
    void Draw(GraphicsPort* port);
    // The handles of a selected object on screen; handle squares go into stacks[2] to [5]
    // (the corner pairs, the vertical and the horizontal middles).
    void DrawFrame(GraphicsPort* port, RectStack** stacks);
    static void DrawPoint(GraphicsPort* port, Point p);
    static void DrawRoundedPoint(GraphicsPort* port, Point p);
    // One member of a chart anchor into a port whose world is the chart's.
    void DrawAsChartElement(GraphicsPort* port);
    int AreYouALiveChartWithMembers() const { return DoYouContainChartElements(); }
    void DrawYourMembersIntoThisCoordinateSystem(BaseWindow* viewer, void* window, AxisProperty* axis, void* unused,
                                                 int mode, double marginX, double marginY, longRect* pane,
                                                 DFPRect* exact, double magnification, long chartType);

    // ---- groups, chart anchors and cloning
    int InsertMember(BXOtherPlotObjects* member);
    void ReleaseMembers();
    int InstallYourSelfInThisListAndGiveUpAnyOwnerships(VoidPointerStack* pageList);
    void SetGroupFrame(longRect* to);
    VoidPointerStack* GiveMeYourListAndGiveUpOwnerShip();
    VoidPointerStack* GiveMeARefOfYourListButKeepYourList();
    void InstallMemberList(VoidPointerStack* list);
    int InsertMemberAsChartElement(BXOtherPlotObjects* object, int first, long chartType);
    void ConnectObjectToTheActiveChartProvided(BXOtherPlotObjects* anchor, AxisProperty* axes, double marginX,
                                               double marginY, longRect* paneRect, DFPRect* paneWorld,
                                               double magnification, int first, long chartType);
    void ReleaseAnchoredObjects();
    int DoYouContainChartElements() const;
    BXOtherPlotObjects* CreateClone(int dh, int dv);

    // ---- the block in viewer files
    int Save(BxFile_Handler* file, VoidPointerStack* pageObjects);
    int SaveStaticVariablesOfObjectIncludingTransparency(BxFile_Handler* file);
    int Read(BxFile_Handler* file, VoidPointerStack* pageObjects, void* unused);
    int ReadStaticVariablesOfObjectIncludingTransparency(BxFile_Handler* file);
    int RebuildYourself(VoidPointerStack* pageObjects);
    int AreYouAChartInstanceWithMembersTheChartDraw() const { return DoYouContainChartElements(); }

    // ---- older flat records (versions 0 to 2; the writer makes version 2)
    int Read(FileObject* file, long* position, int version);
    // The fixed part of versions 0, 1 and 2 at *position, which moves past what was read.
    int ReadStaticVariablesOfObject(FileObject* file, long* position);
    int ReadStaticVariablesOfObjectIncludingTransparency(FileObject* file, long* position);
    int ReadStaticVariablesOfObjectIncludingTransparencyAndDFPRect(FileObject* file, long* position);
    int ReadOlderFixedPart(FileObject* file, long* position, int version);
    // Payloads: a text line's text (unreadable: none, still 1); a text frame, which older
    // records never give back (0); and the text frame's parts without their marker: the RTF
    // length and bytes (kept with two zero bytes behind them), the one-to-one rectangle and
    // the text scale.
    int ReadText(FileObject* file, long* position);
    int ReadTextBlock(FileObject* file, long* position);
    int ReadTextBlock_New(FileObject* file, long* position);
    int ResolveYourMembersFromVPS(VoidPointerStack* objects);
    uint32_t GetUniqueObjectIDUsedForIOOnly() const { return ioID; }
    // The writers answer the bytes written at `position`, or -1 at the first failed write:
    // the whole version 2 record with the given I/O id; the fixed part of version 0 and of
    // version 2; the payload of each kind (a group's members as their positions in the page).
    long SaveReturnBytesWritten(FileObject* file, long position, long id, VoidPointerStack* pageObjects);
    long SaveStaticVariablesOfObject(FileObject* file, long position, long id);
    long SaveStaticVariablesOfObjectIncludingTransparency(FileObject* file, long position, long id);
    long SaveText(FileObject* file, long position);
    long SavePicture(FileObject* file, long position);
    long SavePolygon(FileObject* file, long position);
    long SaveTextBlock(FileObject* file, long position);
    long SaveTable(FileObject* file, long position);
    long SaveObjectList(FileObject* file, long position, VoidPointerStack* pageObjects);
    bool ReachesItselfThroughMembers() const;

private:
    long SaveOlderFixedPart(FileObject* file, long position, long id, int version);
    friend class PageObjectTestAccess;
    friend int RebuildGroupsAndAnchoredObjectsInLiveCharts(VoidPointerStack* pageObjects);
    // Puts the change on the viewer's undo stack with what it changes from, when this object
    // reports its changes (it does not while an undo or a file sets it).
    void Report(int kind);
    template <typename... Before> void Report(int kind, Before... before);
    ViewerEditCommands* Viewer() const;
    bool IsGroup() const { return state == kPageObjectGroup; }
    bool IsAnchor() const { return state == kPageObjectChartAnchor; }
    // Applies fn to each member of a group; false (after the log line) without members.
    template <typename F> bool ForEachMember(const char* noList, const char* emptyList, F fn);
    // A group passes a property it is given on to each of its members.
    template <typename F> void PassToTheMembers(F fn)
    {
        if (IsGroup()) ForEachMember("BSaq s88hh1122", "BS22aq s88hh1122", fn);
    }
    void FreeOffscreen();
    void LetGoOfImages();
    void FreeText();
    void FreePolygon();
    // A picture block's size bytes in h (which the object then owns) read as the picture;
    // bytes that do not read are kept as they came, written back unchanged, drawn as nothing.
    void TakeThePictureBytes(Handle h, size_t size);
    void FillMemberAfterGroupFill();
    void DrawTextLine(GraphicsPort* port);
    void DrawLineObject(GraphicsPort* port);
    void DrawShape(GraphicsPort* port);
    void DrawPolygonObject(GraphicsPort* port, bool filled);
    void DrawArrowheads(GraphicsPort* port, int ox, int oy, int px, int py, int qx, int qy, int ex, int ey);
    void DrawPointHandles(GraphicsPort* port);
    int ReadKindPart(BxFile_Handler* file, bool older);
    int SaveKindPart(BxFile_Handler* file, VoidPointerStack* pageObjects);
    void PixelFrame(GraphicsPort* port, Rect* r);
    void PointToPixel(GraphicsPort* port, const PageObjectPoint* p, int* h, int* v) const;

    uint64_t serial = 0;
    uint32_t ioID = 0;
    int32_t liveChartID = 0;
    RGBColor lineColor{0, 0, 0};
    RGBColor fillColor{0, 0, 0};
    int32_t orientation = 0;
    int32_t fontStyle = 0;
    int16_t font = 0;
    int32_t fontSize = 12;
    uint8_t lineThickness = 1;
    uint8_t lineTermination = 0;
    uint8_t lineType = 1;
    int16_t pattern = -1;
    char* text = nullptr;
    int32_t state = -1;
    int32_t rtfLength = 0;
    longRect oneToOneRect{0, 0, 0, 0};
    uint8_t themedPDF = 0;
    double textScale = 1.0;
    uint8_t selected = 0;
    int8_t handleState = 0;
    uint8_t hasLine = 1;
    uint8_t locked = 0;
    uint8_t invisible = 0;
    int8_t equationTag = 0;
    uint8_t memberFlag = 0;
    VoidPointerStack* members = nullptr;
    longRect frame{-32000, 32000, -32000, 32000};
    longPoint origin{0, 0};
    longPoint end{0, 0};
    SearchableBxNamedObjectList* polygon = nullptr;
    // The polygon's points in doubles (h, v of each), in memory only: a new frame maps them
    // and rounds the points from them. A point that no longer rounds from its twin (moved,
    // edited, read) starts again from its pixels.
    std::vector<double> precisePoints;
    XYFloatStack* worldPoints = nullptr;
    PicHandle picture = nullptr;
    Handle pdf = nullptr;
    Handle unreadablePicture = nullptr;
    WindowRef textBoxEditor = nullptr;
    TarnoStyledTextBlock* styledText = nullptr;
    PicHandle textBlockPicture = nullptr;
    GWorldPtr offscreen = nullptr;
    BXTableObjects* table = nullptr;
    BaseWindow* owner = nullptr;
    uint8_t reportChanges = 0;
    uint8_t ownsMembers = 0;
    double fillOpacity = 1.0;
    double lineOpacity = 1.0;
    DFPRect scalingRect;
    uint8_t allowTableReshaping = 0;
    unsigned long long equationPane = 0;
    uint8_t equationInUse = 0;
    uint8_t membersArePositions = 0;   // between Read and RebuildYourself
    uint8_t pointsAreDevice = 0;
    uint8_t passesChangesToMembers = 1;       // while an attached polygon draws from device points

    // ---- rich-text frame
public:
    // A one-page PDF as large as the one-to-one rectangle, made in memory, with the RTF
    // text laid out in its width and drawn in its runs' colours (all in `colour` when one is
    // given, as for a themed drawing) at `opacity` (1 when none or outside 0 to 1); null
    // when no page can be made (a rectangle without width or height).
    Handle CreatePDFHandleForRTFObject(void* rtf, long length, longRect* oneToOne, RGBColor* colour, float* opacity);
};

void LogPageObjectMessage(const char* text);

template <typename F> bool BXOtherPlotObjects::ForEachMember(const char* noList, const char* emptyList, F fn)
{
    if (!passesChangesToMembers) return false;
    if (!members) {
        LogPageObjectMessage(noList);
        return false;
    }
    if (members->Howmany() == 0) {
        LogPageObjectMessage(emptyList);
        return false;
    }
    for (int32_t i = 0; i < members->Howmany(); ++i)
        if (auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i))) fn(m);
    return true;
}

BXOtherPlotObjects* GetActualItemFromPlotObjectsInList(VoidPointerStack* objects, long id);
// After the last older record of a file: every group's member ids become its members.
int ResolveOTherObjectIDsIntoActualPointers(VoidPointerStack* objects);

// After a page's last object is read: turns the members' positions into members.
int RebuildGroupsAndAnchoredObjectsInLiveCharts(VoidPointerStack* pageObjects);

// Styled text block (legacy rich text) and sublayers: nothing creates them; objects free a
// block they hold.
class TarnoStyledTextBlock {
public:
    TarnoStyledTextBlock() = default;
    ~TarnoStyledTextBlock();
    TarnoStyledTextBlock(const TarnoStyledTextBlock&) = delete;
    TarnoStyledTextBlock& operator=(const TarnoStyledTextBlock&) = delete;
    int TakeACopyOfThisTexthandle(Handle h);
    int TakeACopyOfTheExtraHandles(Handle h1, Handle h2, Handle h3, Handle h4, Handle h5);
    Handle ProvideTheTexthandle() { return handles[0]; }
    void ProvidetheExtraHandles(Handle* h1, Handle* h2, Handle* h3, Handle* h4, Handle* h5);
    TarnoStyledTextBlock* CreateClone();

private:
    Handle handles[6] = {};
};

// A placeholder for sublayers of page objects: every query answers a constant.
class TarnoSublayers {
public:
    TarnoSublayers() = default;
    ~TarnoSublayers() = default;
    long GetNumberOfObjectsForQueryType(long) { return 1; }
    void* GetPointerToObject(long, long)
    {
        field = 0;
        return nullptr;
    }
    char* GetPointerToObjectName(long, long) { return nullptr; }
    char* GetPointerToItemText(long, unsigned long, long) { return nullptr; }
    int GetBooleanValue(long, unsigned long, long) { return 1; }
    int SetItemTextValue(long, unsigned long, long, char*, char*) { return 1; }
    int SetItemBooleanValue(long, unsigned long, long, int, int*) { return 1; }

private:
    int32_t field;
};

// A handle of that size, or null: the result code of the allocation.
OSErr TarnoNewHandleTemp(long size, Handle* out);
// Disposes the handle when there is one; the variable is cleared first.
void TarnoForgetHandle(Handle* handle);
