// quorel-render-dialog ID out.png: builds one dialog (or alert) record of the bundle's
// resources on the display and writes the window with its widgets as a PNG, so authored
// dialogs can be reviewed. Run it under the virtual X server:
//   xvfb-run -a -s "-screen 0 1600x1200x24" quorel-render-dialog 129 alert.png
#include "platform/core/System.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/Events.h"
#include "platform/events/PlatformInit.h"
#include "platform/files/Bundle.h"
#include "platform/resources/Resources.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The exit status without a display, which the build's test of the program counts as skipped.
constexpr int kNoDisplay = 77;

int Usage()
{
    std::fprintf(stderr, "usage: quorel-render-dialog ID out.png\n");
    return 2;
}

// The widgets are mapped and laid out once GTK has run for a moment.
void Settle()
{
    for (int i = 0; i < 60; ++i) {
        PumpPlatformEvents();
        g_usleep(5000);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || !*argv[2]) return Usage();
    char* end = nullptr;
    long id = std::strtol(argv[1], &end, 10);
    if (!*argv[1] || *end || id < -32768 || id > 32767) return Usage();
    // The same fonts on every machine: the bundle's font configuration, unless one is set.
    std::string fonts = PlatformResourcesFolderPath() + "/fonts.conf";
    if (!std::getenv("FONTCONFIG_FILE") && g_file_test(fonts.c_str(), G_FILE_TEST_EXISTS))
        setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 0);
    if (!PlatformInitialise(&argc, &argv)) {
        std::fprintf(stderr, "quorel-render-dialog needs a display (run it under xvfb-run)\n");
        return kNoDisplay;
    }
    const ResourceDialog* record = GetResourceDialog(static_cast<int>(id));
    if (!record) record = GetResourceAlert(static_cast<int>(id));
    if (!record) {
        std::fprintf(stderr, "quorel-render-dialog: there is no dialog or alert %ld\n", id);
        return 1;
    }
    DialogRef dialog = NewDialogFromResourceRecord(*record, reinterpret_cast<WindowRef>(static_cast<intptr_t>(-1)));
    if (!dialog) {
        std::fprintf(stderr, "quorel-render-dialog: dialog %ld could not be built\n", id);
        return 1;
    }
    WindowRef window = GetDialogWindow(dialog);
    ShowWindow(window);
    DrawDialog(dialog);
    Settle();
    GtkWidget* gtkWindow = GetWindowGtkWindow(window);
    int width = gtkWindow ? gtk_widget_get_allocated_width(gtkWindow) : 0;
    int height = gtkWindow ? gtk_widget_get_allocated_height(gtkWindow) : 0;
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "quorel-render-dialog: the window of dialog %ld did not show\n", id);
        DisposeDialog(dialog);
        return 1;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(gtkWindow, cr);
    cairo_destroy(cr);
    // Written beside the target and renamed over it, so a failed write leaves no half file.
    std::string temporary = std::string(argv[2]) + ".part";
    bool written = cairo_surface_write_to_png(surface, temporary.c_str()) == CAIRO_STATUS_SUCCESS &&
                   std::rename(temporary.c_str(), argv[2]) == 0;
    if (!written) std::remove(temporary.c_str());
    cairo_surface_destroy(surface);
    DisposeDialog(dialog);
    if (!written) {
        std::fprintf(stderr, "quorel-render-dialog: %s could not be written\n", argv[2]);
        return 1;
    }
    return 0;
}
