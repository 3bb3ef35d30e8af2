#include "platform/testing/ClipboardFake.h"

#include "platform/core/System.h"
#include "platform/scrap/Scrap.h"

#include <gtk/gtk.h>

namespace {
std::vector<std::pair<std::string, std::string>>& ForeignTargets()
{
    static std::vector<std::pair<std::string, std::string>> targets;
    return targets;
}

void ForeignGet(GtkClipboard*, GtkSelectionData* data, guint info, gpointer)
{
    const auto& targets = ForeignTargets();
    if (info >= targets.size()) return;
    const std::string& bytes = targets[info].second;
    gtk_selection_data_set(data, gdk_atom_intern(targets[info].first.c_str(), FALSE), 8,
                           reinterpret_cast<const guchar*>(bytes.data()), static_cast<gint>(bytes.size()));
}

void ForeignClear(GtkClipboard*, gpointer) {}
} // namespace

void FakeForeignClipboard(const std::vector<std::pair<std::string, std::string>>& targets)
{
    if (!PlatformHasDisplay()) {
        PlatformScrapSetForeignContents(targets);
        return;
    }
    // On a display another owner takes the real clipboard; the scrap learns of it from
    // GTK's owner-change notice, as it would from another program.
    ScrapRef scrap = nullptr;
    GetCurrentScrap(&scrap);  // the scrap listens to the clipboard from its first use
    static GObject* otherOwner = G_OBJECT(g_object_new(G_TYPE_OBJECT, nullptr));
    ForeignTargets() = targets;
    std::vector<GtkTargetEntry> entries;
    for (size_t i = 0; i < ForeignTargets().size(); ++i)
        entries.push_back(GtkTargetEntry{const_cast<gchar*>(ForeignTargets()[i].first.c_str()), 0, static_cast<guint>(i)});
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    UInt32 before = PlatformScrapChangeCount();
    gtk_clipboard_set_with_owner(clipboard, entries.data(), static_cast<guint>(entries.size()), ForeignGet,
                                 ForeignClear, otherOwner);
    // Up to ten seconds: under a loaded test run the notice can take well over one.
    for (int i = 0; i < 2000 && PlatformScrapChangeCount() == before; ++i) {
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        if (PlatformScrapChangeCount() == before) g_usleep(5000);
    }
}

bool ReadClipboardAsForeignApplication(const std::string& mimeType, std::string* bytes)
{
    if (!bytes) return false;
    if (!PlatformHasDisplay()) return PlatformScrapBytesForMimeType(mimeType, bytes) != 0;
    // Through the X server, as another application would ask.
    return PlatformWaitForClipboardBytes(mimeType, bytes);
}
