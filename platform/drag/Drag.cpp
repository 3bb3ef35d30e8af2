/*
 * Keeps drags in memory as items with flavours and connects them to GTK drag and drop. Data from
 * another application arrives through OnDragMotion, which makes a drag and requests one target;
 * OnDragDataReceived fills the drag, and FinishDrop passes it to the receive handlers. In the
 * other direction TrackDrag offers a drag's flavours under MIME names, and OnDragDataGet delivers
 * them, asking the send procedure for promised data first. The handler lists, the set of live
 * drags and the per-window entries for incoming drags are shared state without a lock, so calls
 * belong on the thread that runs GTK.
 */
#include "platform/drag/Drag.h"

#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace {

struct Flavor {
    FlavorType type = 0;
    FlavorFlags flags = 0;
    // True while the sender has named the flavour but not supplied its data. KeepPromise resolves
    // it, and SetDragItemFlavorData clears it.
    bool promised = false;
    std::string bytes;
};

struct Item {
    DragItemRef ref = 0;
    std::vector<Flavor> flavors;
};

// Largest flavour we take from another application.
const size_t kMaximumFlavorSize = size_t(1) << 30;

} // namespace

// The state behind a DragRef. It is created by MakeDrag, which also registers it in LiveDrags, and
// must be freed through DisposeDrag so that the registration goes with it.
struct OpaqueDragRef {
    std::vector<Item> items;
    // Both points are in global coordinates, with v before h.
    Point origin{0, 0}, mouse{0, 0};
    SInt16 modifiers = 0;
    DragAttributes attributes = 0;
    DragSendDataUPP sendProc = nullptr;
    void* sendRefCon = nullptr;
    bool hilite = false;
    WindowRef window = nullptr;
};

namespace {

// A null window makes the entry match whichever window the drag is over; see TrackersFor.
struct TrackingEntry {
    DragTrackingHandlerUPP proc;
    WindowRef window;
    void* refCon;
};
struct ReceiveEntry {
    DragReceiveHandlerUPP proc;
    WindowRef window;
    void* refCon;
};

// The list is a local static, so it is built at first use and does not depend on the order in
// which other files' globals are initialised.
std::vector<TrackingEntry>& Trackers()
{
    static std::vector<TrackingEntry> list;
    return list;
}
std::vector<ReceiveEntry>& Receivers()
{
    static std::vector<ReceiveEntry> list;
    return list;
}
// The drags made and not yet disposed. A reference is looked up here by its pointer value before
// it is followed, so a disposed one is refused without reading freed memory.
std::set<DragRef>& LiveDrags()
{
    static std::set<DragRef> live;
    return live;
}

// Returns the drag itself when it is live and null otherwise, so it serves as a test for null and
// for disposed references at once.
DragRef Live(DragRef drag) { return drag && LiveDrags().count(drag) ? drag : nullptr; }

DragRef MakeDrag()
{
    auto* drag = new OpaqueDragRef;
    LiveDrags().insert(drag);
    return drag;
}

// The pointer goes into the drag's vector, so adding an item can invalidate it. Look the item up
// again after calling out to a handler or send procedure.
Item* FindItem(DragRef drag, DragItemRef ref)
{
    for (Item& item : drag->items)
        if (item.ref == ref) return &item;
    return nullptr;
}

// Accepts a null item, so the result of FindItem can be passed straight in.
Flavor* FindFlavor(Item* item, FlavorType type)
{
    if (!item) return nullptr;
    for (Flavor& f : item->flavors)
        if (f.type == type) return &f;
    return nullptr;
}

// Asks the sender for a promised flavour.
OSErr KeepPromise(DragRef drag, DragItemRef ref, FlavorType type)
{
    // A null here covers an unknown item as well as an unknown flavour; both give
    // badDragFlavorErr.
    Flavor* f = FindFlavor(FindItem(drag, ref), type);
    if (!f) return badDragFlavorErr;
    if (!f->promised) return noErr;
    if (!drag->sendProc) return cantGetFlavorErr;
    // The send procedure is expected to call SetDragItemFlavorData on this same drag, which stores
    // the bytes and clears the promise.
    OSErr err = drag->sendProc(type, drag->sendRefCon, ref, drag);
    // Looked up again because the procedure may have added items or flavours, which can move the
    // vectors' storage and leave the old pointer dangling.
    f = FindFlavor(FindItem(drag, ref), type);
    // The stored data decides, not the returned code: a procedure that returns noErr without
    // supplying data gives cantGetFlavorErr, while one that supplied data counts as a success
    // whatever it returned.
    if (!f || f->promised) return err != noErr ? err : cantGetFlavorErr;
    return noErr;
}

bool IsTextMime(const std::string& mime)
{
    return mime == "text/plain;charset=utf-8" || mime == "UTF8_STRING" || mime == "text/plain" || mime == "STRING" ||
           mime == "TEXT" || mime == "COMPOUND_TEXT";
}

void AddItem(DragRef drag, FlavorType type, std::string bytes)
{
    Item item;
    // References are numbered from 1 in the order of arrival, so the first item gets 1 and the
    // third gets 3.
    item.ref = static_cast<DragItemRef>(drag->items.size() + 1);
    Flavor f;
    f.type = type;
    f.bytes = std::move(bytes);
    item.flavors.push_back(std::move(f));
    drag->items.push_back(std::move(item));
}

// Fills a drag from another application's data; false when nothing usable came.
bool FillFromTarget(DragRef drag, const std::string& mime, const std::string& bytes)
{
    // Checked before any parsing or conversion, so an oversized block is never copied or decoded.
    // Exactly kMaximumFlavorSize bytes is still accepted.
    if (bytes.size() > kMaximumFlavorSize) {
        PlatformLog("A dropped item was too large and was refused");
        return false;
    }
    if (mime == "text/uri-list") {
        std::vector<std::string> paths;
        PlatformParseDroppedURIList(bytes.data(), bytes.size(), &paths);
        for (const std::string& path : paths) {
            HFSFlavor hfs{};
            // An error alone does not refuse the file: it is kept as long as a path was written
            // into the spec. The structure was zeroed above, so an empty path means that nothing
            // was written.
            if (FSPathMakeFSSpec(path.c_str(), &hfs.fileSpec) != noErr && hfs.fileSpec.path[0] == 0) {
                PlatformLog("A dropped file could not be named and was refused");
                continue;
            }
            PlatformGetFileTypeAndCreator(path.c_str(), &hfs.fileType, &hfs.fileCreator);
            // The flavour's bytes are the raw HFSFlavor structure, which is the form OnDragDataGet
            // copies back out when it builds a list of addresses.
            AddItem(drag, kDragFlavorTypeHFS, std::string(reinterpret_cast<const char*>(&hfs), sizeof hfs));
        }
        // False when no line of the list gave an item, which lets PlatformDeliverDrop go on to its
        // next target.
        return !drag->items.empty();
    }
    if (IsTextMime(mime)) {
        std::string utf8 = bytes;
        if (!IsValidUTF8(utf8)) {
            // ISO-8859-1 assigns a character to each byte value, so text that is not valid UTF-8
            // can still be read: the byte 0xE9 becomes é.
            gchar* converted = g_convert(bytes.data(), static_cast<gssize>(bytes.size()), "UTF-8", "ISO-8859-1",
                                         nullptr, nullptr, nullptr);
            utf8 = converted ? converted : "";
            g_free(converted);
        }
        std::u16string units;
        if (!UTF8ToUTF16(utf8, &units)) return false;
        // Text is stored as UTF-16 units in the machine's own byte order, two bytes to a unit,
        // with no terminator: "ab" makes four bytes.
        AddItem(drag, kScrapFlavorTypeUnicode,
                std::string(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)));
        return true;
    }
    ScrapFlavorType type = PlatformScrapFlavorForMimeType(mime);
    // Other image formats that map to the picture flavour are converted, so a receiver asking for
    // that flavour finds picture data. Data already named image/x-pict skips this and is stored
    // unchanged below.
    if (type == kScrapFlavorTypePicture && mime != "image/x-pict") {
        std::string pict;
        if (!PlatformConvertImageToPict(bytes, &pict)) {
            PlatformLog("A dropped image could not be read");
            return false;
        }
        AddItem(drag, kScrapFlavorTypePicture, std::move(pict));
        return true;
    }
    if (!type) return false;
    AddItem(drag, type, bytes);
    return true;
}

// The order in which another application's targets are preferred.
int TargetRank(const std::string& mime)
{
    if (mime == "text/uri-list") return 0;
    if (mime.rfind("application/x-quorel-", 0) == 0) return 1;
    if (mime == "application/pdf") return 2;
    if (mime == "image/x-pict") return 3;
    // This prefix also fits image/x-pict, so the exact test for that name has to come before it.
    if (mime.rfind("image/", 0) == 0) return 4;
    if (IsTextMime(mime)) return mime == "text/plain;charset=utf-8" || mime == "UTF8_STRING" ? 5 : 6;
    return -1;
}

std::vector<TrackingEntry> TrackersFor(WindowRef window)
{
    std::vector<TrackingEntry> list;
    for (const TrackingEntry& e : Trackers())
        if (!e.window || e.window == window) list.push_back(e);
    return list;
}

// Sends one message to the handlers that match the window. TrackersFor returns a copy, so a
// handler may install or remove handlers while the walk goes on; the change takes effect from the
// next message.
void Track(DragTrackingMessage message, WindowRef window, DragRef drag)
{
    for (const TrackingEntry& e : TrackersFor(window))
        if (Live(drag)) e.proc(message, window, e.refCon, drag);
}

// Offers the drop to the matching receivers in the order of installation until one returns noErr.
// If none does, the last receiver's error is the result, and with no receiver at all it is
// dragNotAcceptedErr.
OSErr Receive(WindowRef window, DragRef drag)
{
    // A copy of the matching entries, since a receiver may install or remove handlers while it
    // runs.
    std::vector<ReceiveEntry> list;
    for (const ReceiveEntry& e : Receivers())
        if (!e.window || e.window == window) list.push_back(e);
    OSErr result = dragNotAcceptedErr;
    for (const ReceiveEntry& e : list) {
        result = e.proc(window, e.refCon, drag);
        if (result == noErr) break;
    }
    return result;
}

// Adds the corner of the window's content area: with the content at top 100 and left 50, the local
// point v 10, h 20 becomes v 110, h 70. Without a window, or when its bounds cannot be had, the
// point comes back unchanged.
Point GlobalOf(WindowRef window, Point local)
{
    Rect content{};
    if (window && GetWindowBounds(window, kWindowContentRgn, &content) == noErr)
        return Point{local.v + content.top, local.h + content.left};
    return local;
}

// ---- Drops through GTK --------------------------------------------------------------------

// The drag TrackDrag runs: a drop of it on one of our windows reaches the receivers as the
// same drag, with every flavour (sender-only ones too).
DragRef gOutgoing = nullptr;

// The state of a drag over one window, from its first motion until EndIncoming. GTK reports
// motion, leave, drop and data in separate callbacks, and these flags carry the progress from one
// to the next.
struct Incoming {
    DragRef drag = nullptr;
    // False when the drag is the one TrackDrag is running. That drag belongs to TrackDrag's
    // caller, so EndIncoming must not dispose it.
    bool owned = true;
    // dataRequested keeps motion from requesting the data repeatedly, dataReady means an answer
    // has come even if it was unusable, and dropPending marks a drop that has happened but is not
    // finished.
    bool dataRequested = false, dataReady = false, dropPending = false, left = false;
};

std::map<WindowRef, Incoming>& IncomingDrags()
{
    static std::map<WindowRef, Incoming> map;
    return map;
}
// The windows whose canvas already has the drop signals connected. HookWindow runs for each
// handler installed, and a second connection would deliver each GTK event twice.
std::set<WindowRef>& HookedWindows()
{
    static std::set<WindowRef> set;
    return set;
}

// Ends the window's incoming drag: the handlers get their last message, and a drag made in
// OnDragMotion is disposed. Calling it without an entry does nothing.
void EndIncoming(WindowRef window)
{
    auto found = IncomingDrags().find(window);
    if (found == IncomingDrags().end()) return;
    DragRef drag = found->second.drag;
    bool owned = found->second.owned;
    // The entry goes before the handlers run, so a call that comes back here for the same window
    // finds nothing and cannot end the drag twice. The drag and its ownership were copied out
    // first because the erase invalidates the iterator.
    IncomingDrags().erase(found);
    if (Live(drag)) {
        Track(kDragTrackingLeaveHandler, window, drag);
        // Evaluated after the leave message, in which a handler may already have disposed the
        // drag; DisposeDrag looks the reference up again and refuses it in that case.
        if (owned) DisposeDrag(drag);
    }
}

// Picks the offered target with the lowest TargetRank, or GDK_NONE when none is usable. The strict
// comparison lets the first one listed win a tie.
GdkAtom BestTarget(GdkDragContext* context)
{
    GdkAtom best = GDK_NONE;
    int bestRank = 1000;
    for (GList* t = gdk_drag_context_list_targets(context); t; t = t->next) {
        GdkAtom atom = GDK_POINTER_TO_ATOM(t->data);
        gchar* name = gdk_atom_name(atom);
        int rank = name ? TargetRank(name) : -1;
        g_free(name);
        if (rank >= 0 && rank < bestRank) {
            bestRank = rank;
            best = atom;
        }
    }
    return best;
}

// GTK calls this for each pointer movement over a hooked canvas. The first call for a window sets
// up its Incoming entry; later ones update the position and report the movement.
gboolean OnDragMotion(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, gpointer data)
{
    auto window = static_cast<WindowRef>(data);
    GdkAtom target = BestTarget(context);
    // FALSE tells GTK that this place takes no drop. It returns before the map is touched, so an
    // unusable drag leaves no entry behind.
    if (target == GDK_NONE) return FALSE;
    // Creates an empty entry when there is none, and a null drag in it then marks the first
    // motion.
    Incoming& in = IncomingDrags()[window];
    bool fresh = !in.drag;
    if (fresh) {
        // GTK gives a source widget only for a drag started in this same application, so a null
        // one means the data comes from elsewhere.
        GtkWidget* source = gtk_drag_get_source_widget(context);
        if (source && Live(gOutgoing)) {
            in.drag = gOutgoing;
            in.owned = false;
            // The drag already holds its items, so nothing is requested from GTK. Marking the data
            // ready makes OnDragDrop finish at once.
            in.dataRequested = in.dataReady = true;
            in.drag->attributes = kDragInsideSenderApplication;
            if (source == widget) in.drag->attributes |= kDragInsideSenderWindow;
            else in.drag->attributes |= kDragHasLeftSenderWindow;
        } else {
            in.drag = MakeDrag();
            in.drag->window = window;
            in.drag->origin = GlobalOf(window, Point{y, x});
        }
    }
    // The pointer is over the window again, so an EndIfNoDrop still waiting from an earlier leave
    // must not end the drag.
    in.left = false;
    in.drag->mouse = GlobalOf(window, Point{y, x});
    if (!in.dataRequested) {
        in.dataRequested = true;
        // The data is requested during the motion, not at the drop, so that tracking handlers can
        // look at the flavours. It arrives through OnDragDataReceived, and the first messages may
        // go out while the drag has no items yet.
        gtk_drag_get_data(widget, context, target, time);
    }
    if (fresh) {
        Track(kDragTrackingEnterHandler, window, in.drag);
        Track(kDragTrackingEnterWindow, window, in.drag);
    }
    Track(kDragTrackingInWindow, window, in.drag);
    // With no default behaviour set on the canvas, GTK leaves this answer to us; it tells the
    // source that a drop here would be a copy.
    gdk_drag_status(context, GDK_ACTION_COPY, time);
    return TRUE;
}

// Runs when the main loop is idle after a leave. By then a drop that belonged to the leave has set
// dropPending, and a return to the window has cleared left; if neither happened, the drag has
// really gone.
gboolean EndIfNoDrop(gpointer data)
{
    auto window = static_cast<WindowRef>(data);
    auto found = IncomingDrags().find(window);
    if (found != IncomingDrags().end() && found->second.left && !found->second.dropPending) EndIncoming(window);
    return G_SOURCE_REMOVE;
}

void OnDragLeave(GtkWidget*, GdkDragContext*, guint, gpointer data)
{
    auto window = static_cast<WindowRef>(data);
    auto found = IncomingDrags().find(window);
    if (found == IncomingDrags().end() || !found->second.drag) return;
    found->second.left = true;
    Track(kDragTrackingLeaveWindow, window, found->second.drag);
    // GTK leaves before it drops: the handler is left only when no drop follows.
    g_idle_add(EndIfNoDrop, window);
}

// Hands the drag to the receivers, reports the outcome to GTK and ends the entry. It is reached
// from OnDragDrop when the data is already there, and otherwise from OnDragDataReceived.
void FinishDrop(WindowRef window, GdkDragContext* context, guint time)
{
    Incoming& in = IncomingDrags()[window];
    // A drag without items is refused here, so receivers are not called for data that could not be
    // used.
    OSErr result = in.drag && !in.drag->items.empty() ? Receive(window, in.drag) : dragNotAcceptedErr;
    // The first flag reports success. The second stays FALSE, so the source is not asked to delete
    // its data.
    gtk_drag_finish(context, result == noErr, FALSE, time);
    EndIncoming(window);
}

gboolean OnDragDrop(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time, gpointer data)
{
    auto window = static_cast<WindowRef>(data);
    Incoming& in = IncomingDrags()[window];
    if (!in.drag) return FALSE;
    // Set before any data is requested: it keeps EndIfNoDrop from ending the drag and tells
    // OnDragDataReceived to complete the drop when the data comes.
    in.dropPending = true;
    in.drag->mouse = GlobalOf(window, Point{y, x});
    if (in.dataReady) {
        FinishDrop(window, context, time);
    } else {
        GdkAtom target = BestTarget(context);
        if (target == GDK_NONE) {
            gtk_drag_finish(context, FALSE, FALSE, time);
            EndIncoming(window);
        } else {
            gtk_drag_get_data(widget, context, target, time);
        }
    }
    return TRUE;
}

void OnDragDataReceived(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* selection, guint, guint time,
                        gpointer data)
{
    auto window = static_cast<WindowRef>(data);
    auto found = IncomingDrags().find(window);
    // A late answer is ignored here. When both the motion and the drop asked for the data, the
    // first answer completes the drop and removes the entry, and the second finds none.
    if (found == IncomingDrags().end() || !found->second.drag) return;
    Incoming& in = found->second;
    if (!in.dataReady) {
        // Set even when the answer is empty or cannot be used. The waiting drop then ends as a
        // refusal and does not wait for more data.
        in.dataReady = true;
        gint length = gtk_selection_data_get_length(selection);
        const guchar* raw = gtk_selection_data_get_data(selection);
        gchar* name = gdk_atom_name(gtk_selection_data_get_target(selection));
        if (length > 0 && raw && name)
            FillFromTarget(in.drag, name, std::string(reinterpret_cast<const char*>(raw), static_cast<size_t>(length)));
        g_free(name);
    }
    if (in.dropPending) FinishDrop(window, context, time);
}

void HookWindow(WindowRef window)
{
    // Does nothing for a null window, without a display, or for a window already hooked.
    if (!window || !PlatformHasDisplay() || HookedWindows().count(window)) return;
    GtkWidget* canvas = GetWindowCanvas(window);
    if (!canvas) return;
    HookedWindows().insert(window);
    // The zero flags switch off GTK's own motion, highlight and drop handling, so the callbacks
    // below must answer the status and finish the drop themselves. The target list is supplied
    // separately further down.
    gtk_drag_dest_set(canvas, static_cast<GtkDestDefaults>(0), nullptr, 0, GDK_ACTION_COPY);
    GtkTargetList* targets = gtk_target_list_new(nullptr, 0);
    gtk_target_list_add_uri_targets(targets, 0);
    gtk_target_list_add(targets, gdk_atom_intern_static_string("application/pdf"), 0, 0);
    gtk_target_list_add(targets, gdk_atom_intern_static_string("image/x-pict"), 0, 0);
    gtk_target_list_add_image_targets(targets, 0, FALSE);
    gtk_target_list_add_text_targets(targets, 0);
    gtk_drag_dest_set_target_list(canvas, targets);
    // The canvas holds its own reference to the list by now, so this gives up only the local one.
    gtk_target_list_unref(targets);
    g_signal_connect(canvas, "drag-motion", G_CALLBACK(OnDragMotion), window);
    g_signal_connect(canvas, "drag-leave", G_CALLBACK(OnDragLeave), window);
    g_signal_connect(canvas, "drag-drop", G_CALLBACK(OnDragDrop), window);
    g_signal_connect(canvas, "drag-data-received", G_CALLBACK(OnDragDataReceived), window);
    // The swapped connection passes the window as the first argument. Forgetting it matters
    // because a later window may get the same address, and HookWindow would otherwise take it as
    // already hooked.
    g_signal_connect_swapped(canvas, "destroy", G_CALLBACK(+[](gpointer w) {
                                 HookedWindows().erase(static_cast<WindowRef>(w));
                                 IncomingDrags().erase(static_cast<WindowRef>(w));
                             }),
                             window);
}

// ---- Drags started here -------------------------------------------------------------------

struct Outgoing {
    DragRef drag;
    // The MIME names offered to GTK with the flavour behind each. The position in this vector is
    // the info number GTK hands back to OnDragDataGet, so the order must not change during the
    // drag.
    std::vector<std::pair<std::string, FlavorType>> offers;
    // Set by the signal handlers in TrackDrag: ended stops its loop and failed decides its result.
    bool ended = false, failed = false;
};

// GTK calls this when a destination asks for one of the offered types. Returning without setting
// the selection leaves the request unanswered.
void OnDragDataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* selection, guint info, guint, gpointer data)
{
    auto* out = static_cast<Outgoing*>(data);
    if (info >= out->offers.size() || !Live(out->drag)) return;
    const std::string& mime = out->offers[info].first;
    FlavorType type = out->offers[info].second;
    if (type == kDragFlavorTypeHFS) {
        std::string list;
        // Files from the whole drag go into one list, one address to a line. Other types below
        // deliver the first item that has the flavour. An item whose promise fails is skipped, and
        // the rest are still sent.
        for (const Item& item : out->drag->items) {
            if (KeepPromise(out->drag, item.ref, type) != noErr) continue;
            const Flavor* f = FindFlavor(FindItem(out->drag, item.ref), type);
            // The bytes come from whoever added the flavour, so their length is checked before the
            // structure is copied out.
            if (!f || f->bytes.size() < sizeof(HFSFlavor)) continue;
            HFSFlavor hfs;
            std::memcpy(&hfs, f->bytes.data(), sizeof hfs);
            // The path may lack a terminator, and g_filename_to_uri reads up to one.
            hfs.fileSpec.path[sizeof hfs.fileSpec.path - 1] = '\0';
            gchar* uri = g_filename_to_uri(hfs.fileSpec.path, nullptr, nullptr);
            if (uri) list += std::string(uri) + "\r\n";
            g_free(uri);
        }
        gtk_selection_data_set(selection, gdk_atom_intern(mime.c_str(), FALSE), 8,
                               reinterpret_cast<const guchar*>(list.data()), static_cast<gint>(list.size()));
        return;
    }
    // The reference is kept, not a pointer to the item, because KeepPromise may run a send
    // procedure that moves the items.
    DragItemRef ref = 0;
    for (const Item& item : out->drag->items)
        if (FindFlavor(const_cast<Item*>(&item), type)) {
            ref = item.ref;
            break;
        }
    if (!ref || KeepPromise(out->drag, ref, type) != noErr) return;
    std::string bytes = FindFlavor(FindItem(out->drag, ref), type)->bytes;
    if (IsTextMime(mime)) {
        std::string utf8 = bytes;
        if (type == kScrapFlavorTypeUnicode) {
            // Whole units only: five bytes give two units, and the odd byte is left out.
            std::u16string units(bytes.size() / 2, u'\0');
            if (!units.empty()) std::memcpy(units.data(), bytes.data(), units.size() * 2);
            if (!UTF16ToUTF8(units, &utf8)) return;
        }
        // GTK encodes the text for the target that was asked for, so one UTF-8 string serves the
        // different text names.
        gtk_selection_data_set_text(selection, utf8.data(), static_cast<gint>(utf8.size()));
        return;
    }
    if (mime == "image/png") {
        std::string png;
        if (!PlatformConvertPictToPNG(bytes, &png)) return;
        bytes = std::move(png);
    }
    gtk_selection_data_set(selection, gdk_atom_intern(mime.c_str(), FALSE), 8,
                           reinterpret_cast<const guchar*>(bytes.data()), static_cast<gint>(bytes.size()));
}

} // namespace

// A UPP is the plain procedure pointer here: making one allocates nothing, and the dispose
// functions have nothing to free.
DragTrackingHandlerUPP NewDragTrackingHandlerUPP(DragTrackingHandlerProcPtr proc) { return proc; }
DragReceiveHandlerUPP NewDragReceiveHandlerUPP(DragReceiveHandlerProcPtr proc) { return proc; }
DragSendDataUPP NewDragSendDataUPP(DragSendDataProcPtr proc) { return proc; }
void DisposeDragTrackingHandlerUPP(DragTrackingHandlerUPP) {}
void DisposeDragReceiveHandlerUPP(DragReceiveHandlerUPP) {}
void DisposeDragSendDataUPP(DragSendDataUPP) {}

// A handler is identified by its procedure and window together. The same procedure may be
// installed for another window, but a second install for the same window is refused even with a
// different refCon.
OSErr InstallTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow, void* handlerRefCon)
{
    if (!trackingHandler) return paramErr;
    for (const TrackingEntry& e : Trackers())
        if (e.proc == trackingHandler && e.window == theWindow) return duplicateHandlerErr;
    Trackers().push_back(TrackingEntry{trackingHandler, theWindow, handlerRefCon});
    HookWindow(theWindow);
    return noErr;
}

OSErr InstallReceiveHandler(DragReceiveHandlerUPP receiveHandler, WindowRef theWindow, void* handlerRefCon)
{
    if (!receiveHandler) return paramErr;
    for (const ReceiveEntry& e : Receivers())
        if (e.proc == receiveHandler && e.window == theWindow) return duplicateHandlerErr;
    Receivers().push_back(ReceiveEntry{receiveHandler, theWindow, handlerRefCon});
    HookWindow(theWindow);
    return noErr;
}

// Finds the entry by the same pair that InstallTrackingHandler checks. The window stays hooked to
// GTK, so installing again later connects no signal twice.
OSErr RemoveTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow)
{
    auto& list = Trackers();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->proc == trackingHandler && it->window == theWindow) {
            list.erase(it);
            return noErr;
        }
    return handlerNotFoundErr;
}

OSErr RemoveReceiveHandler(DragReceiveHandlerUPP receiveHandler, WindowRef theWindow)
{
    auto& list = Receivers();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->proc == receiveHandler && it->window == theWindow) {
            list.erase(it);
            return noErr;
        }
    return handlerNotFoundErr;
}

OSErr CountDragItems(DragRef theDrag, UInt16* numItems)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (!numItems) return paramErr;
    *numItems = static_cast<UInt16>(std::min<size_t>(theDrag->items.size(), 0xFFFF));
    return noErr;
}

// Indexes start at 1, so 0 gives badDragItemErr, and in a drag of two items 2 is the last valid
// index.
OSErr GetDragItemReferenceNumber(DragRef theDrag, UInt16 index, DragItemRef* theItemRef)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (!theItemRef) return paramErr;
    if (index < 1 || index > theDrag->items.size()) return badDragItemErr;
    *theItemRef = theDrag->items[index - 1].ref;
    return noErr;
}

OSErr CountDragItemFlavors(DragRef theDrag, DragItemRef theItemRef, UInt16* numFlavors)
{
    if (!Live(theDrag)) return badDragRefErr;
    Item* item = FindItem(theDrag, theItemRef);
    if (!item) return badDragItemErr;
    if (!numFlavors) return paramErr;
    *numFlavors = static_cast<UInt16>(std::min<size_t>(item->flavors.size(), 0xFFFF));
    return noErr;
}

OSErr GetFlavorType(DragRef theDrag, DragItemRef theItemRef, UInt16 index, FlavorType* theType)
{
    if (!Live(theDrag)) return badDragRefErr;
    Item* item = FindItem(theDrag, theItemRef);
    if (!item) return badDragItemErr;
    if (!theType) return paramErr;
    if (index < 1 || index > item->flavors.size()) return badDragFlavorErr;
    *theType = item->flavors[index - 1].type;
    return noErr;
}

OSErr GetFlavorFlags(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, FlavorFlags* theFlags)
{
    if (!Live(theDrag)) return badDragRefErr;
    Item* item = FindItem(theDrag, theItemRef);
    if (!item) return badDragItemErr;
    Flavor* f = FindFlavor(item, theType);
    if (!f) return badDragFlavorErr;
    if (!theFlags) return paramErr;
    *theFlags = f->flags | (f->promised ? static_cast<FlavorFlags>(flavorDataPromised) : 0u);
    return noErr;
}

// Asking for the size of a promised flavour makes the sender produce the data, since the size is
// not known before that.
OSErr GetFlavorDataSize(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, Size* dataSize)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (!FindItem(theDrag, theItemRef)) return badDragItemErr;
    if (!dataSize) return paramErr;
    OSErr err = KeepPromise(theDrag, theItemRef, theType);
    if (err != noErr) return err;
    *dataSize = static_cast<Size>(FindFlavor(FindItem(theDrag, theItemRef), theType)->bytes.size());
    return noErr;
}

// On input dataSize is the room at dataPtr and on output the number of bytes copied. A null
// dataPtr is allowed with a size of 0.
OSErr GetFlavorData(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, void* dataPtr, Size* dataSize,
                    UInt32 dataOffset)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (!FindItem(theDrag, theItemRef)) return badDragItemErr;
    if (!dataSize || *dataSize < 0 || (!dataPtr && *dataSize > 0)) return paramErr;
    OSErr err = KeepPromise(theDrag, theItemRef, theType);
    if (err != noErr) return err;
    // Both lookups are sure to succeed, because KeepPromise returns noErr only after finding the
    // flavour with its data present.
    const std::string& bytes = FindFlavor(FindItem(theDrag, theItemRef), theType)->bytes;
    // An offset past the end is pulled back to it, so the subtraction below cannot wrap. With 10
    // bytes stored and room for 5, offset 8 copies 2 bytes and offset 20 copies none; both return
    // noErr.
    size_t offset = std::min<size_t>(dataOffset, bytes.size());
    size_t n = std::min(bytes.size() - offset, static_cast<size_t>(*dataSize));
    if (n) std::memcpy(dataPtr, bytes.data() + offset, n);
    *dataSize = static_cast<Size>(n);
    return noErr;
}

OSErr GetDragMouse(DragRef theDrag, Point* mouse, Point* globalPinnedMouse)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (mouse) *mouse = theDrag->mouse;
    if (globalPinnedMouse) *globalPinnedMouse = theDrag->mouse;
    return noErr;
}

OSErr GetDragOrigin(DragRef theDrag, Point* globalInitialMouse)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (!globalInitialMouse) return paramErr;
    *globalInitialMouse = theDrag->origin;
    return noErr;
}

// A drag keeps one set of modifiers, so the three results are equal. It is 0 until
// PlatformSetDragAttributesAndModifiers sets it, and each pointer may be null.
OSErr GetDragModifiers(DragRef theDrag, SInt16* modifiers, SInt16* mouseDownModifiers, SInt16* mouseUpModifiers)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (modifiers) *modifiers = theDrag->modifiers;
    if (mouseDownModifiers) *mouseDownModifiers = theDrag->modifiers;
    if (mouseUpModifiers) *mouseUpModifiers = theDrag->modifiers;
    return noErr;
}

OSErr GetDragAttributes(DragRef theDrag, DragAttributes* flags)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (!flags) return paramErr;
    *flags = theDrag->attributes;
    return noErr;
}

// The region and the inside flag are not used: the whole canvas is highlighted. The flag is
// recorded even without a display, so that HideDragHilite has a matching state to clear.
OSErr ShowDragHilite(DragRef theDrag, RgnHandle, Boolean)
{
    if (!Live(theDrag)) return badDragRefErr;
    theDrag->hilite = true;
    if (theDrag->window && PlatformHasDisplay())
        if (GtkWidget* canvas = GetWindowCanvas(theDrag->window)) gtk_drag_highlight(canvas);
    return noErr;
}

OSErr HideDragHilite(DragRef theDrag)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (theDrag->hilite && theDrag->window && PlatformHasDisplay())
        if (GtkWidget* canvas = GetWindowCanvas(theDrag->window)) gtk_drag_unhighlight(canvas);
    theDrag->hilite = false;
    return noErr;
}

// The new drag has no items and belongs to the caller, who must end it with DisposeDrag.
OSErr NewDrag(DragRef* theDrag)
{
    if (!theDrag) return paramErr;
    *theDrag = MakeDrag();
    (*theDrag)->attributes = kDragInsideSenderApplication | kDragInsideSenderWindow;
    return noErr;
}

OSErr PlatformSetDragAttributesAndModifiers(DragRef theDrag, DragAttributes attributes, SInt16 modifiers)
{
    if (!Live(theDrag)) return badDragRefErr;
    theDrag->attributes = attributes;
    theDrag->modifiers = modifiers;
    return noErr;
}

// Counts incoming drags made by the GTK callbacks as well as those from NewDrag.
size_t PlatformCountOfLiveDrags() { return LiveDrags().size(); }

// A second call with the same reference returns badDragRefErr and frees nothing.
OSErr DisposeDrag(DragRef theDrag)
{
    if (!Live(theDrag)) return badDragRefErr;
    LiveDrags().erase(theDrag);
    delete theDrag;
    return noErr;
}

// Adds a flavour, creating the item when its reference is new; the caller chooses the reference
// numbers. A null dataPtr makes the flavour a promise, and dataSize is then ignored.
OSErr AddDragItemFlavor(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, const void* dataPtr,
                        Size dataSize, FlavorFlags theFlags)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (dataPtr && dataSize < 0) return paramErr;
    Item* item = FindItem(theDrag, theItemRef);
    if (!item) {
        theDrag->items.push_back(Item{theItemRef, {}});
        item = &theDrag->items.back();
    }
    if (FindFlavor(item, theType)) return duplicateFlavorErr;
    Flavor f;
    f.type = theType;
    // The promised bit is removed from the stored flags, because the promised field holds that
    // state and GetFlavorFlags puts the bit back when needed.
    f.flags = theFlags & ~flavorDataPromised;
    f.promised = dataPtr == nullptr;
    if (dataPtr) f.bytes.assign(static_cast<const char*>(dataPtr), static_cast<size_t>(dataSize));
    item->flavors.push_back(std::move(f));
    return noErr;
}

// Writes part or all of an existing flavour's data, whether it was promised or not, so a send
// procedure can supply its data in several pieces.
OSErr SetDragItemFlavorData(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, const void* dataPtr,
                            Size dataSize, UInt32 dataOffset)
{
    if (!Live(theDrag)) return badDragRefErr;
    Item* item = FindItem(theDrag, theItemRef);
    if (!item) return badDragItemErr;
    Flavor* f = FindFlavor(item, theType);
    if (!f) return badDragFlavorErr;
    // The sum is made in 64 bits, so a large offset cannot wrap round and slip under the limit.
    if (dataSize < 0 || (!dataPtr && dataSize > 0) || static_cast<uint64_t>(dataOffset) + dataSize > kMaximumFlavorSize)
        return paramErr;
    size_t end = static_cast<size_t>(dataOffset) + static_cast<size_t>(dataSize);
    // The data grows but never shrinks, and a gap is filled with zero bytes. With 4 bytes stored,
    // writing 3 at offset 6 gives 9 bytes, of which those at 4 and 5 are zero.
    if (f->bytes.size() < end) f->bytes.resize(end);
    if (dataSize) std::memcpy(&f->bytes[dataOffset], dataPtr, static_cast<size_t>(dataSize));
    f->promised = false;
    return noErr;
}

OSErr SetDragSendProc(DragRef theDrag, DragSendDataUPP sendProc, void* dragSendRefCon)
{
    if (!Live(theDrag)) return badDragRefErr;
    theDrag->sendProc = sendProc;
    theDrag->sendRefCon = dragSendRefCon;
    return noErr;
}

OSStatus SetDragImageWithCGImage(DragRef inDrag, CGImageRef, const HIPoint*, DragImageFlags)
{
    // The drag shows GTK's own icon; the image is accepted and not drawn.
    return Live(inDrag) ? noErr : badDragRefErr;
}

// Runs the drag to its end before returning, turning the main loop itself meanwhile. Other events
// are handled during that time, and their handlers may even dispose the drag.
OSErr TrackDrag(DragRef theDrag, const EventRecord* theEvent, RgnHandle)
{
    if (!Live(theDrag)) return badDragRefErr;
    if (theDrag->items.empty()) return paramErr;
    if (!PlatformHasDisplay()) return dragNotAcceptedErr;
    WindowRef window = nullptr;
    Point where = theEvent ? theEvent->where : Point{0, 0};
    FindWindow(where, &window);
    // When no window lies under the point, the front window's canvas serves as the drag's source.
    if (!window) window = FrontWindow();
    GtkWidget* canvas = window ? GetWindowCanvas(window) : nullptr;
    if (!canvas) return dragNotAcceptedErr;
    theDrag->origin = where;
    theDrag->window = window;

    Outgoing out{theDrag, {}, false, false};
    std::set<std::string> seen;
    for (const Item& item : theDrag->items)
        for (const Flavor& f : item.flavors) {
            // Such flavours are not offered to other applications, but our own windows still see
            // them because they receive the same drag.
            if (f.flags & flavorSenderOnly) continue;
            std::vector<std::string> mimes = f.type == kDragFlavorTypeHFS ? std::vector<std::string>{"text/uri-list"}
                                                                         : PlatformScrapMimeTypesForFlavor(f.type);
            for (const std::string& mime : mimes)
                if (seen.insert(mime).second) out.offers.emplace_back(mime, f.type);
        }
    GtkTargetList* targets = gtk_target_list_new(nullptr, 0);
    // The loop index becomes the target's info number, with which OnDragDataGet finds the offer.
    for (size_t i = 0; i < out.offers.size(); ++i)
        gtk_target_list_add(targets, gdk_atom_intern(out.offers[i].first.c_str(), FALSE), 0, static_cast<guint>(i));
    gulong get = g_signal_connect(canvas, "drag-data-get", G_CALLBACK(OnDragDataGet), &out);
    gulong end = g_signal_connect(canvas, "drag-end", G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gpointer d) {
                                      static_cast<Outgoing*>(d)->ended = true;
                                  }),
                                  &out);
    gulong failed =
        g_signal_connect(canvas, "drag-failed", G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkDragResult, gpointer d) {
                             static_cast<Outgoing*>(d)->failed = true;
                             // FALSE lets GTK carry on with its own handling of the failed drag.
                             return FALSE;
                         }),
                         &out);
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    // GTK wants the starting point relative to the canvas: a global h of 150 with the content's
    // left edge at 100 gives 50. The 1 is the mouse button that holds the drag.
    GdkDragContext* context = gtk_drag_begin_with_coordinates(
        canvas, targets, static_cast<GdkDragAction>(GDK_ACTION_COPY | GDK_ACTION_MOVE), 1, nullptr,
        where.h - content.left, where.v - content.top);
    gtk_target_list_unref(targets);
    if (context) {
        // Set before the loop so that OnDragMotion recognises a drag over our own windows, and
        // cleared afterwards so that no later drag is taken for this one. The loop stops at
        // drag-end or as soon as the drag is disposed.
        gOutgoing = theDrag;
        while (!out.ended && Live(theDrag)) g_main_context_iteration(nullptr, TRUE);
        gOutgoing = nullptr;
    } else {
        out.failed = true;
    }
    // The handlers point at out, which lives on this stack frame, so they must be disconnected
    // before the function returns.
    g_signal_handler_disconnect(canvas, get);
    g_signal_handler_disconnect(canvas, end);
    g_signal_handler_disconnect(canvas, failed);
    return out.failed ? userCanceledErr : noErr;
}

// Returns true once the pointer has moved far enough to start a drag and false when the button is
// released first.
Boolean WaitMouseMoved(Point initialGlobalMouse)
{
    // The movement that starts a drag: GTK's drag threshold, else 4 pixels.
    int threshold = 4;
    if (PlatformHasDisplay())
        if (GtkSettings* settings = gtk_settings_get_default()) g_object_get(settings, "gtk-dnd-drag-threshold", &threshold, nullptr);
    EventRecord event{};
    while (StillDown()) {
        Point now{};
        GetGlobalMouse(&now);
        // The axes are compared separately: with a threshold of 4, a move of 3 across and 3 down
        // is not enough, while 4 across alone is.
        if (std::abs(now.h - initialGlobalMouse.h) >= threshold || std::abs(now.v - initialGlobalMouse.v) >= threshold)
            return true;
        WaitNextEvent(0, &event, 1, nullptr);
    }
    return false;
}

// Replaces the contents of paths with the local files in the list and returns how many refusals
// were made. Blank lines, comments and addresses that are not files are passed over without
// counting.
int PlatformParseDroppedURIList(const char* bytes, size_t size, std::vector<std::string>* paths)
{
    if (!paths) return 0;
    paths->clear();
    if (!bytes) return 0;
    int refused = 0;
    size_t start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        std::string line(bytes + start, end - start);
        start = end + 1;
        // Trim spaces and tabs around the line; the list's line ends may be CRLF or LF.
        size_t a = line.find_first_not_of(" \t"), b = line.find_last_not_of(" \t");
        // CRLF leaves an empty line between its two characters, and that is dropped here along
        // with blank lines.
        if (a == std::string::npos) continue;
        line = line.substr(a, b - a + 1);
        if (line[0] == '#') continue;
        // A NUL inside the line would cut the address short in the C string call below, so such a
        // line is passed over.
        if (line.find('\0') != std::string::npos || line.compare(0, 7, "file://") != 0) continue;
        if (paths->size() >= static_cast<size_t>(kMaximumDropItems)) {
            PlatformLog("Too many files were dropped; the rest were refused");
            // Reaching the limit counts as one refusal, however many lines are left.
            ++refused;
            break;
        }
        gchar* path = g_filename_from_uri(line.c_str(), nullptr, nullptr);
        if (!path) {
            PlatformLog("A dropped file address could not be read and was refused");
            ++refused;
            continue;
        }
        std::string name = path;
        g_free(path);
        if (!IsValidUTF8(name)) {
            PlatformLog("A dropped file whose name is not UTF-8 was refused");
            ++refused;
            continue;
        }
        // A name of exactly kFilePathCapacity bytes is refused too, which leaves a byte for the
        // terminator in a buffer of that size.
        if (name.size() >= kFilePathCapacity) {
            PlatformLog("A dropped file whose path is too long was refused");
            ++refused;
            continue;
        }
        paths->push_back(std::move(name));
    }
    return refused;
}

// Plays a whole drop on a window without GTK, from the first tracking message to the last, taking
// the targets as pairs of MIME name and bytes. The messages follow the order a real drop gives:
// the window is left before the receivers run, and the handler after them.
OSErr PlatformDeliverDrop(WindowRef window, Point localMouse, const std::vector<std::pair<std::string, std::string>>& targets)
{
    DragRef drag = MakeDrag();
    drag->window = window;
    drag->origin = drag->mouse = GlobalOf(window, localMouse);
    std::vector<std::pair<int, size_t>> ranked;
    for (size_t i = 0; i < targets.size(); ++i) {
        int rank = TargetRank(targets[i].first);
        if (rank >= 0) ranked.emplace_back(rank, i);
    }
    std::stable_sort(ranked.begin(), ranked.end());
    // One target supplies the data: the best ranked one that can be read. If an image ranked 4
    // fails to convert, text ranked 5 is tried next.
    for (const auto& r : ranked)
        if (FillFromTarget(drag, targets[r.second].first, targets[r.second].second)) break;
    Track(kDragTrackingEnterHandler, window, drag);
    Track(kDragTrackingEnterWindow, window, drag);
    Track(kDragTrackingInWindow, window, drag);
    Track(kDragTrackingLeaveWindow, window, drag);
    OSErr result = !drag->items.empty() ? Receive(window, drag) : dragNotAcceptedErr;
    Track(kDragTrackingLeaveHandler, window, drag);
    // A handler may have disposed the drag by now, so it is freed only if it is still live.
    if (Live(drag)) DisposeDrag(drag);
    return result;
}
