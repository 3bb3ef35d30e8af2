#pragma once
// The application object's Text menu (app/application): the Text menu (143, with Font 144,
// Size 145 and Style 146; 147 and 148 must exist) set for the text selection of the front
// window or of a dialog's field, and the chosen font, size and style read back. The layer
// stands on the colour themes (GlobalApplicationClass derives from it) and calls nothing
// above it, so a file that sets or reads the Text menu includes this header and reaches the
// object through TheApplicationTextMenu().
#include "app/application/ApplicationColourThemes.h"

class ApplicationTextMenu : public ApplicationColourThemes {
public:
    int HandleTextMenuSettings(const char* font, int size, int style, int justification, int leading, int a, int b);
    // The Text and style menus for an edit-text selection in a dialog or palette: kind 1
    // disables the Text menu; the letter is the selection's style-markup letter or a blank.
    void HandleTextMenuSettingsForEditTextControlSelection(int kind, char styleLetter);
    void HandleTextMenuSettingsWithFontFam(short fontFamily, int size, int style, int justification, int leading,
                                           int scriptItems, int keepItems);
    // The style the style submenu shows (0 plain when none is checked).
    BXFontStyle GetSelectedFontStyle();
    // The checked font's family, the checked size (10 when none) and the style; false
    // without the menus, and in the form with the font item (1 when none is checked) also
    // when no font is checked.
    bool GetMainMenuFontCharacteristics(short* fontFamily, BXFontStyle* style, int* size);
    bool GetMainMenuFontCharacteristics(short* fontFamily, int* fontItem, BXFontStyle* style, int* size);
    void SetGlobalFontMenuFont(int item);
    void SetGlobalFontMenuSize(int item);
    BXFontStyle GetNewSelectedFontStyleAndUpdateMenu(int item, int* scriptPosition);
};

// The application object's Text menu; null while no application object exists.
ApplicationTextMenu* TheApplicationTextMenu();
