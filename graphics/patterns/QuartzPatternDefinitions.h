#pragma once
// The Quartz fill patterns (hatchings, dots, bricks ...) are not built into the program:
// they are read once at start-up from the pattern definition file "Quartz_Pattern_Defs" in
// the folder "Quartz_Patterns" of the bundle's Resources. Each pattern becomes a definition:
// a cell size and elements (polylines, polygons, ovals, half and quarter ovals) in fractions
// of the cell, with line settings. The definitions stay in file order in the program's one
// repository; a definition's position is its Quartz pattern number.
//
// File format, line by line (CR, LF or CR LF): tabs are blanks, "//" starts a comment,
// blank lines are skipped, keywords are whole lines in any letter case. A pattern is
//   Pattern
//   {
//     Keyword
//     {
//       value lines
//     }
//     ...
//   }
// Property keywords: LineThickness (one number), CellDimensions (width height), LineCap
// and LineJoin (1, 2 or 3), PatternBackground (red green blue alpha, each 0 to 1). Element
// keywords (their value lines are points "x y", fractions of the cell from its lower left
// corner): PolyLine, Polygon, Oval, FilledOval, the half ovals North/South/East/West
// HalfOval and ...HalfFilledOval, the quarter ovals NorthEast/SouthEast/SouthWest/
// NorthWest QuarterOval and ...QuarterFilledOval. An element takes the current settings at
// its closing "}". A pattern without elements takes no number.
#include "numerics/polygon/PlainPolygon.h"

#include <cstdint>

enum : int32_t {
    kPatternElementPolyLine = 0,
    kPatternElementPolygon = 1,
    kPatternElementOval = 2,
    kPatternElementFilledOval = 3,
    kPatternElementNorthHalfOval = 4,
    kPatternElementSouthHalfOval = 5,
    kPatternElementEastHalfOval = 6,
    kPatternElementWestHalfOval = 7,
    kPatternElementNorthEastQuarterOval = 8,
    kPatternElementSouthEastQuarterOval = 9,
    kPatternElementSouthWestQuarterOval = 10,
    kPatternElementNorthWestQuarterOval = 11,
    kPatternElementNorthHalfFilledOval = 12,
    kPatternElementSouthHalfFilledOval = 13,
    kPatternElementEastHalfFilledOval = 14,
    kPatternElementWestHalfFilledOval = 15,
    kPatternElementNorthEastQuarterFilledOval = 16,
    kPatternElementSouthEastQuarterFilledOval = 17,
    kPatternElementSouthWestQuarterFilledOval = 18,
    kPatternElementNorthWestQuarterFilledOval = 19,
    kPatternElementKindCount = 20,
};

// Error codes of the reader, logged after "Pattern Error: ".
enum : int32_t {
    kPatternErrorBlockNotOpened = 1,    // a line that must open a block does not begin with "{"
    kPatternErrorNotAKeyword = 2,
    kPatternErrorLineTooLong = 3,       // a line of 507 characters or more
    kPatternErrorCannotOpen = 4,        // the file exists but cannot be opened as a file
    kPatternErrorNoMemoryDefinition = 5,
    kPatternErrorBadPolyLinePoint = 10, // also a PatternBackground line that is not four numbers
    kPatternErrorBadLineThickness = 15,
    kPatternErrorBadShapePoint = 20,
    kPatternErrorNoMemoryPolyLinePoints = 30,
    kPatternErrorNoMemoryShapePoints = 40,
    kPatternErrorNoMemoryElement = 50,
    kPatternErrorBadCellDimensions = 78,
    kPatternErrorBadCapOrJoin = 150,
};

// One drawing step of a pattern.
struct CGpatternElement {
    ~CGpatternElement() { delete points; }
    PlainPolygon* points = nullptr;  // x from the cell's left edge, y from its bottom edge, as fractions
    int32_t kind = kPatternElementPolyLine;
    float lineThickness = 1.0f;      // pixels at magnification 1
    int32_t lineCap = 1;             // Quartz cap: 0 butt, 1 round, 2 square
    int32_t lineJoin = 1;            // Quartz join: 0 miter, 1 round, 2 bevel
    float background[4] = {1, 1, 1, 0};  // stored; the cell drawing does not use it
};

class CGpatternDefinition {
public:
    CGpatternDefinition() = default;
    // Frees the elements and their points.
    ~CGpatternDefinition();
    CGpatternDefinition(const CGpatternDefinition&) = delete;
    CGpatternDefinition& operator=(const CGpatternDefinition&) = delete;

    float cellWidth = 16.0f;   // pixels at magnification 1
    float cellHeight = 16.0f;
    int32_t elementCount = 0;
    CGpatternElement** elements = nullptr;
};

class CGpatternDefinitionRepository {
public:
    CGpatternDefinitionRepository() = default;
    ~CGpatternDefinitionRepository();
    CGpatternDefinitionRepository(const CGpatternDefinitionRepository&) = delete;
    CGpatternDefinitionRepository& operator=(const CGpatternDefinitionRepository&) = delete;

    // The definition of pattern number n, or null when there is none.
    CGpatternDefinition* GetDefinition(long n) const {
        return definitions && n >= 0 && n < count ? definitions[n] : nullptr;
    }

    int32_t count = 0;
    CGpatternDefinition** definitions = nullptr;  // count pointers, in file order
};

// The program's one repository: made by start-up before the application object and filled
// once by the start-up step that loads the Quartz patterns.
extern CGpatternDefinitionRepository* TheGlobalCGpatternDefinitionRepository;

// Reads a pattern definition file into an empty repository. 1 on success; 0 when the
// repository is missing or already filled or the file does not exist; 0 with
// "Pattern Error: " and the code in the error log when the file cannot be opened or holds
// an error: the patterns finished before the error stay installed and the rest of the
// file is not read.
int ReadQuartzPatternDefinitionFile(CGpatternDefinitionRepository* repository, const char* path);
// Tests force the reader's out-of-memory paths: allocation number n of each later read
// (counting the point lists, elements, polygons and definitions from 1) fails; 0 for none.
void SetQuartzPatternReaderAllocationFailure(int n);
// Reads "Quartz_Patterns/Quartz_Pattern_Defs" of the bundle's Resources folder; 0 without
// a log entry when there is no Resources folder.
int LoadTheQuartzPatternDefinitions(CGpatternDefinitionRepository* repository);
