#include "platform/controls/TextViewAccess.h"

#include "platform/controls/ControlRecord.h"
#include "platform/core/TextConversion.h"

#include <gtk/gtk.h>

#include <algorithm>

using namespace controls_internal;

namespace {

OpaqueControlRef* TextControl(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c && IsTextKind(c->kind) ? c : nullptr;
}

// Whether a text view shows the end of its text: true without a scroll bar to move, or
// with the bar at (within a pixel of) its end.
bool ShowsTheEnd(GtkTextView* view)
{
    GtkAdjustment* bar = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view));
    if (!bar) return true;
    return gtk_adjustment_get_value(bar) + gtk_adjustment_get_page_size(bar) >= gtk_adjustment_get_upper(bar) - 1;
}

// Brings the end of the text into view once the view has laid the new lines out: the
// view measures them in idle calls of its own, so the scroll waits in an idle call of lower
// priority. One wait serves every append made before it runs.
gboolean ScrollToTheEndOnceLaidOut(gpointer data)
{
    auto* view = static_cast<GtkTextView*>(data);
    if (GtkAdjustment* bar = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view)))
        gtk_adjustment_set_value(bar, gtk_adjustment_get_upper(bar) - gtk_adjustment_get_page_size(bar));
    g_object_set_data(G_OBJECT(view), "quorel-scroll-to-end", nullptr);
    g_object_unref(view);
    return G_SOURCE_REMOVE;
}

void FollowTheEnd(GtkTextView* view)
{
    if (g_object_get_data(G_OBJECT(view), "quorel-scroll-to-end")) return;
    g_object_set_data(G_OBJECT(view), "quorel-scroll-to-end", view);
    g_idle_add_full(GTK_TEXT_VIEW_PRIORITY_VALIDATE + 1, ScrollToTheEndOnceLaidOut, g_object_ref(view), nullptr);
}

// How a text view's vertical bar stood when last seen: the height of its page, and whether
// it showed the end of the text.
struct EndWatch {
    double page = 0;
    bool atEnd = true;
};

// A view made shorter keeps the offset of its top line, so a view that showed the end would
// lose sight of it, and of everything appended after (it no longer follows): a view that
// showed the end before its page changed height is brought back to the end. One the user
// has scrolled back keeps the place the user chose. The first page of a view not yet laid
// out is no resize: a view shows its text from the top.
void OnBarChanged(GtkAdjustment* bar, gpointer data)
{
    auto* view = static_cast<GtkTextView*>(data);
    if (gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view)) != bar) return;   // a bar it has since given up
    auto* watch = static_cast<EndWatch*>(g_object_get_data(G_OBJECT(view), "quorel-end-watch"));
    if (!watch) return;
    const double page = gtk_adjustment_get_page_size(bar);
    if (page != watch->page && watch->page > 0 && watch->atEnd) FollowTheEnd(view);
    else watch->atEnd = ShowsTheEnd(view);
    watch->page = page;
}

void WatchTheBar(GtkTextView* view)
{
    GtkAdjustment* bar = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view));
    if (!bar || g_object_get_data(G_OBJECT(view), "quorel-watched-bar") == bar) return;
    g_object_set_data(G_OBJECT(view), "quorel-watched-bar", bar);
    auto* watch = static_cast<EndWatch*>(g_object_get_data(G_OBJECT(view), "quorel-end-watch"));
    watch->page = gtk_adjustment_get_page_size(bar);
    watch->atEnd = ShowsTheEnd(view);
    g_signal_connect_object(bar, "changed", G_CALLBACK(OnBarChanged), view, GConnectFlags(0));
    g_signal_connect_object(bar, "value-changed", G_CALLBACK(OnBarChanged), view, GConnectFlags(0));
}

void OnViewTookABar(GObject* view, GParamSpec*, gpointer)
{
    WatchTheBar(GTK_TEXT_VIEW(view));
}

} // namespace

namespace controls_internal {

void GtkKeepTextViewAtItsEnd(GtkWidget* widget)
{
    GtkTextView* view = GTK_TEXT_VIEW(widget);
    g_object_set_data_full(G_OBJECT(view), "quorel-end-watch", new EndWatch,
                           [](gpointer watch) { delete static_cast<EndWatch*>(watch); });
    g_signal_connect(view, "notify::vadjustment", G_CALLBACK(OnViewTookABar), nullptr);
    WatchTheBar(view);
}

} // namespace controls_internal

int PlatformGetControlText(ControlRef control, std::string* utf8)
{
    OpaqueControlRef* c = TextControl(control);
    if (!c || !utf8) return 0;
    GtkPullText(c);
    *utf8 = c->text;
    return 1;
}

int PlatformGetControlTextSelection(ControlRef control, size_t* start, size_t* end)
{
    OpaqueControlRef* c = TextControl(control);
    if (!c || !start || !end) return 0;
    GtkPullText(c);
    size_t a = UTF8CutLength(c->text, c->selStart), b = UTF8CutLength(c->text, c->selEnd);
    if (b < a) std::swap(a, b);
    *start = a;
    *end = b;
    return 1;
}

int PlatformSetControlTextSelection(ControlRef control, size_t start, size_t end)
{
    OpaqueControlRef* c = TextControl(control);
    if (!c) return 0;
    GtkPullText(c);
    size_t a = UTF8CutLength(c->text, start), b = UTF8CutLength(c->text, end);
    if (b < a) std::swap(a, b);
    c->selStart = a;
    c->selEnd = b;
    GtkSyncSelection(c);
    return 1;
}

int PlatformAppendControlText(ControlRef control, const std::string& utf8)
{
    OpaqueControlRef* c = TextControl(control);
    if (!c) return 0;
    GtkPullText(c);
    const size_t keepStart = c->selStart, keepEnd = c->selEnd;
    c->text += utf8;
    if (c->inner && GTK_IS_TEXT_VIEW(c->inner)) {
        GtkTextView* view = GTK_TEXT_VIEW(c->inner);
        const bool following = ShowsTheEnd(view);

        // Our own change, not the user's: the widget's signals must not feed it back.
        ++c->syncing;
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
        GtkTextIter end;
        gtk_text_buffer_get_end_iter(buffer, &end);
        gtk_text_buffer_insert(buffer, &end, utf8.data(), static_cast<gint>(utf8.size()));
        --c->syncing;
        if (following) FollowTheEnd(view);
    } else if (c->inner) {
        GtkSyncText(c);
    }
    c->selStart = keepStart;
    c->selEnd = keepEnd;
    c->canUndo = false;
    GtkSyncSelection(c);
    return 1;
}

namespace {

// The model's text and selection onto the widget.
void PutTheTextOnTheWidget(OpaqueControlRef* c)
{
    if (c->styled) GtkApplyTextViewStyles(c);
    else GtkSyncText(c);
    GtkSyncSelection(c);
}

} // namespace

int PlatformReplaceControlTextSelection(ControlRef control, const std::string& utf8)
{
    OpaqueControlRef* c = TextControl(control);
    if (!c) return 0;
    if (c->styled) PullTextViewStyles(c);
    else GtkPullText(c);
    size_t a = UTF8CutLength(c->text, c->selStart), b = UTF8CutLength(c->text, c->selEnd);
    if (b < a) std::swap(a, b);
    RememberTextForUndo(c);
    ReplaceControlText(c, a, b, utf8);
    c->selStart = c->selEnd = a + utf8.size();
    PutTheTextOnTheWidget(c);
    return 1;
}

int PlatformCanUndoControlText(ControlRef control)
{
    OpaqueControlRef* c = TextControl(control);
    return c && c->canUndo ? 1 : 0;
}

int PlatformUndoControlText(ControlRef control)
{
    OpaqueControlRef* c = TextControl(control);
    if (!c || !c->canUndo) return 0;
    c->canUndo = false;
    c->text.swap(c->undoText);
    c->undoText.clear();
    c->selStart = std::min(c->undoSelStart, c->text.size());
    c->selEnd = std::min(c->undoSelEnd, c->text.size());
    PutTheTextOnTheWidget(c);
    return 1;
}

int PlatformPlaceTextCaretAt(ControlRef control, Point where)
{
    OpaqueControlRef* c = TextControl(control);
    if (!c) return 0;
    GtkPullText(c);
    int x = where.h - c->bounds.left, y = where.v - c->bounds.top;
    size_t at = c->text.size();
    if (c->inner && GTK_IS_TEXT_VIEW(c->inner)) {
        GtkTextView* view = GTK_TEXT_VIEW(c->inner);
        gint bx = 0, by = 0;
        gtk_text_view_window_to_buffer_coords(view, GTK_TEXT_WINDOW_WIDGET, x, y, &bx, &by);
        GtkTextIter iter;
        gtk_text_view_get_iter_at_location(view, &iter, bx, by);
        gint chars = gtk_text_iter_get_offset(&iter);
        const char* start = c->text.c_str();
        glong total = g_utf8_strlen(start, static_cast<gssize>(c->text.size()));
        at = chars >= total ? c->text.size()
                            : static_cast<size_t>(g_utf8_offset_to_pointer(start, chars) - start);
    } else {
        long line = std::max(0, y) / 16, column = (std::max(0, x) + 3) / 7;
        size_t p = 0;
        for (long k = 0; k < line && p < c->text.size(); ++k) {
            size_t end = c->text.find_first_of("\r\n", p);
            p = end == std::string::npos ? c->text.size() : end + 1;
        }
        size_t lineEnd = c->text.find_first_of("\r\n", p);
        if (lineEnd == std::string::npos) lineEnd = c->text.size();
        at = p;
        for (long k = 0; k < column && at < lineEnd; ++k) {
            ++at;
            while (at < lineEnd && (static_cast<unsigned char>(c->text[at]) & 0xC0) == 0x80) ++at;
        }
    }
    c->selStart = c->selEnd = at;
    GtkSyncSelection(c);
    return 1;
}
