// The windows of new users: a viewer or data manipulator made at once over the one open
// source, or after the user chose sources in a chooser, and a viewer over sources given by
// number. Their data views come from GetAppropriateVirtualDataBaseForUser.
#include "app/registry/NewUserWindows.h"

#include "app/application/ApplicationCommands.h"

#include "app/window/BaseWindow.h"
#include "dialogs/viewer/UserWindowSourceListGenerator.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/StringTables.h"
#include "foundation/text/CoreText.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "model/view/DataView.h"
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "worksheet/manipulator/DataManipulatorDialog.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {
enum NewUserKind { kNewViewer = 0, kNewDataManipulator = 2, kNewDataMerger = 3 };

void StartTheName(char* name, int prefix)
{
    const char* text = g_str_int(prefix);
    CopyTextWithinSize(name, ApplicationCommands::kNewUserNameSize, text ? text : "");
}

// The viewer over a new view. The viewer owns the view from its construction on, so a
// viewer that could not be made takes the view with it; only a viewer never made leaves
// the view to delete here.
bool MakeTheViewer(char* name, BXVirtualDataBase* view)
{
    int status = 0;
    auto* viewer = new (std::nothrow) BXGraphicsViewerWindow(name, view, nullptr, &status);
    if (viewer && status) {
        viewer->SetProxyForViewerWithoutAssociatedFile();
        // A viewer the user asks for comes to the front with the first chart type of its
        // first chart-type button, so the variables palette shows the lists to pick from at
        // once; without a chart type it had nothing to show and stayed hidden.
        viewer->ONFIRSTACTIVATESYNCHALLCHARTSANDSETTOTHISID(viewer->grid.chartType[0]);
        return true;
    }
    if (viewer)
        delete viewer;
    else
        delete view;
    SendCharMessage("vier cre failed");
    return false;
}

void MakeTheDataManipulator(char* name, BXVirtualDataBase* view)
{
    int ok = 0;
    auto* manipulator = new (std::nothrow) DataManipulatorDialog(name, view, &ok);
    if (manipulator && ok) return;
    delete manipulator;
    delete view;
    SendCharMessage("manip cre failed");
}
} // namespace

void CutTheWorksheetExtension(char* name)
{
    const size_t n = std::strlen(name);
    if (n > 3 && name[n - 3] == '.' && std::tolower(static_cast<unsigned char>(name[n - 2])) == 'w' &&
        std::tolower(static_cast<unsigned char>(name[n - 1])) == 's')
        name[n - 3] = 0;
}

void ApplicationCommands::DeleteAUserOfAClosingSource(BaseWindow* user) { delete user; }

int ApplicationCommands::CreateSourceListForNewUser(char* title, int kind)
{
    if (!ThePrimaryList || ThePrimaryList->GetNumberOfRegistrants() == 0) return 0;
    VoidPointerStack* candidates = CreateSourceListForNewUser();
    if (!candidates) {
        if (kind == kNewDataManipulator)
            AlertTheUserWithThisMessage("A data manipulator requires at least 1 variable and 1 object (1 column & 1 row).",
                                        "Add the minimum amount of data to a worksheet and try again.");
        else if (kind == kNewDataMerger)
            AlertTheUserWithThisMessage(
                "A data merger requires at least 1 variable and 1 object (1 column & 1 row) in each data source.",
                "Add the minimum amount of data and try again.");
        else
            AlertTheUserWithThisMessage("A graphic viewer requires at least 1 variable and 1 object (1 column & 1 row).",
                                        "Add the minimum amount of data to a worksheet and try again.");
        return 1;
    }
    const bool known = kind == kNewViewer || kind == kNewDataManipulator || kind == kNewDataMerger;
    if (ThePrimaryList->GetNumberOfRegistrants() == 1 && known) {
        delete candidates;
        WhatShallWeCreateWithTheVirtualDatabase = kind;
        if (kind == kNewDataMerger) return 1;
        BaseWindow* source = ThePrimaryList->GetRegistrant(0);
        char name[kNewUserNameSize];
        StartTheName(name, kind == kNewViewer ? 0 : 1);
        BXVirtualDataBase* view = GetAppropriateVirtualDataBaseForUser(&source, 1, name);
        if (!view) return 1;
        if (kind == kNewViewer) {
            CutTheWorksheetExtension(name);
            MakeTheViewer(name, view);
        } else {
            MakeTheDataManipulator(name, view);
        }
        return 1;
    }
    WhatShallWeCreateWithTheVirtualDatabase = kind;
    const int row = kind == kNewViewer ? kViewerSourceChooserRow : kSourceChooserRow;
    UserWindowSourceListGenerator* chooser =
        kind == kNewViewer ? new (std::nothrow) UserWindowSourceListGeneratorViewerVersion(title, candidates)
                           : new (std::nothrow) UserWindowSourceListGenerator(title, candidates);
    if (!chooser) {
        delete candidates;
        return 0;
    }
    if (!chooser->WasWindowCreationSuccessful()) {
        delete chooser;   // and the candidates it owns
        return 0;
    }
    SetApplicationDialog(row, chooser);
    return 1;
}

void ApplicationCommands::CloseDownTheSourceChooser(int row, BaseWindow* window)
{
    auto* chooser = static_cast<UserWindowSourceListGenerator*>(window);
    if (chooser->DidTheUserClickOK()) {
        long count = 0;
        BaseWindow** windows = chooser->CreateAndGiveMeAListOfAllTheSelectedWindows(&count);
        if (!windows && count) SendCharMessage("Theuserwindgen returned incons");
        const int kind = WhatShallWeCreateWithTheVirtualDatabase;
        // A data merger creates nothing: no view is built for it.
        const bool builds = row == kViewerSourceChooserRow || kind == kNewDataManipulator;
        if (windows && count > 0 && builds) {
            char name[kNewUserNameSize];
            StartTheName(name, row == kViewerSourceChooserRow ? 0 : 1);
            if (BXVirtualDataBase* view = GetAppropriateVirtualDataBaseForUser(windows, count, name)) {
                if (row == kViewerSourceChooserRow) {
                    CutTheWorksheetExtension(name);
                    MakeTheViewer(name, view);
                } else {
                    MakeTheDataManipulator(name, view);
                }
            }
        }
        delete[] windows;
    }
    SetApplicationDialog(row, nullptr);
    delete chooser;
}

int ApplicationCommands::CreateViewerFromTextList(char** words, long count)
{
    if (!ThePrimaryList) return 0;
    const long sources = ThePrimaryList->GetNumberOfRegistrants();
    VoidPointerStack* candidates = CreateSourceListForNewUser();
    if (!candidates) return 0;
    delete candidates;
    std::vector<BaseWindow*> chosen;
    if (sources == 1 || count <= 0 || !words) {
        chosen.push_back(ThePrimaryList->GetRegistrant(0));
    } else {
        for (long w = 0; w < count; ++w) {
            char* end = nullptr;
            const long number = words[w] ? std::strtol(words[w], &end, 10) : 0;
            if (!words[w] || end == words[w] || number < 1 || number > sources) return 0;
            chosen.push_back(ThePrimaryList->GetRegistrant(number - 1));
        }
    }
    for (BaseWindow* source : chosen)
        if (!source) return 0;
    char name[kNewUserNameSize];
    StartTheName(name, 0);
    BXVirtualDataBase* view =
        GetAppropriateVirtualDataBaseForUser(chosen.data(), static_cast<long>(chosen.size()), name);
    if (!view) return 0;
    CutTheWorksheetExtension(name);
    return MakeTheViewer(name, view) ? 1 : 0;
}
