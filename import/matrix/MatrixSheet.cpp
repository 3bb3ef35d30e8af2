/*
 * Builds and frees the variable and object lists of an imported matrix, and holds the small steps
 * that matrix readers share: opening and closing the file, reporting failure and deriving
 * dimensions from a count. A reader opens the file, works out the dimensions, and only then has
 * the lists made. The lists come back complete or not at all, so a reader never has to clean up a
 * partial pair.
 */
#include "import/matrix/MatrixSheet.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"

#include <memory>
#include <new>

namespace {
// Lies 15 below the largest int32_t, so the narrowing of the object count further down cannot lose
// bits.
constexpr int64_t kLargestDimension = 0x7FFFFFF0;
}

// Also copes with half-built lists, which is how MakeMatrixLists uses it on failure.
void DeleteMatrixLists(MatrixLists* lists)
{
    if (!lists) return;
    for (SearchableBxNamedObjectList* list : {lists->variables, lists->objects}) {
        if (!list) continue;
        // The lists hand out untyped pointers, so the list an entry came from decides which type
        // it is deleted as.
        const bool columns = list == lists->variables;
        for (int32_t i = 0; i < list->Howmany(); ++i) {
            void* data = list->GetPointerToDataAbsolutePos(i);
            if (columns) delete static_cast<BXSheetVariableObject*>(data);
            else delete static_cast<ObjectParameters*>(data);
        }
        delete list;
    }
    lists->variables = lists->objects = nullptr;
}

MatrixLists MakeMatrixLists(int64_t objects, int64_t variables)
{
    MatrixLists lists;
    auto fail = [&](long step) {
        SendCharMessage("@h ooo K", step);
        DeleteMatrixLists(&lists);
        return MatrixLists();
    };
    if (objects < 0 || variables < 0 || objects > kLargestDimension || variables > kLargestDimension) return fail(6);
    lists.variables = new (std::nothrow) SearchableBxNamedObjectList();
    lists.objects = new (std::nothrow) SearchableBxNamedObjectList();
    if (!lists.variables || !lists.objects) return fail(2);
    for (int64_t i = 0; i < variables; ++i) {
        int ok = 0;
        auto* column = new (std::nothrow) BXSheetVariableObject(static_cast<int32_t>(objects), 10, kBXSubNumbers, &ok);
        const std::string name = "Var_" + std::to_string(i + 1);
        // A column that did not get into the list is unknown to DeleteMatrixLists, so it is
        // deleted here first; deleting null does nothing.
        if (!column || !ok || !lists.variables->Insert(name.c_str(), column, &ok) || !ok) {
            delete column;
            return fail(10);
        }
    }
    // One record serves as the pattern that each row is cloned from, and is freed on every way
    // out.
    std::unique_ptr<ObjectParameters> fresh(CreateNewObjectData());
    if (!fresh) return fail(16);
    for (int64_t j = 0; j < objects; ++j) {
        ObjectParameters* row = CreateObjectDataClone(fresh.get());
        int ok = 0;
        const std::string name = "Ob" + std::to_string(j + 1);
        if (!row || !lists.objects->Insert(name.c_str(), row, &ok) || !ok) {
            delete row;
            return fail(17);
        }
    }
    return lists;
}

std::string HeaderMismatchText(int64_t objects, int64_t variables, int64_t present)
{
    return "The header announces " + std::to_string(objects) + " \xC3\x97 " + std::to_string(variables) +
           " values but the file holds " + std::to_string(present) + ".";
}

bool OpenTheMatrixFile(FileObject* file, ComRecordBetweenWindowAndData* record)
{
    if (record) {
        DisposeComRecordContents(record);
        InitComRecord(record);
    }
    return file->OpenBinaryFileForRead() != 0;
}

MatrixFileCloser::~MatrixFileCloser() { file->CloseFile(); }

// The text replaces what the caller's string held even when it is empty, which makes the dialog
// show its general message.
int MatrixReadFails(std::string* failure, long step, const std::string& text)
{
    if (step) SendCharMessage("@h ooo K", step);
    if (failure) *failure = text;
    return 0;
}

// The division drops the remainder: 10 values with count 4 and order 1 give 4 objects and 2
// variables, leaving two values over. Fewer values than the count give 0 for the other dimension,
// still with true. On false the outputs are untouched.
bool SplitTheValuesByTheCount(int64_t n, long count, int order, int64_t* objects, int64_t* variables)
{
    if (count < 1) return false;
    if (order == 1) *objects = count, *variables = n / count;
    else *variables = count, *objects = n / count;
    return true;
}
