#pragma once
// Finding the wizard's windows and parts while it runs its modal loops (tests drive it from a
// timer of the GLib loop those loops pump), and pictures of a window.
#include "updater/wizard/StopAlerts.h"
#include "updater/wizard/Tarno3Updater.h"

#include <cairo.h>
#include <gtk/gtk.h>

#include <cstring>
#include <string>

namespace updatertest {

// The widget of that name below root (the dialogs' inner parts included), or null.
inline GtkWidget* FindWidgetNamed(GtkWidget* root, const char* name)
{
    if (!root) return nullptr;
    if (std::strcmp(gtk_widget_get_name(root), name) == 0) return root;
    if (!GTK_IS_CONTAINER(root)) return nullptr;
    struct Search {
        const char* name;
        GtkWidget* found;
    } search{name, nullptr};
    gtk_container_forall(
        GTK_CONTAINER(root),
        [](GtkWidget* child, gpointer data) {
            auto* s = static_cast<Search*>(data);
            if (!s->found) s->found = FindWidgetNamed(child, s->name);
        },
        &search);
    return search.found;
}

// The first widget of the type below root, or null.
inline GtkWidget* FindWidgetOfType(GtkWidget* root, GType type)
{
    if (!root) return nullptr;
    if (G_TYPE_CHECK_INSTANCE_TYPE(root, type)) return root;
    if (!GTK_IS_CONTAINER(root)) return nullptr;
    struct Search {
        GType type;
        GtkWidget* found;
    } search{type, nullptr};
    gtk_container_forall(
        GTK_CONTAINER(root),
        [](GtkWidget* child, gpointer data) {
            auto* s = static_cast<Search*>(data);
            if (!s->found) s->found = FindWidgetOfType(child, s->type);
        },
        &search);
    return search.found;
}

// A shown top-level window of the type (mapped, when asked), or null.
inline GtkWidget* ShownWindowOfType(GType type, bool mapped)
{
    GList* all = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* l = all; l && !found; l = l->next) {
        GtkWidget* w = GTK_WIDGET(l->data);
        if (G_TYPE_CHECK_INSTANCE_TYPE(w, type) && gtk_widget_get_visible(w) && (!mapped || gtk_widget_get_mapped(w)))
            found = w;
    }
    g_list_free(all);
    return found;
}

// The wizard's dialog while it is shown (its pages' stack tells it from the other dialogs).
inline GtkWidget* ShownWizard()
{
    GList* all = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* l = all; l && !found; l = l->next) {
        GtkWidget* w = GTK_WIDGET(l->data);
        if (gtk_widget_get_mapped(w) && FindWidgetNamed(w, updater::kWizardStackName)) found = w;
    }
    g_list_free(all);
    return found;
}

// The page the wizard shows: 0, 1 or 2, or -1.
inline int ShownWizardPage(GtkWidget* wizard)
{
    GtkWidget* stack = FindWidgetNamed(wizard, updater::kWizardStackName);
    const char* name = stack ? gtk_stack_get_visible_child_name(GTK_STACK(stack)) : nullptr;
    for (int page = 0; name && page < 3; ++page)
        if (std::strcmp(name, updater::kWizardPageNames[page]) == 0) return page;
    return -1;
}

// Answers every shown dialog as its close button would, so that a test that lost its way ends.
inline void EndEveryShownDialog()
{
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l; l = l->next)
        if (GTK_IS_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
            gtk_dialog_response(GTK_DIALOG(l->data), GTK_RESPONSE_DELETE_EVENT);
    g_list_free(all);
}

// An alert's primary and secondary texts, as "message / explanation".
inline std::string AlertTexts(GtkWidget* alert)
{
    gchar* text = nullptr;
    gchar* secondary = nullptr;
    g_object_get(alert, "text", &text, "secondary-text", &secondary, nullptr);
    std::string both = std::string(text ? text : "") + " / " + (secondary ? secondary : "");
    g_free(text);
    g_free(secondary);
    return both;
}

// The window drawn into an image and saved as PNG; false when nothing could be drawn.
inline bool SaveWindowPicture(GtkWidget* window, const std::string& path)
{
    const int width = gtk_widget_get_allocated_width(window), height = gtk_widget_get_allocated_height(window);
    if (width <= 1 || height <= 1) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(window, cr);
    cairo_destroy(cr);
    const bool saved = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return saved;
}

} // namespace updatertest
