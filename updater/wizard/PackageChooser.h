#pragma once
// The last page's work: the chooser of installed copies, the update of each chosen copy in
// turn and the alert that tells its outcome, dismissed before the next copy is updated.
#include "updater/core/PackageUpdate.h"

#include <gtk/gtk.h>

namespace updater {

inline constexpr const char* kPackageChooserTitle = "Locate The Quorel 2 Application Package You Want to Update";

// The support address the unknown-error alert names (the build setting QUOREL_SUPPORT_ADDRESS;
// empty when none is set).
const char* UpdaterSupportAddress();

// Shows the update's outcome alert (UpdateOutcomeAlert).
void ShowUpdateOutcome(int result, int systemError);

// Shows the folder chooser (several folders at once) over parent and updates every chosen
// folder with the payload, each with its alert. Cancelling ends without an alert.
// Answers 0, or -128 (userCanceledErr) when the chooser was cancelled.
int DoOpenTarnoPackageDocument(GtkWindow* parent, const UpdatePayload& payload);

} // namespace updater
