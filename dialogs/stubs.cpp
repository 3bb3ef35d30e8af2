// The viewer dialogs until they are built: the "Name of New Plot" dialog and the source
// choosers make no window (WasWindowCreationSuccessful answers false), so nobody is asked
// for a name and no source is chosen.
#include "dialogs/viewer/NameOfNewGeochemicalSpiderPlotDialog.h"
#include "dialogs/viewer/UserWindowSourceListGenerator.h"

#include "foundation/collections/PointerList.h"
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

UserWindowSourceListGenerator::UserWindowSourceListGenerator(char*, VoidPointerStack* sources) : sourceList(sources)
{
    static int logged = 0;
    LogOnce(&logged, "UserWindowSourceListGenerator");
}

UserWindowSourceListGenerator::~UserWindowSourceListGenerator() { delete sourceList; }

int UserWindowSourceListGenerator::DidTheUserClickOK() { return 0; }

BaseWindow** UserWindowSourceListGenerator::CreateAndGiveMeAListOfAllTheSelectedWindows(long* count)
{
    if (count) *count = 0;
    return nullptr;
}

UserWindowSourceListGeneratorViewerVersion::UserWindowSourceListGeneratorViewerVersion(char* title,
                                                                                       VoidPointerStack* sources)
    : UserWindowSourceListGenerator(title, sources)
{
    static int logged = 0;
    LogOnce(&logged, "UserWindowSourceListGeneratorViewerVersion");
}

UserWindowSourceListGeneratorViewerVersion::~UserWindowSourceListGeneratorViewerVersion() = default;
