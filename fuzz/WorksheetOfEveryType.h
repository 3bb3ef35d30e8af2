#pragma once
// A worksheet window over a sheet of three objects holding a column of every type (a classic
// and an extended date among them), for the targets that paste outside text into it. Made
// after HeadlessWorksheetApplicationReady, which loads the menus a worksheet window needs.
// One window serves the whole run: making and drawing a window cost more than the paste it
// is made for. Between inputs it is brought back to its first state by the window's own
// commands, as a user would: every column and row deleted, then the columns and rows
// inserted and typed again, the values written through the view. The window caches column
// types and widths, so a reset that wrote the sheet behind its back would leave the caches
// of the last input; the state after each reset is compared with the first one, and a
// difference stops the run as a crash does (what a reset leaves is itself a fault).
#include "fuzz/HeadlessDrawing.h"
#include "model/view/DataView.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/tests/ViewFixtures.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The input's text in a buffer of exactly its length (no NUL after it), so that a read
// past it is caught; `bytes` is null when it could not be made.
struct ExactText {
    char* bytes = nullptr;
    long length = 0;
    ExactText(const uint8_t* data, size_t size)
        : bytes(static_cast<char*>(std::malloc(size ? size : 1))), length(static_cast<long>(size))
    {
        if (bytes && size) std::memcpy(bytes, data, size);
    }
    ~ExactText() { std::free(bytes); }
    ExactText(const ExactText&) = delete;
    ExactText& operator=(const ExactText&) = delete;
};

struct WorksheetOfEveryType {
    static constexpr long kRows = 3;
    static constexpr long kColumns = 6;
    BXVirtualDataBase* view = nullptr;
    BXTableWindow* window = nullptr;

    // The run's one window, in its first state.
    static WorksheetOfEveryType& Fresh()
    {
        static WorksheetOfEveryType* const sheet = new WorksheetOfEveryType();
        sheet->Reset();
        return *sheet;
    }

private:
    // What the user sees of the sheet: counts, names, types as the view and the window's
    // cache hold them, and every cell's text.
    std::vector<std::string> first;
    bool haveFirst = false;

    WorksheetOfEveryType()
    {
        int ok = 0;
        auto* sheet = new BXDataSheet("fuzz", &ok);
        view = new BXVirtualDataBase();
        view->InsertDataSheet(sheet, 1);
        char name[] = "fuzz";
        int status = -1000;
        auto* made = new BXTableWindow(name, view, &status);
        // Nothing of the input goes into this window: one that cannot be made means the
        // target would fuzz nothing at all, which must not pass as a clean run.
        if (status != 1) __builtin_trap();
        window = made;
    }

    std::vector<std::string> State()
    {
        std::vector<std::string> state;
        const long variables = view->GetTheNumberOfVariables(), objects = view->GetTheNumberOfObjects();
        state.push_back(std::to_string(variables) + "x" + std::to_string(objects));
        for (long j = 0; j < variables; ++j) {
            const char* name = view->GetPointerToVariableName(j);
            state.push_back(std::string(name ? name : "") + ":" +
                            std::to_string(view->GetVariableMenuIntegerTypeNumFromVariableList(j)) + ":" +
                            std::to_string(window->GetVariableMenuIntTypeNum(j)));
        }
        char text[256];
        for (long r = 0; r < objects; ++r) {
            const char* name = view->GetPointerToObjectName(r);
            state.push_back(name ? name : "");
            for (long j = 0; j < variables; ++j) {
                if (!view->GetTextRepresentationOfValue(r, j, text, sizeof text)) text[0] = 0;
                state.push_back(text);
            }
        }
        return state;
    }

    void Reset()
    {
        window->ClearAllSelections();
        if (const long variables = view->GetTheNumberOfVariables(); variables > 0) {
            window->SetVariableRangeCellSelection(1, variables, 0);
            window->ExecuteDeleteColumns();
        }
        if (const long objects = view->GetTheNumberOfObjects(); objects > 0) {
            window->SetObjectRangeCellSelection(1, objects, 0);
            window->ExecuteDeleteRows();
        }
        if (view->GetTheNumberOfVariables() != 0 || view->GetTheNumberOfObjects() != 0) __builtin_trap();

        static const viewtest::Column kTypes[kColumns] = {
            {"number", kMenuNumber}, {"text", kMenuText},     {"date", kMenuDate},
            {"time", kMenuTime},     {"dip", kMenuDipPlunge}, {"when", kMenuDate},
        };
        char rowName[] = "fuzz";
        if (!window->ExecuteInsertRows(0, kRows, rowName)) __builtin_trap();
        for (long j = 0; j < kColumns; ++j) {
            std::string name = kTypes[j].name;
            if (!window->ExecuteInsertColumns(0, 1, name.data(), kTypes[j].menuType)) __builtin_trap();
            window->ChangeTheMainVariableType(j, GetVariableMainTypeFromPositionInMenuList(kTypes[j].menuType));
            for (long r = 0; r < kRows; ++r) {
                if (kTypes[j].menuType == kMenuText)
                    view->SetTextValue(r, j, (std::string("t") + std::to_string(r)).c_str());
                else
                    view->SetValue(r, j, 10.0 * static_cast<double>(j) + static_cast<double>(r));
            }
        }
        // The second date column reads and writes its texts in an extended format of its own.
        char format[] = "yyyy-mm-dd hh:nn";
        if (VariableDescription* when = view->GetVariableDescriptionForTableWindow(5L))
            when->SetDateIsNewDateTimeFormat(1, 255, format);
        window->ClearAllSelections();
        TheGlobalApplicationClass->GetInternalClipboard()->ClearStack();
        TheGlobalApplicationClass->GetUndoClipboard()->ClearStack();
        window->SetWindowHasUnsavedChanges(0);

        std::vector<std::string> now = State();
        if (!haveFirst) {
            first = std::move(now);
            haveFirst = true;
        } else if (now != first) {
            __builtin_trap();
        }
    }
};
