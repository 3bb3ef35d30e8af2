#pragma once
// A worksheet window over a sheet in memory with both clipboards emptied and the system
// clipboard reset for each test, and readers of what the clipboards hold.
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Memory.h"
#include "platform/scrap/Scrap.h"
#include "platform/testing/ClipboardFake.h"

#include <string>
#include <vector>

namespace clipboardtest {

using namespace tablewindowtest;

class ClipboardWindowTest : public tablewindowtest::TableWindowTest {
protected:
    void SetUp() override
    {
        TableWindowTest::SetUp();
        if (IsSkipped()) return;
        ClearModalScripts();
        PlatformScrapReset();
        app = TheApplicationCommands();
        app->GetInternalClipboard()->ClearStack();
        app->GetUndoClipboard()->ClearStack();
        ScrapRef scrap = nullptr;
        GetCurrentScrap(&scrap);
        app->SetTheCurrentScrap(scrap);
        app->HasTheExternalScrapChanged();
    }
    void TearDown() override
    {
        InternalClipboardFailAllocationAfter(-1);
        app->BringBackTheKeptAsideClipboard();
        app->GetInternalClipboard()->ClearStack();
        app->GetUndoClipboard()->ClearStack();
        PlatformScrapReset();
        ClearModalScripts();
        TableWindowTest::TearDown();
    }
    InternalClipboard* Main() { return app->GetInternalClipboard(); }
    InternalClipboard* Undo() { return app->GetUndoClipboard(); }

    // Every number column shows whole numbers, so published texts are short.
    void WholeNumbers()
    {
        BXVirtualDataBase* view = window->GetVirtualDataBase();
        for (long v = 0; v < view->GetTheNumberOfVariables(); ++v)
            if (VariableDescription* d = view->GetVariableDescriptionForTableWindow(v)) d->SetNumericFormat(0, 0);
    }
    // The text the clipboard publishes, as held inside (CR line ends).
    static std::string HeldText(InternalClipboard* c)
    {
        long size = 0;
        int owns = 0;
        Handle h = c->GetATextHandleOfWhateverThereIsOnAnyClipboard(&size, &owns);
        std::string text = h ? std::string(*h, static_cast<size_t>(GetHandleSize(h))) : std::string("<null>");
        if (h && owns) DisposeHandle(h);
        return text;
    }
    static std::string SystemText()
    {
        std::string bytes;
        return ReadClipboardAsForeignApplication("UTF8_STRING", &bytes) ? bytes : std::string("<none>");
    }
    // Column j of a clipboard as texts ("~" for an undefined number), with its name first.
    static std::vector<std::string> ColumnOf(InternalClipboard* c, int32_t j)
    {
        std::vector<std::string> out;
        int isText = 0;
        const char* name = c->GetPointerToColumnObjectName(j, &isText);
        out.emplace_back(name ? name : "<no name>");
        void* data = c->GetPointerToColumnObject(j, &isText);
        if (!data) return out;
        if (isText) {
            auto* texts = static_cast<SearchableBxNamedObjectList*>(data);
            for (int32_t i = 0; i < texts->Howmany(); ++i) {
                const char* t = texts->GetPointerToTextAbsolutePos(i);
                out.emplace_back(t ? t : "");
            }
        } else {
            auto* numbers = static_cast<DFPColumnDescription*>(data);
            for (int32_t i = 0; i < numbers->GetNumAllocated(); ++i) {
                const double v = numbers->GetValue(i);
                out.emplace_back(v == UNDEFINED_VALUE ? "~" : std::to_string(static_cast<long>(v)));
            }
        }
        return out;
    }
    // A text cell, or a number cell as a whole number ("~" undefined).
    std::string Cell(long object, long variable)
    {
        BXVirtualDataBase* view = window->GetVirtualDataBase();
        if (view->GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText) {
            const char* t = view->GetPointerToTextValue(object, variable);
            return t ? t : "";
        }
        const double v = view->GetValue(object, variable);
        return v == UNDEFINED_VALUE ? "~" : std::to_string(static_cast<long>(v));
    }

    ApplicationCommands* app = nullptr;
};

} // namespace clipboardtest
