// A formula and a key sequence through the data manipulator: the bytes up to the first 0
// are typed into the formula field, each later byte presses keypad item 8 + byte % 77 (with
// Shift for odd bytes), then the formula runs into the target of two worksheets. No input
// overruns or crashes, and a run that does not answer "OK" leaves the target as it was.
#include "fuzz/HeadlessAnswersPerInput.h"
#include "fuzz/HeadlessDrawing.h"
#include "app/application/StartupTables.h"
#include "platform/menus/Menus.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "platform/testing/ScriptedAnswers.h"
#include "worksheet/manipulator/DataManipulatorDialog.h"
#include "worksheet/manipulator/ManipulatorKeypad.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
// The menus the running program has: worksheet and manipulator windows list themselves in
// the Windows menu.
bool MenusReady()
{
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        if (MenuBarHandle bar = GetNewMBar(196)) {
            SetMenuBar(bar);
            DisposeMenuBar(bar);
        }
        for (const StartupMenuRow& row : kStartupMenus)
            if (MenuRef m = GetMenu(static_cast<int16_t>(row.id))) InsertMenu(m, row.menuBar ? 0 : hierMenu);
    }
    return true;
}

BXTableWindow* MakeSheet(const char* title, int rows, double offset)
{
    auto* view = new BXVirtualDataBase();
    char name[] = "Sheet";
    view->InsertNewDataSheet(name);
    char object[] = "Ob";
    view->AppendNewRows(object, rows);
    char x[] = "x", y[] = "y", t[] = "label";
    view->InsertNewColumns(-1, x, 1, 1);
    view->InsertNewColumns(-1, y, 1, 1);
    view->InsertNewColumns(-1, t, 1, 15);
    for (int i = 0; i < rows; ++i) {
        view->SetValue(i, 0, i + offset);
        view->SetValue(i, 1, i % 3 == 0 ? UNDEFINED_VALUE : 2.0 * i);
    }
    int mode = -1000;
    char text[64];
    std::snprintf(text, sizeof text, "%s", title);
    auto* window = new BXTableWindow(text, view, &mode);
    if (!mode) std::abort();
    return window;
}

DataManipulatorDialog* Manipulator()
{
    static DataManipulatorDialog* made = nullptr;
    if (made) return made;
    BaseWindow* sheets[2] = {MakeSheet("one.qws", 5, -2), MakeSheet("two.qws", 4, 7)};
    char name[GlobalApplicationClass::kNewUserNameSize] = "Manipulator";
    BXVirtualDataBase* view = TheGlobalApplicationClass->GetAppropriateVirtualDataBaseForUser(sheets, 2, name);
    if (!view) std::abort();
    int ok = 0;
    made = new DataManipulatorDialog(name, view, &ok);
    if (!ok) std::abort();
    return made;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessDrawingApplicationReady() || !MenusReady()) return 0;
    const HeadlessAnswersPerInput answers;
    DataManipulatorDialog* m = Manipulator();
    BXVirtualDataBase* view = m->GetVirtualDataBase();
    size_t typed = 0;
    while (typed < size && data[typed]) ++typed;
    std::string text(reinterpret_cast<const char*>(data), typed < 1023 ? typed : 1023);
    m->SetFormulaText(text.c_str());
    for (size_t i = typed + 1; i < size && i < typed + 64; ++i) {
        KeypadEdit edit{m->GetFormulaText(), 0, 0};
        edit.start = edit.end = static_cast<int>(edit.text.size());
        if (ApplyKeypadItem(&edit, 8 + data[i] % 77, data[i] & 1, "x", {0, 1}))
            m->SetFormulaText(edit.text.c_str());
    }
    const long target = 1;
    const long n = view->GetTheNumberOfObjects();
    std::vector<double> before;
    for (long i = 0; i < n; ++i) before.push_back(view->GetValue(i, target));
    const DataBrowserItemID row = target + 1;
    SetDataBrowserSelectedItems(m->GetTargetList(), 1, &row, kDataBrowserItemsAssign);
    m->RunItem();
    if (std::strcmp(m->GetMessageText(), "OK") != 0) {
        for (long i = 0; i < n; ++i) {
            const double now = view->GetValue(i, target);
            if (!(now == before[static_cast<size_t>(i)] || (now != now && before[static_cast<size_t>(i)] != before[static_cast<size_t>(i)])))
                std::abort();
        }
    }
    for (long i = 0; i < n; ++i) view->SetValue(i, target, before[static_cast<size_t>(i)]);
    return 0;
}
