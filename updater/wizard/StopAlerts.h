#pragma once
// The updater's own stop alert: a modal GTK message dialog with the message as its primary
// text, the explanation below it and one default button "OK", over the wizard when one is
// shown. The update core's alerts (UpdateAlerts.h) come here once the program has set
// UseStopAlertsForTheUpdateCore.
#include <gtk/gtk.h>

namespace updater {

// Shows the alert and returns once the user has dismissed it; answers 1 (the OK button).
int AlertTheUserWithThisMessage(const char* message, const char* explanation);

// The window alerts are shown over (null: none); the wizard sets it while it is shown.
void SetStopAlertParent(GtkWindow* parent);

// Makes the update core's alerts these stop alerts.
void UseStopAlertsForTheUpdateCore();

// The title every alert of the updater carries.
inline constexpr const char* kUpdaterTitle = "Quorel 2 Updater";

} // namespace updater
