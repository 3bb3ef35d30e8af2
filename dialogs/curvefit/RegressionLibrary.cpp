// The user regression library: its records, the equation check and the file reader.
#include "dialogs/curvefit/RegressionLibrary.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlainTextFiles.h"
#include "foundation/text/StringUtilities.h"
#include "model/formula/Opcode.h"
#include "model/formula/OpcodeEvaluator.h"
#include "platform/files/Bundle.h"
#include "platform/files/Files.h"
#include "platform/navigation/Navigation.h"
#include "prefs/curvefit/CurveFitDefinitions.h"

#include <cstring>
#include <new>

namespace {

// The index in this table is the slot of a value, and both the compiler's name list and
// RegressionNameOfSlot rely on it: x is 0, a is 1, w is 23 and z is 24. y is absent because it
// stands for the result. Reordering the table would move the values to other slots.
const char* const kRegressionNames[kFunctionNamedValues] = {"x", "a", "b", "c", "d", "e", "f", "g", "h",
                                                            "i", "j", "k", "l", "m", "n", "o", "p", "q",
                                                            "r", "s", "t", "u", "v", "w", "z"};

// One line of a library file as it stands, whatever its length, without its line end.
// False at the end of the file.
bool ReadWholeLine(NewPlainASCIIFileReadobject& file, std::string& line)
{
    line.clear();
    char chunk[512];
    for (;;) {
        // At most 511 characters arrive in one pass, so a line of 1200 takes at least three. The
        // pieces are joined here until the reader reports that the rest fitted.
        const int fitted = file.ReadLineNew(chunk, sizeof chunk);
        // Nothing fitted and nothing was read means the end of the file. Text gathered in earlier
        // passes still counts as a last line. A blank line takes the other way out and returns
        // true with an empty string, so the two are not confused.
        if (!fitted && chunk[0] == 0) return !line.empty();
        line += chunk;
        if (fitted) break;
    }
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return true;
}

// Tabs to spaces, the comment cut off, blanks trimmed.
void CleanLibraryLine(std::string& line)
{
    for (char& c : line)
        if (c == '\t') c = ' ';
    // The comment goes before the blanks are trimmed, so the blanks in front of it go too: a tab
    // followed by "a*x // slope" ends as "a*x".
    const size_t comment = line.find("//");
    if (comment != std::string::npos) line.erase(comment);
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
        line.clear();
        return;
    }
    // The tail is cut before the head; the other way round, the position of the last character
    // would have to be searched after the shift.
    line.erase(line.find_last_not_of(' ') + 1);
    line.erase(0, first);
}

}  // namespace

SearchableBxNamedObjectList* NewRegressionNameList()
{
    auto* names = new (std::nothrow) SearchableBxNamedObjectList();
    if (!names) return nullptr;
    int ok = 1;
    // Inserted in table order, so that the position of a name equals its slot. The first failed
    // insertion ends the loop, and a partly filled list is deleted, never returned.
    for (int i = 0; i < kFunctionNamedValues && ok; ++i) names->Insert(kRegressionNames[i], &ok);
    if (!ok || !names->SortObjectList()) {
        delete names;
        return nullptr;
    }
    return names;
}

const char* RegressionNameOfSlot(int slot)
{
    return slot >= 0 && slot < kFunctionNamedValues ? kRegressionNames[slot] : "";
}

void StripLeftHandSideAndSpaces(std::string& equation)
{
    // Only the first "=" counts: "y = a*x + b" becomes "a*x+b", and text without "=" loses just
    // its spaces.
    const size_t equals = equation.find('=');
    if (equals != std::string::npos) equation.erase(0, equals + 1);
    std::string compact;
    compact.reserve(equation.size());
    for (char c : equation)
        if (c != ' ') compact += c;
    equation.swap(compact);
}

int TestThisCurrentFunction(std::string& equation)
{
    if (equation.empty()) return 0;
    StripLeftHandSideAndSpaces(equation);
    // Tested a second time because a text such as "y =" has nothing left once it is stripped.
    if (equation.empty()) return 0;
    SearchableBxNamedObjectList* names = NewRegressionNameList();
    if (!names) return 0;
    // The compiler rewrites its text; the caller keeps the stripped equation as written.
    std::string scratch = equation;
    char message[kFormulaMessageSize];
    Opcode* program = CreateOpCodeFromTextStringPlainFunction(scratch.data(), names, message, sizeof message);
    // The names are freed before the result is looked at, so that success and failure both release
    // them. The compiled program served only as proof and is deleted as well.
    delete names;
    if (!program) return 0;
    DeleteTheOpcode(program);
    return 1;
}

int TestThisCurrentFunction(char* equation, char* /*parameters*/, SimpleASCIIFileWriteobject* /*log*/)
{
    if (!equation || !equation[0]) return 0;
    std::string text(equation);
    const int compiled = TestThisCurrentFunction(text);
    // The stripped text is written back even when it did not compile, so the caller's buffer
    // changes in both cases.
    std::memcpy(equation, text.c_str(), text.size() + 1);   // never longer than it was
    return compiled;
}

LibraryFunctionForCurveFits* NewLibraryFunction(const char* equation, const char* parameters)
{
    // A null text counts as an empty one. The comparison with >= below keeps a byte for the
    // terminator: 511 characters of equation fit, 512 are refused.
    const size_t e = equation ? std::strlen(equation) : 0, p = parameters ? std::strlen(parameters) : 0;
    if (e >= kLibraryEquationField || p >= kLibraryParameterField) return nullptr;
    auto* record = new (std::nothrow) LibraryFunctionForCurveFits;
    if (!record) return nullptr;
    InitializeThLibraryFunctionForCurveFits(record);
    // Clearing the whole record lets the copies below leave out the terminator, since the byte
    // after each text is already zero.
    std::memset(record, 0, sizeof *record);
    if (e) std::memcpy(record->equation, equation, e);
    if (p) std::memcpy(record->parameters, parameters, p);
    return record;
}

int AppendLibraryFunction(SearchableBxNamedObjectList* list, const char* name, const char* equation,
                          const char* parameters)
{
    if (!list) return 0;
    LibraryFunctionForCurveFits* record = NewLibraryFunction(equation, parameters);
    if (!record) return 0;
    int ok = 0;
    // On success the list entry holds the record, and DeleteLibraryFunction frees it later; on
    // failure it is still ours to delete.
    list->Insert(name ? name : "", record, &ok);
    if (!ok) {
        delete record;
        return 0;
    }
    return 1;
}

int DeleteLibraryFunction(SearchableBxNamedObjectList* list, long position)
{
    if (!list || position < 0 || position >= list->Howmany()) return 0;
    delete static_cast<LibraryFunctionForCurveFits*>(list->GetPointerToDataAbsolutePos(static_cast<int32_t>(position)));
    // The entry's pointer is cleared before the entry is removed, so that the list never holds the
    // address of a freed record.
    list->SetPointerToDataAbsolutePos(static_cast<int32_t>(position), nullptr);
    return list->DeleteObjectAbsolutePos(static_cast<int32_t>(position)) ? 1 : 0;
}

long ReadRegressionLibraryFile(const FSSpec* file, SearchableBxNamedObjectList* list)
{
    if (!file || !list) return -1;
    int ok = 0;
    NewPlainASCIIFileReadobject reader(file, &ok);
    if (!ok) return -1;
    long added = 0, lineNumber = 0;
    std::string line, triple[3];
    int held = 0;          // lines of the current triple read so far
    bool tooLong = false;  // a line of the current triple was over the limit
    while (ReadWholeLine(reader, line)) {
        // Blank and comment lines are counted too, so a logged number is the line in the file,
        // namely that of the third line of the dropped triple.
        ++lineNumber;
        CleanLibraryLine(line);
        if (line.empty()) continue;
        if (line.size() > kLibraryLineLimit) tooLong = true;
        // The swap leaves old text in line, which ReadWholeLine clears at its next call.
        triple[held++].swap(line);
        if (held < 3) continue;
        // Reset before the triple is judged, so that a rejected one also makes way for the next
        // three lines.
        held = 0;
        if (tooLong) {
            SendCharMessage("@ regression library: a line over 500 characters dropped its function at line", lineNumber);
        } else if (TestThisCurrentFunction(triple[1])) {
            // A parameter text of 300 characters passes the line limit of 500 but not its field of
            // 256, and so ends in the message below.
            if (AppendLibraryFunction(list, triple[0].c_str(), triple[1].c_str(), triple[2].c_str()))
                ++added;
            else
                SendCharMessage("@ regression library: a function too long for its record dropped at line", lineNumber);
        }
        tooLong = false;
    }
    return added;
}

std::string BundleRegressionLibraryPath()
{
    const std::string resources = PlatformResourcesFolderPath();
    return resources.empty() ? std::string() : resources + "/FS_Libraries/FunctionsList.txt";
}

long LoadUpTheDefaultLibraryFromResources(SearchableBxNamedObjectList* list)
{
    const std::string path = BundleRegressionLibraryPath();
    if (path.empty() || !list) return -1;
    FSSpec file;
    if (FSPathMakeFSSpec(path.c_str(), &file) != noErr) return -1;
    return ReadRegressionLibraryFile(&file, list);
}

long OpenAndLoadUpTheUsersAsciiFileWithUserDefFuncs(SearchableBxNamedObjectList* list)
{
    NavDialogCreationOptions options;
    NavGetDefaultDialogCreationOptions(&options);
    options.optionFlags &= ~kNavAllowMultipleFiles;
    NavDialogRef chooser = nullptr;
    OSStatus status = NavCreateGetFileDialog(&options, nullptr, nullptr, nullptr, nullptr, nullptr, &chooser);
    if (status != noErr) return 0;
    status = NavDialogRun(chooser);
    NavReplyRecord reply = {};
    // Every way of leaving the chooser other than Open is turned into an error status, so that no
    // reply is asked for and a single test below covers them all.
    if (status == noErr && NavDialogGetUserAction(chooser) != kNavUserActionOpen) status = userCanceledErr;
    if (status == noErr) status = NavDialogGetReply(chooser, &reply);
    NavDialogDispose(chooser);
    if (status != noErr) return 0;
    long count = 0, added = 0;
    AECountItems(&reply.selection, &count);
    // Apple event lists count from 1. An item that gives no file specification is skipped, and a
    // file that cannot be read is logged without stopping the others.
    for (long i = 1; i <= count; ++i) {
        FSSpec file;
        if (AEGetNthPtr(&reply.selection, i, typeFSS, nullptr, nullptr, &file, sizeof file, nullptr) != noErr) continue;
        const long read = list ? ReadRegressionLibraryFile(&file, list) : -1;
        if (read < 0)
            SendCharMessage("@ DoOAS ss");
        else
            added += read;
    }
    NavDisposeReply(&reply);
    return added;
}
