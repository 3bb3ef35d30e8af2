// The viewer dialogs until they are built: the "Name of New Plot" dialog makes no window
// (WasWindowCreationSuccessful answers false), so nobody is asked for a name.
#include "dialogs/viewer/NameOfNewGeochemicalSpiderPlotDialog.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage("stub: ", name);
}
} // namespace

NameOfNewGeochemicalSpiderPlotDialog::NameOfNewGeochemicalSpiderPlotDialog(char*)
{
    static int logged = 0;
    LogOnce(&logged, "NameOfNewGeochemicalSpiderPlotDialog");
}

NameOfNewGeochemicalSpiderPlotDialog::~NameOfNewGeochemicalSpiderPlotDialog() = default;

int NameOfNewGeochemicalSpiderPlotDialog::DidTheUserClickOK() { return 0; }

void NameOfNewGeochemicalSpiderPlotDialog::FillInTheName(char* name)
{
    if (name) name[0] = 0;
}

void NameOfNewGeochemicalSpiderPlotDialog::ReplaceTheEditFieldText(char*) {}
