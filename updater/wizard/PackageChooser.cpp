#include "updater/wizard/PackageChooser.h"

#include "updater/core/UpdateAlerts.h"
#include "updater/wizard/StopAlerts.h"

#include <string>
#include <vector>

#ifndef QUOREL_SUPPORT_ADDRESS
#define QUOREL_SUPPORT_ADDRESS ""
#endif

namespace updater {

namespace {
constexpr int kChooserCancelled = -128;   // userCanceledErr

// The location field offers the completion of a typed folder's name as a selected "/" once
// it has read the folder's parent, and Return on "name/" opens the folder instead of
// choosing it. Whether it is offered before the user's Return depends on how fast the user
// typed, so the same keys would choose the folder or open it: Return drops the offered "/"
// first and always chooses the folder typed. A "/" the user typed is not selected and stays.
gboolean DropOfferedSlashOnReturn(GtkWidget* window, GdkEventKey* event, gpointer)
{
    if (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter && event->keyval != GDK_KEY_ISO_Enter)
        return FALSE;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
    if (!focus || !GTK_IS_ENTRY(focus)) return FALSE;
    GtkEditable* field = GTK_EDITABLE(focus);
    gint start = 0, end = 0;
    if (!gtk_editable_get_selection_bounds(field, &start, &end)) return FALSE;
    const gint length = gtk_entry_get_text_length(GTK_ENTRY(focus));
    gchar* offered = gtk_editable_get_chars(field, start, end);
    const bool slashOffered = end == length && start == end - 1 && g_strcmp0(offered, "/") == 0;
    g_free(offered);
    if (slashOffered) gtk_editable_delete_selection(field);
    return FALSE;   // Return goes on to the field, which chooses
}
}

const char* UpdaterSupportAddress()
{
    return QUOREL_SUPPORT_ADDRESS;
}

void ShowUpdateOutcome(int result, int systemError)
{
    const UpdateOutcomeText text = UpdateOutcomeAlert(result, systemError, UpdaterSupportAddress());
    AlertTheUserWithThisMessage(text.message.c_str(), text.explanation.c_str());
}

int DoOpenTarnoPackageDocument(GtkWindow* parent, const UpdatePayload& payload)
{
    GtkWidget* chooser = gtk_file_chooser_dialog_new(kPackageChooserTitle, parent, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
                                                     "_Cancel", GTK_RESPONSE_CANCEL, "_Choose", GTK_RESPONSE_ACCEPT,
                                                     nullptr);
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(chooser), TRUE);
    gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(chooser), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    g_signal_connect(chooser, "key-press-event", G_CALLBACK(DropOfferedSlashOnReturn), nullptr);
    const gint response = gtk_dialog_run(GTK_DIALOG(chooser));
    // The chosen folders as local paths, in the order the chooser gives them; an item that
    // has no local path is skipped without a message.
    std::vector<std::string> folders;
    if (response == GTK_RESPONSE_ACCEPT) {
        GSList* files = gtk_file_chooser_get_files(GTK_FILE_CHOOSER(chooser));
        for (GSList* f = files; f; f = f->next) {
            char* path = g_file_get_path(G_FILE(f->data));
            if (path) folders.emplace_back(path);
            g_free(path);
        }
        g_slist_free_full(files, g_object_unref);
    }
    gtk_widget_destroy(chooser);
    if (response != GTK_RESPONSE_ACCEPT) return kChooserCancelled;
    for (const std::string& folder : folders) {
        int systemError = 0;
        const int result = UpdateTarno3(folder.c_str(), payload, &systemError);
        ShowUpdateOutcome(result, systemError);
    }
    return 0;
}

} // namespace updater
