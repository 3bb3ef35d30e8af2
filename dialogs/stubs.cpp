// The viewer and attribute dialogs until they are built: the "Name of New Plot" dialog, the
// source choosers and the dialogs a worksheet opens make no window (WasWindowCreationSuccessful
// answers false), so nobody is asked for a name, no source is chosen and the opener deletes
// the dialog. The worksheet's dialogs are counted each time they are made.
#include "dialogs/StubCalls.h"
#include "dialogs/attributes/ColorPaletteBuild.h"
#include "dialogs/attributes/MapCategoryToMarkerDialog.h"
#include "dialogs/attributes/MapFromMarkerToDataDialog.h"
#include "dialogs/viewer/MapDataToMarkerSizeDialog.h"
#include "dialogs/viewer/NameOfNewGeochemicalSpiderPlotDialog.h"
#include "dialogs/viewer/UserWindowSourceListGenerator.h"
#include "dialogs/viewer/ViewerFilterWindow.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"

#include <map>
#include <string>

namespace {
void LogOnce(int* logged, const char* name)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage("stub: ", name);
}

std::map<std::string, long>& Calls()
{
    static std::map<std::string, long> calls;
    return calls;
}

void Reached(const char* name)
{
    long& count = Calls()[name];
    if (count++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

long DialogStubCalls(const char* name)
{
    auto found = Calls().find(name);
    return found == Calls().end() ? 0 : found->second;
}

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

// ---- ColorPaletteBuild
ColorPaletteBuild::ColorPaletteBuild(BaseWindow*, char*, RGBColor*) { Reached("ColorPaletteBuild"); }
ColorPaletteBuild::~ColorPaletteBuild() = default;
long ColorPaletteBuild::GetFlag() { return 0; }
void ColorPaletteBuild::SetFlag(long) {}
RGBColor* ColorPaletteBuild::GetPointerToTheChangedPalette() { return nullptr; }
double* ColorPaletteBuild::GetPaletteToDFPMappings() { return nullptr; }
void ColorPaletteBuild::SetVariableIndexInVirt(long) {}
long ColorPaletteBuild::GetVariableIndexInVirt() { return -1; }
int ColorPaletteBuild::GetNumLevels2_256() { return 0; }

// ---- MapFromMarkerToDataDialog
MapFromMarkerToDataDialog::MapFromMarkerToDataDialog(BaseWindow*, char*, long, int) { Reached("MapFromMarkerToDataDialog"); }
MapFromMarkerToDataDialog::~MapFromMarkerToDataDialog() = default;
int MapFromMarkerToDataDialog::GetSelectedPopupMenu() { return 0; }
long MapFromMarkerToDataDialog::GetTheSelectedVariable() { return -1; }

// ---- MapCategoryToMarkerDialog
MapCategoryToMarkerDialog::MapCategoryToMarkerDialog(BaseWindow*, char*, long) { Reached("MapCategoryToMarkerDialog"); }
MapCategoryToMarkerDialog::~MapCategoryToMarkerDialog() = default;
int MapCategoryToMarkerDialog::WhatButtonWasClicked() { return -1; }

// ---- MapDataToMarkerSizeDialog
MapDataToMarkerSizeDialog::MapDataToMarkerSizeDialog(BaseWindow*, char*) { Reached("MapDataToMarkerSizeDialog"); }
MapDataToMarkerSizeDialog::~MapDataToMarkerSizeDialog() = default;
void MapDataToMarkerSizeDialog::FillInResult(long* start, long* ignored, long* levels)
{
    if (start) *start = 0;
    if (ignored) *ignored = 0;
    if (levels) *levels = 0;
}

// ---- ViewerFilterWindow
ViewerFilterWindow::ViewerFilterWindow(BaseWindow*, char*) { Reached("ViewerFilterWindow"); }
ViewerFilterWindow::~ViewerFilterWindow() = default;
void ViewerFilterWindow::MakeItemsInvisible(int, int) {}
