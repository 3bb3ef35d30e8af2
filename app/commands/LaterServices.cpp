// Services of later parts of the application that the commands and the document opener
// call, in the least form that keeps every command sound until those parts land: no
// message palette to toggle, no recent-files lists, no style menu to consult.
#include "app/application/GlobalApplicationClass.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage("least: ", name);
}
} // namespace

void GlobalApplicationClass::ToggleTheApplicationMessageListerPalette()
{
    static int logged = 0;
    LogOnce(&logged, "ToggleTheApplicationMessageListerPalette");
}

// Does nothing, by design.
void GlobalApplicationClass::ToggleViewerPaneErrorMessagesState() {}

void GlobalApplicationClass::ProvideTarnoHelpinAdobeAcrobatReader() { OpenThePDFUserGuide(); }

void GlobalApplicationClass::CopyPDFUserGuideOutfromApplication() { CopyThePDFUserGuide(); }

void GlobalApplicationClass::DoWebLog()
{
    static int logged = 0;
    LogOnce(&logged, "DoWebLog");
}

void GlobalApplicationClass::RotateMainDocumentWindowsForward()
{
    static int logged = 0;
    LogOnce(&logged, "RotateMainDocumentWindowsForward");
}

void GlobalApplicationClass::RotateMainDocumentWindowsBackward()
{
    static int logged = 0;
    LogOnce(&logged, "RotateMainDocumentWindowsBackward");
}

void GlobalApplicationClass::RotatePalletteWindowsForward()
{
    static int logged = 0;
    LogOnce(&logged, "RotatePalletteWindowsForward");
}

void GlobalApplicationClass::RotatePalletteWindowsBackward()
{
    static int logged = 0;
    LogOnce(&logged, "RotatePalletteWindowsBackward");
}

void GlobalApplicationClass::SetGlobalFontMenuFont(int) {}

void GlobalApplicationClass::SetGlobalFontMenuSize(int) {}

BXFontStyle GlobalApplicationClass::GetNewSelectedFontStyleAndUpdateMenu(int, int* scriptPosition)
{
    // As without a style submenu: plain, no script position.
    if (scriptPosition) *scriptPosition = 0;
    return static_cast<BXFontStyle>(0);
}

int GlobalApplicationClass::InterpretMenuSelectionAllTypes(int, FSSpec*) { return 1; }

void GlobalApplicationClass::FileOpenedOrSavedAsOrSaved(FSSpec*, int, int) {}
