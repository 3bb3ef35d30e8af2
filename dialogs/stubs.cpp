// The viewer, setting-page and attribute dialogs until they are built: the "Name of New Plot"
// dialog, the source choosers, the preference pages and the dialogs a worksheet opens make no
// window (WasWindowCreationSuccessful answers false), so nobody is asked for a name, no source is
// chosen, no page opens and the opener deletes the dialog. The worksheet's dialogs are counted
// each time they are made. The viewer's one-line text dialog and table editor stand in
// without a window (StandInDialog.h), keeping what they were handed and where they were
// placed, and are counted too.
#include "dialogs/StubCalls.h"
#include "dialogs/attributes/ColorPaletteBuild.h"
#include "dialogs/attributes/MapCategoryToMarkerDialog.h"
#include "dialogs/attributes/MapFromMarkerToDataDialog.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/PieChartAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/StructAxisDialog.h"
#include "dialogs/axes/TernaryAxisDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"
#include "dialogs/viewer/LegendEditors.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/MapDataToMarkerSizeDialog.h"
#include "dialogs/viewer/NameOfNewGeochemicalSpiderPlotDialog.h"
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "dialogs/viewer/UserWindowSourceListGenerator.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "dialogs/viewer/ViewerPrefDialog.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "dialogs/viewer/ViewersTableEditor.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"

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

// The new-chart chooser opens nothing until the viewer's dialogs land.
UserWindowSourceListGeneratorForViewer::UserWindowSourceListGeneratorForViewer(char* title, VoidPointerStack* sources)
    : UserWindowSourceListGenerator(title, sources)
{
    static int logged = 0;
    LogOnce(&logged, "UserWindowSourceListGeneratorForViewer");
}

UserWindowSourceListGeneratorForViewer::~UserWindowSourceListGeneratorForViewer() = default;

// ---- the setting pages of the preference windows: no page is made (no window), so the
// preference windows open nothing for them and their getters fill nothing.
#define QUOREL_PAGE_STUB_CONSTRUCTOR(Class, ...)                                                               \
    Class::Class(__VA_ARGS__)                                                                                  \
    {                                                                                                          \
        static int logged = 0;                                                                                 \
        LogOnce(&logged, #Class);                                                                              \
    }

QUOREL_PAGE_STUB_CONSTRUCTOR(Axis2DDialogNewMachO, BaseWindow*, char*, int)
QUOREL_PAGE_STUB_CONSTRUCTOR(Axis2DDialogNewMachO, BaseWindow*, char*, int, int, int, int)
Axis2DDialogNewMachO::~Axis2DDialogNewMachO() = default;
void Axis2DDialogNewMachO::InstallAxisObject(AxisProperty*, int, void*) {}
void Axis2DDialogNewMachO::SetAxisInDisableAdornmentState(int) {}
int Axis2DDialogNewMachO::FillInTheModifiedAxisProperty(AxisProperty*) { return 0; }
int Axis2DDialogNewMachO::ShouldWeRetainOverides() { return 0; }

QUOREL_PAGE_STUB_CONSTRUCTOR(Axis2DDialogNewMosaicDiagramMachO, BaseWindow*, char*, int)
Axis2DDialogNewMosaicDiagramMachO::~Axis2DDialogNewMosaicDiagramMachO() = default;
void Axis2DDialogNewMosaicDiagramMachO::InstallAxisObject(AxisProperty*, int) {}
void Axis2DDialogNewMosaicDiagramMachO::SetAxisInDisableAdornmentState(int) {}

#define QUOREL_AXIS_PAGE_STUB(Class, Record)                                                                   \
    QUOREL_PAGE_STUB_CONSTRUCTOR(Class, BaseWindow*, char*, int)                                              \
    Class::~Class() = default;                                                                                 \
    void Class::InstallAxisProperty(Record*) {}                                                                \
    void Class::GetAxisProperty(Record*) {}                                                                    \
    int Class::ShouldWeRetainOverides() { return 0; }

QUOREL_AXIS_PAGE_STUB(ThreeDAxisDialog, ThreeDAxisProperty)
QUOREL_AXIS_PAGE_STUB(TernaryAxisDialog, TernaryAxisProperty)
QUOREL_AXIS_PAGE_STUB(SpiderAxisDialog, SpiderAxisProperty)

QUOREL_PAGE_STUB_CONSTRUCTOR(StructAxisDialog, BaseWindow*, char*, int, int)
QUOREL_PAGE_STUB_CONSTRUCTOR(StructAxisDialog, BaseWindow*, char*, int, int, int)
StructAxisDialog::~StructAxisDialog() = default;
void StructAxisDialog::InstallAxisProperty(StructAxisProperty*) {}
void StructAxisDialog::GetAxisProperty(StructAxisProperty*) {}
int StructAxisDialog::ShouldWeRetainOverides() { return 0; }

QUOREL_PAGE_STUB_CONSTRUCTOR(PieChartAxisDialog, BaseWindow*, char*, PieAxisLineAndFontProperty*, int)
PieChartAxisDialog::~PieChartAxisDialog() = default;
void PieChartAxisDialog::FillInPieAxisPara(PieAxisLineAndFontProperty*) {}

QUOREL_PAGE_STUB_CONSTRUCTOR(ClusterAxisDialog, BaseWindow*, char*, int)
ClusterAxisDialog::~ClusterAxisDialog() = default;
void ClusterAxisDialog::DisableValueInput() {}
void ClusterAxisDialog::InstallAxisObject(AxisProperty*, int) {}
void ClusterAxisDialog::InstallDendogramSpecifics(int, RGBColor*, void*) {}
int ClusterAxisDialog::FillInTheModifiedAxisProperty(AxisProperty*) { return 0; }

QUOREL_PAGE_STUB_CONSTRUCTOR(BarSeriesDialogNewMachO, BaseWindow*, char*, int)
BarSeriesDialogNewMachO::~BarSeriesDialogNewMachO() = default;
void BarSeriesDialogNewMachO::InstallAxisObject(BarSeriesAxisProperty*) {}
int BarSeriesDialogNewMachO::FillInTheModifiedAxisProperty(BarSeriesAxisProperty*) { return 0; }
int BarSeriesDialogNewMachO::ShouldWeRetainOverides() { return 0; }

QUOREL_PAGE_STUB_CONSTRUCTOR(LiveChartSizeDialog, BaseWindow*, char*)
QUOREL_PAGE_STUB_CONSTRUCTOR(LiveChartSizeDialog, BaseWindow*, char*, int)
LiveChartSizeDialog::~LiveChartSizeDialog() = default;
void LiveChartSizeDialog::Providedata(Viewer_GridUnit, double, double, double, double, int) {}
void LiveChartSizeDialog::Getdata(double*, double*, double*, double*, int*) {}

void Init_ViewerGridParameters(Viewer_GridParameters* record)
{
    if (record) *record = Viewer_GridParameters();
}
QUOREL_PAGE_STUB_CONSTRUCTOR(Viewer_Grid_Dialog, BaseWindow*, char*, Viewer_GridParameters*)
Viewer_Grid_Dialog::~Viewer_Grid_Dialog() = default;
void Viewer_Grid_Dialog::FillIn_TheViewer_Grid_Parameters(Viewer_GridParameters*) {}
Viewer_GridUnit Viewer_Grid_Dialog::GetOriginalGridUnit() { return kGridUnitInches; }

QUOREL_PAGE_STUB_CONSTRUCTOR(ViewerSubSuperscriptPrefDialog, BaseWindow*, char*)
ViewerSubSuperscriptPrefDialog::~ViewerSubSuperscriptPrefDialog() = default;
void ViewerSubSuperscriptPrefDialog::SetValues(double, double, double, double, char*) {}
void ViewerSubSuperscriptPrefDialog::GetValues(double*, double*, double*, double*, char*) {}

QUOREL_PAGE_STUB_CONSTRUCTOR(ViewerPrefDialog, BaseWindow*, char*)
ViewerPrefDialog::~ViewerPrefDialog() = default;
void ViewerPrefDialog::SetValues(int, int, int, int, int, int, double) {}
void ViewerPrefDialog::GetValues(int*, int*, int*, int*, int*, double*) {}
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
unsigned char* ColorPaletteBuild::GetPaletteToDFPMappingsDefinedPoints() { return nullptr; }
void ColorPaletteBuild::UpdateMappings() {}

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

// ---- the legend editors: made without a window until their dialogs are built

StandardLegendDialog::StandardLegendDialog(const char* name, ViewerStandardLegendProperty* edited, long type, int, int)
    : title(name ? name : ""), legend(edited), chartType(type)
{
    static int logged = 0;
    LogOnce(&logged, "StandardLegendDialog");
}
StandardLegendDialog::~StandardLegendDialog() = default;

ColorLegendDialog::ColorLegendDialog(const char* name, ViewerColorLegendProperty* edited,
                                     ViewerColorLegendPropertyExtrasForVersion2*, const char* text)
    : title(name ? name : ""), titleText(text ? text : ""), legend(edited)
{
    static int logged = 0;
    LogOnce(&logged, "ColorLegendDialog");
}
ColorLegendDialog::~ColorLegendDialog() = default;
void ColorLegendDialog::PermitColorRamp(int permitted) { rampPermitted = permitted; }

BubbleLegendDialog::BubbleLegendDialog(const char* name, ViewerBubbleLegendProperty* edited)
    : title(name ? name : ""), legend(edited)
{
    static int logged = 0;
    LogOnce(&logged, "BubbleLegendDialog");
}
BubbleLegendDialog::~BubbleLegendDialog() = default;

TransparencyDialog::TransparencyDialog(const char* name, int value) : title(name ? name : ""), transparency(value)
{
    static int logged = 0;
    LogOnce(&logged, "TransparencyDialog");
}
TransparencyDialog::~TransparencyDialog() = default;

// ---- the viewer's one-line text dialog and table editor

TextInputGraphicViewerDialog::TextInputGraphicViewerDialog(BaseWindow* parentWindow, char* text)
    : parent(parentWindow)
{
    Reached("TextInputGraphicViewerDialog");
    if (text) handed.text = text;
}

TextInputGraphicViewerDialog::~TextInputGraphicViewerDialog() = default;

void TextInputGraphicViewerDialog::PopulateTextInputGraphicViewerDialog(char* text, int orientation, short font,
                                                                        BXFontStyle style, int size, RGBColor* colour)
{
    handed.text = text ? text : "";
    handed.orientation = orientation;
    handed.font = font;
    handed.style = static_cast<int>(style);
    handed.size = size;
    if (colour) handed.colour = *colour;
    handed.populated = 1;
}

char* TextInputGraphicViewerDialog::GetResultsAsTextPointerAndIntFillIn(int* orientation, short* font,
                                                                        BXFontStyle* style, int* size,
                                                                        RGBColor* colour)
{
    if (orientation) *orientation = handed.orientation;
    if (font) *font = handed.font;
    if (style) *style = static_cast<BXFontStyle>(handed.style);
    if (size) *size = handed.size;
    if (colour) *colour = handed.colour;
    return handed.text.data();
}

ViewersTableEditor::ViewersTableEditor(BaseWindow* parentWindow, char* editorTitle, BXTableObjects* edited, int* result)
    : parent(parentWindow), table(edited)
{
    Reached("ViewersTableEditor");
    if (editorTitle) title = editorTitle;
    if (result) *result = 0;
}

ViewersTableEditor::~ViewersTableEditor() = default;
