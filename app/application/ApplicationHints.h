#pragma once
// The application object's Hints palette and display messages (app/messages): the palette
// (the message lister), which the object makes on first use and owns; the hint texts composed
// from display messages, which the Bx_DrawThemeTextBox family posts to it (despite their name
// they draw nothing: the rectangle and colour are not used); and the keyed paragraphs of
// "Bx_ErrorMessages.txt". The layer stands on the Text menu (GlobalApplicationClass derives
// from it) and calls nothing above it, so a file that posts hints or reads display messages
// includes this header and reaches the object through TheApplicationHints().
#include "app/application/ApplicationTextMenu.h"

#include <string>

class ApplicationMessageListerPalette;

class ApplicationHints : public ApplicationTextMenu {
public:
    // ---- the Hints palette and hint texts
    void ToggleTheApplicationMessageListerPalette();
    bool IsApplicationMessageListerVisible();
    void ShowApplicationMessageListerPalette(int show);
    void CloseIfEmptyMessagePallette();
    void CloseAndEmptyMessagePallette();
    // Mode -1000 shows the palette first; a blank text clears it.
    void NewMessageToMessagePallette(char* text, int mode);
    int IsMouseHoveringOverApplicationMessageListerPalette();
    // The application's hook for a control hit in the Hints palette: nothing to do.
    void NewHandleClick(ControlRef) {}
    // The hint of one to four message lists (or keys, all of which must be found) posted
    // to the Hints palette; the rectangle and colour are not used.
    void Bx_DrawThemeTextBox(SearchableBxNamedObjectList* list1, SearchableBxNamedObjectList* list2,
                             SearchableBxNamedObjectList* list3, SearchableBxNamedObjectList* list4, Rect* rect,
                             RGBColor* colour);
    void Bx_DrawThemeTextBox(char* key1, char* key2, char* key3, char* key4, Rect* rect, RGBColor* colour);
    void Bx_DrawThemeTextBox(SearchableBxNamedObjectList* list1, SearchableBxNamedObjectList* list2,
                             SearchableBxNamedObjectList* list3, Rect* rect, RGBColor* colour);
    void Bx_DrawThemeTextBox(char* key1, char* key2, char* key3, Rect* rect, RGBColor* colour);
    void Bx_DrawThemeTextBox(SearchableBxNamedObjectList* list1, SearchableBxNamedObjectList* list2, Rect* rect,
                             RGBColor* colour);
    void Bx_DrawThemeTextBox(char* key1, char* key2, Rect* rect, RGBColor* colour);
    void Bx_DrawThemeTextBox(SearchableBxNamedObjectList* list, Rect* rect, RGBColor* colour);
    void Bx_DrawThemeTextBox(char* key, Rect* rect, RGBColor* colour);
    // The two built-in hints; any other key posts nothing.
    void Bx_DrawThemeTextBox(char* key);
    // The composed text of the lists (lines joined by line feeds, embedded "@key@" lines
    // replaced by their message); 0 when a list is missing or empty.
    int ComposeTheHintText(SearchableBxNamedObjectList* const* lists, int count, std::string* text);

    // ---- display messages (app/messages): the keyed paragraphs of "Bx_ErrorMessages.txt".
    // The file's paragraphs, or null when the file is missing (an empty list without a
    // Resources folder).
    SearchableBxNamedObjectList* LoadAndCreateListOfDisplayMessages(const char* fileName);
    // The object keeps the list (and disposes of the one it held).
    void SetTheDisplayMessages(SearchableBxNamedObjectList* list);
    // The paragraph of the key (ignoring case), or null.
    SearchableBxNamedObjectList* GetPointerToMessageListInGlobalMessageList(const char* key);
    // 1 when every key the application uses is present.
    int TestDisplayMessages();

protected:
    // The Hints palette, made on first need (null when it cannot be).
    ApplicationMessageListerPalette* TheMessageListerPaletteMadeIfNeeded();
    void PostTheHintText(SearchableBxNamedObjectList* const* lists, int count);
    void PostTheHintOfTheKeys(const char* const* keys, int count);
};

// The application object's Hints palette and display messages; null while no application
// object exists.
ApplicationHints* TheApplicationHints();
