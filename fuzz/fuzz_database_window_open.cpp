// A database file opened through the database window's open sequence, headless: whatever
// its records, reading, the integrity checks, the outline's rows and cells, the export-state
// pop-up, the information counts, the data objects and the page count end without overrun,
// undefined behaviour or a crash.
//
// The error log the window's failed look-ups write to is kept in the scratch folder, in
// memory, with the input's file: a log on the disk made each entry's write cost a
// journalled file's.
#include "fuzz/HeadlessAnswersPerInput.h"
#include "fuzz/FuzzInputFile.h"
#include "fuzz/FuzzScratchFolder.h"
#include "fuzz/HeadlessDrawing.h"
#include "foundation/aliases/AliasRecord.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/database/BXDataBaseNode.h"
#include "model/files/DatabaseFileRecords.h"
#include "platform/core/Memory.h"
#include "platform/testing/ScriptedAnswers.h"
#include "worksheet/database/BXDataBaseWindow.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool logInMemory = (FuzzScratchFolderWithPreferences("database"), true);
    if (!logInMemory || !HeadlessDrawingApplicationReady()) return 0;
    const HeadlessAnswersPerInput answers;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    FSSpec file;
    FSPathMakeFSSpec(path.c_str(), &file);
    int status = 10;
    char name[] = "input";
    auto* window = new BXDataBaseWindow(name, &file, &status);
    BXDataBaseMainContainer* root = status ? window->GetBXDataBaseMainContainer() : nullptr;
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    if (root && root->BuildFileObject(name, &file) && root->Read(&record)) {
        root->CheckdataBaseStructureIntegrity();
        window->InsertComRecordBetweenWindowAndDataInWindow(&record);
        window->InstallDataBaseInWindowsDataBrowser();
        root->SetOwnerBaseWindow(window);
        window->InstallWindowColorAndMarkerInMainContainer();
        window->SetExportStatePopup();
        // Every row's cells, folders opened.
        Handle items = NewHandle(0);
        for (int pass = 0; pass < 2 && items; ++pass) {
            SetHandleSize(items, 0);
            if (GetDataBrowserItems(window->GetDataBrowser(), kDataBrowserNoItem, true, kDataBrowserItemAnyState, items) !=
                noErr)
                break;
            const size_t n = static_cast<size_t>(GetHandleSize(items)) / sizeof(DataBrowserItemID);
            for (size_t i = 0; i < n && i < 4096; ++i) {
                const DataBrowserItemID id = reinterpret_cast<DataBrowserItemID*>(*items)[i];
                for (DataBrowserPropertyID p : {kDataBaseLinkColumn, kDataBaseDataColumn, kDataBaseSizeColumn,
                                                kDataBaseCreatedColumn, kDataBaseModifiedColumn})
                    PlatformDataBrowserCellText(window->GetDataBrowser(), id, p);
                if (pass == 0) OpenDataBrowserContainer(window->GetDataBrowser(), id);
            }
        }
        if (items) DisposeHandle(items);
        root->GetTotalNumberOfFoldersFromNode();
        root->GetTotalNumberOfFilesFromNode();
        root->GetNumObjects();
        root->GetTotalNumberOfObjectsRegardlessofLinkState();
        for (uint8_t state = 1; state <= 3; ++state) {
            root->SetExportState(state);
            const int objects = window->GetTheNumberOfActiveDataObjects();
            for (int i = 0; i < objects && i < 64; ++i) {
                RGBColor colour;
                int marker = 0, markerSize = 0;
                window->GetOriginColorAndMarkerForActiveStateDatasource(i, &colour, &marker, &markerSize);
                window->GetPointerToActiveOriginDataSourceName(i);
            }
            for (long row = -1; row < 8; ++row) {
                RGBColor colour;
                int marker = 0, markerSize = 0;
                window->GetOriginColorAndMarkerForObject(row, &colour, &marker, &markerSize);
                window->GetTheSubUnitIndexForThis(row);
            }
        }
        window->EnshureTheBXPageRecordReflectAnyExistingPageFormat();
        PMRect page = {0, 0, 792, 612};
        window->DetermineNumberOfPagesInDoc(page);
    }
    DisposeComRecordContents(&record);
    window->SetWindowHasUnsavedChanges(0);
    delete window;
    return 0;
}

#ifndef LLVMFuzzerTestOneInput
namespace {

// A database of the current version: with `members`, two folders one inside the other and
// member files in each and at the top, whose worksheets are nowhere (each is asked for),
// and a page format that cannot be read; without, no folder, no file and no page format.
std::string DatabaseWindowWarmUpFile(bool members)
{
    DataBaseFileContents contents;
    contents.exportState = 1;
    contents.colorIndex = 11;
    contents.markerNumber = 12;
    contents.name = "warm.db";
    contents.uniqueID = 1;
    if (!members) return WriteDataBaseFileRecords(contents);
    const int64_t date = int64_t{4329527296};
    auto record = [date](int32_t link, int32_t id, int32_t parent, const char* name) {
        DataBaseFileRecord r;
        r.linkState = link;
        r.selectedState = 1;
        r.created = date;
        r.modified = date + id;
        r.colorIndex = 20 + id;
        r.markerNumber = id;
        r.uniqueID = id;
        r.parentID = parent;
        r.name = name;
        return r;
    };
    contents.folders.items = {record(2, 2, 1, "Empty"), record(1, 3, 1, "Outer"), record(2, 4, 3, "Inner")};
    const int32_t parents[] = {4, 3, 1};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "m" + std::to_string(i + 1) + ".qws";
        DataBaseFileRecord file = record(i, 5 + i, parents[i], name.c_str());
        QuorelAliasInfo alias;
        alias.name = name;
        alias.relativePath = "a/" + name;
        alias.absolutePath = "/nonexistent/a/" + name;
        file.alias = MakeQuorelAliasBytes(alias);
        contents.files.items.push_back(file);
    }
    contents.pageFormat = {'p', 'a', 'g', 'e'};
    return WriteDataBaseFileRecords(contents);
}

} // namespace

// The application, the fonts, icons and theme the window is drawn with, the local time zone
// its dates are shown in and the default page format are made on first use and kept for the
// process, so the first input to open a database would end with more allocations than it
// began with and be run again for a leak check. Before the first input a database of
// folders and missing members is opened once, and an empty one. Only libFuzzer calls this:
// the corpus replay of the test command names each target's entry otherwise.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const bool members : {true, false}) {
        const std::string bytes = DatabaseWindowWarmUpFile(members);
        (void)LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    return 0;
}
#endif
