// The wizard's dialog is built once; its loop runs the dialog until an item ends it and
// switches the pages as the advance button is pressed.
#include "updater/wizard/Tarno3Updater.h"

#include "updater/wizard/LicensePane.h"
#include "updater/wizard/PackageChooser.h"
#include "updater/wizard/StopAlerts.h"
#include "updater/wizard/WizardTexts.h"

#include <unistd.h>

#include <algorithm>

namespace updater {

namespace {

// The advance button's item on each page.
constexpr int kAdvanceItems[3] = {kWizardFirstAdvance, kWizardSecondAdvance, kWizardThirdAdvance};

struct WizardDialog {
    GtkWidget* dialog = nullptr;   // null once destroyed
    GtkWidget* stack = nullptr;
    GtkWidget* advance = nullptr;  // the one advance button, answering kWizardFirstAdvance
    GtkWidget* licence = nullptr;  // the licence page, until the move to the third page
    int page = 0;
};

GtkWidget* WizardLabel(const char* text, bool heading)
{
    GtkWidget* label = gtk_label_new(nullptr);
    if (heading) {
        char* markup = g_markup_printf_escaped("<span size=\"large\" weight=\"bold\">%s</span>", text);
        gtk_label_set_markup(GTK_LABEL(label), markup);
        g_free(markup);
    } else {
        gtk_label_set_text(GTK_LABEL(label), text);
    }
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(label), 70);
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    gtk_widget_set_halign(label, GTK_ALIGN_FILL);
    return label;
}

GtkWidget* WizardPage(const char* heading, const char* text, const char* more)
{
    GtkWidget* page = gtk_box_new(GTK_ORIENTATION_VERTICAL, 12);
    gtk_box_pack_start(GTK_BOX(page), WizardLabel(heading, true), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page), WizardLabel(text, false), FALSE, FALSE, 0);
    if (more) gtk_box_pack_start(GTK_BOX(page), WizardLabel(more, false), FALSE, FALSE, 0);
    return page;
}

void BuildWizardDialog(WizardDialog* w, const UpdatePayload& payload)
{
    w->dialog = gtk_dialog_new();
    g_object_add_weak_pointer(G_OBJECT(w->dialog), reinterpret_cast<gpointer*>(&w->dialog));
    GtkWindow* window = GTK_WINDOW(w->dialog);
    gtk_window_set_title(window, kUpdaterTitle);
    gtk_window_set_modal(window, TRUE);
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    gtk_window_set_default_size(window, 620, 480);

    GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(w->dialog));
    gtk_container_set_border_width(GTK_CONTAINER(content), 12);

    w->stack = gtk_stack_new();
    gtk_widget_set_name(w->stack, kWizardStackName);
    gtk_stack_set_transition_type(GTK_STACK(w->stack), GTK_STACK_TRANSITION_TYPE_NONE);
    gtk_widget_set_vexpand(w->stack, TRUE);
    gtk_stack_add_named(GTK_STACK(w->stack),
                        WizardPage(kWelcomeHeading, kWelcomeText, geteuid() == 0 ? kWelcomeAsRoot : kWelcomeAsUser),
                        kWizardPageNames[0]);

    // The licence page: its text pane, filled from the updater's own folder.
    w->licence = WizardPage(kLicenceHeading, kLicenceText, nullptr);
    GtkTextView* pane = nullptr;
    GtkWidget* scroller = CreateLicensePane(&pane);
    gtk_widget_set_vexpand(scroller, TRUE);
    gtk_box_pack_start(GTK_BOX(w->licence), scroller, TRUE, TRUE, 0);
    mUPDoLoadLicenseFile(pane, payload.ownFolder);
    gtk_stack_add_named(GTK_STACK(w->stack), w->licence, kWizardPageNames[1]);

    gtk_stack_add_named(GTK_STACK(w->stack), WizardPage(kInstallationHeading, kInstallationText, nullptr),
                        kWizardPageNames[2]);
    gtk_box_pack_start(GTK_BOX(content), w->stack, TRUE, TRUE, 0);

    // The advance button answers item 1; the loop reads it as the item of the page shown.
    GtkWidget* cancel = gtk_dialog_add_button(GTK_DIALOG(w->dialog), kCancelLabel, kWizardCancel);
    gtk_widget_set_name(cancel, kWizardCancelName);
    w->advance = gtk_dialog_add_button(GTK_DIALOG(w->dialog), kAdvanceLabels[0], kWizardFirstAdvance);
    gtk_widget_set_name(w->advance, kWizardAdvanceName);
    gtk_style_context_add_class(gtk_widget_get_style_context(w->advance), GTK_STYLE_CLASS_SUGGESTED_ACTION);
    gtk_dialog_set_default_response(GTK_DIALOG(w->dialog), kWizardFirstAdvance);
    // One width for all three labels: a button that grew or shrank with its label would move
    // from under the pointer that just pressed it.
    int widest = 0;
    for (const char* label : kAdvanceLabels) {
        gtk_button_set_label(GTK_BUTTON(w->advance), label);
        int natural = 0;
        gtk_widget_get_preferred_width(w->advance, nullptr, &natural);
        widest = std::max(widest, natural);
    }
    gtk_button_set_label(GTK_BUTTON(w->advance), kAdvanceLabels[0]);
    gtk_widget_set_size_request(w->advance, widest, -1);
}

void ShowWizardPage(WizardDialog* w, int page)
{
    w->page = page;
    gtk_stack_set_visible_child_name(GTK_STACK(w->stack), kWizardPageNames[page]);
    gtk_button_set_label(GTK_BUTTON(w->advance), kAdvanceLabels[page]);
    gtk_widget_grab_default(w->advance);
    SetTheKeyboardFocus(w->advance);
}

} // namespace

Tarno3Updater::Tarno3Updater(const UpdatePayload& payload) : payload_(payload)
{
    Initialize();
}

// GTK gives every window the arrow pointer; nothing is left to set.
void Tarno3Updater::Initialize() {}

void Tarno3Updater::Run()
{
    WizardDialog w;
    BuildWizardDialog(&w, payload_);
    SetStopAlertParent(GTK_WINDOW(w.dialog));
    gtk_widget_show_all(w.dialog);
    ShowWizardPage(&w, 0);
    gtk_window_present(GTK_WINDOW(w.dialog));

    int itemHit = -1;
    while (itemHit != kWizardEnd && w.dialog) {
        itemHit = gtk_dialog_run(GTK_DIALOG(w.dialog));
        if (itemHit == kWizardFirstAdvance) itemHit = kAdvanceItems[w.page];
        switch (itemHit) {
        case kWizardFirstAdvance:
        case kWizardSecondAdvance:
        case kWizardThirdAdvance:
            if (w.page == 0) {
                ShowWizardPage(&w, 1);
            } else if (w.page == 1) {
                ShowWizardPage(&w, 2);
                gtk_widget_destroy(w.licence);   // the text pane ends with its page
                w.licence = nullptr;
            } else {
                DoOpenTarnoPackageDocument(GTK_WINDOW(w.dialog), payload_);
                itemHit = kWizardEnd;
            }
            break;
        case kWizardCancel:
        case GTK_RESPONSE_DELETE_EVENT:
        case GTK_RESPONSE_NONE:
            itemHit = kWizardEnd;
            break;
        default:
            break;
        }
    }
    SetStopAlertParent(nullptr);
    if (w.dialog) {
        g_object_remove_weak_pointer(G_OBJECT(w.dialog), reinterpret_cast<gpointer*>(&w.dialog));
        gtk_widget_destroy(w.dialog);
    }
}

void SetTheKeyboardFocus(GtkWidget* widget)
{
    if (widget && !gtk_widget_has_focus(widget)) gtk_widget_grab_focus(widget);
}

int AreWeRunningOnPPC()
{
    return 1;
}

} // namespace updater
