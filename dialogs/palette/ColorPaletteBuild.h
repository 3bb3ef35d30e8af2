#pragma once
// The colour palette builder (dialog 9000): edits one 256-entry palette of the window that
// opened it, and the data value each entry stands for.
//
// The dialog edits a working copy (the changed palette) and, after every change, writes
// the colours adjusted by the lightness (item 4) and saturation (item 5) sliders into the
// caller's palette and tells the caller (TheMainColorFillPaletteHasChanged), so the
// caller's window shows them at once; Cancel writes the opening colours back. In map-data
// mode (flag 10, items 16 to 18 shown) OK leaves the caller's palette as it was opened and
// hands the adjusted colours over through GetPointerToTheChangedPalette instead.
//
// Beside the strip of the 256 colours (item 8, with two markers that bound the entries an
// edit fills) are five picker panes, appended to the 20 base items from the item lists 9001
// to 9005 (items from 21): the HSV and HSL wheels, eight scales, and RGB and CMY sliders;
// on the wheels and scales a polyline gives a ramp between the markers. Item 19 is the
// list of the application's named palettes ("Global Color Profiles"): a palette is copied
// in from it (11), stored into it (12), renamed by a double click and deleted with
// Backspace or Clear; those list edits survive Cancel.
//
// Every item hit reaches the parent's MovableModalDialogWasHit; the parent closes the
// dialog on 1 and 2. The value arrays and the palettes hold 256 entries.
#include "dialogs/common/AttributeDialogBase.h"
#include "dialogs/palette/PaletteMath.h"

#include <cstdint>

class MultiPaneTemplate;
class SearchableBxNamedObjectList;

inline constexpr short kColorPaletteBuildDialogID = 9000;
inline constexpr long kColorPaletteMapDataFlag = 10;

class ColorPaletteBuild : public AttributeDialogBase {
public:
    ColorPaletteBuild(BaseWindow* parent, char* title, RGBColor* palette);
    ~ColorPaletteBuild() override;

    // ---- what the callers use
    int WasWindowCreationSuccessful() override { return made ? 1 : 0; }
    double* GetPaletteToDFPMappings() { return mappings; }
    unsigned char* GetPaletteToDFPMappingsDefinedPoints() { return definedPoints; }
    // The values and flags as they are become what Reset gives back.
    void UpdateMappings();
    // 10 (map-data mode) also shows items 16 to 18.
    void SetFlag(long flag);
    long GetFlag() { return modeFlag; }
    int GetNumLevels2_256();
    void SetVariableIndexInVirt(long variable) { variableIndex = variable; }
    long GetVariableIndexInVirt() { return variableIndex; }
    RGBColor* GetPointerToTheChangedPalette() { return changedPalette; }
    void DefineTheColorPalletteBuildAsAPieBarEtcBuilder() { pieBarBuilder = 1; }
    // The help tags of the strip, the buttons, the sliders, the value fields and the list
    // (items 8, 20, 3, 4, 5, 11, 12, 14, 15, 13, 10, 9 and 19), tags 60 to 72 in that order.
    void SetupHelpTagsForWindow();

    // ---- the palette operations
    void CopyChangedPaletteToInputPalette();
    void CopyOriginalPaletteToInputPalette();
    void ResetColoursToStartPoint();
    void FactoryColoursToChangedPalette();
    void ReverseColorDirection();
    void CopyTheSelectedPaletteFromBrowserToCurrent();
    void DrawTheMainChangedColorPalett();
    // The colour on its way out (items 4 and 5), left in outputColour.
    RGBColor PolCol(const RGBColor& colour);

    // ---- the palette list
    void HandleBrowserSelectionState();
    void RenamePallette(long position);
    void StoreCurrentPalletteInGlobal();
    void DeleteSelectedPalletteItems();
    void MovableModalDialogWasHit(short item) override;

    // ---- the panes (from 1)
    void SwitchPane(short pane);
    void DrawColorWeelHSV();
    void DrawColorWeelHSL();
    void DrawLightnessScales();
    void DrawHueRectScales();
    void DrawRGBCMYColor();
    void DrawRedOrCyanValue();
    void DrawGreenOrMagentaValue();
    void DrawBlueOrYellowValue();
    void GetColorForCoordinateOnColorWheel(Point* point, RGBColor* colour);
    void GetColorForCoordinateOnRect(Point* point, RGBColor* colour, int scale);
    static void HueBarHandler(ControlRef control, short part);
    static void RedCyanHandler(ControlRef control, short part);
    static void GreenMagentaHandler(ControlRef control, short part);
    static void BlueYellowHandler(ControlRef control, short part);
    void HueBarHandlerRealThing();
    void RedCyanHandlerRealThing();
    void GreenMagentaHandlerRealThing();
    void BlueYellowHandlerRealThing();

    // ---- markers, ramps, rotation and values
    void GetCurrectPosition(int which, Rect* position, Rect* label);
    void DrawMovableObject(Rect* position, int mode) override;
    void EraseRectWithWhite(Rect* rect);
    void DrawRealUpperValue();
    void DrawRealLowerValue();
    int NewColorRampDefined(Point point, Rect* rect);
    int NewColorRampDefinedForRect(Point point, Rect* rect);
    int TrackNewColorRamp(Point point, Rect* rect, RgnHandle region);
    void DrawPolyLinesOrArcIfAny();
    void GetInterpolatedPointFromPolyLine(int lo, int hi, int j, Point* point);
    void InsertNewColorRampInColorPalette();
    void InsertNewColorRampInColorPaletteFromRect(int scale);
    void InsertNewColorRampInColorPaletteFromRGBORCMY();
    void RotateThePallette(Rect* rect);
    void RotateThePalletteUp(long n);
    void RotateThePalletteDown(long n);
    // Rotation by the wheel: the palette reaches the caller 30 ticks after the last step.
    void RotateByTheWheel(long delta);
    void TryToModifyDFPpaletteScaling(int entry, double value);
    // The marker drag of a press at the point in item 8 (without Shift): the tracker calls
    // DrawMovableObject(position, 3) at the press and at every new position.
    void DragAMarker(Point point);
    // A new press on the strip: the next position chooses the marker it drags.
    void StartAMarkerDrag() { markerDragStarted = 0; }

    // ---- input
    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void DoClearCommand() override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void MouseMoved(EventRecord& event) override;
    uint32_t ModifierKeyPressed(unsigned long modifiers) override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void Idle() override;
    void Draw() override;

    // ---- state for tests
    int GetCurrentPaneNumber() const { return paneNumber; }
    int GetUpperIndex() const { return upperIndex; }
    int GetLowerIndex() const { return lowerIndex; }
    void SetMarkers(int upper, int lower);
    long GetSelectedListItem() const { return selectedListItem; }
    ControlRef GetListView() const { return listView; }
    const RGBColor* GetOriginalPalette() const { return originalPalette; }
    RGBColor* GetInputPalette() const { return inputPalette; }
    // The values and flags Reset gives back (those of the last UpdateMappings).
    const double* GetReferenceMappings() const { return referenceMappings; }
    const unsigned char* GetReferenceDefinedPoints() const { return referenceDefinedPoints; }
    const Rect& GetStripRect() const { return stripRect; }
    int IsWheelRotationPending() const { return wheelRotationPending; }
    int GetLastRectRamp() const { return lastRectRamp; }

private:
    void CopyAndNotify();
    void InvalidateTheStrip();
    void DrawThePane();
    void DrawTheListPreview();
    void DrawAScale(short item, int scale);
    void DrawAValueText(short slider, short text);
    RGBColor SliderColour();
    bool InPane(std::initializer_list<int> panes) const;
    std::vector<Point> ThePolyline();
    void DrawTheWheel(bool lightness);
    void DrawAMarker(int which, int entry);
    bool TheMarkersAreInRange();
    short ScaleAt(Point point);
    void HandlePaneItemHit(short item);
    bool FocusIsAnEditText();
    void ResetTheList();
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef itemData, Boolean setValue);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);

    bool made = false;
    MultiPaneTemplate* currentPane = nullptr;
    int paneNumber = 0;
    int pieBarBuilder = 0;
    RGBColor outputColour{};
    RGBColor changedPalette[kPaletteEntries]{};
    RGBColor scratchPalette[kPaletteEntries]{};
    RGBColor originalPalette[kPaletteEntries]{};
    RGBColor* inputPalette = nullptr;
    SearchableBxNamedObjectList* paletteList = nullptr;
    ControlRef listView = nullptr;
    long selectedListItem = -1;
    ControlRef savedFocus = nullptr;
    int wheelRotationPending = 0;
    uint32_t wheelRotationTick = 0;
    int handCursorShown = 0;
    int crossCursorShown = 0;
    double mappings[kPaletteEntries]{};
    unsigned char definedPoints[kPaletteEntries]{};
    double referenceMappings[kPaletteEntries]{};
    unsigned char referenceDefinedPoints[kPaletteEntries]{};
    int lastRectRamp = -1;
    long renameIndex = -1;
    Rect stripRect{};
    int upperIndex = 0, lowerIndex = kPaletteEntries - 1;
    int markerDragStarted = 0, draggedMarker = -1, mergedFromUpper = 0, mergedFromLower = 0;
    long modeFlag = 0;
    long variableIndex = -1;
};
