/*
 * Turns a keypad item into an edit of the formula text. An item number is mapped to a position in
 * the key texts and to a mode, and the mode picks plain insertion or a function call. Item 58 and
 * the row statistics bypass that map, because their text depends on the selected variables. The
 * field version wraps the same edit in a conversion from UTF-16 offsets to bytes and back, and
 * writes its results only on success.
 */
#include "worksheet/dialogs/formula/FormulaKeypad.h"

#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"
#include "platform/core/TextConversion.h"

#include <algorithm>

namespace {

// The order is fixed by FormulaKeyOfItem, which picks texts by position: a text added or removed
// in the middle would shift the keys after it.
std::vector<std::string> MakeFormulaKeyTexts(const char* movingAverage)
{
    return {"0",        ".",     "1",      "2",      "3",     "4",     "5",      "6",       "7",       "8",
            "9",        "+",     "-",      "*",      "/",     "^",     "sin",    "cos",     "tan",     "asin",
            "acos",     "atan",  "loge",   "log10",  "log2",  "exp",   "exp10",  "exp2",    "sqr",     "cube",
            "sqrt",     "inv",   "abs",    "cuberoot", "int", "nint",  "rind",   "lind",    "RndUniform",
            "RndGauss", ".Min",  ".Max",   ".Mean",  ".StdDev", ".Rmin", ".Rmax", ".Sum",   ".RSum",   ".Num",
            ".RNum",    movingAverage, "if () ? () : () : ()", "==", "!=", ">=", "<=", ">", "<", "or",
            "#C",       "this",  ".DyDx()", "VIND",  ".VIND", "Copy()", "3.141592653589", "2.71828"};
}

const char* const kFormulaRowStatistics[] = {"@RowMin", "@RowMax", "@RowMean", "@RowSum", "@RowStdErr", "@RowStdDev"};

// kInsert goes to InsertPlain, kCall to InsertFunction, and kNone means the item is no key of this
// dialog.
enum class FormulaKeyMode { kNone, kInsert, kCall };

// The item's text and mode; the variable name and the row statistics are computed apart.
FormulaKeyMode FormulaKeyOfItem(FormulaKeypadKind kind, int item, bool shift, std::string* text)
{
    const std::vector<std::string>& keys = FormulaKeyTexts(kind);
    const bool editor = kind == FormulaKeypadKind::kVariableEditor;
    auto key = [&](size_t position, FormulaKeyMode mode) {
        *text = keys[position];
        return mode;
    };
    // Positions run 8 behind the items up to item 57: item 8 gives position 0, "0", and item 23
    // gives position 15, "^".
    if (item >= 8 && item <= 23) return key(static_cast<size_t>(item - 8), FormulaKeyMode::kInsert);
    // The functions of one argument: item 24 gives position 16, "sin", and item 43 gives position
    // 35, "nint".
    if (item >= 24 && item <= 43) return key(static_cast<size_t>(item - 8), FormulaKeyMode::kCall);
    if (item >= 44 && item <= 46) return key(static_cast<size_t>(item - 8), FormulaKeyMode::kInsert);
    if (item == 47) {
        // Shift changes the mode as well as the text: "RndGauss" is inserted plainly, while
        // "RndGaussStdDev", which is not among the key texts, goes in as a call.
        if (!shift) return key(39, FormulaKeyMode::kInsert);
        *text = "RndGaussStdDev";
        return FormulaKeyMode::kCall;
    }
    if (item >= 48 && item <= 57) return key(static_cast<size_t>(item - 8), FormulaKeyMode::kInsert);
    if (item == 61) return *text = "(", FormulaKeyMode::kInsert;
    if (item == 62) return *text = ")", FormulaKeyMode::kInsert;
    // Call mode with no function name. The mode, not the empty text, tells the callers that this
    // is a key.
    if (item == 63) return text->clear(), FormulaKeyMode::kCall;
    if (item == 72) return key(51, FormulaKeyMode::kInsert);
    if (item == 73) return key(50, FormulaKeyMode::kInsert);
    // The comparisons, 22 behind their items: item 74 gives position 52, "==", and item 79 gives
    // position 57, "<".
    if (item >= 74 && item <= 79) return key(static_cast<size_t>(item - 22), FormulaKeyMode::kInsert);
    if (item == 80) return editor ? FormulaKeyMode::kNone : key(58, FormulaKeyMode::kInsert);
    if (item == 82) return key(59, FormulaKeyMode::kInsert);
    if (item == 85) return key(60, FormulaKeyMode::kInsert);
    // From item 86 on the same keys sit on different items: ".DyDx()" is 86 in the editor and 88
    // in the assignment dialog, and the shifted ".VIND" is on 88 and 89.
    if (editor) {
        switch (item) {
        case 86: return key(61, FormulaKeyMode::kInsert);
        case 87: return key(64, FormulaKeyMode::kInsert);
        case 88: return key(shift ? 63 : 62, FormulaKeyMode::kInsert);
        case 89: return key(65, FormulaKeyMode::kInsert);
        case 90: return key(66, FormulaKeyMode::kInsert);
        default: return FormulaKeyMode::kNone;
        }
    }
    switch (item) {
    case 86: return key(65, FormulaKeyMode::kInsert);
    case 87: return key(66, FormulaKeyMode::kInsert);
    case 88: return key(61, FormulaKeyMode::kInsert);
    case 89: return key(shift ? 63 : 62, FormulaKeyMode::kInsert);
    case 90: return key(64, FormulaKeyMode::kInsert);
    default: return FormulaKeyMode::kNone;
    }
}

} // namespace

const std::vector<std::string>& FormulaKeyTexts(FormulaKeypadKind kind)
{
    // Built once and kept until the program ends, so the returned reference stays valid.
    static const std::vector<std::string> editor = MakeFormulaKeyTexts(".MAVE()");
    static const std::vector<std::string> assignment = MakeFormulaKeyTexts(".MAVE(n)");
    return kind == FormulaKeypadKind::kVariableEditor ? editor : assignment;
}

bool IsFormulaKeypadItem(FormulaKeypadKind kind, int item)
{
    // These items must be named here, as FormulaKeyOfItem answers kNone for them. Shift can be
    // passed as false below: it changes which text a key gives, never whether it gives one.
    if (item == 58 || (item >= 66 && item <= 71)) return true;
    std::string text;
    return FormulaKeyOfItem(kind, item, false, &text) != FormulaKeyMode::kNone;
}

int ApplyFormulaKeypadItem(KeypadEdit* edit, FormulaKeypadKind kind, int item, bool shift,
                           const std::string& firstSelectedName, const std::vector<int32_t>& selectedPositions)
{
    if (!edit) return 0;
    if (item == 58) {
        if (firstSelectedName.empty()) return 0;
        // Three bytes more than the name: two for the delimiters and one for the closing null. A
        // 3-byte name gets a 6-byte buffer.
        std::vector<char> name(firstSelectedName.size() + 3, '\0');
        firstSelectedName.copy(name.data(), firstSelectedName.size());
        EncapsulateVariableNameIfNecessary(name.data(), name.size());
        return InsertPlain(edit, name.data());
    }
    if (item >= 66 && item <= 71) {
        // Without a selected variable there is no argument list, so nothing is inserted. Otherwise
        // item 68 takes entry 2 and gives "@RowMean(" with the list and ")".
        const std::string list = RowList(selectedPositions);
        if (list.empty()) return 0;
        return InsertPlain(edit, std::string(kFormulaRowStatistics[item - 66]) + "(" + list + ")");
    }
    std::string text;
    switch (FormulaKeyOfItem(kind, item, shift, &text)) {
    case FormulaKeyMode::kInsert: return InsertPlain(edit, text);
    case FormulaKeyMode::kCall: return InsertFunction(edit, text);
    case FormulaKeyMode::kNone: break;
    }
    return 0;
}

int ApplyFormulaKeyToField(std::string* text, int16_t* start16, int16_t* end16, FormulaKeypadKind kind, int item,
                           bool shift, const std::string& firstSelectedName,
                           const std::vector<int32_t>& selectedPositions)
{
    if (!text || !start16 || !end16) return 0;
    KeypadEdit edit;
    edit.text = *text;
    // The ends may come in either order; the edit needs the smaller one first.
    short a = std::min(*start16, *end16), b = std::max(*start16, *end16);
    // Must use the text before the edit, which the offsets refer to. With "é" in front, a caret at
    // unit 1 becomes byte 2.
    MapUTF16SelectionToUTF8Selection(text->c_str(), &a, &b);
    edit.start = a;
    edit.end = b;
    // The edit works on a copy, so a refusal leaves the caller's text and both offsets as they
    // were.
    if (!ApplyFormulaKeypadItem(&edit, kind, item, shift, firstSelectedName, selectedPositions)) return 0;
    *text = edit.text;
    *start16 = static_cast<int16_t>(UTF8OffsetToUTF16Offset(edit.text, static_cast<size_t>(edit.start)));
    *end16 = static_cast<int16_t>(UTF8OffsetToUTF16Offset(edit.text, static_cast<size_t>(edit.end)));
    return 1;
}
