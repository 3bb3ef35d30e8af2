// Cursors: theme cursors by their GDK names, resource cursors from their PNG files with the
// hot spot the resource gives, set on every toplevel window of ours.
#include "platform/appearance/Appearance.h"

#include "platform/core/System.h"
#include "platform/resources/Resources.h"

#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Keeps one record of which cursor should show and puts it on the toplevel windows through GDK.
// The public calls change the shared state behind C() and then Apply turns it into a GdkCursor.
// Hiding and obscuring win over a resource cursor, and a resource cursor wins over the theme
// cursor. Without a display Apply returns early, so the state still changes and GetCursorState
// still answers from it.
struct CursorsState {
    ThemeCursor theme = kThemeArrowCursor;
    int16_t resourceID = 0;
    int hideLevel = 0;
    bool obscured = false;
    std::map<int16_t, std::unique_ptr<Cursor>> loaded;  // GetCursor's records, kept for good
    std::map<int16_t, CursPtr> masters;                 // their master pointers (the handles)
    std::map<int16_t, GdkCursor*> gdkCursors;           // resource cursors made for the display
};

CursorsState& C()
{
    static CursorsState s;
    return s;
}

const char* GdkNameOf(ThemeCursor cursor)
{
    switch (cursor) {
    case kThemeCopyArrowCursor: return "copy";
    case kThemeAliasArrowCursor: return "alias";
    case kThemeContextualMenuArrowCursor: return "context-menu";
    case kThemeIBeamCursor: return "text";
    case kThemeCrossCursor: return "crosshair";
    case kThemePlusCursor: return "cell";
    case kThemeWatchCursor:
    case kThemeSpinningCursor: return "wait";
    case kThemeClosedHandCursor: return "grabbing";
    case kThemeOpenHandCursor: return "grab";
    case kThemePointingHandCursor:
    case kThemeCountingUpHandCursor:
    case kThemeCountingDownHandCursor:
    case kThemeCountingUpAndDownHandCursor: return "pointer";
    case kThemeResizeLeftCursor: return "w-resize";
    case kThemeResizeRightCursor: return "e-resize";
    case kThemeResizeLeftRightCursor: return "ew-resize";
    case kThemeNotAllowedCursor:
    case kThemePoofCursor: return "not-allowed";
    case kThemeResizeUpCursor: return "n-resize";
    case kThemeResizeDownCursor: return "s-resize";
    case kThemeResizeUpDownCursor: return "ns-resize";
    default: return "default";
    }
}

// Makes the GDK cursor for a 'CURS' resource once and keeps it. A failure is kept too, as null, so
// a picture that cannot be read is logged once and not tried again at each Apply. The map holds
// the reference, so callers must not release the result.
GdkCursor* GdkCursorForResource(int16_t id)
{
    CursorsState& s = C();
    auto found = s.gdkCursors.find(id);
    if (found != s.gdkCursors.end()) return found->second;
    GdkCursor* cursor = nullptr;
    const ResourceFileEntry* entry = GetResourceFileEntry('CURS', id);
    std::string path = GetResourceFilePath('CURS', id);
    GdkDisplay* display = gdk_display_get_default();
    if (entry && !path.empty() && display) {
        GError* error = nullptr;
        GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &error);
        if (pixbuf) {
            cursor = gdk_cursor_new_from_pixbuf(display, pixbuf, entry->hotH, entry->hotV);
            g_object_unref(pixbuf);
        } else {
            std::string message = "Cursor " + std::to_string(id) + " could not be read: " +
                                  (error ? error->message : path);
            PlatformLog(message.c_str());
            if (error) g_error_free(error);
        }
    }
    s.gdkCursors[id] = cursor;
    return cursor;
}

// Shows what the state says on every toplevel window of ours.
void Apply()
{
    // Calling GDK needs a display; the state is already updated by now, so nothing is lost by
    // leaving.
    if (!PlatformHasDisplay()) return;
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return;
    CursorsState& s = C();
    GdkCursor* cursor = nullptr;
    // True for cursors made by name here, which are released at the end; a cursor from
    // GdkCursorForResource stays with its map.
    bool owned = false;
    if (s.hideLevel > 0 || s.obscured) {
        cursor = gdk_cursor_new_from_name(display, "none");
        owned = true;
    } else if (s.resourceID != 0) {
        cursor = GdkCursorForResource(s.resourceID);
    }
    // Reached for a theme cursor, and also when the resource gave no cursor: then the last theme
    // cursor set shows instead.
    if (!cursor && !(s.hideLevel > 0 || s.obscured)) {
        cursor = gdk_cursor_new_from_name(display, GdkNameOf(s.theme));
        owned = true;
    }
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* l = toplevels; l; l = l->next) {
        GdkWindow* w = gtk_widget_get_window(GTK_WIDGET(l->data));
        // A toplevel that is not realized yet has no GdkWindow. GDK takes its own reference to the
        // cursor, which is why ours can be dropped below.
        if (w) gdk_window_set_cursor(w, cursor);
    }
    g_list_free(toplevels);
    if (owned && cursor) g_object_unref(cursor);
}

}  // namespace

CursHandle GetCursor(int16_t cursorID)
{
    CursorsState& s = C();
    auto found = s.masters.find(cursorID);
    // The handle is the address of the map's value. std::map does not move its nodes when others
    // are added, so handles given out earlier stay valid.
    if (found != s.masters.end()) return &found->second;
    const ResourceFileEntry* entry = GetResourceFileEntry('CURS', cursorID);
    if (!entry) return nullptr;
    auto cursor = std::make_unique<Cursor>();
    *cursor = Cursor{};
    // Point takes the vertical part first. The data and mask bits stay zero: the picture is found
    // again through resourceID when the cursor is set.
    cursor->hotSpot = Point{entry->hotV, entry->hotH};
    cursor->resourceID = cursorID;
    CursPtr p = cursor.get();
    s.loaded[cursorID] = std::move(cursor);
    s.masters[cursorID] = p;
    return &s.masters[cursorID];
}

void InitCursor()
{
    CursorsState& s = C();
    s.theme = kThemeArrowCursor;
    s.resourceID = 0;
    s.hideLevel = 0;
    s.obscured = false;
    Apply();
}

// Ends obscuring but leaves the hide level alone, so a cursor set while hidden shows once the
// ShowCursor calls balance.
OSStatus SetThemeCursor(ThemeCursor cursor)
{
    CursorsState& s = C();
    s.theme = cursor;
    s.resourceID = 0;
    s.obscured = false;
    Apply();
    return noErr;
}

void SetCursor(const Cursor* cursor)
{
    CursorsState& s = C();
    s.obscured = false;
    if (cursor && cursor->resourceID != 0) {
        // The theme cursor is left as it was, as the fallback Apply uses if the picture cannot be
        // read.
        s.resourceID = cursor->resourceID;
    } else {
        // A cursor record made by the caller has no picture we can show: the arrow.
        s.theme = kThemeArrowCursor;
        s.resourceID = 0;
    }
    Apply();
}

void HideCursor()
{
    // Only the step from 0 to 1 changes what shows; deeper calls just count.
    if (++C().hideLevel == 1) Apply();
}

void ShowCursor()
{
    CursorsState& s = C();
    // A ShowCursor too many is ignored, so the level never goes below zero and the next HideCursor
    // still hides.
    if (s.hideLevel == 0) return;
    if (--s.hideLevel == 0) Apply();
}

void ObscureCursor()
{
    C().obscured = true;
    Apply();
}

CursorState GetCursorState()
{
    CursorsState& s = C();
    return {s.theme, s.resourceID, s.hideLevel == 0 && !s.obscured, s.obscured};
}
