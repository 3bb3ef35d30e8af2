#pragma once
// Source and user windows for the registry's tests. A source (type 2 worksheet, 3
// database) owns a one-member data view; a user (type 1 viewer, 7 data manipulator) owns a
// view that references its sources' members with a pipeline of those sources. Each
// registers with the application when made and unregisters when deleted (an unregistered
// window only leaves a line in the log), and writes every
// message and notification it receives to a journal the test reads, as
// "<title>:<what>(<number>,<sender title>)".
#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/testing/RecordingWindow.h"
#include "foundation/files/FileHeaders.h"
#include "model/database/BXDataBaseNode.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/view/Pipeline.h"
#include "model/worksheet/DataSheet.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace registrytest {

inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// The journal joined by ';', emptied.
inline std::string TakeJournal()
{
    std::string text = Joined(Journal());
    Journal().clear();
    return text;
}

class RegisteredWindow : public RecordingWindow {
public:
    RegisteredWindow(int type, const char* title) : RecordingWindow(type) { SetWindowTitle(title); }
    ~RegisteredWindow() override
    {
        // Also after a registration that answered 0: the item can exist without its menu item.
        if (TheGlobalApplicationClass && view) {
            if (GetWindowType() == 2 || GetWindowType() == 3)
                TheApplicationCommands()->UnRegisterVirtualDataBase(this, view);
            else
                TheApplicationCommands()->UnRegisterVirtualDataBaseUser(this, view);
        }
        delete view;
    }

    // A worksheet window over a new sheet of `rows` rows and `columns` number columns.
    static RegisteredWindow* Worksheet(const char* title, long rows = 3, long columns = 1)
    {
        auto* window = new RegisteredWindow(2, title);
        int ok = 0;
        auto* sheet = new BXDataSheet(title, &ok);
        for (long c = 0; c < columns; ++c)
            sheet->InsertNewVariableColumn(("v" + std::to_string(c)).c_str(), c, kBXSubNumbers);
        for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow(("o" + std::to_string(r)).c_str());
        window->view = new BXVirtualDataBase();
        window->view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        window->view->InsertDataSheet(sheet, 1);
        window->Register();
        return window;
    }
    // A database window over an empty root container.
    static RegisteredWindow* Database(const char* title)
    {
        auto* window = new RegisteredWindow(3, title);
        int ok = 0;
        window->view = new BXVirtualDataBase();
        window->view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        window->view->InsertDataBase(new BXDataBaseMainContainer(title, nullptr, &ok, 1), 1);
        window->Register();
        return window;
    }
    // A user of type 1 or 7 over the members of its sources, in order.
    static RegisteredWindow* User(int type, const char* title, std::initializer_list<RegisteredWindow*> sources,
                                  bool registerIt = true)
    {
        auto* window = new RegisteredWindow(type, title);
        window->view = new BXVirtualDataBase();
        window->view->SetTheKindOfVirtualDataBase(kBXViewOfUser);
        auto* pipeline = new BXPipeline();
        for (RegisteredWindow* source : sources) {
            window->AddMembersOf(source);
            pipeline->AddDataSource(source->GetPointerToWindowTitle(), source);
        }
        window->view->InsertPipeline(pipeline);
        if (registerIt) window->Register();
        return window;
    }
    void AddMembersOf(RegisteredWindow* source)
    {
        int sheets = 0, databases = 0;
        source->view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
        for (int s = 0; s < sheets; ++s) view->InsertDataSheet(source->view->GetDataSheet(s), 0);
        for (int d = 0; d < databases; ++d) view->InsertDataBase(source->view->GetDatabase(d), 0);
    }
    // A platform window of its own, in front, under the same title.
    void GiveAPlatformWindow()
    {
        const std::string name = GetPointerToWindowTitle();
        platformWindow = InjectFrontWindow(this);
        SetWindowTitle(name.c_str());
    }
    int Register()
    {
        if (GetWindowType() == 2 || GetWindowType() == 3)
            registered = TheApplicationCommands()->RegisterVirtualDataBase(this, view);
        else
            registered = TheApplicationCommands()->RegisterVirtualDataBaseUser(this, view);
        return registered;
    }

    BXVirtualDataBase* view = nullptr;
    int registered = 0;
    std::string file;            // the path of the file the window holds; none when empty
    long objects = -1, variables = -1;   // what the window reports; from its sheet when -1
    int unsaved = 0;

    // ---- what the registry asks
    BXVirtualDataBase* GetVirtualDataBase() override { return view; }
    int AreThereAnyOverlapOfDataSources(BXVirtualDataBase* other) override
    {
        return view ? view->AreThereAnyOverlapOfDataSources(other) : 0;
    }
    int AreYouADataBase() override { return GetWindowType() == 3; }
    char AreThereAnyUnsavedChanges() override { return static_cast<char>(unsaved); }
    int IsThisFileInUseByYouSoetSnuppa(FSSpec* spec) override
    {
        if (file.empty() || !spec) return 0;
        FSSpec mine{};
        return FillInYourAssociatedFile(&mine) && AreTheFilesTheSame(&mine, spec);
    }
    int FillInYourAssociatedFile(FSSpec* spec) override
    {
        if (file.empty() || !spec) return 0;
        return FSPathMakeFSSpec(file.c_str(), spec) == noErr ? 1 : 0;
    }
    void GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(long* o, long* v) override
    {
        *o = objects;
        *v = variables;
        int sheets = 0, databases = 0;
        if (view) view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
        if (objects < 0 && sheets == 1) *o = view->GetDataSheet(0)->GetNumObjects();
        if (variables < 0 && sheets == 1) *v = view->GetDataSheet(0)->GetNumVariables();
    }

    // ---- what the registry delivers
    void Note(const char* what, long number, BaseWindow* sender)
    {
        std::string text = std::string(GetPointerToWindowTitle()) + ":" + what;
        if (number >= 0 || sender) {
            text += "(" + (number >= 0 ? std::to_string(number) : std::string());
            if (sender) text += std::string(",") + sender->GetPointerToWindowTitle();
            text += ")";
        }
        Journal().push_back(text);
    }
    void MessageFromSourceToUser(SourceUserMessage m, BaseWindow* sender, void*) override { Note("S2U", m, sender); }
    void MessageFromUserToSource(SourceUserMessage m, BaseWindow* sender, void*) override { Note("U2S", m, sender); }
    void MessageFromUserToUser(SourceUserMessage m, BaseWindow* sender, void*) override { Note("U2U", m, sender); }
    void VariableSelectionsChanged() override { Note("Selections", -1, nullptr); }
    void InvalidateDrawingArea() override { Note("Invalidate", -1, nullptr); }
    void Draw() override { Note("Draw", -1, nullptr); }
    void DrawChangedObjects() override { Note("DrawChanged", -1, nullptr); }
    void CurveFitMayHaveChanged() override { Note("CurveFit", -1, nullptr); }
    void DoWindowSave() override { Note("Save", -1, nullptr); }
    void DoWindowSaveAs() override
    {
        WindowRef front = FrontNonFloatingWindow();
        Note(front && front == GetWindowPtr() ? "SaveAsInFront" : "SaveAsBehind", -1, nullptr);
    }
};

} // namespace registrytest
