#pragma once
// The updater's wizard: one modal dialog holding a stack of three pages, the first saying
// what the program does, the second the licence agreement, the third asking for the folder
// in which the application is installed. One advance button, the default button of every
// page, takes the role of the page's item (1, 6 and 7); Cancel (item 3) ends the wizard on
// any page, as closing the dialog does. The third page's advance opens the chooser of
// installed copies (PackageChooser.h); when it returns, the wizard ends.
//
// The licence pane exists from the start of the dialog until the move to the third page.
#include "updater/core/PackageUpdate.h"

#include <gtk/gtk.h>

namespace updater {

// The dialog's items, as the wizard's loop sees them.
enum WizardItem : int {
    kWizardFirstAdvance = 1,
    kWizardCancel = 3,
    kWizardSecondAdvance = 6,
    kWizardThirdAdvance = 7,
    kWizardEnd = 100,   // ends the loop
};

// The names of the dialog's parts, by which tests find them.
inline constexpr const char* kWizardAdvanceName = "wizard-advance";
inline constexpr const char* kWizardCancelName = "wizard-cancel";
inline constexpr const char* kWizardStackName = "wizard-pages";
inline constexpr const char* kWizardPageNames[3] = {"welcome", "licence", "installation"};

class Tarno3Updater {
public:
    // The payload (and the updater's own folder, which holds the licence) the wizard updates with.
    explicit Tarno3Updater(const UpdatePayload& payload);
    void Initialize();
    // Runs the wizard; returns when it has ended.
    void Run();

private:
    const UpdatePayload& payload_;
};

// Gives the keyboard focus to the widget unless it has it already.
void SetTheKeyboardFocus(GtkWidget* widget);
// Whether the program runs natively: always, on Linux.
int AreWeRunningOnPPC();

} // namespace updater
