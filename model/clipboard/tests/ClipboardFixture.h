/*
 * Gives the clipboard tests a common start and end state around the global application object, and
 * builders for the columns they copy. The clipboards belong to the application and not to the
 * fixture, so what a test puts there lasts until TearDown empties them. The builders return plain
 * pointers from new, which the tests hand on to the clipboard's add methods. Handles are turned
 * into strings, so that expectations can compare exact bytes.
 */
#pragma once
// The application's two clipboards, emptied for each test, over an emptied system
// clipboard, with a private log; and small makers of copied columns.
#include "model/clipboard/InternalClipboard.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/Memory.h"
#include "platform/scrap/Scrap.h"
#include "platform/testing/ScriptedAnswers.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// A number column in fixed notation with the given decimals.
inline DFPColumnDescription* NumberColumn(std::initializer_list<double> values, int32_t decimals = 0)
{
    int ok = 0;
    auto* column = new DFPColumnDescription(static_cast<int32_t>(values.size()), &ok);
    EXPECT_EQ(ok, 1);
    column->SetVariableNumericFormat(0, decimals);
    int32_t j = 0;
    for (double v : values) column->SetDFPvalueNo(j++, v);
    return column;
}

inline SearchableBxNamedObjectList* TextColumn(std::initializer_list<const char*> texts)
{
    auto* list = new SearchableBxNamedObjectList();
    int ok = 0;
    for (const char* t : texts) list->Insert(t, &ok);
    return list;
}

class ClipboardTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ClearModalScripts();
        PlatformScrapReset();
        app = TheGlobalApplicationClass;
        ASSERT_NE(app, nullptr);
        clipboard = app->GetInternalClipboard();
        undo = app->GetUndoClipboard();
        ASSERT_NE(clipboard, nullptr);
        ASSERT_NE(undo, nullptr);
        clipboard->ClearStack();
        undo->ClearStack();
        clipboard->SetPICTvsPDFStatus(kPICTPDFStatusUnset);
        ScrapRef scrap = nullptr;
        GetCurrentScrap(&scrap);
        // Fetched after the reset above, so the application starts from the emptied scrap and not
        // from one an earlier test filled.
        app->SetTheCurrentScrap(scrap);
        app->HasTheExternalScrapChanged();
        leadingZero = TheGlobalApplicationFlags->leadingZero;
    }
    void TearDown() override
    {
        // A test may end with the two clipboards swapped; they are put back first, or the next
        // test would get the undo clipboard as its main one.
        if (app->GetInternalClipboard()->IsUndoClipboard()) app->SwapClipboards();
        app->GetInternalClipboard()->ClearStack();
        app->GetUndoClipboard()->ClearStack();
        // Only this flag is restored here; a test that changes another, such as cellFormatting,
        // must put it back itself.
        TheGlobalApplicationFlags->leadingZero = leadingZero;
        InternalClipboardFailAllocationAfter(-1);
        PlatformScrapReset();
        ClearModalScripts();
        ScratchFolderTest::TearDown();
    }

    static DFPColumnDescription* Numbers(std::initializer_list<double> values, int32_t decimals = 0)
    {
        return NumberColumn(values, decimals);
    }
    static SearchableBxNamedObjectList* Texts(std::initializer_list<const char*> texts) { return TextColumn(texts); }
    static std::string Bytes(Handle h)
    {
        // The length comes from the handle, so zero bytes inside are kept. A null handle gives
        // "<null>", which tells it from an empty one.
        return h ? std::string(*h, static_cast<size_t>(GetHandleSize(h))) : std::string("<null>");
    }
    // The text the clipboard holds for the system clipboard.
    std::string HeldText(InternalClipboard* c)
    {
        long size = 0;
        // Starts at 1 so that the 0 expected below must come from the call. The handle then stays
        // with the clipboard and is not disposed of here; text that comes with owns at 1 has to be
        // fetched directly and disposed of by the test.
        int owns = 1;
        Handle h = c->GetATextHandleOfWhateverThereIsOnAnyClipboard(&size, &owns);
        EXPECT_EQ(owns, 0);
        return Bytes(h);
    }

    GlobalApplicationClass* app = nullptr;
    InternalClipboard* clipboard = nullptr;
    InternalClipboard* undo = nullptr;
    int32_t leadingZero = 0;
};
