/*
 * Turns a keypad item number into an edit of the formula text and its selection. ApplyKeypadItem
 * is the dispatcher: it settles the items that depend on the list selection, gets the text of the
 * others from KeypadText, and passes the result to InsertPlain or InsertFunction. Both clamp the
 * selection first, refuse an edit that would not fit, and leave a collapsed caret behind. A result
 * of 0 means the text was not changed.
 */
#include "worksheet/manipulator/ManipulatorKeypad.h"

#include "foundation/text/LabelTextCodes.h"

#include <algorithm>

namespace {
// Order matters in these tables: KeypadText indexes them by item number minus the group's first
// item, so item 26 gives kFunctions[2], "tan".
const char* const kPlainTexts[] = {"0", ".", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", "*", "/", "^"};
const char* const kFunctions[] = {"sin",  "cos",  "tan",   "asin", "acos", "atan", "loge",     "log10", "log2", "exp",
                                  "exp10", "exp2", "sqr", "cube", "sqrt", "inv",  "abs", "cuberoot", "int",   "nint"};
const char* const kStatistics[] = {".Min", ".Max", ".Mean", ".StdDev", ".Rmin", ".Rmax", ".Sum", ".RSum", ".Num", ".RNum"};
const char* const kRowFunctions[] = {"@RowMin(", "@RowMax(", "@RowMean(", "@RowSum(", "@RowStdErr(", "@RowStdDev("};
const char* const kComparisons[] = {"==", "!=", ">=", "<=", ">", "<"};

// Item 47 changes kind with shift: RndGaussStdDev gets parentheses, while plain RndGauss is
// inserted as it stands.
bool IsFunctionItem(int item, bool shift) { return (item >= 24 && item <= 43) || item == 63 || (item == 47 && shift); }

void Clamp(KeypadEdit* e)
{
    const int n = static_cast<int>(e->text.size());
    e->start = std::clamp(e->start, 0, n);
    // The end is clamped against the new start, so a reversed selection collapses to a caret
    // instead of giving a negative length.
    e->end = std::clamp(e->end, e->start, n);
}

// The selected characters are subtracted because InsertPlain replaces them.
bool Fits(const KeypadEdit& e, size_t added) { return e.text.size() - (e.end - e.start) + added < kFormulaBufferSize; }
} // namespace

int InsertPlain(KeypadEdit* e, const std::string& key)
{
    if (!e || key.empty()) return 0;
    Clamp(e);
    if (!Fits(*e, key.size())) return 0;
    e->text.replace(static_cast<size_t>(e->start), static_cast<size_t>(e->end - e->start), key);
    e->start = e->end = e->start + static_cast<int>(key.size());
    return 1;
}

int InsertFunction(KeypadEdit* e, const std::string& name)
{
    if (!e) return 0;
    Clamp(e);
    if (e->text.size() + name.size() + 2 >= kFormulaBufferSize) return 0;
    if (e->start == e->end) {
        e->text.insert(static_cast<size_t>(e->start), name + "()");
        e->start = e->end = e->start + static_cast<int>(name.size()) + 1;
        return 1;
    }
    // The closing parenthesis goes in first, while the end offset is still valid. With "abc"
    // selected in "1+abc" (2 to 5), "sin" gives "1+sin(abc)" and the caret lands at 5+3+2 = 10.
    e->text.insert(static_cast<size_t>(e->end), ")");
    e->text.insert(static_cast<size_t>(e->start), name + "(");
    e->start = e->end = e->end + static_cast<int>(name.size()) + 2;
    return 1;
}

std::string KeypadText(int item, bool shift)
{
    if (item >= 8 && item <= 23) return kPlainTexts[item - 8];
    if (item >= 24 && item <= 43) return kFunctions[item - 24];
    if (item == 44) return "rind";
    if (item == 45) return "lind";
    if (item == 46) return "RndUniform";
    if (item == 47) return shift ? "RndGaussStdDev" : "RndGauss";
    if (item >= 48 && item <= 57) return kStatistics[item - 48];
    if (item == 61) return "(";
    if (item == 62) return ")";
    if (item >= 66 && item <= 71) return kRowFunctions[item - 66];
    if (item == 72) return "if () ? () : () : ()";
    if (item == 73) return ".MAVE()";
    if (item >= 74 && item <= 79) return kComparisons[item - 74];
    if (item == 81) return "#C";
    if (item == 83) return "2.71828";
    if (item == 84) return "3.141592653589";
    return "";
}

// Zero-based positions become one-based rows, with ascending runs joined: 0,1,2,5 gives "1..3,6".
// A list over the limit comes back empty, not shortened, so the key does nothing.
std::string RowList(const std::vector<int32_t>& positions)
{
    std::string out;
    size_t i = 0;
    while (i < positions.size()) {
        size_t j = i;
        while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1) ++j;
        if (!out.empty()) out += ",";
        out += std::to_string(positions[i] + 1);
        if (j > i) out += ".." + std::to_string(positions[j] + 1);
        if (out.size() > kRowListLimit) return "";
        i = j + 1;
    }
    return out;
}

int ApplyKeypadItem(KeypadEdit* e, int item, bool shift, const std::string& firstSelectedName,
                    const std::vector<int32_t>& selectedPositions)
{
    if (!e) return 0;
    if (item == 58) {
        if (firstSelectedName.empty()) return 0;
        char name[512] = {};
        // The copy adds no terminator; the zero-filled array supplies it.
        const size_t n = std::min(firstSelectedName.size(), sizeof name - 3);
        firstSelectedName.copy(name, n);
        EncapsulateVariableNameIfNecessary(name, sizeof name);
        return InsertPlain(e, name);
    }
    if (item >= 66 && item <= 71) {
        const std::string list = RowList(selectedPositions);
        if (list.empty()) return 0;
        return InsertPlain(e, KeypadText(item, shift) + list + ")");
    }
    // This must precede the empty-text test, since KeypadText has no text for item 63.
    if (item == 63) return InsertFunction(e, "");
    const std::string text = KeypadText(item, shift);
    if (text.empty()) return 0;
    return IsFunctionItem(item, shift) ? InsertFunction(e, text) : InsertPlain(e, text);
}
