// The system colour chooser over GtkColorChooserDialog.
#include "platform/dialogs/ColorPicker.h"

#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/events/Events.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtk/gtk.h>

#include <cmath>
#include <string>

namespace {

uint16_t ToComponent(double value)
{
    if (!(value > 0)) return 0;
    if (value >= 1) return 65535;
    return static_cast<uint16_t>(std::lround(value * 65535.0));
}

struct ChooserRun {
    bool ended = false;
    gint response = GTK_RESPONSE_CANCEL;
};

void OnResponse(GtkDialog*, gint response, gpointer data)
{
    auto* run = static_cast<ChooserRun*>(data);
    run->response = response;
    run->ended = true;
}

// A close from the window manager answers the chooser as Cancel does (its close response);
// the chooser stays until the answer is read and is destroyed there, not by GTK first.
gboolean KeepTheChooserUntilItsAnswerIsRead(GtkWidget*, GdkEvent*, gpointer) { return TRUE; }

} // namespace

Boolean GetColor(Point where, ConstStr255Param prompt, const RGBColor* in, RGBColor* out)
{
    if (!out) return false;
    const RGBColor start = in ? *in : RGBColor{0, 0, 0};
    *out = start;
    std::string title = "Colors";
    if (prompt && prompt[0]) title = MacRomanToUTF8(std::string_view(reinterpret_cast<const char*>(prompt + 1), prompt[0]));
    if (ModalScriptingActive()) {
        ScriptedAnswer answer;
        if (TakeScriptedAnswer(kModalColorPicker, title.c_str(), "", &answer) && !answer.cancel) {
            *out = answer.colour;
            return true;
        }
        return false;
    }
    if (!PlatformHasDisplay()) return false;

    GtkWidget* widget = gtk_color_chooser_dialog_new(title.c_str(), nullptr);
    GtkColorChooser* chooser = GTK_COLOR_CHOOSER(widget);
    gtk_color_chooser_set_use_alpha(chooser, FALSE);
    GdkRGBA rgba{start.red / 65535.0, start.green / 65535.0, start.blue / 65535.0, 1.0};
    gtk_color_chooser_set_rgba(chooser, &rgba);
    gtk_window_set_modal(GTK_WINDOW(widget), TRUE);
    if (where.h >= 0 && where.v >= 0) gtk_window_move(GTK_WINDOW(widget), where.h, where.v);
    ChooserRun run;
    g_signal_connect(widget, "response", G_CALLBACK(OnResponse), &run);
    g_signal_connect(widget, "delete-event", G_CALLBACK(KeepTheChooserUntilItsAnswerIsRead), nullptr);
    gtk_widget_show_all(widget);
    // The nested loop only waits: our own windows keep their pending updates until the
    // chooser is gone, and the timers fire meanwhile.
    while (!run.ended) {
        EventRecord event{};
        WaitNextEvent(0, &event, 1, nullptr);
    }
    bool confirmed = run.response == GTK_RESPONSE_OK || run.response == GTK_RESPONSE_ACCEPT;
    if (confirmed) {
        gtk_color_chooser_get_rgba(chooser, &rgba);
        *out = RGBColor{ToComponent(rgba.red), ToComponent(rgba.green), ToComponent(rgba.blue)};
    }
    gtk_widget_destroy(widget);
    return confirmed;
}
