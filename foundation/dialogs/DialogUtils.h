#pragma once
// The toolbox through which dialogs read and write their items by number: values of check
// boxes, radio and bevel buttons, sliders and pop-up menus, texts of edit and static items,
// rectangles, visibility, enabling and keyboard focus. Every item is addressed as the
// control behind it; a missing control is logged with the code of the routine and the
// getters then answer 0 (or 0 and 1 for a range). Values, minima and maxima are 16-bit.
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/icons/Icons.h"

#include <cstddef>
#include <cstdint>

class SymbolMod;

class UDialogUtils {
public:
    // ---- Item access and geometry
    static ControlRef GetItemControlHandle(DialogRef dialog, int16_t item);
    static Handle GetItemHandle(DialogRef dialog, int16_t item);
    static void SetItemHandle(DialogRef dialog, int16_t item, Handle handle);
    static void GetItemRect(DialogRef dialog, int16_t item, Rect* rect);
    static void SetItemRect(DialogRef dialog, int16_t item, const Rect* rect);
    static void MoveControlRelative(DialogRef dialog, int16_t item, int16_t dh, int16_t dv);
    static void MoveControlAbsolute(DialogRef dialog, int16_t item, int16_t h, int16_t v);
    static void FlashItem(DialogRef dialog, int16_t item);
    static OSStatus EnableDialogItem(DialogRef dialog, int16_t item, Boolean on);
    static void ShowDialogItem(DialogRef dialog, int16_t item, Boolean show);
    static int IsDialogItemActive(DialogRef dialog, int16_t item);
    static OSStatus SetFontStyle(DialogRef dialog, int16_t item, const ControlFontStyleRec* style);
    static OSStatus SetKeyboardFocus(DialogRef dialog, int16_t item);
    static void SetItemTitle(DialogRef dialog, int16_t item, const char* utf8);
    static OSStatus SetIconRefForThisButton(DialogRef dialog, int16_t item, IconRef icon);
    static OSStatus SetIconRefForThisButton(ControlRef control, IconRef icon);

    // ---- Values
    static void SetItemValue(DialogRef dialog, int16_t item, int16_t value);
    static void SetItemMinValue(DialogRef dialog, int16_t item, int16_t value);
    static void SetItemMaxValue(DialogRef dialog, int16_t item, int16_t value);
    static int16_t GetItemValue(DialogRef dialog, int16_t item);
    static int16_t GetItemMinValue(DialogRef dialog, int16_t item);
    static int16_t GetItemMaxValue(DialogRef dialog, int16_t item);
    static void GetLegalRange(DialogRef dialog, int16_t item, int16_t* minimum, int16_t* maximum);
    static void GetLegalRangeAndValue(DialogRef dialog, int16_t item, int16_t* minimum, int16_t* maximum,
                                      int16_t* value);
    // 0 becomes 1, anything else (a mixed 2 too) 0; answers the new value.
    static int16_t ToggleCheckBox(DialogRef dialog, int16_t item);
    // The listed button at index `position` gets 1, the others 0, in list order; stops at
    // the first listed item without a control.
    static void BevelButtomRadioGroupClicked(DialogRef dialog, int16_t position, const int16_t* items, int16_t count);

    // ---- Pop-up menus (the value is the chosen item, from 1)
    static void SetPopupMenuItemMenuSelect(DialogRef dialog, int16_t item, int16_t number);
    static int16_t GetPopupMenuItemMenuSelect(DialogRef dialog, int16_t item);
    // The item of exactly this text is chosen; else, for a number, the first item whose own
    // number lies nearest and less than 100 away takes the text and is chosen. 1 when an
    // item was chosen; 0 otherwise (always for a text that is not a number and matches
    // no item).
    static int SetPopupMenuItemMenuSelectWithCString(DialogRef dialog, int16_t item, const char* text);
    static int SetPopupMenuItemMenuSelectWithCString(ControlRef control, const char* text);
    // The chosen item's text (UTF-8, at most 255 bytes; the buffer holds 256); empty when
    // there is no control or menu. The size-taking forms bound the copy to `size` bytes.
    static void GetPopupMenuItemMenuSelectAsCString(DialogRef dialog, int16_t item, char* text);
    static void GetPopupMenuItemMenuSelectAsCString(DialogRef dialog, int16_t item, char* text, size_t size);
    static void GetPopupMenuItemMenuSelectAsCString(ControlRef control, char* text);
    static void GetPopupMenuItemMenuSelectAsCString(ControlRef control, char* text, size_t size);
    static void AppendMenuToPopupMenu(DialogRef dialog, int16_t item, const char* utf8);
    static void DeleteMenuItemInPopupMenu(DialogRef dialog, int16_t item, int16_t number);

    // ---- Texts
    static void SetItemText(DialogRef dialog, int16_t item, ConstStr255Param text);
    static void GetItemText(DialogRef dialog, int16_t item, Str255 text);
    static OSStatus SetItemTextWithCString(DialogRef dialog, int16_t item, const char* text);
    // At most 255 bytes, cut at the last whole character.
    static void SetStaticItemTextWithCString(DialogRef dialog, int16_t item, const char* text);
    // The edit field's text, at most 1022 bytes cut at the last whole character (the buffer
    // holds 1023); 0, or the non-zero status with the text emptied.
    static OSStatus GetItemTextAsCString(DialogRef dialog, int16_t item, char* text);
    static OSStatus GetItemTextAsCString(DialogRef dialog, int16_t item, char* text, size_t size);
    // -1 when the item has no control.
    static int GetItemTextAsInteger(DialogRef dialog, int16_t item);

    // ---- Slider and edit-field pairs
    static void SynchonizeEditFieldWithSlider(DialogRef dialog, int16_t field, int16_t slider);
    static void SynchonizeEditFieldWithSliderIfEditFieldNotEmpty(DialogRef dialog, int16_t field, int16_t slider);
    static void SynchonizeSliderWithEditField(DialogRef dialog, int16_t field, int16_t slider);
    static void IncreaseSliderEditControlGroup(DialogRef dialog, int16_t field, int16_t slider);
    static void DecreaseSliderEditControlGroup(DialogRef dialog, int16_t field, int16_t slider);

    // ---- Swatch pictures of bevel buttons (defined in graphics/swatches)
    // The small picture a bevel button shows for a colour, line type, marker or fill
    // pattern, with a pop-up indicator at its right. Each maker records a new picture of
    // the frame (owned by the caller until a bevel button shows it, then by the button;
    // null when none can be made) in the current port.
    static PicHandle GetPicHandleForColorSelBevelButton(RGBColor* colour, Rect* frame);
    static PicHandle GetPicHandleForColorSelBevelButtonSmall(RGBColor* colour, Rect* frame);
    static PicHandle GetPicHandleForColorSelBevelButtonViewerSmall(RGBColor* colour, Rect* frame);
    static PicHandle GetPicHandleForColorSelBevelButtonViewerVerySmall(RGBColor* colour, Rect* frame);
    static PicHandle GetPicHandleForColorSelBevelButtonSmallBackDropImage(RGBColor* colour, Rect* frame);
    // Line types 1 to 24 dashed, 25 the word None, 0 and below no line.
    static PicHandle GetPicHandleForLineTypeSelBevelButton(int lineType, Rect* frame);
    static PicHandle GetPicHandleForSymbolSelBevelButton(SymbolMod* marker, Rect* frame);
    static PicHandle GetPicHandleForSymbolSelBevelButtonSmall(SymbolMod* marker, Rect* frame);
    // A colour pattern of the application's table (0 upwards).
    static PicHandle GetPicHandleForPatternSelBevelButton(int pattern, Rect* frame);
    static PicHandle GetPicHandleForPatternSelBevelButtonSmall(int pattern, Rect* frame);
    // A Quartz pattern in the colour.
    static PicHandle GetPicHandleForPatternSelBevelButtonUseQuartzPatterns(int pattern, Rect* frame, RGBColor* colour);
    static PicHandle GetPicHandleForPatternSelBevelButtonSmallUseQuartzPatterns(int pattern, Rect* frame,
                                                                                RGBColor* colour);
    // Install a new swatch as the button's content; the button frees the picture it showed
    // (whatever freeOld says: a set freeOld only logs a button that showed none). Each
    // answers the status of setting the content. A pattern number
    // below 0 is the Quartz pattern -n - 1 (in black unless a colour is given). A glyph
    // marker shows as the button's title instead (answer 0).
    static OSErr ChangePictBevelButtonColorPict(ControlRef control, RGBColor* colour, int freeOld);
    static OSErr ChangePictBevelButtonColorPictSmall(ControlRef control, RGBColor* colour, int freeOld);
    static OSErr ChangePictBevelButtonColorPictViewerSmall(ControlRef control, RGBColor* colour, int freeOld);
    static OSErr ChangePictBevelButtonColorPictViewerVerySmall(ControlRef control, RGBColor* colour, int freeOld);
    static OSErr ChangePictBevelButtonColorPictSmallBackdropImage(ControlRef control, RGBColor* colour, int freeOld);
    static OSErr ChangePictBevelButtonLineTypePict(ControlRef control, int lineType, int freeOld);
    static OSErr ChangePictBevelButtonSymbolPict(ControlRef control, SymbolMod* marker, int freeOld);
    static OSErr ChangePictBevelButtonSymbolPictSmall(ControlRef control, SymbolMod* marker, int freeOld);
    static OSErr ChangePictBevelButtonPatternPict(ControlRef control, int pattern, int freeOld);
    static OSErr ChangePictBevelButtonPatternPict(ControlRef control, int pattern, int freeOld, RGBColor* colour);
    static OSErr ChangePictBevelButtonPatternPictSmall(ControlRef control, int pattern, int freeOld);
    static OSErr ChangePictBevelButtonPatternPictSmall(ControlRef control, int pattern, int freeOld, RGBColor* colour);
    // Frees the button's picture when its content is one; the button shows no picture after.
    static void KillAnyPreviousPictInThisBevelButtonControl(ControlRef control);
};
