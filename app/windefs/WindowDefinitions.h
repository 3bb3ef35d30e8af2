#pragma once
// Window definition files: a text format describing windows and their controls (kind,
// title, identifier, rectangle, window type, control size, properties, menu and segment
// items, data-browser columns, panes, named constants, help tags, positioning), and its
// reader, which turns one file of the bundle's "WinTemps" folder into a list of window
// descriptions, each with its controls (items) and panes.
//
// The file is plain text read line by line (LF, CR or CR LF; lines of at most 1021
// bytes, a longer line cut at a character boundary). Before a line is looked at, "//"
// from its second byte on ends it, one leading space and every tab, CR and LF are
// removed, and a line then empty or starting with "//" is skipped. A tag line holds a
// keyword between "<" and ">" (the first pair counts; "/" before the keyword makes an end
// tag); object tags start an object, attribute tags take their value from the lines that
// follow, an end tag ends the current object's entries. Anything the reader does not
// expect (an unknown or unused tag, a line without a tag where one is due, a missing or
// malformed value line) ends the reading there: what was read until then is still built.
//
// Values: a number (rounded), a constant name, or two such parts joined by one "+" or "-";
// anything else is 0. Names are looked up among the constants of the file's first
// object. In a rectangle, a right side of "Bx_WidthOfCurrentPane" is the current pane's
// width.
#include "foundation/collections/NamedObjectList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The object keywords, numbered as their places in the keyword table.
enum Bx_WindowOrControlObjectType : int {
    kBxWindowObject = 0,
    kBxButtonObject = 1,
    kBxRadioButtonGroupObject = 2,
    kBxCheckboxObject = 3,
    kBxPopupmenuObject = 4,
    kBxBevelButtonObject = 5,
    kBxDataBrowserObject = 6,
    kBxStaticTextObject = 7,
    kBxEditTextObject = 8,
    kBxSliderObject = 9,
    kBxIconObject = 10,
    kBxPlacardObject = 11,
    kBxSeparatorControlObject = 12,
    kBxCustomControlObject = 13,
    kBxPaneObject = 14,
    kBxSegmentedViewObject = 15,
};

inline constexpr int kMaximumWindowObjectProperties = 6;
inline constexpr int kUnsetWindowObjectProperty = 255;
inline constexpr int kDocumentWindowTypePosition = 5;

// A data-browser column, attached to the column's name among the items. The three values
// of the column's number line are kept as the third, the first, an unset field and the
// second; the column type is a constant position minus 20.
struct Bx_DataBrowserColumnRecord {
    int16_t values[4] = {0, 0, 0, 0};
    uint8_t columnType = 0;
    uint8_t unused[3] = {0, 0, 0};
};

// One window or control description.
class WindowOrControlObject {
public:
    explicit WindowOrControlObject(Bx_WindowOrControlObjectType kind);
    // Deletes what its items carry (a window's controls, a data browser's column records),
    // its constants and its panes.
    ~WindowOrControlObject();
    WindowOrControlObject(const WindowOrControlObject&) = delete;
    WindowOrControlObject& operator=(const WindowOrControlObject&) = delete;

    void FinalizeWindowOrControlObject() {}
    // Whether a property (a constant position minus 20) is among the object's.
    int IsThisKeywordPresent(int property);
    // Appends a property; a seventh is not stored (0).
    int AddProperty(int property);
    void SetID(const char* text) { identifier = text ? text : ""; }
    void SetStaticRelativeTo(const char* text) { positionRelativeTo = text ? text : ""; }
    void SetHelpTagMessage(const char* text) { helpTagMessage = text ? text : ""; }
    void SetName(const char* text) { name = text ? text : ""; }
    int AddMenuItem(const char* text);
    // The record becomes the object's (deleted with it); only a data browser takes one
    // (0 and the record deleted otherwise).
    int AddControltem(const char* text, Bx_DataBrowserColumnRecord* record);
    // Evaluates the value among the given constants (none: names are unknown) and adds the
    // named constant.
    int LoadConstant(const char* constantName, const char* value, SearchableBxNamedObjectList* valueConstants);
    // The value of a named constant of this object; 0 with found 0 when it has none.
    int32_t GetConstant(const char* constantName, int* found);

    Bx_WindowOrControlObjectType kind;
    int type = kDocumentWindowTypePosition;
    int controlSize = 0;
    int propertyCount = 0;
    int properties[kMaximumWindowObjectProperties];
    double rectangle[4] = {0, 0, 0, 0};   // top, bottom, left, right
    double minimumSize[2] = {0, 0};       // the entry's second value, then its first
    SearchableBxNamedObjectList* items = nullptr;
    SearchableBxNamedObjectList* constants = nullptr;
    SearchableBxNamedObjectList* panes = nullptr;
    std::string name = "NoName";
    std::string identifier;               // empty: none
    std::string helpTagMessage;
    std::string positionRelativeTo;
    int paneNumber = 0;
};

// The keyword table (the number of a keyword is its place) and the constant table (the
// places count from 0, duplicates kept).
SearchableBxNamedObjectList* GetStandardWindowDefinitionsAndControlNameList();
SearchableBxNamedObjectList* CreateBxWindowAndControlTypeAndKeywordNameList();
// The keyword's number (case ignored), or -1.
int FindWindowDefinitionKeyword(const char* keyword);
// The constant's place in the constant table, or -1.
int FindWindowDefinitionConstant(const char* constantName);
// A value as the reader evaluates it.
int32_t GetConstantValue(const char* text, SearchableBxNamedObjectList* constants);

// Reads the definition file of that name in the bundle's "WinTemps" folder into its
// windows (each entry named by the window's title, its data the WindowOrControlObject);
// null when the file cannot be found or read. Delete the result with
// KillListOfWindowDescriptions.
SearchableBxNamedObjectList* LoadAndCreateListOfControlsForNewWindow(const char* fileName);
// The same from the bytes of a definition file.
SearchableBxNamedObjectList* LoadAndCreateListOfControlsFromDefinitionText(std::string_view text);
// Files the objects (in file order) into their windows: controls into the window's items,
// panes into its panes; objects before the first window are deleted. Takes the objects;
// deletes the list.
SearchableBxNamedObjectList* Bx_BuildWindowsFromList(SearchableBxNamedObjectList* objects);
void KillListOfWindowDescriptions(SearchableBxNamedObjectList* windows);
