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
