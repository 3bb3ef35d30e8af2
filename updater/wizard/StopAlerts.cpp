/*
 * Runs each alert in a modal loop of its own, over the window last given to SetStopAlertParent.
 * The update core reaches the same dialog through the handler registered here.
 */
#include "updater/wizard/StopAlerts.h"

#include "updater/core/UpdateAlerts.h"

namespace updater {

namespace {
// Held without a reference: the wizard's Run sets it back to null before destroying its dialog.
GtkWindow* gStopAlertParent = nullptr;

void ShowCoreAlert(const char* message, const char* explanation)
{
    AlertTheUserWithThisMessage(message, explanation);
}
} // namespace

void SetStopAlertParent(GtkWindow* parent)
{
    gStopAlertParent = parent;
}

int AlertTheUserWithThisMessage(const char* message, const char* explanation)
{
    // The texts go in as "%s" arguments, so a percent sign in a message is shown as it stands.
    GtkWidget* alert = gtk_message_dialog_new(gStopAlertParent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                              GTK_MESSAGE_ERROR, GTK_BUTTONS_NONE, "%s", message ? message : "");
    if (explanation && *explanation)
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(alert), "%s", explanation);
    gtk_window_set_title(GTK_WINDOW(alert), kUpdaterTitle);
    gtk_dialog_add_button(GTK_DIALOG(alert), "OK", GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(GTK_DIALOG(alert), GTK_RESPONSE_OK);
    gtk_window_set_position(GTK_WINDOW(alert), gStopAlertParent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    // Closing the alert ends the loop as OK does; the response is not looked at.
    gtk_dialog_run(GTK_DIALOG(alert));
    gtk_widget_destroy(alert);
    return 1;
}

void UseStopAlertsForTheUpdateCore()
{
    SetUpdaterAlertHandler(ShowCoreAlert);
}

} // namespace updater
