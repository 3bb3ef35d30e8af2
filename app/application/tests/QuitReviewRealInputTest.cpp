// The quit's review alert as the user sees it: shown for real on the X server (no scripted
// answer), pictured once it is drawn, and answered with its Cancel button, which keeps the
// program running. A real modal window: it runs with the tests that own the server.
#include "app/window/testing/ApplicationTest.h"

#include "app/registry/testing/RegisteredWindows.h"
#include "platform/events/Timers.h"

#include <gtk/gtk.h>

#include <string>

namespace {

struct AlertWatch {
    int looks = 0;
    bool pictured = false;
    bool answered = false;
    std::string title;
};

// Finds the message dialog on show; after a few looks (so the window system has drawn it)
// takes its picture and presses its Cancel button (response 2).
void WatchForTheAlert(EventLoopTimerRef, void* data)
{
    auto* watch = static_cast<AlertWatch*>(data);
    if (watch->answered) return;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
        GtkWidget* widget = GTK_WIDGET(w->data);
        if (!GTK_IS_MESSAGE_DIALOG(widget) || !gtk_widget_get_mapped(widget)) continue;
        if (++watch->looks < 4) break;
        GdkWindow* window = gtk_widget_get_window(widget);
        gdk_display_sync(gdk_display_get_default());
        GdkPixbuf* pixels = gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window),
                                                       gdk_window_get_height(window));
        if (pixels) {
            watch->pictured = gdk_pixbuf_save(pixels, "quit_review_alert.png", "png", nullptr, nullptr);
            g_object_unref(pixels);
        }
        gchar* text = nullptr;
        g_object_get(widget, "text", &text, nullptr);
        watch->title = text ? text : "";
        g_free(text);
        watch->answered = true;
        gtk_dialog_response(GTK_DIALOG(widget), 2);
        break;
    }
    g_list_free(windows);
}

class QuitReviewRealInputTest : public DisplayApplicationTest {};

} // namespace

TEST_F(QuitReviewRealInputTest, TheReviewAlertAsTheUserSeesIt)
{
    // Two registered worksheets with unsaved changes.
    auto* first = registrytest::RegisteredWindow::Worksheet("First");
    auto* second = registrytest::RegisteredWindow::Worksheet("Second");
    first->unsaved = second->unsaved = 1;
    AlertWatch watch;
    EventLoopTimerRef timer = nullptr;
    ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0.2, 0.1, NewEventLoopTimerUPP(WatchForTheAlert), &watch, &timer),
              noErr);
    EnableModalScripting(false);
    const int answer = app->AreThereAnyUnsavedChanges();
    EnableModalScripting(true);
    RemoveEventLoopTimer(timer);
    delete first;
    delete second;
    EXPECT_TRUE(watch.answered);
    EXPECT_TRUE(watch.pictured);
    EXPECT_EQ(watch.title, "Do you want to review unsaved Quorel documents before quitting ?");
    EXPECT_EQ(answer, -1);
}
