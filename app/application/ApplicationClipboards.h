#pragma once
// The application object's clipboards: the main and the undo internal clipboard, the slot
// that keeps the main one aside while an operation works on a clipboard of its own, and the
// system clipboard as the internal clipboard last worked with it. The layer stands on the
// default axis descriptions (GlobalApplicationClass derives from it) and calls nothing above
// it, so a file that copies or pastes includes this header and reaches the object through
// TheApplicationClipboards().
#include "app/application/ApplicationAxisDefaults.h"

class ApplicationClipboards : public ApplicationAxisDefaults {
public:
    InternalClipboard* GetInternalClipboard() { return TheInternalClipboard; }
    InternalClipboard* GetUndoClipboard() { return TheUndoClipboard; }
    // Exchanges the main and the undo clipboard, and their undo-clipboard marks.
    void SwapClipboards();
    // The saved-clipboard slot, empty except while an operation works on a main clipboard
    // of its own: the main clipboard goes there and `replacement` (taken over) takes its
    // place; 0 when the slot is taken or there is no replacement. Bringing it back deletes
    // the main clipboard of the moment; 0 when the slot was empty.
    InternalClipboard* GetKeptAsideClipboard() { return TheInternalClipboardKeptAside; }
    int KeepTheMainClipboardAside(InternalClipboard* replacement);
    int BringBackTheKeptAsideClipboard();
    // The system clipboard as the internal clipboard last worked with it; 1 when it
    // changed hands since the last look (its change count is kept as the fingerprint).
    ScrapRef GetTheCurrentScrap() const { return TheCurrentScrap; }
    void SetTheCurrentScrap(ScrapRef scrap) { TheCurrentScrap = scrap; }
    ScrapPromiseKeeperUPP GetTheScrapPromiseKeeperUPP() const { return TheScrapPromiseKeeperUPP; }
    int HasTheExternalScrapChanged();
    // Another program's request for a promised flavour, handed to the main clipboard (0
    // without one).
    OSStatus MyScrapPromiseKeeperRealThing(ScrapRef scrap, ScrapFlavorType flavour);
};

// The application object's clipboards; null while no application object exists.
ApplicationClipboards* TheApplicationClipboards();
