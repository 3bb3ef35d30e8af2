// Values, arrays, records, counts and origins across a database tree.
#include "app/application/ApplicationSharedValues.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/database/BXDataBaseNode.h"
#include "model/database/DataBaseWalks.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"
#include "model/worksheet/VariableDescription.h"

#include <new>

// ---- walks ------------------------------------------------------------------------------------------

BXDataBaseNode* BXDataBaseNode::FindObject(long object, long* row)
{
    // The object number counts through the visible files in walk order, so the base starts at 0.
    // When no file holds the object the result is nullptr and the caller's row keeps its old
    // value.
    long base = 0;
    BXDataBaseNode* found = nullptr;
    WalkToTheObject(object, &base, [&](BXDataBaseNode* f, long r) {
        found = f;
        *row = r;
    });
    return found;
}

// ---- per file ---------------------------------------------------------------------------------------

long BXDataBaseNode::GetNumObjectsOfDataNode()
{
    // Folders, other node types and files without an object list all count 0, so walkers can add
    // this to a running base without testing the node first.
    return nodeType == kNodeWorksheetFile && objectList ? objectList->Howmany() : 0;
}

// Adds up what IsActive returns for each record, so the sum is a count as long as IsActive answers
// 0 or 1.
long BXDataBaseNode::GetNumActiveObjectsOfDataNode()
{
    if (nodeType != kNodeWorksheetFile || !objectList) return 0;
    long n = 0;
    for (int32_t i = 0; i < objectList->Howmany(); ++i)
        n += IsActive(static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(i)));
    return n;
}

// A variable the file lacks gives nullptr silently, since that is a normal case in a tree of
// differing files. A name that is listed but has no column object behind it is logged and also
// gives nullptr.
BXSheetVariableObject* BXDataBaseNode::GetColumnOfDataNode(const char* variable)
{
    long pos = GetVariablePos(variable);
    if (pos < 0) return nullptr;
    auto* c = static_cast<BXSheetVariableObject*>(variableList->GetPointerToDataAbsolutePos(static_cast<int32_t>(pos)));
    if (!c) SendCharMessage("DUm NULL in GetOB");
    return c;
}

// ---- values by object --------------------------------------------------------------------------------
//
// Three layers, as every by-object and fill operation has them: the entry operation on the
// root checks the receiver and the merged name; the walker carries the running base (or
// position) over the visible files; the per-file operation reads the one file's lists.

double BXDataBaseNode::GetTheValueOfDataNode(const char* variable, long row)
{
    // Both a missing variable and a listed name without a column end as UNDEFINED_VALUE, so the
    // caller cannot tell these apart from the result.
    BXSheetVariableObject* c = GetVariablePos(variable) < 0 ? nullptr : GetColumnOfDataNode(variable);
    return c ? c->GetDFPValue(static_cast<int32_t>(row)) : UNDEFINED_VALUE;
}

// Same lookup and same fallback as the plain read; only the column call differs, returning the
// value in the variable's default unit.
double BXDataBaseNode::GetTheValueOfDataNodeInDefaultUnit(const char* variable, long row)
{
    BXSheetVariableObject* c = GetVariablePos(variable) < 0 ? nullptr : GetColumnOfDataNode(variable);
    return c ? c->GetDFPValueInDefaultUnit(static_cast<int32_t>(row)) : UNDEFINED_VALUE;
}

// Here nullptr stands for "no column", where the numeric reads use UNDEFINED_VALUE.
const char* BXDataBaseNode::GetThePointerToTheTextValueOfDataNode(const char* variable, long row)
{
    BXSheetVariableObject* c = GetVariablePos(variable) < 0 ? nullptr : GetColumnOfDataNode(variable);
    return c ? c->GetPointerToTextValue(static_cast<int32_t>(row)) : nullptr;
}

// The result is the column's own answer from SetDFPValue, or 0 when the file has no such column.
int BXDataBaseNode::SetTheValueOfDataNode(const char* variable, long row, double value)
{
    dirty = 1;
    BXSheetVariableObject* c = GetVariablePos(variable) < 0 ? nullptr : GetColumnOfDataNode(variable);
    return c ? c->SetDFPValue(static_cast<int32_t>(row), value) : 0;
}

// Turns a database-wide object number into a file and a row. With files of 3 and 5 objects, object
// 4 fails 4 < 0 + 3, the base becomes 3, then 4 < 3 + 5 holds and perFile gets row 1. Object 8
// matches neither and the result is 0. A result of 1 says only that the file was found, not that
// perFile succeeded.
template <typename PerFile>
int BXDataBaseNode::WalkToTheObject(long object, long* base, PerFile perFile)
{
    // A negative number has to be turned away here: it would pass the upper-bound test below and
    // reach perFile as a negative row.
    if (!base || object < 0) return 0;
    return WalkVisibleFiles([&](BXDataBaseNode* f) {
        const long n = f->GetNumObjectsOfDataNode();
        // No lower bound is tested because each earlier file has already failed this test, so
        // object is at least *base. For the same reason a file with no objects can never match.
        if (object < *base + n) {
            perFile(f, object - *base);
            // A nonzero answer ends the walk and becomes its result; 0 lets it go on to the next
            // visible file.
            return 1;
        }
        *base += n;
        return 0;
    });
}

// Returns 1 once the object's file is found, even if that file lacks the variable; *out is then
// UNDEFINED_VALUE. When no file holds the object, *out is left as it was, so callers preset it.
int BXDataBaseNode::GetTheValue(const char* variable, long object, long* base, double* out)
{
    return WalkToTheObject(object, base, [&](BXDataBaseNode* f, long row) {
        if (out) *out = f->GetTheValueOfDataNode(variable, row);
    });
}

int BXDataBaseNode::GetTheValueInDefaultUnit(const char* variable, long object, long* base, double* out)
{
    return WalkToTheObject(object, base, [&](BXDataBaseNode* f, long row) {
        if (out) *out = f->GetTheValueOfDataNodeInDefaultUnit(variable, row);
    });
}

int BXDataBaseNode::GetThePointerToTheTextValue(const char* variable, long object, long* base, const char** out)
{
    return WalkToTheObject(object, base, [&](BXDataBaseNode* f, long row) {
        if (out) *out = f->GetThePointerToTheTextValueOfDataNode(variable, row);
    });
}

// Two separate answers: the return value tells whether the object was found, *stored whether its
// file took the value.
int BXDataBaseNode::SetTheValue(const char* variable, long object, long* base, double value, int* stored)
{
    return WalkToTheObject(object, base, [&](BXDataBaseNode* f, long row) {
        const int result = f->SetTheValueOfDataNode(variable, row, value);
        if (stored) *stored = result;
    });
}

// A wrong receiver is only logged here and the call carries on. The value starts as
// UNDEFINED_VALUE, and that is what comes back when the merged list lacks the variable or the
// object number is out of range.
double BXDataBaseNode::GetValue(long object, const char* variable)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    double value = UNDEFINED_VALUE;
    long base = 0;
    // The merged list is asked first, so a name that no merged variable carries costs one lookup
    // instead of a walk over the files.
    if (HasMergedVariables() && GetVariablePos(variable) >= 0) GetTheValue(variable, object, &base, &value);
    return value;
}

double BXDataBaseNode::GetValueInDefaultUnit(long object, const char* variable)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    double value = UNDEFINED_VALUE;
    long base = 0;
    if (HasMergedVariables() && GetVariablePos(variable) >= 0) GetTheValueInDefaultUnit(variable, object, &base, &value);
    return value;
}

// Gives nullptr for an unknown variable or object. This differs from FillInTextPointers, which
// uses the shared empty text for a variable the database lacks.
const char* BXDataBaseNode::GetPointerToTextValue(long object, const char* variable)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    const char* text = nullptr;
    long base = 0;
    if (HasMergedVariables() && GetVariablePos(variable) >= 0) GetThePointerToTheTextValue(variable, object, &base, &text);
    return text;
}

int BXDataBaseNode::SetValue(long object, const char* variable, double value)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillinAS  911");
    if (!HasMergedVariables() || GetVariablePos(variable) < 0) return 0;
    long base = 0;
    int stored = 0;
    // Folds the walker's two answers into one: 0 when no file holds the object, otherwise whatever
    // the file's column reported for the store.
    return SetTheValue(variable, object, &base, value, &stored) ? stored : 0;
}

// ---- fills ------------------------------------------------------------------------------------------

template <typename Entry, typename Fill>
void BXDataBaseNode::FillInTheColumnOfDataNode(const char* variable, long* position, Entry* out, Entry missing,
                                               Fill fill)
{
    // *position is the first slot for this file and is only read here. The walker moves it on
    // afterwards, so a per-file fill called by itself leaves it unchanged.
    if (!position || !out) return;
    if (!variableList || !objectList) {
        SendCharMessage("@u db jk8iy");
        return;
    }
    const long n = GetNumObjectsOfDataNode();
    // A file without the variable still owns one slot per object. Filling them with the missing
    // entry keeps the slots of later files in line with their object numbers.
    if (GetVariablePos(variable) < 0) {
        for (long j = 0; j < n; ++j) out[*position + j] = missing;
    } else if (BXSheetVariableObject* c = GetColumnOfDataNode(variable)) {
        fill(c, static_cast<int32_t>(*position), static_cast<int32_t>(n));
    } else {
        // The name is listed but its column is null, which GetColumnOfDataNode has logged. The
        // slots keep their old contents and no object is marked as used.
        return;
    }
    // Objects are marked as used in a diagram after a real fill and after a fill with missing
    // entries alike, so reading values through this path changes the records too.
    for (int32_t j = 0; j < n; ++j)
        SetUsedInDiagramBitOn(static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(j)));
}

void BXDataBaseNode::FillInTheValuesOfDataNode(const char* variable, long* position, double* out)
{
    FillInTheColumnOfDataNode(variable, position, out, UNDEFINED_VALUE,
                              [&](BXSheetVariableObject* c, int32_t at, int32_t n) { c->FillInThevalues(at, n, out); });
}

void BXDataBaseNode::FillInTheValuesOfDataNodeNoUnitConversion(const char* variable, long* position, double* out)
{
    FillInTheColumnOfDataNode(variable, position, out, UNDEFINED_VALUE, [&](BXSheetVariableObject* c, int32_t at, int32_t n) {
        c->FillInThevaluesNoUnitConversion(at, n, out);
    });
}

void BXDataBaseNode::FillInTheDichotomousValuesOfDataNode(const char* variable, long* position, double* out)
{
    FillInTheColumnOfDataNode(variable, position, out, UNDEFINED_VALUE, [&](BXSheetVariableObject* c, int32_t at, int32_t n) {
        c->FillInTheDichotomousvalues(at, n, out);
    });
}

void BXDataBaseNode::FillInTheTextPointersOfDataNode(const char* variable, long* position, char** out)
{
    // Objects in a file that lacks the variable get nullptr, not the shared empty text used when
    // the whole database lacks it. Readers of the array must therefore expect null entries. Entry
    // is named explicitly because it cannot be deduced from nullptr.
    FillInTheColumnOfDataNode<char*>(variable, position, out, nullptr, [&](BXSheetVariableObject* c, int32_t at, int32_t n) {
        c->FillInTextPointers(at, n, out);
    });
}

// Lays the files' values end to end. Starting at position 10 with files of 3 and 5 objects, the
// first fills slots 10 to 12, the second 13 to 17, and *position ends at 18.
template <typename Entry>
void BXDataBaseNode::FillInThroughTheVisibleFiles(const char* variable, long* position, Entry* out,
                                                  void (BXDataBaseNode::*perFile)(const char*, long*, Entry*))
{
    if (!position) return;
    WalkVisibleFiles([&](BXDataBaseNode* f) {
        // The position moves by the object count even when the per-file fill returned early, so
        // slot number minus the starting position stays equal to the object number.
        const long n = f->GetNumObjectsOfDataNode();
        (f->*perFile)(variable, position, out);
        *position += n;
        return 0;
    });
}

void BXDataBaseNode::FillInTheValues(const char* variable, long* position, double* out)
{
    FillInThroughTheVisibleFiles(variable, position, out, &BXDataBaseNode::FillInTheValuesOfDataNode);
}

void BXDataBaseNode::FillInTheValuesNoUnitConversion(const char* variable, long* position, double* out)
{
    FillInThroughTheVisibleFiles(variable, position, out, &BXDataBaseNode::FillInTheValuesOfDataNodeNoUnitConversion);
}

void BXDataBaseNode::FillInTheDichotomousValues(const char* variable, long* position, double* out)
{
    FillInThroughTheVisibleFiles(variable, position, out, &BXDataBaseNode::FillInTheDichotomousValuesOfDataNode);
}

void BXDataBaseNode::FillInTheTextPointers(const char* variable, long* position, char** out)
{
    FillInThroughTheVisibleFiles(variable, position, out, &BXDataBaseNode::FillInTheTextPointersOfDataNode);
}

// The array must have room for first + GetNumObjects() entries, because each visible object gets a
// slot whether or not its file has the variable.
template <typename Entry>
void BXDataBaseNode::FillInFromTheRoot(const char* variable, long first, Entry* out, Entry missing,
                                       void (BXDataBaseNode::*walker)(const char*, long*, Entry*))
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    if (!HasMergedVariables() || !out) return;
    // With the variable absent from the merged list no file is visited: the slots are written here
    // directly, and the objects are not marked as used in a diagram as the per-file fill would do.
    if (GetVariablePos(variable) < 0) {
        const long n = GetNumObjects();
        for (long j = 0; j < n; ++j) out[first + j] = missing;
        return;
    }
    // The walker advances its position through a pointer, so it is given this local copy of first.
    long position = first;
    (this->*walker)(variable, &position, out);
}

// Slot first + k receives the value of object k, the same numbering GetValue uses, since both
// follow the visible-file walk.
void BXDataBaseNode::FillInValues(const char* variable, long first, double* out)
{
    FillInFromTheRoot(variable, first, out, UNDEFINED_VALUE, &BXDataBaseNode::FillInTheValues);
}

void BXDataBaseNode::FillInValuesNoUnitConversion(const char* variable, long first, double* out)
{
    FillInFromTheRoot(variable, first, out, UNDEFINED_VALUE, &BXDataBaseNode::FillInTheValuesNoUnitConversion);
}

void BXDataBaseNode::FillInDichotomousValues(const char* variable, long first, double* out)
{
    FillInFromTheRoot(variable, first, out, UNDEFINED_VALUE, &BXDataBaseNode::FillInTheDichotomousValues);
}

void BXDataBaseNode::FillInTextPointers(const char* variable, long first, char** out)
{
    // A variable the database does not hold reads as the shared empty text, as worksheets give it.
    char* empty = TheGlobalApplicationClass ? TheApplicationSharedValues()->GetPointerToEmptyString() : nullptr;
    FillInFromTheRoot(variable, first, out, empty, &BXDataBaseNode::FillInTheTextPointers);
}

namespace {
// The shift comes whole from one column: x's description wins if it asks for a translation, y's is
// used only otherwise, and the two are never added. With neither asking, both amounts are 0.
void PairTranslation(BXSheetVariableObject* x, BXSheetVariableObject* y, double* addX, double* addY)
{
    *addX = *addY = 0;
    VariableDescription* dx = x->GetVariableDescription();
    VariableDescription* dy = y->GetVariableDescription();
    if (dx->ShouldWeApplyTranslation()) {
        *addX = dx->GetTranslationX();
        *addY = dx->GetTranslationY();
    } else if (dy->ShouldWeApplyTranslation()) {
        *addX = dy->GetTranslationX();
        *addY = dy->GetTranslationY();
    }
}
// The pairs a file's column pair writes: rows 0 up to the smaller largest index, none
// for columns of different kinds. The count and the fill both use it, so that an array
// sized by the count holds what the fill writes.
long PairsWritten(BXSheetVariableObject* x, BXSheetVariableObject* y)
{
    if (x->GetVariableSubType() != y->GetVariableSubType()) return 0;
    long last = x->GetLargestNumberOfObjectIndexSetInJointVariable(y);
    // An index becomes a count: a largest shared index of 4 means rows 0 to 4, so 5 pairs, and a
    // negative index means none.
    return last >= 0 ? last + 1 : 0;
}
} // namespace

// Writes the pairs of the visible files one after another from slot first. Unlike the
// single-column fills, slots here do not map to object numbers. Size xs and ys as first plus
// GetLargestNumberOfObjectIndexSetInJointVariable for the same two names.
void BXDataBaseNode::FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(const char* x, const char* y, long first,
                                                                        double* xs, double* ys)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    if (!HasMergedVariables() || GetVariablePos(x) < 0 || GetVariablePos(y) < 0) return;
    long position = first;
    WalkVisibleFiles([&](BXDataBaseNode* f) {
        if (!f->variableList) {
            SendCharMessage("@u db jk8iy");
            return 0;
        }
        // A file lacking either variable takes no slots at all; no missing entries are written for
        // its objects.
        if (f->GetVariablePos(x) < 0 || f->GetVariablePos(y) < 0) return 0;
        BXSheetVariableObject* cx = f->GetColumnOfDataNode(x);
        BXSheetVariableObject* cy = f->GetColumnOfDataNode(y);
        if (!cx || !cy) return 0;
        double addX, addY;
        PairTranslation(cx, cy, &addX, &addY);
        // The column writes from the current position, and the translation picked for the pair is
        // handed over as amounts for x and y.
        cx->FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(static_cast<int32_t>(position), cy, xs, ys, addX, addY);
        // Moves on by pairs, not by objects: a file whose largest shared index is 6 uses 7 slots,
        // so a file that began at 0 is followed by one at 7, however many objects it has.
        position += PairsWritten(cx, cy);
        return 0;
    });
}

// Despite the name this is a total of pairs over the visible files, not an index. It skips the
// same files as the paired fill and adds the same PairsWritten, and the two must stay in step or
// an array sized by one would not fit the other.
long BXDataBaseNode::GetLargestNumberOfObjectIndexSetInJointVariable(const char* x, const char* y)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    if (!HasMergedVariables() || GetVariablePos(x) < 0 || GetVariablePos(y) < 0) return 0;
    long sum = 0;
    WalkVisibleFiles([&](BXDataBaseNode* f) {
        if (f->GetVariablePos(x) < 0 || f->GetVariablePos(y) < 0) return 0;
        BXSheetVariableObject* cx = f->GetColumnOfDataNode(x);
        BXSheetVariableObject* cy = f->GetColumnOfDataNode(y);
        if (cx && cy) sum += PairsWritten(cx, cy);
        return 0;
    });
    return sum;
}

// ---- records and counts --------------------------------------------------------------------------------

void BXDataBaseNode::FillInObjectParameters(long first, ObjectParameters** out) { FillInObjectParameters(first, out, nullptr); }

// Either array may be null and is then skipped. Entry first + k belongs to object k, in the order
// GetObject and the value fills use.
void BXDataBaseNode::FillInObjectParameters(long first, ObjectParameters** out, char** names)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    long position = first;
    WalkVisibleFiles([&](BXDataBaseNode* f) {
        // A file without an object list is logged and takes no slots, which agrees with
        // GetNumObjectsOfDataNode counting it as 0.
        if (!f->objectList) {
            SendCharMessage("TheObjectNames NULL in FillInTheObjectParametersOfDataNode!");
            return 0;
        }
        for (int32_t j = 0; j < f->objectList->Howmany(); ++j) {
            if (out) out[position + j] = static_cast<ObjectParameters*>(f->objectList->GetPointerToDataAbsolutePos(j));
            if (names) names[position + j] = f->objectList->GetPointerToTextAbsolutePos(j);
        }
        position += f->objectList->Howmany();
        return 0;
    });
}

// Folders only; unlike GetValue, a wrong receiver ends the call here. An unlinked folder or an
// object number out of range gives nullptr.
ObjectParameters* BXDataBaseNode::GetObject(long object)
{
    if (nodeType != kNodeFolder) {
        SendCharMessage("Illegal to query a datanode about this");
        return nullptr;
    }
    long row = 0;
    BXDataBaseNode* f = linkState == 0 ? nullptr : FindObject(object, &row);
    // FindObject returns only files whose object count is above the row, and a file without a list
    // counts 0, so objectList is not null at this point.
    return f ? static_cast<ObjectParameters*>(f->objectList->GetPointerToDataAbsolutePos(static_cast<int32_t>(row)))
             : nullptr;
}

// Same lookup as GetObject, but it returns the text stored at the row rather than the record.
const char* BXDataBaseNode::GetPointerToObjectName(int object)
{
    if (nodeType != kNodeFolder) {
        SendCharMessage("Illegal to query a datanode about this");
        return nullptr;
    }
    long row = 0;
    BXDataBaseNode* f = linkState == 0 ? nullptr : FindObject(object, &row);
    return f ? f->objectList->GetPointerToTextAbsolutePos(static_cast<int32_t>(row)) : nullptr;
}

// Shared by the object counts: the member pointer chooses what each visible file contributes. A
// receiver that is not a folder is logged and counts 0.
long BXDataBaseNode::SumOverVisibleFiles(long (BXDataBaseNode::*perFile)())
{
    if (nodeType != kNodeFolder) {
        SendCharMessage("Illegal to query a datanode about this");
        return 0;
    }
    long n = 0;
    WalkVisibleFiles([&](BXDataBaseNode* f) {
        n += (f->*perFile)();
        return 0;
    });
    return n;
}

// This total sets the range of valid object numbers, 0 up to one less, because it visits the same
// files and uses the same per-file count as WalkToTheObject.
long BXDataBaseNode::GetNumObjects()
{
    return SumOverVisibleFiles(&BXDataBaseNode::GetNumObjectsOfDataNode);
}

long BXDataBaseNode::GetNumActiveObjects()
{
    return SumOverVisibleFiles(&BXDataBaseNode::GetNumActiveObjectsOfDataNode);
}

// Goes down through the child nodes itself instead of using the visible-file walk, so files and
// folders count whatever their link state. The total can exceed GetNumObjects and must not be used
// as a bound for object numbers.
long BXDataBaseNode::GetTotalNumberOfObjectsRegardlessofLinkState()
{
    if (nodeType != kNodeFolder) {
        SendCharMessage("Illegal to query a datanode about this");
        return 0;
    }
    long n = 0;
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        if (c->nodeType == kNodeWorksheetFile) n += c->GetNumObjectsOfDataNode();
        else if (c->nodeType == kNodeFolder) n += c->GetTotalNumberOfObjectsRegardlessofLinkState();
    }
    return n;
}

// ---- variables -----------------------------------------------------------------------------------------

VariableDescription* BXDataBaseNode::GetVariableDescription(const char* variable)
{
    // One folder may hold several files with their own column for the name, so a folder is refused
    // with a log entry and a beep. For folders, GetTheFirstAvailableVariableDescription does the
    // search.
    if (nodeType == kNodeFolder) {
        SendCharMessage("@ xxxxxxxjjjj6719191lu");
        Core_Sys_Beep(10);
        return nullptr;
    }
    BXSheetVariableObject* c = GetColumnOfDataNode(variable);
    return c ? c->GetVariableDescription() : nullptr;
}

namespace {
// A folder's first answer from its worksheet files, else from its sub-folders, each in
// child order; a null or 0 answer is none. The children are asked whatever their link.
template <typename Answer, typename AskFile, typename AskFolder>
Answer FirstAnswerOfChildren(BXDataBaseNode* folder, AskFile askFile, AskFolder askFolder)
{
    long n = folder->GetNumberOfChildNodes();
    for (long i = 0; i < n; ++i) {
        BXDataBaseNode* c = folder->GetChildNodeNumber(i);
        if (c && c->TypeOfNode() == kNodeWorksheetFile)
            if (Answer a = askFile(c)) return a;
    }
    // Sub-folders are tried only after all files of this folder have given no answer. If child 0
    // is a folder and child 1 a file and both hold the variable, child 1 answers.
    for (long i = 0; i < n; ++i) {
        BXDataBaseNode* c = folder->GetChildNodeNumber(i);
        if (c && c->TypeOfNode() == kNodeFolder)
            if (Answer a = askFolder(c)) return a;
    }
    return Answer{};
}
} // namespace

VariableDescription* BXDataBaseNode::GetTheFirstAvailableVariableDescription(const char* variable)
{
    if (nodeType != kNodeFolder) return nullptr;
    // The position is checked before the description is asked for, so files without the variable
    // are passed over and the search goes on.
    return FirstAnswerOfChildren<VariableDescription*>(
        this,
        [&](BXDataBaseNode* c) { return c->GetVariablePos(variable) >= 0 ? c->GetVariableDescription(variable) : nullptr; },
        [&](BXDataBaseNode* c) { return c->GetTheFirstAvailableVariableDescription(variable); });
}

// The index is a position in this folder's merged list. It is turned into a name, and the first
// file holding that name supplies the description, so files that type the variable differently do
// not affect the result.
VariableDescription* BXDataBaseNode::GetVariableDescription(long index)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    char* variable = GetPointerToVariableName(static_cast<int>(index));
    return variable ? GetTheFirstAvailableVariableDescription(variable) : nullptr;
}

int BXDataBaseNode::GetVariableMenuIntegerTypeNumOfDataNode(const char* variable)
{
    BXSheetVariableObject* c = GetColumnOfDataNode(variable);
    // Only the low byte of the menu position is kept. A 0 means no answer to
    // FirstAnswerOfChildren, so a column whose low byte is 0 is passed over like a file without
    // the variable.
    return c ? (c->GetVariableDescription()->GetVariableMainTypeAsPositionInMenuList() & 0xFF) : 0;
}

int BXDataBaseNode::GetVariableMenuIntegerTypeNumForTheFirstYouCanFind(const char* variable)
{
    if (nodeType != kNodeFolder) return 0;
    return FirstAnswerOfChildren<int>(
        this, [&](BXDataBaseNode* c) { return c->GetVariableMenuIntegerTypeNumOfDataNode(variable); },
        [&](BXDataBaseNode* c) { return c->GetVariableMenuIntegerTypeNumForTheFirstYouCanFind(variable); });
}

// Never returns 0: a wrong receiver, no merged variables, an unknown index or a search without an
// answer all give 1.
int BXDataBaseNode::GetVariableMenuIntegerTypeNum(long index)
{
    if (nodeType != kNodeFolder || !HasMergedVariables()) return 1;
    char* variable = GetPointerToVariableName(static_cast<int>(index));
    int t = variable ? GetVariableMenuIntegerTypeNumForTheFirstYouCanFind(variable) : 0;
    return t ? t : 1;
}

// Refuses with 0 when the merged list already has the name. To add a column only where it is
// missing, use AppendNewVariableColumnToAllNodesWhichDoesNotHaveIt.
int BXDataBaseNode::AppendNewVariableColumn(const char* variable)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    if (!variableList || GetVariablePos(variable) >= 0) return 0;
    return AppendNewVariableColumnToNode(variable);
}

// Applies toFile to the linked files, this folder's own before those in sub-folders. The first
// failure stops everything and returns 0; columns added up to then stay in their files.
template <typename ToFile>
int BXDataBaseNode::AddColumnThroughTheTree(ToFile toFile)
{
    if (nodeType != kNodeFolder) return 0;
    // An unlinked folder counts as done, not as failed. Returning 0 would make the parent's loop
    // give up on the remaining folders.
    if (linkState == 0) return 1;
    long n = GetNumberOfChildNodes();
    // The folder's own files are reached only at link state 2, and of those only files with a link
    // state above 0. With any other nonzero state just the sub-folders are visited, each judged by
    // its own state.
    if (linkState == 2) {
        for (long i = 0; i < n; ++i) {
            BXDataBaseNode* c = GetChildNodeNumber(i);
            if (c && c->nodeType == kNodeWorksheetFile && c->linkState > 0 && !toFile(c)) return 0;
        }
    }
    for (long i = 0; i < n; ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (c && c->nodeType == kNodeFolder && !c->AddColumnThroughTheTree(toFile)) return 0;
    }
    return 1;
}

int BXDataBaseNode::AppendNewVariableColumnToNode(const char* variable)
{
    return AddColumnThroughTheTree(
        [&](BXDataBaseNode* file) { return file->AppendNewVariableColumnToDataNode(variable); });
}

int BXDataBaseNode::AppendNewVariableColumnToDataNode(const char* variable, VariableDescription* like)
{
    if (nodeType != kNodeWorksheetFile || !variableList || !variable) return 0;
    int ok = 0;
    // The new column gets one row per object so that it matches the file's other columns; a file
    // without objects starts with 10 rows.
    long rows = GetNumObjectsOfDataNode();
    // The nothrow form yields null when memory runs out, and the constructor reports its own
    // failure through ok, so both have to be tested before the column is used.
    auto* column = new (std::nothrow)
        BXSheetVariableObject(rows > 0 ? static_cast<int32_t>(rows) : 10, 10, static_cast<VariableDescription*>(nullptr), &ok);
    if (column && ok && like) {
        // Typed before the parent hears of it: the merged lists take a variable's type from
        // the first column that holds it.
        int selector = 1;
        // The call also writes selector, so it has to run before SetVariableMainType, which
        // receives both results.
        const int extended = like->IsDateNewDateTimeFormat(&selector);
        column->GetVariableDescription()->SetVariableMainType(like->GetVariableMainType(), extended, selector,
                                                             like->GetPointerToExtendedDateCustomFormatString());
    }
    // Until Insert succeeds the column belongs to this method, hence the delete on each failing
    // path; deleting null does nothing. The tests stop at the first failure, so a half-built
    // column never gets into the list.
    if (!column || !ok || !variableList->Insert(variable, column, &ok) || !ok) {
        delete column;
        return 0;
    }
    // The parent is told only after the column is in the list, so that it finds the column if it
    // looks. The cast is there because the call takes a non-const name.
    if (parent) parent->DaddyMyVariableListHasExpanded(this, const_cast<char*>(variable));
    dirty = 1;
    return 1;
}

// The merged list having the name is no obstacle here, since some files may still lack it. A null
// like leaves new columns with the type their constructor gave them.
int BXDataBaseNode::AppendNewVariableColumnToAllNodesWhichDoesNotHaveIt(const char* variable, VariableDescription* like)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    if (!variableList) return 0;
    return AppendNewVariableColumnToNodesWhichDoesNotHaveIt(variable, like);
}

int BXDataBaseNode::AppendNewVariableColumnToNodesWhichDoesNotHaveIt(const char* variable, VariableDescription* like)
{
    return AddColumnThroughTheTree([&](BXDataBaseNode* file) {
        return file->AppendNewVariableColumnToDataNodeIfItDoesNotHaveItAndAllocate(variable, like);
    });
}

int BXDataBaseNode::AppendNewVariableColumnToDataNodeIfItDoesNotHaveItAndAllocate(const char* variable,
                                                                                  VariableDescription* like)
{
    // A file that already has the variable reports success and keeps its column; a 0 would end the
    // walk over the tree.
    if (GetVariablePos(variable) >= 0) return 1;
    return AppendNewVariableColumnToDataNode(variable, like);
}

// Stops at the first file without the variable and returns 1. With no visible files the answer is
// 0.
int BXDataBaseNode::DoesAnyVisibleFileLackTheVariable(const char* variable)
{
    return WalkVisibleFiles([&](BXDataBaseNode* file) { return file->GetVariablePos(variable) < 0 ? 1 : 0; });
}

// Widens the bounds the caller passes in instead of replacing them, so they must be set
// beforehand. With files spanning 2 to 5 and 3 to 9, the bounds end as 2 and 9.
int BXDataBaseNode::GetTheMinMaxValuesOfDataNode(const char* variable, double* minimum, double* maximum)
{
    if (!variableList || !minimum || !maximum) return 0;
    // Lacking the variable counts as success with the bounds untouched, so the walk continues to
    // the next file.
    if (GetVariablePos(variable) < 0) return 1;
    BXSheetVariableObject* c = GetColumnOfDataNode(variable);
    if (!c) {
        *minimum = *maximum = UNDEFINED_VALUE;
        return 0;
    }
    double a, b;
    if (!c->GetMinMaxValues(&a, &b)) return 0;
    if (a < *minimum) *minimum = a;
    if (b > *maximum) *maximum = b;
    return 1;
}

int BXDataBaseNode::GetTheMinMaxValues(const char* variable, double* minimum, double* maximum)
{
    if (nodeType != kNodeFolder || linkState == 0) return 0;
    int failed = 0;
    WalkVisibleFiles([&](BXDataBaseNode* f) {
        // The flag serves twice: as the visitor's answer it ends the walk at the first failing
        // file, and afterwards it decides the result.
        failed = !f->GetTheMinMaxValuesOfDataNode(variable, minimum, maximum);
        return failed;
    });
    return failed ? 0 : 1;
}

int BXDataBaseNode::GetMinMaxValues(const char* variable, double* minimum, double* maximum)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    if (!HasMergedVariables()) return 0;
    if (GetVariablePos(variable) < 0) {
        if (minimum) *minimum = UNDEFINED_VALUE;
        if (maximum) *maximum = UNDEFINED_VALUE;
        return 0;
    }
    // The bounds start inverted so that the first file with values replaces both, and lo > hi
    // afterwards shows that no file contributed.
    double lo = 1e99, hi = -1e99;
    const int answered = GetTheMinMaxValues(variable, &lo, &hi);
    // No visible file with values leaves the starting bounds, which are no minimum and
    // maximum of anything: answer none, as a worksheet without values does.
    if (!answered || lo > hi) {
        if (minimum) *minimum = UNDEFINED_VALUE;
        if (maximum) *maximum = UNDEFINED_VALUE;
        return 0;
    }
    if (minimum) *minimum = lo;
    if (maximum) *maximum = hi;
    return 1;
}

// ---- origins -----------------------------------------------------------------------------------------------

BXDataBaseNode* BXDataBaseNode::GetFileContainingDataObject(long object, long* fileIndex)
{
    // Set before any check, so each early return leaves -1 behind.
    if (fileIndex) *fileIndex = -1;
    if (nodeType != kNodeFolder) {
        SendCharMessage("@ fillin 911");
        return nullptr;
    }
    if (!HasMergedVariables() || object < 0) return nullptr;
    long base = 0, index = -1;
    BXDataBaseNode* found = nullptr;
    WalkVisibleFiles([&](BXDataBaseNode* f) {
        // Files without objects are numbered too. That keeps the index equal to the one
        // GetPointerToVisibleFileName and the origin colour methods take.
        ++index;
        long n = f->GetNumObjectsOfDataNode();
        if (object < base + n) {
            found = f;
            return 1;
        }
        base += n;
        return 0;
    });
    // The running index is published only on success; after a failed search it would merely name
    // the last file visited.
    if (found && fileIndex) *fileIndex = index;
    return found;
}

BXDataBaseNode* BXDataBaseNode::GetParentOfFileContainingDataObject(long object, long* folderIndex)
{
    if (folderIndex) *folderIndex = -1;
    if (nodeType != kNodeFolder) {
        SendCharMessage("@ fillin 911");
        return nullptr;
    }
    if (!variableList) {
        SendCharMessage("@ zp90y");
        return nullptr;
    }
    // An empty merged list is logged apart from a missing one, and both end the search before any
    // file is walked.
    if (variableList->Howmany() == 0) {
        SendCharMessage("@ AAzp90y");
        return nullptr;
    }
    long fileIndex = -1;
    BXDataBaseNode* file = GetFileContainingDataObject(object, &fileIndex);
    if (!file) return nullptr;
    BXDataBaseNode* folder = file->parent;
    // index counts the folders visited while at is set only on a match. If the walk does not
    // include the file's parent, the parent is still returned but *folderIndex is -1.
    long index = -1, at = -1;
    WalkFullyLinkedFoldersWithData([&](BXDataBaseNode* f) {
        ++index;
        if (f == folder) {
            at = index;
            return 1;
        }
        return 0;
    });
    if (folderIndex) *folderIndex = at;
    return folder;
}

// Valid indexes for the visible-file name and colour methods run from 0 to one less than this
// count, as they follow the same walk.
long BXDataBaseNode::CountNumOfVisibleFiles()
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    if (!HasMergedVariables()) return 0;
    long n = 0;
    WalkVisibleFiles([&](BXDataBaseNode*) {
        ++n;
        return 0;
    });
    return n;
}

// Counts with the walk that numbers folders in GetParentOfFileContainingDataObject, so a folder
// index from there lies below this count.
long BXDataBaseNode::CountNumFolderFullyLinkedContainingData()
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 911");
    if (!HasMergedVariables()) return 0;
    long n = 0;
    WalkFullyLinkedFoldersWithData([&](BXDataBaseNode*) {
        ++n;
        return 0;
    });
    return n;
}

namespace {
// Takes the walk as a callable so that files and folders share one search. The index is raised
// before the comparison, so the first node is 0; a negative i or one past the end visits every
// node and gives nullptr.
template <typename Walk>
BXDataBaseNode* NthNode(Walk walk, long i)
{
    long index = -1;
    BXDataBaseNode* found = nullptr;
    walk([&](BXDataBaseNode* f) {
        if (++index == i) {
            found = f;
            return 1;
        }
        return 0;
    });
    return found;
}
} // namespace

char* BXDataBaseNode::GetPointerToVisibleFileName(long i)
{
    // The generic lambda is needed because WalkVisibleFiles is called on this object with whatever
    // visitor type NthNode passes in.
    BXDataBaseNode* f = NthNode([&](auto v) { return WalkVisibleFiles(v); }, i);
    return f ? f->GetPointerToName() : nullptr;
}

char* BXDataBaseNode::GetPointerToFolderFullyLinkedContainingDataName(long i)
{
    BXDataBaseNode* f = NthNode([&](auto v) { return WalkFullyLinkedFoldersWithData(v); }, i);
    return f ? f->GetPointerToName() : nullptr;
}

namespace {
// An origin's colour, marker and size numbers; zeros, logged, when there is no such origin.
void OriginColorAndMarker(BXDataBaseNode* origin, int* color, int* marker, int* size)
{
    // The outputs are optional only on the path without an origin, where each is tested; with an
    // origin the pointers are passed straight on to the node.
    if (origin) {
        origin->GetNodesColorAndMarkerNums(color, marker, size);
        return;
    }
    if (color) *color = 0;
    if (marker) *marker = 0;
    if (size) *size = 0;
    SendCharMessage("failed to get col and mae 343434");
}
} // namespace

void BXDataBaseNode::GetOriginColorAndMarkerForVisibleFiles(long i, int* color, int* marker, int* size)
{
    OriginColorAndMarker(NthNode([&](auto v) { return WalkVisibleFiles(v); }, i), color, marker, size);
}

void BXDataBaseNode::GetOriginColorAndMarkerForFolderFullyLinkedContainingData(long i, int* color, int* marker, int* size)
{
    OriginColorAndMarker(NthNode([&](auto v) { return WalkFullyLinkedFoldersWithData(v); }, i), color, marker, size);
}

// The numbers are set on the i-th visible file itself, so they follow that node if the numbering
// changes later. An index without a file is logged and changes nothing.
void BXDataBaseNode::SetOriginColorAndMarkerForVisibleFiles(long i, int color, int marker, int size)
{
    BXDataBaseNode* f = NthNode([&](auto v) { return WalkVisibleFiles(v); }, i);
    if (f) f->SetNodesColorAndMarkerNums(color, marker, size);
    else SendCharMessage("@ csrt y67");
}

// Here i counts fully linked folders with data, a separate numbering from the visible files, so an
// index from one must not be used with the other.
void BXDataBaseNode::SetOriginColorAndMarkerForFolderFullyLinkedContainingData(long i, int color, int marker, int size)
{
    BXDataBaseNode* f = NthNode([&](auto v) { return WalkFullyLinkedFoldersWithData(v); }, i);
    if (f) f->SetNodesColorAndMarkerNums(color, marker, size);
    else SendCharMessage("f@ sdtyq,j");
}
