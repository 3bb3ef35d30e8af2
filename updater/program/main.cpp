// quorel-updater: the wizard that writes the build it carries into installed copies of the
// application.
#include "updater/program/BuiltPayload.h"
#include "updater/wizard/StopAlerts.h"
#include "updater/wizard/Tarno3Updater.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // A program that writes programs into installations never runs with rights its user
    // lacks: installed set-user-ID or set-group-ID, anyone who may start it could write into
    // every copy its owner may write. Root updates root's copies by running it as root.
    if (getuid() != geteuid() || getgid() != getegid()) {
        std::fprintf(stderr, "quorel-updater: it does not run set-user-ID or set-group-ID; run it as the owner "
                             "of the installation you want to update\n");
        return 1;
    }
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "quorel-updater: no display can be opened\n");
        return 1;
    }
    updater::UseStopAlertsForTheUpdateCore();
    const updater::UpdatePayload payload = updater::BuiltUpdatePayload();
    updater::Tarno3Updater wizard(payload);
    wizard.Run();
    return 0;
}
