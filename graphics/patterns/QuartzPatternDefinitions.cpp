/*
 * Turns a text file of pattern blocks into definitions and hands them to a repository. The read
 * function cleans one line at a time and passes it to a reader object, whose flags say what may
 * come next: a pattern start, a brace, a keyword or a value. Points gather in a builder, a closed
 * block turns them into an element, and a closed pattern turns its elements into a definition. The
 * reader owns all of these until Install moves the finished definitions over, and frees whatever
 * an error leaves behind. A nonzero code ends the reading, but Install still runs.
 */
#include "graphics/patterns/QuartzPatternDefinitions.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/PlainTextFiles.h"
#include "foundation/text/NumberText.h"
#include "platform/files/Bundle.h"

#include <strings.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

CGpatternDefinitionRepository* TheGlobalCGpatternDefinitionRepository = nullptr;

CGpatternDefinition::~CGpatternDefinition() {
    // A definition whose array was never attached has null elements and a count of 0, so deleting
    // it, as Close does after a failed allocation, touches nothing here.
    for (int32_t i = 0; elements && i < elementCount; ++i) delete elements[i];
    delete[] elements;
}

CGpatternDefinitionRepository::~CGpatternDefinitionRepository() {
    for (int32_t i = 0; definitions && i < count; ++i) {
        delete definitions[i];
        definitions[i] = nullptr;
    }
    delete[] definitions;
}

namespace {

// Failure injection for tests. At 0 the counter below does not move; otherwise each call of the
// two helpers raises it, and the call that reaches this number returns null. For one pattern with
// one element the order is point list 1, element 2, polygon 3, definition 4, its pointer array 5,
// repository array 6.
int gFailingAllocation = 0;
int gAllocationCount = 0;

// Every allocation of the reader that has its own error code goes through here.
template <class T, class... Arguments>
T* Allocate(Arguments&&... arguments) {
    if (gFailingAllocation > 0 && ++gAllocationCount == gFailingAllocation) return nullptr;
    return new (std::nothrow) T(std::forward<Arguments>(arguments)...);
}

template <class T>
T* AllocateArray(size_t n) {
    if (gFailingAllocation > 0 && ++gAllocationCount == gFailingAllocation) return nullptr;
    // Pointers made by new T[n] start uninitialised, so Close and Install fill all n entries
    // before attaching the array to its owner.
    return new (std::nothrow) T[n];
}

// The line reader's buffer: a line of 507 characters or more does not fit.
constexpr long kPatternLineBufferSize = 508;
// Longer lines are skipped.
constexpr size_t kPatternLongestLine = 500;
// Limits that keep a hostile file from making absurd cells or coordinates beyond what the
// drawing can hold; the patterns themselves live well inside them.
constexpr double kLargestCellSide = 4096.0;
constexpr double kLargestLineThickness = 1000.0;
constexpr double kLargestCellFraction = 1000.0;

// Property ids start at 100, clear of the element kinds 0 to 19, so one int can hold either and
// IsElement can tell them apart by range.
enum : int {
    kNoKeyword = -1,
    kKeywordLineThickness = 100,
    kKeywordCellDimensions,
    kKeywordLineCap,
    kKeywordLineJoin,
    kKeywordPatternBackground,
};

struct Keyword {
    const char* name;
    int id;
};

// Element rows use the element kind itself as id, which lets Close store pending directly in
// element->kind. Whole lines are compared, so the order of the rows does not matter.
const Keyword kKeywords[] = {
    {"LineThickness", kKeywordLineThickness},
    {"CellDimensions", kKeywordCellDimensions},
    {"LineCap", kKeywordLineCap},
    {"LineJoin", kKeywordLineJoin},
    {"PatternBackground", kKeywordPatternBackground},
    {"PolyLine", kPatternElementPolyLine},
    {"Polygon", kPatternElementPolygon},
    {"Oval", kPatternElementOval},
    {"FilledOval", kPatternElementFilledOval},
    {"NorthHalfOval", kPatternElementNorthHalfOval},
    {"SouthHalfOval", kPatternElementSouthHalfOval},
    {"EastHalfOval", kPatternElementEastHalfOval},
    {"WestHalfOval", kPatternElementWestHalfOval},
    {"NorthEastQuarterOval", kPatternElementNorthEastQuarterOval},
    {"SouthEastQuarterOval", kPatternElementSouthEastQuarterOval},
    {"SouthWestQuarterOval", kPatternElementSouthWestQuarterOval},
    {"NorthWestQuarterOval", kPatternElementNorthWestQuarterOval},
    {"NorthHalfFilledOval", kPatternElementNorthHalfFilledOval},
    {"SouthHalfFilledOval", kPatternElementSouthHalfFilledOval},
    {"EastHalfFilledOval", kPatternElementEastHalfFilledOval},
    {"WestHalfFilledOval", kPatternElementWestHalfFilledOval},
    {"NorthEastQuarterFilledOval", kPatternElementNorthEastQuarterFilledOval},
    {"SouthEastQuarterFilledOval", kPatternElementSouthEastQuarterFilledOval},
    {"SouthWestQuarterFilledOval", kPatternElementSouthWestQuarterFilledOval},
    {"NorthWestQuarterFilledOval", kPatternElementNorthWestQuarterFilledOval},
};

int KeywordOf(const char* line) {
    for (const Keyword& k : kKeywords)
        if (!strcasecmp(line, k.name)) return k.id;
    return kNoKeyword;
}

bool IsElement(int keyword) { return keyword >= 0 && keyword < kPatternElementKindCount; }

// One number of at most 64 characters in decimal-point notation, within +-limit.
bool OneNumber(const std::string& text, double limit, double* value) {
    double v = 0;
    if (text.empty() || !LegalFloatingPointValueAssumeDecimalPoint(text.c_str(), &v)) return false;
    // A NaN needs the finite test, since its comparison with the limit would be false and let it
    // through. On failure *value is left alone.
    if (!std::isfinite(v) || std::fabs(v) > limit) return false;
    *value = v;
    return true;
}

// Split at the first space after the first character; further spaces leave the second number.
bool TwoNumbers(const char* line, double limit, double* a, double* b) {
    // "8   8" gives 8 and 8, and "0.5 0. 25" gives 0.5 and 0.25. A line with a single number has
    // no space and fails.
    const char* space = line[0] ? std::strchr(line + 1, ' ') : nullptr;
    if (!space) return false;
    std::string first(line, (size_t)(space - line)), second;
    for (const char* p = space + 1; *p; ++p)
        if (*p != ' ') second += *p;
    return OneNumber(first, limit, a) && OneNumber(second, limit, b);
}

bool FourNumbers(const char* line, double values[4]) {
    // Four one-digit numbers with single spaces, such as "1 1 1 0", already take 7 characters.
    if (std::strlen(line) < 7) return false;
    std::vector<std::string> parts;
    std::string current;
    for (const char* p = line;; ++p) {
        // The terminating zero counts as a separator so that the last number is stored too; runs
        // of spaces yield empty pieces, which are dropped.
        if (*p == ' ' || *p == 0) {
            if (!current.empty()) parts.push_back(current);
            current.clear();
            if (*p == 0) break;
        } else {
            current += *p;
        }
    }
    if (parts.size() != 4) return false;
    for (int i = 0; i < 4; ++i)
        if (!OneNumber(parts[(size_t)i], 1e300, &values[i])) return false;
    return true;
}

// The reading state of one file.
class PatternFileReader {
public:
    // Frees what was not handed over: the open point list, the elements of an unfinished pattern
    // and definitions that were not installed. Close and Install clear their vectors after moving
    // the pointers, or objects would be deleted twice.
    ~PatternFileReader() {
        delete points;
        for (CGpatternElement* e : elements) delete e;
        for (CGpatternDefinition* d : finished) delete d;
    }

    // 0, or the error code that ends the reading.
    int Line(const char* line);
    // Hands the finished definitions to the repository; 0, or an error code.
    int Install(CGpatternDefinitionRepository* repository);

private:
    // Runs at each Pattern line, so settings carry from element to element but not into the next
    // pattern. Cap and join are stored one lower than in the file: 1 here is 2 there.
    void ResetSettings() {
        thickness = 1.0f;
        cap = 1;
        join = 1;
        background[0] = background[1] = background[2] = 1.0f;
        background[3] = 0.0f;
        cellWidth = cellHeight = 16.0f;
    }
    void DropPending() {
        delete points;
        // The destructor deletes points again, so it must not keep the old address.
        points = nullptr;
        pending = kNoKeyword;
        blockOpen = false;
    }
    int Close();
    int Value(const char* line);

    // inPattern is set by a Pattern line, patternOpen by its brace, and blockOpen by the brace of
    // the keyword in pending. While pending is kNoKeyword, points is null and blockOpen is false.
    bool inPattern = false, patternOpen = false, blockOpen = false;
    int pending = kNoKeyword;
    float thickness = 1.0f;
    int32_t cap = 1, join = 1;
    float background[4] = {1, 1, 1, 0};
    float cellWidth = 16.0f, cellHeight = 16.0f;
    PolygonBuild* points = nullptr;
    std::vector<CGpatternElement*> elements;
    std::vector<CGpatternDefinition*> finished;
};

// Expects a cleaned, non-empty line and tests the states from the outermost inward. For LineCap,
// {, 2, } the keyword sets pending, the brace sets blockOpen, 2 goes to Value and } to Close.
int PatternFileReader::Line(const char* line) {
    if (!inPattern) {
        if (strcasecmp(line, "Pattern")) return kPatternErrorNotAKeyword;
        inPattern = true;
        patternOpen = false;
        ResetSettings();
        return 0;
    }
    if (!patternOpen) {
        if (line[0] != '{') return kPatternErrorBlockNotOpened;
        patternOpen = true;
        return 0;
    }
    if (line[0] == '}') return Close();
    if (pending != kNoKeyword) {
        if (blockOpen) return Value(line);
        if (line[0] != '{') return kPatternErrorBlockNotOpened;
        blockOpen = true;
        return 0;
    }
    int keyword = KeywordOf(line);
    if (keyword == kNoKeyword) return kPatternErrorNotAKeyword;
    if (IsElement(keyword)) {
        // Made with the keyword, before its brace, so Value can add points without a null test.
        points = Allocate<PolygonBuild>();
        if (!points) return keyword == kPatternElementPolyLine ? kPatternErrorNoMemoryPolyLinePoints : kPatternErrorNoMemoryShapePoints;
    }
    pending = keyword;
    blockOpen = false;
    return 0;
}

// Ends the open block if there is one, otherwise the pattern. Value has already stored a
// property's settings; an element copies the line settings and background as they stand now, so
// later changes affect just the elements closed after them.
int PatternFileReader::Close() {
    if (blockOpen) {
        if (IsElement(pending)) {
            CGpatternElement* element = Allocate<CGpatternElement>();
            if (!element) return kPatternErrorNoMemoryElement;
            int ok = 0;
            // An element without points keeps an empty polygon and draws nothing.
            element->points = Allocate<PlainPolygon>(points, &ok, 0, 0);
            if (!element->points) {
                delete element;
                return kPatternErrorNoMemoryElement;
            }
            element->kind = pending;
            element->lineThickness = thickness;
            element->lineCap = cap;
            element->lineJoin = join;
            for (int i = 0; i < 4; ++i) element->background[i] = background[i];
            elements.push_back(element);
        }
        DropPending();
        return 0;
    }
    // The pattern ends; a keyword still waiting for its block ends with it.
    DropPending();
    inPattern = patternOpen = false;
    if (elements.empty()) return 0;
    CGpatternDefinition* definition = Allocate<CGpatternDefinition>();
    CGpatternElement** array = AllocateArray<CGpatternElement*>(elements.size());
    // Deleting null does nothing, so one branch serves either failure. The elements are still in
    // the vector and go with the reader.
    if (!definition || !array) {
        delete definition;
        delete[] array;
        return kPatternErrorNoMemoryDefinition;
    }
    // Taken at the end of the pattern, so CellDimensions applies to the whole pattern wherever it
    // stands in it.
    definition->cellWidth = cellWidth;
    definition->cellHeight = cellHeight;
    definition->elementCount = (int32_t)elements.size();
    for (size_t i = 0; i < elements.size(); ++i) array[i] = elements[i];
    definition->elements = array;
    // The definition owns the elements from here on, so the vector must forget them.
    elements.clear();
    finished.push_back(definition);
    return 0;
}

// Handles one line of an open block. If a property block has several lines, the last one that sets
// a value wins; an element block adds a point per line.
int PatternFileReader::Value(const char* line) {
    double a = 0, b = 0;
    switch (pending) {
        case kKeywordLineThickness:
            if (!OneNumber(line, kLargestLineThickness, &a) || a < 0) return kPatternErrorBadLineThickness;
            thickness = (float)a;
            return 0;
        case kKeywordCellDimensions:
            if (!TwoNumbers(line, kLargestCellSide, &a, &b) || !(a > 0) || !(b > 0)) return kPatternErrorBadCellDimensions;
            cellWidth = (float)a;
            cellHeight = (float)b;
            return 0;
        case kKeywordLineCap:
        case kKeywordLineJoin: {
            // The limit keeps the rounded number inside int32_t. The file's 1, 2, 3 become 0, 1,
            // 2; a number outside that range leaves the current setting and is no error.
            if (!OneNumber(line, 1e9, &a)) return kPatternErrorBadCapOrJoin;
            int32_t n = NearestInteger(a);
            if (n >= 1 && n <= 3) (pending == kKeywordLineCap ? cap : join) = n - 1;
            return 0;
        }
        case kKeywordPatternBackground: {
            double v[4];
            if (!FourNumbers(line, v)) return kPatternErrorBadPolyLinePoint;
            // Clamped as a double before the cast, so 1e300 becomes 1 and -5 becomes 0 without
            // overflowing a float.
            for (int i = 0; i < 4; ++i) background[i] = (float)(v[i] > 1 ? 1 : (v[i] >= 0 ? v[i] : 0));
            return 0;
        }
        default: {
            // Only element kinds get here, so points is set. PolyLine has error codes of its own,
            // and the other shapes share theirs. Points may lie outside the cell, up to 1000 cells
            // away.
            int code = pending == kPatternElementPolyLine ? kPatternErrorBadPolyLinePoint : kPatternErrorBadShapePoint;
            if (!TwoNumbers(line, kLargestCellFraction, &a, &b)) return code;
            if (!points->Add(a, b))
                return pending == kPatternElementPolyLine ? kPatternErrorNoMemoryPolyLinePoints : kPatternErrorNoMemoryShapePoints;
            return 0;
        }
    }
}

// Needs an empty repository, because its array pointer is overwritten. With no finished pattern
// the repository stays as it was and the result is still 0, so a file of comments reads as a
// success.
int PatternFileReader::Install(CGpatternDefinitionRepository* repository) {
    if (finished.empty()) return 0;
    CGpatternDefinition** array = AllocateArray<CGpatternDefinition*>(finished.size());
    if (!array) return kPatternErrorNoMemoryDefinition;
    for (size_t i = 0; i < finished.size(); ++i) array[i] = finished[i];
    repository->definitions = array;
    repository->count = (int32_t)finished.size();
    finished.clear();
    return 0;
}

// Tabs to blanks, the line end and everything from "//" on removed, blanks trimmed.
void CleanLine(char* line) {
    // Tabs go first because trimming looks for spaces, and the comment goes before trimming so
    // that the blanks in front of it fall away too: "\tOval  // dots" ends as "Oval".
    for (char* p = line; *p; ++p)
        if (*p == '\t') *p = ' ';
    if (char* comment = std::strstr(line, "//")) *comment = 0;
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
    size_t start = 0;
    while (line[start] == ' ') ++start;
    // The length includes the terminating zero: for " Oval" n is 5 and start is 1, so 5 bytes
    // move.
    if (start) std::memmove(line, line + start, n - start + 1);
}

}  // namespace

// The number stays in force until it is set again; each read restarts the counter, not this
// setting.
void SetQuartzPatternReaderAllocationFailure(int n) { gFailingAllocation = n; }

int ReadQuartzPatternDefinitionFile(CGpatternDefinitionRepository* repository, const char* path) {
    gAllocationCount = 0;
    if (!repository || repository->count > 0 || repository->definitions || !path) return 0;
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    // A missing file or folder fails quietly: start-up reports it.
    if (FSPathMakeFSSpec(path, &spec) != noErr) return 0;
    // Something that exists but cannot be read as a file (a folder, no permission) is an
    // error of its own rather than an empty pattern set.
    struct stat status;
    int opened = 0;
    auto* file = stat(path, &status) == 0 && S_ISREG(status.st_mode) ? new (std::nothrow) NewPlainASCIIFileReadobject(&spec, &opened) : nullptr;
    if (!file || !opened) {
        delete file;
        SendCharMessage("Pattern Error: ", (long)kPatternErrorCannotOpen);
        return 0;
    }
    auto* reader = new (std::nothrow) PatternFileReader();
    if (!reader) {
        delete file;
        SendCharMessage("Pattern Error: ", (long)kPatternErrorNoMemoryDefinition);
        return 0;
    }
    int error = 0;
    char line[kPatternLineBufferSize];
    for (;;) {
        // Without this the previous line would still be in the buffer at the end of the file and
        // be taken for one that did not fit.
        line[0] = 0;
        if (!file->ReadLineNew(line, kPatternLineBufferSize)) {
            // An empty buffer is the end of the file; anything else is a line that did not fit.
            if (line[0]) error = kPatternErrorLineTooLong;
            break;
        }
        size_t length = std::strcspn(line, "\r\n");
        // Measured before cleaning, so blanks and comments count. Lines of 501 to 506 characters
        // are passed over silently, while longer ones end the reading with an error.
        if (length > kPatternLongestLine) continue;
        CleanLine(line);
        if (!line[0]) continue;
        error = reader->Line(line);
        if (error) break;
    }
    delete file;
    // Installing after an error too keeps the patterns completed before it. The reading error
    // takes precedence over one from here.
    int installError = reader->Install(repository);
    if (!error) error = installError;
    delete reader;
    if (error) {
        SendCharMessage("Pattern Error: ", (long)error);
        return 0;
    }
    return 1;
}

int LoadTheQuartzPatternDefinitions(CGpatternDefinitionRepository* repository) {
    if (!repository || repository->count > 0 || repository->definitions) return 0;
    std::string folder = PlatformResourcesFolderPath();
    if (folder.empty()) return 0;
    // The joined path is a temporary that lives until the call returns, so its c_str() stays valid
    // throughout.
    return ReadQuartzPatternDefinitionFile(repository, (folder + "/Quartz_Patterns/Quartz_Pattern_Defs").c_str());
}
