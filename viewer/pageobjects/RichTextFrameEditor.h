#pragma once
// The rich-text frame editor: a small modal window over the viewer in which a frame's RTF
// text is edited in a styled multi-line text view, under a header strip with four
// alignment buttons (left, centre, full, right), a colour button and OK and Cancel.
//
// The window is as wide as the frame's one-to-one rectangle plus 32 pixels (the scroll bar
// and the margins) and as high as the rectangle plus the 23-pixel header; OK and Cancel
// tell the parent window (MovableModalDialogWasHit 1 or 2), which reads the text back as
// RTF and closes the editor. RTF goes in and out through the RTF codec in memory.
#include "app/window/WindowBases.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/controls/Controls.h"
#include "platform/core/StyledText.h"
#include "platform/icons/Icons.h"

#include <string>

class ColorPaletteSelection;

class NewModalTextBoxWindow : public BaseNewAppOrWindowModalWindow {
public:
    // The rectangle is the frame's, in global coordinates (left, right, top, bottom); the
    // window is titled `title` followed by " (1:1)"; windowModal 0 makes it application-modal.
    NewModalTextBoxWindow(BaseWindow* parent, char* title, long left, long right, long top, long bottom,
                          int windowModal);
    ~NewModalTextBoxWindow() override;

    // Replaces the text by the RTF bytes; bytes that are not RTF leave the text empty.
    void LoadRTFData(void* rtf, long length);
    // The text as RTF in a new handle (the caller disposes of it) and its byte count, or null.
    Handle GetPointerToCreatedRichTextFormatVersionOfTextCallerMustRelease(long* length);

    // Alignment of the text: 0 left, 1 centre, 2 full, 3 right; the matching button is on.
    void SetAlignment(int alignment);
    // Attributes of the selection.
    void DoFont(short family) override;
    void DoFontSize(int size) override;
    // shift 1 raises and 2 lowers the selection by the application's superscript and
    // subscript settings; otherwise the face becomes the style's (1 italic, 2 bold,
    // 3 underline, 4 bold italic, 5 italic underline, 6 bold italic underline, 7 bold
    // underline, any other plain).
    void DoFontStyle(BXFontStyle style, int shift) override;
    void DoFontJust(int) override;
    void DoFontLeading(int) override;

    void NewHandleClick(ControlRef control) override;
    // Reports the selection's style to the text menu: code 1 and " " with nothing selected,
    // else code 100 and the letter of a continuous face ("P", "B", "I", "U", "C", "D", "E")
    // or " ".
    void HandleSelections();
    // The code and letter HandleSelections reports.
    int GetSelectionReport(char* letter);
    void ColorControlPaletteAction();
    static void ColorControlPalette(ControlRef control, int16_t part);
    OSStatus RespondToAppOrWindowModalWindowEvents(EventRef event) override;
    OSStatus WindowHandleCommandEvent(EventRef event);
    OSStatus WindowHandleMenuEvent(EventRef event);
    OSStatus WindowHandleWindowEvent(EventRef event);
    OSStatus TextViewProcessHICommand(const HICommand& command);
    OSStatus GetMinimumWindowSize(EventRef event) override;
    void RespondToLiveResize(EventRef event) override;
    void Draw() override;
    void GetWindowContentRect(longRect* rect) override;
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;

    // For tests and the viewer: the controls of the window.
    ControlRef GetTextView() const { return textView; }
    ControlRef GetAlignmentButton(int k) const { return k >= 0 && k < 4 ? alignmentButtons[k] : nullptr; }
    ControlRef GetColourButton() const { return colourButton; }
    ControlRef GetOKButton() const { return okButton; }
    ControlRef GetCancelButton() const { return cancelButton; }
    static constexpr int kHeaderHeight = 23;
    static constexpr int kMinimumWidth = 112;
    static constexpr int kMinimumHeight = kHeaderHeight + 18;

private:
    void SetUpTheControls();
    void PlaceTheTextView();
    // Replaces the selection by plain text in the style before it.
    void ReplaceSelection(const std::string& utf8);
    std::string SelectedText();

    ControlRef textView = nullptr;
    ControlRef header = nullptr;
    ControlRef okButton = nullptr;
    ControlRef cancelButton = nullptr;
    ControlRef colourButton = nullptr;
    ControlRef alignmentButtons[4] = {};
    CIconHandle ownIcons[4] = {};   // icons loaded here when the application has none
    int headerHeight = kHeaderHeight;
    int colourClickCount = 0;
    ControlActionUPP colourAction = nullptr;
    ColorPaletteSelection* openPalette = nullptr;
    int busy = 0;
    RGBColor windowColour{0, 0, 0};
    long lastColourNumber = 0;
};
