#pragma once
// The sheet a matrix import builds: numeric variables named "Var_1", "Var_2", ... and
// objects named "Ob1", "Ob2", ..., each with a fresh per-row record. Dimensions and value
// counts are checked in 64 bits before anything is made.
#include <cstdint>
#include <string>

class FileObject;
class SearchableBxNamedObjectList;
struct ComRecordBetweenWindowAndData;

struct MatrixLists {
    SearchableBxNamedObjectList* variables = nullptr;
    SearchableBxNamedObjectList* objects = nullptr;
};

// The two lists with their columns and rows made, or both null (logged, nothing left).
MatrixLists MakeMatrixLists(int64_t objects, int64_t variables);
void DeleteMatrixLists(MatrixLists* lists);

// "The header announces R × C values but the file holds N."
std::string HeaderMismatchText(int64_t objects, int64_t variables, int64_t present);

// The start of a matrix read: the record (when given) emptied and made fresh, the file opened
// for reading; false when it cannot be opened.
bool OpenTheMatrixFile(FileObject* file, ComRecordBetweenWindowAndData* record);

// Closes the file however the read ends.
struct MatrixFileCloser {
    FileObject* file;
    ~MatrixFileCloser();
};

// A read's failure: the step logged when not 0, the text handed back (when asked for); 0.
int MatrixReadFails(std::string* failure, long step, const std::string& text);

// Without a header: count objects (order 1) or count variables, the other dimension the n
// values divided by count; false for a count below 1.
bool SplitTheValuesByTheCount(int64_t n, long count, int order, int64_t* objects, int64_t* variables);
