#pragma once
// The one-line text dialog of a viewer's text lines (dialog 3810, "Text Line Editor"): the
// text with its in-text styles, its rotation angle, font, size, style and colour, and a
// preview of the rotated text.
//
// Items: 1 OK, 2 Cancel, 4 the text, 6 the angle slider with 7 its field (digits only; the
// arrow keys and the wheel step it while the field has the focus), 9 the preview, 11 font,
// 12 size, 13 style, 14 the colour swatch. The results are read back from the controls
// after every change; item hits go to the viewer's MovableModalDialogWasHit.
//
// The text keeps at most 255 bytes: the field refuses typing and pasting past that with a
// beep, and a longer text handed in is cut at the start of a character.
#include "dialogs/common/AttributeDialogBase.h"

#include <cstdint>

enum BXFontStyle : int;

inline constexpr short kTextLineEditorDialogID = 3810;

class TextInputGraphicViewerDialog : public AttributeDialogBase {
public:
    static constexpr size_t kMostTextBytes = 255;

    // The title is not used: the window is always "Text Line Editor".
    TextInputGraphicViewerDialog(BaseWindow* parent, char* title);
    ~TextInputGraphicViewerDialog() override;

    void PopulateTextInputGraphicViewerDialog(char* text, int orientation, short font, BXFontStyle style, int size,
                                              RGBColor* colour);
    // The text (the dialog's buffer, valid while the dialog lives), with the other results
    // filled in.
    char* GetResultsAsTextPointerAndIntFillIn(int* orientation, short* font, BXFontStyle* style, int* size,
                                              RGBColor* colour);

    void HandleItemHit(short item) override;
    void HandleKeyDown(EventRecord& event) override;
    void HandleClick(EventRecord& event) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef,
                                                 EventRef event) override;
    void DoPasteCommand() override;
    void DoFontStyle(BXFontStyle style, int variant) override;
    void HandleSelections() override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Draw() override;
    void HandleMouseWheelAxisY(int axis, int option, int command, int control, int delta) override;

    // Draws the preview of item 9.
    void DrawThePreview();
    static void AngleSliderAction(ControlRef control, short part);

protected:
    int ApplyItemHit(short item) override;

private:
    void ReadTheControlsBack();

    int32_t tracking = 0;
    char text[kMostTextBytes + 1] = {};
    int32_t angle = 0;
    RGBColor colour{0, 0, 0};
    int16_t font = 0;
    int32_t style = 0;
    int32_t size = 12;
};
