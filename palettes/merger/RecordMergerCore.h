#pragma once
// The record merger's merge pass, apart from its window: the rows of a data view that share
// a key become one row of a new table, the chosen variables copied across and repeated
// values combined.
//
// Stages, in order:
//  1. Row 0, when it is a record (an object name and object parameters), is appended.
//  2. Every later record is looked up in key 1's tree, then (when in use) key 2's, then
//     key 3's: the first tree holding an equal key decides, and the record is merged into
//     that node's row. A record that matches nothing is appended when unmatched records
//     are kept (always with a single source), dropped otherwise.
//  3. Appending enters the record's key in each key's tree that does not hold it yet (the
//     first row keeps a key), appends a row named after the object and loads the copied
//     variables into columns 1 on; column 0 stays empty.
//  4. Merging writes the matched key text into column 0 (the last record merged wins) and
//     combines the copied variables: texts by the text rule, numbers by the number rule
//     (the running mean keeps a count per cell).
//
// Keys: index -1 is the object name, 0 and up a variable of the view, -2 unused. Text keys
// compare whole (match 1) or over the shorter text (match 2), with case and style tokens
// ignored when the key's case box is on; numeric keys compare exactly (match 4) or within
// the range (match 5). An empty or unreadable range compares exactly: the undefined value
// as a tolerance would match every record. Missing texts, empty or blank texts and
// undefined numbers never match and are never entered. The trees are balanced ordered
// maps, so deep key lists cost no recursion.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What the merge reads of the data view.
class RecordMergerSource {
public:
    virtual ~RecordMergerSource() = default;
    virtual int32_t NumberOfRows() = 0;
    // A row with an object name and object parameters.
    virtual bool IsRecord(int32_t row) = 0;
    virtual const char* ObjectName(int32_t row) = 0;   // null when none
    virtual bool IsTextVariable(int variable) = 0;
    virtual const char* Text(int32_t row, int variable) = 0;   // null when none
    virtual double Value(int32_t row, int variable) = 0;        // undefined when none
    // The cell as the view shows it (a numeric key's matched text).
    virtual std::string ShownCell(int32_t row, int variable) = 0;
};

// What the merge writes: the new table's rows and cells. Columns count from 0 (the
// matched-key column); copy entry i is column i + 1.
class RecordMergerTarget {
public:
    virtual ~RecordMergerTarget() = default;
    virtual int32_t NumberOfRows() = 0;
    // Appends a row named after the object, with the source row's object parameters.
    virtual void AppendRow(const char* name, int32_t sourceRow) = 0;
    virtual std::string GetText(int32_t row, int column) = 0;
    virtual void SetText(int32_t row, int column, const std::string& text) = 0;
    virtual double GetValue(int32_t row, int column) = 0;   // undefined when empty
    virtual void SetValue(int32_t row, int column, double value) = 0;
};

enum RecordMergerMatch : int {
    kMergerMatchWholeText = 1,
    kMergerMatchTextPrefix = 2,
    kMergerMatchNumberExact = 4,
    kMergerMatchNumberWithinRange = 5,
};

struct RecordMergerKey {
    int index = -2;   // -1 the object name, 0 and up a variable, -2 unused
    int match = kMergerMatchWholeText;
    int caseIgnored = 1;   // the key's case box
    double range = 0;      // numeric keys, match 5
};

struct RecordMergerSettings {
    RecordMergerKey keys[3];
    std::vector<int> copyVariables;   // -1 copies the object name as text, -2 nothing
    int noMatchAction = 1;            // 1 appends unmatched records
    int numberOfSources = 1;
    int multTextHit = 1;   // 1 keeps the first non-empty text, above 1 the last
    int multNumHit = 1;    // 1 running mean, 3 the last value, others the first
};

class RecordMergerCore {
public:
    // Runs the merge pass into the target; 1 when it ran.
    int Run(RecordMergerSource* source, RecordMergerTarget* target, const RecordMergerSettings& settings);

    // The tolerance a range field gives: undefined, negative zero or not finite → 0.
    static double ToleranceOfRange(double range);
    // How many values were averaged into a cell (1 when first asked).
    int32_t* GetPointerToDuplicateRecord(int32_t row, int column);

private:
    struct Node {
        int32_t sourceRow;
        int32_t targetRow;
    };
    struct TextLess {
        int caseSensitive = 0;
        bool operator()(const std::string& a, const std::string& b) const;
    };
    struct KeyTree {
        std::map<std::string, Node, TextLess> texts;
        std::map<double, Node> numbers;
    };

    bool KeyIsText(int k) const;
    // The record's key text or number; false when it has none that can be entered.
    bool KeyOfRow(int k, int32_t row, std::string* text, double* value);
    const Node* Find(int k, const std::string& text, double value);
    int AnyMatchForThisKey(int k, int32_t row, const Node** node, std::string* matched);
    void AppendRecord(int32_t row);
    void LoadThisWSRecordFromVirt(int32_t row, int32_t targetRow);
    void MergeThisWSRecordFromVirt(int32_t row, int32_t targetRow, const std::string& matched);

    RecordMergerSource* source = nullptr;
    RecordMergerTarget* target = nullptr;
    RecordMergerSettings settings;
    KeyTree trees[3];
    std::map<std::pair<int32_t, int>, int32_t> duplicates;
};

// The record merger's interpolation, apart from its window: Y variables interpolated at
// the destination points, the values of the X-guide variables.
//  1. Destination points: every guide's defined values, guide after guide, each with its
//     row; sorted ascending, repeated values kept once (with the first row that had it).
//  2. Per pair: the control points sorted by X carrying Y, cut at the first undefined X.
//     Fewer than 2 (linear) or 3 (spline) points: the pair gets no values and the user is
//     told. Destination points beyond the control region are extrapolated, and the user is
//     told once per side.
//  3. Spline: a natural cubic spline through the points (repeated X merged, undefined Y
//     dropped); linear: the points without undefined values or repeated X, when more than
//     one remain, joined by straight lines and extended along the end segments.
struct RecordMergerDestinations {
    std::vector<double> points;
    std::vector<int32_t> rows;   // the view's row each point came from
};
RecordMergerDestinations CreateXVectorAndObjectAndObjectNamePointers(const std::vector<std::vector<double>>& guides);

struct RecordMergerInterpolated {
    // One value per destination point; empty when the pair gets none.
    std::vector<double> values;
    // What the user is told, as (message, explanation) pairs in order.
    std::vector<std::pair<std::string, std::string>> alerts;
};
// Null X or Y (a variable the view lacks, such as a Y still "<Undefined>"): no values and
// no alert; the window logs it and makes no column.
RecordMergerInterpolated InterpolateOnePair(const std::vector<double>* x, const std::vector<double>* y,
                                            const std::vector<double>& destinations, int spline);
