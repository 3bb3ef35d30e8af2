// The application's side of the clipboards: the promise keeper that hands requests of
// other programs to the main clipboard, the watch on the system clipboard, and the
// exchange of the main and the undo clipboard.
#include "app/application/ApplicationClipboards.h"

#include "model/clipboard/InternalClipboard.h"

OSStatus ApplicationClipboards::MyScrapPromiseKeeperRealThing(ScrapRef scrap, ScrapFlavorType flavour)
{
    if (!TheInternalClipboard) return 0;
    return TheInternalClipboard->MyScrapPromiseKeeperRealThing(scrap, flavour);
}

// The fingerprint is the system clipboard's change count: it moves with every change of
// hands, so another program's copy is seen even when its flavours have the sizes ours had.
int ApplicationClipboards::HasTheExternalScrapChanged()
{
    ScrapRef scrap = nullptr;
    if (GetCurrentScrap(&scrap) != noErr) return 0;
    const int32_t count = static_cast<int32_t>(PlatformScrapChangeCount());
    if (count == TheExternalScrapChangeCount) return 0;
    TheExternalScrapChangeCount = count;
    return 1;
}

void ApplicationClipboards::SwapClipboards()
{
    InternalClipboard* main = TheInternalClipboard;
    TheInternalClipboard = TheUndoClipboard;
    TheUndoClipboard = main;
    if (TheInternalClipboard) TheInternalClipboard->DefineClipboardAsUndoClipboard(0);
    if (TheUndoClipboard) TheUndoClipboard->DefineClipboardAsUndoClipboard(1);
}

int ApplicationClipboards::KeepTheMainClipboardAside(InternalClipboard* replacement)
{
    if (TheInternalClipboardKeptAside || !replacement) return 0;
    TheInternalClipboardKeptAside = TheInternalClipboard;
    TheInternalClipboard = replacement;
    TheInternalClipboard->DefineClipboardAsUndoClipboard(0);
    return 1;
}

int ApplicationClipboards::BringBackTheKeptAsideClipboard()
{
    if (!TheInternalClipboardKeptAside) return 0;
    delete TheInternalClipboard;
    TheInternalClipboard = TheInternalClipboardKeptAside;
    TheInternalClipboardKeptAside = nullptr;
    return 1;
}
