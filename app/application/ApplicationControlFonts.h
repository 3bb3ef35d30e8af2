#pragma once
// The application object's control fonts (app/messages): the four theme fonts (system, small
// system, small emphasised, views), read on first need, and the ten control font kinds made
// from them: 0 to 3 the theme fonts, then the small system font 1, 2 and 3 points smaller and
// the views font likewise. Windows and dialogs give their controls one of those kinds. The
// layer stands on the preference records (GlobalApplicationClass derives from it) and calls
// nothing above it, so a file that only sets control fonts includes this header and reaches
// the object through TheApplicationControlFonts().
#include "app/application/ApplicationPreferenceRecords.h"

class ApplicationControlFonts : public ApplicationPreferenceRecords {
public:
    void GetSystemFontCharacteristics(int kind, short* family, short* size, unsigned char* style);
    void FillInTheControlFontStyleRec(ControlFontStyleRec* record, int kind);
    void FillInTheControlFontStyleRec(ControlFontStyleRec* record, int kind, int justification);
    void FillInTheControlFontStyleRecFromThemeFontID(ControlFontStyleRec* record, unsigned short themeFontID);
    bool SetControlFont(ControlRef control, int kind);
    OSStatus CreateMacRomanEncodingEditiControl(char* text, WindowRef window, Rect* bounds, ControlRef* out, int kind);

protected:
    void LoadTheThemeFonts();
};

// The application object's control fonts; null while no application object exists.
ApplicationControlFonts* TheApplicationControlFonts();
