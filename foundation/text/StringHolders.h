#pragma once
// Small owners and searchers of text for dialogs, palettes, the record merger and the
// chart gallery: a holder of two optional strings, the copied item names of a pop-up
// menu, a binary search tree keyed by a string or a double with two integer payloads
// per node, comparisons with options, the splitting of a line into words, the undoing
// of tab-delimited quoting, the user's multiplication sign of scientific labels, the
// chart-name table and unique names for temporary files.
//
// Arrays and strings handed to the caller are made with new[] and freed with delete[]
// (KillCharstrPtrListAndContent of StringUtilities.h frees a string array). The forms
// without a size keep the signatures the rest of the system calls and trust the caller's
// buffer or text; the forms that take a size never read or write past it and are the
// ones our own code uses.
#include <cstddef>
#include <cstdint>

// Two owned, optional strings, numbered 0 and 1.
class StringContainer {
public:
    explicit StringContainer(const char* s0);
    StringContainer(const char* s0, const char* s1);
    StringContainer(const StringContainer&) = delete;
    StringContainer& operator=(const StringContainer&) = delete;
    virtual ~StringContainer();

    // String 0 or 1; null for any other number or an absent string.
    char* GetPointerToString(int i);
    // Replaces string i (0 or 1) by a copy of s, or by nothing when s is null. When the
    // copy cannot be made the string stays null.
    void ChangeString(int i, const char* s);

private:
    char* string0 = nullptr;
    char* string1 = nullptr;
};

// The copied item names of a pop-up menu and the item chosen at first.
class NameListRecordClass {
public:
    // ok is 1 when every name was copied. A count of 0 or less makes an empty list with
    // ok 0. Null and empty names become empty texts. An initial value of 0 is taken as 1;
    // a negative one means the menu starts in column one.
    NameListRecordClass(const char* const* names, long count, long initialValue, int* ok);
    NameListRecordClass(const NameListRecordClass&) = delete;
    NameListRecordClass& operator=(const NameListRecordClass&) = delete;
    ~NameListRecordClass();

    char* GetPointerToText(long i);   // null when i is outside 0..count-1
    long Howmany() const { return count; }
    long GetInitialValue() const { return initialValue < 0 ? -initialValue : initialValue; }
    int ShouldWeStartInColumnOne() const { return initialValue < 0; }

private:
    char** names = nullptr;
    long count = 0;
    long initialValue = 1;
};

// A node of the keyed tree. The key string is the caller's (never copied or freed);
// a double-keyed node has no key string, a string-keyed node the undefined value as its
// key double.
struct Bx_char_And_DFP_Tree_Node {
    const char* keyString;
    double keyDouble;
    int32_t payloadA;
    int32_t payloadB;
    Bx_char_And_DFP_Tree_Node* greater;
    Bx_char_And_DFP_Tree_Node* smaller;
    Bx_char_And_DFP_Tree_Node* parent;
};

// An unbalanced binary search tree that owns its nodes.
class Bx_Basic_Binary_char_And_DFP_Tree {
public:
    Bx_Basic_Binary_char_And_DFP_Tree() = default;
    Bx_Basic_Binary_char_And_DFP_Tree(const Bx_Basic_Binary_char_And_DFP_Tree&) = delete;
    Bx_Basic_Binary_char_And_DFP_Tree& operator=(const Bx_Basic_Binary_char_And_DFP_Tree&) = delete;
    ~Bx_Basic_Binary_char_And_DFP_Tree();   // frees the nodes, never the key strings

    // The node whose key compares equal, or null. On null, parent and side name the place
    // where the key belongs (side 1 greater, 0 smaller; parent null for an empty tree),
    // ready for AddNode(parent, key, ..., side). A comparison that cannot take place
    // (null key) gives null with parent null.
    Bx_char_And_DFP_Tree_Node* Return_Ptr_To_Node(const char* key, Bx_char_And_DFP_Tree_Node** parent, int* side,
                                                 int whole, int caseSensitive);
    // The same for double keys; a tolerance of 0 matches exactly.
    Bx_char_And_DFP_Tree_Node* Return_Ptr_To_Node(double key, Bx_char_And_DFP_Tree_Node** parent, int* side,
                                                 double tolerance);
    // Adds a node below parent (side 1 greater, 0 smaller; an existing child there is
    // replaced, not freed), or as the root when parent is null and the tree is empty.
    // 0 for a null, empty or all-blank key string, an undefined key double, a parent with
    // the tree already rooted, or no memory.
    int AddNode(Bx_char_And_DFP_Tree_Node* parent, const char* key, int32_t payloadA, int32_t payloadB, int side);
    int AddNode(Bx_char_And_DFP_Tree_Node* parent, double key, int32_t payloadA, int32_t payloadB, int side);
    int IsTerminalNode(const Bx_char_And_DFP_Tree_Node* node) const;

    Bx_char_And_DFP_Tree_Node* GetRoot() const { return root; }

private:
    int Link(Bx_char_And_DFP_Tree_Node* parent, Bx_char_And_DFP_Tree_Node* node, int side);

    Bx_char_And_DFP_Tree_Node* root = nullptr;
};

// -1000 when either is null; otherwise -1, 0 or 1. With whole 0 only the length of the
// shorter string is compared (a prefix compares equal). Case-insensitive comparison is
// strcmpUpper's (letter case and style tokens ignored).
int strcmpCOMPARE_WithOptions(const char* a, const char* b, int whole, int caseSensitive);
// With a tolerance: 0 when |tolerance| >= |a - b|, else 1 (a > b) or -1. Without: 1, -1
// or 0.
int DFP_COMPARE_WithOptions(double a, double b, double tolerance);

// ---- text utilities
int AllEmptySpace(const char* s);   // 0 for null; 1 when only blanks (empty included)
// The words of s between runs of the separator, as a new array of count new strings.
// Runs of separators in s are collapsed to one, in place. Leading separators are
// skipped and trailing ones ignored, so count is always the number of pieces made. A
// text without the separator gives one piece. Null (count 0) for a null or empty s, a
// text of separators only, and a text whose stretch from its first to its last word is
// shorter than three characters or holds no separator (so "a," and "abc," give null).
// The sized form looks at no more than size bytes of s.
char** CreateSubstringsSeparatedByChar(char* s, char separator, long* count);
char** CreateSubstringsSeparatedByChar(char* s, size_t size, char separator, long* count);
// Splits s at the given separator positions (count of them, ascending, each inside the
// text) into count + 1 pieces without the separators; count becomes the number of
// pieces. Null (count unchanged) for a null s or positions, a count of 0 or less,
// positions outside the text or out of order, or no memory.
char** CreateSubstringsSeparatedByCharAtLoaction(const char* s, const long* positions, long* count);
char** CreateSubstringsSeparatedByCharAtLoaction(const char* s, size_t size, const long* positions, long* count);
// Removes enclosing quote characters (text of two or more bytes that begins and ends
// with one), then makes every doubled quote character single. In place.
void ChangeStringToInternalFromTabDelimited(char* s);
void ChangeStringToInternalFromTabDelimited(char* s, char quote);
int ExclamationMark(char c);   // 1 for the double quote
// The length of sequence when text holds it byte for byte at position; else 0.
int IsUTF8CharTheSameAsInStringStartingAt(const char* sequence, const char* text, long position);

// The multiplication sign of scientific number labels, kept in the 4-byte field of
// TheGlobalApplicationFlags: a text of 1 to 3 bytes is stored with its NUL; a null text
// or one of 4 bytes or more clears the field.
void PackTheScientificFormatMultCharAs32BitLong(const char* text);
// Writes the sign into text (room for 4 bytes): "*" when none is set.
void FillInTheScientificFormatMultCharAs32BitFromLong(char* text);

// The chart-type number of a chart name (letter case ignored), or -1.
enum { kNumberOfChartNames = 146 };
int GetChartIDFromName(const char* name);
// The chart name of a chart-type number ("" outside 0 to 145).
const char* ChartNameOfChartType(int chartType);

// Raises the temporary-name counter and writes prefix, the tick count, the counter and
// suffix one after the other (null parts read as empty). The sized form cuts the prefix
// (at a UTF-8 character boundary) so that the rest fits, and writes nothing but an empty
// text when even that does not fit; it returns 1 when the whole name was written.
void FillInUniqueFileNameStartingWithThis(const char* prefix, const char* suffix, char* name);
int FillInUniqueFileNameStartingWithThis(const char* prefix, const char* suffix, char* name, size_t size);
