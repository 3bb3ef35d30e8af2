#pragma once
// The viewer's pointer: the click engine and what a press in the window reaches (the header's
// controls and palette buttons, the tool column, the scroll bars, page objects and chart
// rows), with the screen loop, Update and Draw that show its result.
#include "viewer/core/ViewerInteraction.h"

class ViewerPointer : public ViewerInteraction {
public:
    using ViewerInteraction::ViewerInteraction;

    // ---- chart rendering services
    // The screen drawing loop: the page pass, the charts and objects in z-order, the
    // frames. Device-loop procedures take the viewer as their user data.
    int DrawTheDiagramStuffVersion2_0();
    // The pass outside an update (a wheel step, a palette's change), then the port flushed:
    // drawn straight into the port, the page reaches the screen only with the flush.
    void DrawThePageAndShowItNow();

    // ---- viewer interaction
    // Update and the default chart properties. A chart whose axes cannot clip its pipeline's
    // data sets clippingRefused; the next Draw clears it and tells the user once, after
    // the pass.
    void Update(EventRecord& event) override;
    void ScrollBarActionHorizontalRealThing(ControlRef bar, int16_t part);
    void ScrollBarActionVerticalRealThing(ControlRef bar, int16_t part);
    void ScrollStep(ControlRef bar, int16_t part, int32_t* offset);
    void Draw() override;
    // The header's palette buttons: a plain click tracks the button and opens one picker
    // per press; the choice becomes the current setting and goes to what is selected.
    int HandleClickedInColorPalette(Point point, ControlRef control, EventRecord& event);
    int HandleClickedInPlotObjectLineColorPalette(Point point, ControlRef control, EventRecord& event);
    int HandleClickedInPlotObjectFillColorPalette(Point point, ControlRef control, EventRecord& event);
    int HandleClickedInZMapColorPalette(Point point, ControlRef control, EventRecord& event);
    int HandleClickedInLabelBackdropColorPalette(Point point, ControlRef control, EventRecord& event);
    void HandleClickedInMarkerPalette(Point point, ControlRef control, EventRecord& event);
    void HandleClickedInPatternPalette(Point point, ControlRef control, EventRecord& event);
    static void ColorControlPaletteAction(ControlRef control, int16_t part);
    static void PlotObjectLineColorControlPaletteAction(ControlRef control, int16_t part);
    static void PlotObjectFillColorControlPaletteAction(ControlRef control, int16_t part);
    static void ColorZMapControlPaletteAction(ControlRef control, int16_t part);
    static void LabelBackdropColorControlPaletteAction(ControlRef control, int16_t part);
    static void MarkerControlPaletteAction(ControlRef control, int16_t part);
    static void PatternControlPaletteAction(ControlRef control, int16_t part);
    // Selection-pointer clicks on the page: axis texts, then page objects, chart panes and
    // legends are selected, moved, resized and reshaped (local and global points; the
    // modifiers 0 or 1). DidSelect… answers 1 when the press fell on empty page (and a
    // marquee selected what it enclosed) or control is set, else 0.
    int HandleOtherObjectAndLiveDiaClicked(Point local, Point global, int shift, int option, int command, int control);
    int DidSelectOrDeselectOrMoveOrResizeOccur(Point local, Point global, int shift, int option, int command,
                                               int control);
    // Rows of the active chart by the marquee, lasso and zoom tools: the press handlers take
    // the press's local point, its global point and the modifiers (non-zero when down) and
    // follow the mouse until it is released.
    void PressAndDragOnDataObjects(Point local, Point global, int tool, int shift, int option, int command);
    void SelectDataObjectsByClick(Point local, int shift, int option, int command);
    void SelectDataObjectsByMarquee(Point local, int shift, int option, int command);
    void SelectDataObjectsByLasso(Point local, int shift, int option, int command);

    // ---- the window as a whole: controls, header light, chart-type grid, Z-map palette,
    // zoom tools and title
    void MyUserTransparencyHandlerForViewerRealThing(ControlRef slider) override;
    void DrawFIlterLightInWindowHeader(ControlRef light);

    // ---- the loaded chart and the chart list
    // The chart-type menu buttons; 1 when made.
    int SetUpMenuButtons();

    // ---- printing and pictures. The page is drawn into the port the caller
    // made current (a printer page, a picture being recorded, a PDF or bitmap context);
    // the active page is drawn, whatever the arguments say.
    OSErr RespondToMyDragSendDataHandler(DragRef drag, unsigned long flavour, DragItemRef item);

    // ---- page objects, selection, undo and export
    void CopyGraphicsViewerToHandle(char*** pdf, Picture*** picture, OpenCPicParams* parameters);

    // ---- viewer interaction
    void ZoomToolButtonActionRealThing();
    void TextToolButtonActionRealThing();
    void ShapeToolButtonActionRealThing();
    void LineToolButtonActionRealThing();
    void LabelConnectionOrBackdropColorButtonActionRealThing();
    // A press on the tool column's pop-up and palette buttons, the header's marker and
    // colour buttons or the magnification button: what the click engine answers for it,
    // or -1 when the control is none of them.
    int HandleClickOnAToolOrHeaderPopUp(ControlRef control, Point local, EventModifiers modifiers);

    // ---- selecting, locking and snapping charts; the chart palettes
    int MessageFromLiveChartPaletteToViewer(LiveChartToViewerMessage message, long index, void* payload) override;
    void MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(PalletteToOwnerWindowMessage message,
                                                                       long count, void* payload) override;
};
