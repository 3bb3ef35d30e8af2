// A database file opened through the database window's open sequence, headless: whatever
// its records, reading, the integrity checks, the outline's rows and cells, the export-state
// pop-up, the information counts, the data objects and the page count end without overrun,
// undefined behaviour or a crash.
#include "fuzz/HeadlessAnswersPerInput.h"
#include "fuzz/FuzzInputFile.h"
#include "fuzz/HeadlessDrawing.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/database/BXDataBaseNode.h"
#include "platform/core/Memory.h"
#include "platform/testing/ScriptedAnswers.h"
#include "worksheet/database/BXDataBaseWindow.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessDrawingApplicationReady()) return 0;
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
