// The window definition reader: the keyword and constant tables, the line cleaning, the
// tags and their value lines, the values, and the filing of controls and panes into
// their windows.
#include "app/windefs/WindowDefinitions.h"

#include "app/main/Startup.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/TextConversion.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <strings.h>
#include <vector>

namespace {

// The keywords, numbered by their place.
const char* const kKeywords[] = {
    "Window",          "Button",         "RadioButtonGroup", "Checkbox",          "Popupmenu",
    "BevelButton",     "DataBrowser",    "Static Text",      "Edit Text",         "Slider",
    "Icon",            "Placard",        "SeparatorControl", "CustomControl",     "Pane",
    "SegmentedView",   "SegmentTextItemAndID", "NotUsed7",   "NotUsed8",          "NotUsed9",
    "NotUsed10",       "ControlSizeType", "Title",           "Minimum",           "Maximum",
    "Rectangle",       "Type",           "MenuItem",         "ID",                "RadioButtomItem",
    "Value",           "FileName",       "DataBrowserColumn", "ControlProperty",  "MinimumSize",
    "StaticPositionRelative", "Constants", "Cursor",         "HelpTagMessage",
};
constexpr int kKeywordCount = static_cast<int>(std::size(kKeywords));

// Each value is the keyword's place in kKeywords, so a keyword inserted or moved in the table
// shifts these numbers too. Places 0 to 15 start an object; the later ones named here are
// attributes of the current object. Table entries without a name here, such as "Minimum" (23) or
// "FileName" (31), reach the default case of ReadAttribute.
enum Keyword : int {
    kLastObjectKeyword = 15,
    kSegmentTextItemAndID = 16,
    kControlSizeType = 21,
    kTitle = 22,
    kRectangle = 25,
    kType = 26,
    kMenuItem = 27,
    kID = 28,
    kDataBrowserColumn = 32,
    kControlProperty = 33,
    kMinimumSize = 34,
    kStaticPositionRelative = 35,
    kConstants = 36,
    kCursor = 37,
    kHelpTagMessage = 38,
};

// The constants: window types (places 0 to 19), control sizes (20 to 24), properties and
// the cursor (25 to 42). Control sizes and properties are stored as place minus 20.
const char* const kConstantNames[] = {
    "BxAlertWindowType", "BxMovableAlertWindowType", "BxModalWindowType", "BxMovableModalWindowType",
    "BxFloatingWindowType", "BxDocumentWindowType", "BxNotUsedWindowType", "BxUtilityWindowType",
    "BxNotUsedWindowType", "BxHelpWindowType", "BxWindowModalSheetWindowType", "BxToolbarWindowType",
    "BxPlainWindowType", "BxOverlayWindowType", "BxSheetAlertWindowType", "BxAltPlainWindowType",
    "BxNotUsedWindowType", "BxSimpleWindowType", "BxNotUsedWindowType", "BxDrawerWindowType",
    "Bx_UndefinedControlSize", "Bx_MiniControlSize", "Bx_SmallControlSize", "Bx_NormalControlSize",
    "Bx_LargeControlSize", "Bx_Multiple_Selections", "Bx_Single_Selections", "Bx_Not_Editable", "Bx_Editable",
    "Bx_FixedSize", "Bx_FixedWidth", "Bx_FixedHeight", "Bx_FixedYPosition", "Bx_FixedXPosition",
    "Bx_FullBottom_Window_PlacardPosition", "Bx_BottomAtBottonPlacardTop", "Bx_UseRightPointingArrowIcon",
    "Bx_UseLeftPointingArrowIcon", "Bx_UseUpPointingArrowIcon", "Bx_UseDownPointingArrowIcon",
    "Bx_NormalArrowCursor", "Bx_Pane_Switcher_Control", "Bx_WidthOfCurrentPane",
};
// Example: "Bx_SmallControlSize" stands at place 22 and is stored as 2, "Bx_Editable" at place 28
// and is stored as 8. Window types are stored as their plain place, so "BxDocumentWindowType"
// stays 5.
constexpr int kConstantOffset = 20;   // control sizes and properties are stored from here
const char* const kWidthOfCurrentPane = "Bx_WidthOfCurrentPane";

// Lines longer than this are cut (at a character boundary) and their rest skipped.
constexpr size_t kLineLimit = 1021;
// A "Constants" list longer than this is not believed.
constexpr long kMostConstants = 100000;
// Definition files are small; anything larger is not one.
constexpr std::streamoff kLargestFile = 16 * 1024 * 1024;

// The lines of a definition file, cleaned, the skipped ones left out.
class DefinitionLines {
public:
    // Keeps a view, not a copy: the text must stay alive for as long as lines are read from it.
    explicit DefinitionLines(std::string_view text) : text_(text) {}

    // The next line worth looking at; false at the end of the file.
    bool Next(std::string* line)
    {
        while (pos_ < text_.size()) {
            std::string raw = RawLine();
            Clean(&raw);
            if (raw.empty() || raw.compare(0, 2, "//") == 0) continue;
            *line = std::move(raw);
            return true;
        }
        return false;
    }

private:
    // Takes one line and moves pos_ past its break, which may be LF, CR or the pair CR LF. The
    // last line needs no break.
    std::string RawLine()
    {
        size_t end = pos_;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
        std::string line(text_.substr(pos_, end - pos_));
        pos_ = end;
        if (pos_ < text_.size() && text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        } else if (pos_ < text_.size()) {
            ++pos_;
        }
        // Cut after pos_ has moved to the next line, so the tail of an overlong line is dropped
        // and not read as a line of its own. The limit counts raw bytes, before Clean takes out
        // tabs and trailing comments.
        line.resize(UTF8CutLength(line, kLineLimit));
        return line;
    }

    // Drops at most one leading space, and tabs wherever they stand, even between values: "10", a
    // tab and "20" come out as "1020". Values therefore have to be separated by spaces.
    static void Clean(std::string* line)
    {
        const size_t comment = line->find("//", 1);
        if (comment != std::string::npos) line->resize(comment);
        if (!line->empty() && (*line)[0] == ' ') line->erase(0, 1);
        std::string kept;
        kept.reserve(line->size());
        for (char c : *line)
            if (c != '\t' && c != '\r' && c != '\n') kept += c;
        *line = std::move(kept);
    }

    std::string_view text_;
    size_t pos_ = 0;
};

// Takes out inner spaces as well, so "Gap = 8 + 2" becomes "Gap=8+2", the form in which the name,
// the equals sign and the operator can be split without trimming.
std::string WithoutSpaces(const std::string& text)
{
    std::string kept;
    for (char c : text)
        if (c != ' ') kept += c;
    return kept;
}

// The text between the first two double quotes; false when there are not two.
bool QuotedText(const std::string& line, std::string* text)
{
    // Text outside the quotes is ignored, and an empty pair of quotes is a valid, empty text.
    const size_t open = line.find('"');
    if (open == std::string::npos) return false;
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos) return false;
    *text = line.substr(open + 1, close - open - 1);
    return true;
}

// The keyword of a tag line and whether it is an end tag; false for a line without one.
bool TagOf(const std::string& line, std::string* keyword, bool* endTag)
{
    const size_t open = line.find('<');
    if (open == std::string::npos) return false;
    const size_t close = line.find('>', open + 1);
    if (close == std::string::npos) return false;
    // The text between the brackets is kept as it stands, because keywords such as "Static Text"
    // hold a space. A space after the opening bracket thus makes the keyword unknown, while
    // indentation before the bracket does no harm.
    std::string inside = line.substr(open + 1, close - open - 1);
    *endTag = !inside.empty() && inside[0] == '/';
    *keyword = *endTag ? inside.substr(1) : inside;
    return true;
}

// The value parts of a line, separated by spaces.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        // Trailing spaces leave i equal to start, and this test keeps them from adding an empty
        // field that would upset the callers' field counts.
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// A whole text that is a number: its value rounded; false otherwise.
bool NumberValue(const std::string& text, int32_t* value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "12px" is no number, and "inf" and "nan" are refused. The
    // range check comes before the rounding so that the result fits in 32 bits. Halves round away
    // from zero: "12.5" gives 13 and "-12.5" gives -13.
    if (!end || *end != 0 || !std::isfinite(x) || std::fabs(x) > 2147483647.0) return false;
    *value = static_cast<int32_t>(std::lround(x));
    return true;
}

// An integer or a constant name; false for anything else.
bool TermValue(const std::string& text, SearchableBxNamedObjectList* constants, int32_t* value)
{
    // Numbers are tried first, so a constant whose name reads as a number cannot be reached by
    // that name.
    if (NumberValue(text, value)) return true;
    if (!constants || text.empty()) return false;
    const int32_t at = constants->DoesItExistReturnAbsolutePos(text.c_str());
    if (at < 0) return false;
    const auto* stored = static_cast<const int32_t*>(constants->GetPointerToDataAbsolutePos(at));
    if (!stored) return false;
    *value = *stored;
    return true;
}

// The reader's state while it reads one file.
struct DefinitionReader {
    explicit DefinitionReader(std::string_view text) : lines(text) {}

    DefinitionLines lines;
    // Must be set before Read is called. The reader does not free it; the list and its objects
    // pass to Bx_BuildWindowsFromList afterwards.
    SearchableBxNamedObjectList* objects = nullptr;   // every object, in file order
    // Points into objects and owns nothing. It is null before the first object and after an end
    // tag, and an attribute met then ends the reading.
    WindowOrControlObject* current = nullptr;         // the object the entries go to
    // Numbers the panes of one window from 1. A paneNumber of 0 is taken as "in no pane" when the
    // windows are built.
    int PaneCounter = 0;
    int PaneCollectionIsActive = 0;
    // Holds the last pane rectangle read, and changes when another pane's rectangle arrives, not
    // at the pane's end tag.
    double TheCurrentPaneRect[4] = {0, 0, 0, 0};        // top, bottom, left, right

    // The constants of the file's first object serve the values of the whole file. Without an
    // object or a list the result is null, and then just plain numbers and sums of them can be
    // evaluated.
    SearchableBxNamedObjectList* FirstConstants()
    {
        auto* first = objects && objects->Howmany() > 0
                          ? static_cast<WindowOrControlObject*>(objects->GetPointerToDataAbsolutePos(0))
                          : nullptr;
        return first ? first->constants : nullptr;
    }

    // Text that cannot be evaluated gives 0 and does not stop the reading, unlike a missing line
    // or field.
    int32_t Value(const std::string& text) { return GetConstantValue(text.c_str(), FirstConstants()); }

    bool NextValueLine(std::string* line) { return lines.Next(line); }

    bool ReadQuoted(std::string* text)
    {
        std::string line;
        return NextValueLine(&line) && QuotedText(line, text);
    }

    // The line must hold one constant name and nothing else but spaces. The result is the place in
    // kConstantNames, from which the caller still subtracts kConstantOffset where that applies.
    bool ReadConstantPlace(int* place)
    {
        std::string line;
        if (!NextValueLine(&line)) return false;
        *place = FindWindowDefinitionConstant(WithoutSpaces(line).c_str());
        return *place >= 0;
    }

    bool StartObject(int keyword)
    {
        // The keyword's place is used directly as the object's kind, so the first 16 entries of
        // kKeywords and the values of Bx_WindowOrControlObjectType must keep the same order.
        auto* object = new (std::nothrow) WindowOrControlObject(static_cast<Bx_WindowOrControlObjectType>(keyword));
        if (!object) return false;
        int ok = 0;
        // The title has not been read yet, so this key is not the final one. The reader goes by
        // position and current, and Bx_BuildWindowsFromList files the object again under the name
        // it has by then.
        objects->Insert(object->name.c_str(), object, &ok);
        if (!ok) {
            delete object;
            return false;
        }
        // Gives the object its pane. For a window with a pane holding a button, then a second pane
        // holding a slider, the numbers are 1, 1, 2, 2. An object that follows a pane's end tag
        // keeps its initial number, since the flag is off although the counter stands.
        if (keyword == kBxWindowObject) {
            PaneCounter = 0;
            PaneCollectionIsActive = 0;
        } else if (keyword == kBxPaneObject) {
            ++PaneCounter;
            PaneCollectionIsActive = 1;
            object->paneNumber = PaneCounter;
        } else if (PaneCollectionIsActive) {
            object->paneNumber = PaneCounter;
        }
        current = object;
        return true;
    }

    // The entries of an attribute tag; false ends the reading.
    bool ReadAttribute(int keyword)
    {
        if (!current) return false;
        std::string text;
        switch (keyword) {
        case kSegmentTextItemAndID:
        case kMenuItem:
            // A failed insertion ends the reading just as a missing quoted line does.
            return ReadQuoted(&text) && current->AddMenuItem(text.c_str());
        case kTitle:
            if (!ReadQuoted(&text)) return false;
            current->SetName(text.c_str());
            return true;
        case kID:
            if (!ReadQuoted(&text)) return false;
            current->SetID(text.c_str());
            return true;
        case kStaticPositionRelative:
            if (!ReadQuoted(&text)) return false;
            current->SetStaticRelativeTo(text.c_str());
            return true;
        case kHelpTagMessage:
            if (!ReadQuoted(&text)) return false;
            current->SetHelpTagMessage(text.c_str());
            return true;
        case kControlSizeType: {
            int place = -1;
            if (!ReadConstantPlace(&place)) return false;
            current->controlSize = place - kConstantOffset;
            return true;
        }
        case kType: {
            int place = -1;
            if (!ReadConstantPlace(&place)) return false;
            current->type = place;
            return true;
        }
        case kControlProperty:
        case kCursor: {
            int place = -1;
            if (!ReadConstantPlace(&place)) return false;
            // A cursor is filed among the properties: "Bx_NormalArrowCursor", place 40, is stored
            // as 20. The result is not checked, so once the property array is full further ones
            // are dropped and the reading goes on.
            current->AddProperty(place - kConstantOffset);
            return true;
        }
        case kRectangle:
            return ReadRectangle();
        case kMinimumSize: {
            std::string line;
            if (!NextValueLine(&line)) return false;
            const std::vector<std::string> fields = Fields(line);
            if (fields.size() < 2) return false;
            // The order is swapped: a line "300 200" sets minimumSize[0] to 200 and minimumSize[1]
            // to 300.
            current->minimumSize[0] = Value(fields[1]);
            current->minimumSize[1] = Value(fields[0]);
            return true;
        }
        case kDataBrowserColumn:
            return ReadColumn();
        case kConstants:
            return ReadConstants();
        default:
            return false;   // the unused tags end the file
        }
    }

    bool ReadRectangle()
    {
        std::string line;
        if (!NextValueLine(&line)) return false;
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() < 4) return false;
        // The file gives top, left, bottom, right, but the object stores top, bottom, left, right:
        // "10 20 110 220" becomes 10, 110, 20, 220.
        const double top = Value(fields[0]), left = Value(fields[1]), bottom = Value(fields[2]);
        double right = Value(fields[3]);
        // Works when the name is the whole field, not part of a sum. With a pane from left 50 to
        // right 350 the control's right edge becomes 300, counted from the pane's left; building
        // the windows adds 50 later, which puts it at the pane's right edge.
        if (fields[3] == kWidthOfCurrentPane) right = TheCurrentPaneRect[3] - TheCurrentPaneRect[2];
        current->rectangle[0] = top;
        current->rectangle[1] = bottom;
        current->rectangle[2] = left;
        current->rectangle[3] = right;
        // Done after the width above was taken, so a pane that uses the width name itself gets the
        // width of the pane before it.
        if (current->kind == kBxPaneObject)
            for (int k = 0; k < 4; ++k) TheCurrentPaneRect[k] = current->rectangle[k];
        return true;
    }

    bool ReadColumn()
    {
        // Only a data browser's items carry column records.
        if (current->kind != kBxDataBrowserObject) return false;
        std::string title, line;
        // A column takes three lines: the quoted title, three numbers, and a constant name. All
        // are read before the record is allocated, so the early returns have nothing to free.
        if (!ReadQuoted(&title) || !NextValueLine(&line)) return false;
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() < 3) return false;
        int place = -1;
        if (!ReadConstantPlace(&place)) return false;
        auto* record = new (std::nothrow) Bx_DataBrowserColumnRecord;
        if (!record) return false;
        // The record holds 16-bit values, so out-of-range numbers go to the nearest limit instead
        // of wrapping: 40000 becomes 32767.
        auto clamp16 = [](int32_t v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); };
        // The numbers are not stored in file order: "60 200 120" sets values[0] to 120, values[1]
        // to 60 and values[3] to 200.
        record->values[0] = clamp16(Value(fields[2]));
        record->values[1] = clamp16(Value(fields[0]));
        record->values[3] = clamp16(Value(fields[1]));
        record->columnType = static_cast<uint8_t>(place - kConstantOffset);
        // AddControltem takes over the record and deletes it on failure, so it must not be deleted
        // here.
        return current->AddControltem(title.c_str(), record) != 0;
    }

    bool ReadConstants()
    {
        std::string line;
        if (!NextValueLine(&line)) return false;
        int32_t count = 0;
        const std::string countText = WithoutSpaces(line);
        // The count decides how many of the following lines are taken as definitions. Zero is
        // allowed and leaves the next line to be read as a tag.
        if (!NumberValue(countText, &count) || count < 0 || count > kMostConstants) return false;
        // Values are evaluated among the first object's constants: the first object's own
        // list can use its earlier lines.
        if (objects->Howmany() > 0 && current == objects->GetPointerToDataAbsolutePos(0) && !current->constants)
            current->constants = new (std::nothrow) SearchableBxNamedObjectList;
        for (int32_t k = 0; k < count; ++k) {
            if (!NextValueLine(&line)) return false;
            // A first object with the lines "Gap = 8 + 2" and "Wide = Gap + 5" gets 10 and then
            // 15. Other objects store constants in their own list, yet their values are still
            // looked up in the first object's list.
            const std::string entry = WithoutSpaces(line);
            const size_t equals = entry.find('=');
            if (equals == std::string::npos || equals == 0) return false;
            const std::string constantName = entry.substr(0, equals);
            const std::string value = entry.substr(equals + 1);
            if (!current->LoadConstant(constantName.c_str(), value.c_str(), FirstConstants())) return false;
        }
        return true;
    }

    // Expects a tag line at each turn, as the attribute readers consume their own value lines. The
    // first line that is not understood ends the reading without an error, and the objects read so
    // far stay in the list.
    void Read()
    {
        std::string line, keyword;
        bool endTag = false;
        while (lines.Next(&line)) {
            if (!TagOf(line, &keyword, &endTag)) return;
            const int number = FindWindowDefinitionKeyword(keyword.c_str());
            if (number < 0) return;
            if (endTag) {
                if (number == kBxPaneObject) PaneCollectionIsActive = 0;
                // Done for an end tag of whatever known keyword, an attribute's included: further
                // attributes need a new object tag first.
                current = nullptr;
                continue;
            }
            if (number <= kLastObjectKeyword) {
                if (!StartObject(number)) return;
                continue;
            }
            if (!ReadAttribute(number)) return;
        }
    }
};

} // namespace

// ---- the object

WindowOrControlObject::WindowOrControlObject(Bx_WindowOrControlObjectType k) : kind(k)
{
    // Marks the unused slots; propertyCount tells how many are filled.
    for (int& p : properties) p = kUnsetWindowObjectProperty;
}

// Frees what the three lists point to and then the lists. What an item's data is depends on kind:
// a control in a window, a column record in a data browser, and nothing to free in other objects.
// Deleting a window thereby deletes its panes and controls too.
WindowOrControlObject::~WindowOrControlObject()
{
    if (items) {
        for (int32_t i = 0; i < items->Howmany(); ++i) {
            void* data = items->GetPointerToDataAbsolutePos(i);
            if (!data) continue;
            if (kind == kBxWindowObject) delete static_cast<WindowOrControlObject*>(data);
            else if (kind == kBxDataBrowserObject) delete static_cast<Bx_DataBrowserColumnRecord*>(data);
        }
        delete items;
    }
    if (constants) {
        for (int32_t i = 0; i < constants->Howmany(); ++i)
            delete static_cast<int32_t*>(constants->GetPointerToDataAbsolutePos(i));
        delete constants;
    }
    if (panes) {
        for (int32_t i = 0; i < panes->Howmany(); ++i)
            delete static_cast<WindowOrControlObject*>(panes->GetPointerToDataAbsolutePos(i));
        delete panes;
    }
}

// Expects the stored form, place minus kConstantOffset, and not the place itself.
int WindowOrControlObject::IsThisKeywordPresent(int property)
{
    for (int i = 0; i < propertyCount; ++i)
        if (properties[i] == property) return 1;
    return 0;
}

// Returns 0 when the array is full. A property added twice takes two slots.
int WindowOrControlObject::AddProperty(int property)
{
    if (propertyCount >= kMaximumWindowObjectProperties) return 0;
    properties[propertyCount++] = property;
    return 1;
}

int WindowOrControlObject::AddMenuItem(const char* text)
{
    return AddControltem(text, nullptr);
}

// Owns the record from the call on, whatever the outcome: it ends up in items or is deleted.
// Returns 0 when nothing was added, also when the list could not be allocated.
int WindowOrControlObject::AddControltem(const char* text, Bx_DataBrowserColumnRecord* record)
{
    // The items of other objects carry nothing, or (a window's) controls.
    if (record && kind != kBxDataBrowserObject) {
        delete record;
        return 0;
    }
    if (!items) items = new (std::nothrow) SearchableBxNamedObjectList;
    int ok = 0;
    if (items) items->Insert(text ? text : "", record, &ok);
    if (!ok) delete record;
    return ok;
}

int WindowOrControlObject::LoadConstant(const char* constantName, const char* value,
                                        SearchableBxNamedObjectList* valueConstants)
{
    if (!constantName) return 0;
    if (!constants) constants = new (std::nothrow) SearchableBxNamedObjectList;
    // Evaluated before the insertion, so a constant's value can draw on entries already in
    // valueConstants but not on the entry being added. A null valueConstants limits it to numbers.
    auto* stored = new (std::nothrow) int32_t(GetConstantValue(value, valueConstants));
    int ok = 0;
    if (constants && stored) constants->Insert(constantName, stored, &ok);
    if (!ok) delete stored;
    return ok;
}

// Looks in this object's own list alone. Pass found to tell a constant whose value is 0 from one
// that is missing, as both return 0.
int32_t WindowOrControlObject::GetConstant(const char* constantName, int* found)
{
    const int32_t at = constants && constantName ? constants->DoesItExistReturnAbsolutePos(constantName) : -1;
    const auto* stored = at >= 0 ? static_cast<const int32_t*>(constants->GetPointerToDataAbsolutePos(at)) : nullptr;
    if (found) *found = stored ? 1 : 0;
    return stored ? *stored : 0;
}

// ---- tables and values

SearchableBxNamedObjectList* GetStandardWindowDefinitionsAndControlNameList()
{
    // The caller receives the list, which holds names without data. A failed insertion stops the
    // loop and leaves a shorter list; a failed allocation gives null.
    auto* list = new (std::nothrow) SearchableBxNamedObjectList;
    int ok = 1;
    for (int i = 0; list && ok && i < kKeywordCount; ++i) list->Insert(kKeywords[i], &ok);
    return list;
}

SearchableBxNamedObjectList* CreateBxWindowAndControlTypeAndKeywordNameList()
{
    auto* list = new (std::nothrow) SearchableBxNamedObjectList;
    int ok = 1;
    for (size_t i = 0; list && ok && i < std::size(kConstantNames); ++i) list->Insert(kConstantNames[i], &ok);
    return list;
}

// Case does not matter for keywords, while FindWindowDefinitionConstant compares constant names
// exactly.
int FindWindowDefinitionKeyword(const char* keyword)
{
    if (!keyword) return -1;
    for (int i = 0; i < kKeywordCount; ++i)
        if (strcasecmp(kKeywords[i], keyword) == 0) return i;
    return -1;
}

int FindWindowDefinitionConstant(const char* constantName)
{
    if (!constantName) return -1;
    // The first match counts, so "BxNotUsedWindowType", which the table holds four times, gives
    // place 6.
    for (size_t i = 0; i < std::size(kConstantNames); ++i)
        if (std::strcmp(kConstantNames[i], constantName) == 0) return static_cast<int>(i);
    return -1;
}

int32_t GetConstantValue(const char* text, SearchableBxNamedObjectList* constants)
{
    if (!text) return 0;
    const std::string value = text;
    int32_t result = 0;
    // The whole text is tried before it is split, so "-5" and "1e+3" are numbers and not sums.
    if (TermValue(value, constants, &result)) return result;
    // One operator: the plus sign first, then a minus sign after the first byte.
    for (char op : {'+', '-'}) {
        // Starting the minus search at the second byte leaves a leading sign with the first
        // operand: "-5-3" splits into -5 and 3 and gives -8.
        const size_t at = value.find(op, op == '-' ? 1 : 0);
        if (at == std::string::npos) continue;
        int32_t a = 0, b = 0;
        // Both sides must be single terms. "10-4+2" splits at the plus, "10-4" is not a term, and
        // the result is 0.
        if (!TermValue(value.substr(0, at), constants, &a) || !TermValue(value.substr(at + 1), constants, &b)) return 0;
        // Computed in 64 bits and then limited, so 2147483647+1 stays 2147483647 instead of
        // overflowing.
        const int64_t combined = op == '+' ? int64_t{a} + b : int64_t{a} - b;
        return combined > INT32_MAX ? INT32_MAX : combined < INT32_MIN ? INT32_MIN : static_cast<int32_t>(combined);
    }
    return 0;
}

// ---- reading and building

SearchableBxNamedObjectList* Bx_BuildWindowsFromList(SearchableBxNamedObjectList* objects)
{
    // Takes over the list and its objects. One pass in file order is enough, because a window
    // comes before its panes and a pane before its controls.
    if (!objects) return nullptr;
    auto* windows = new (std::nothrow) SearchableBxNamedObjectList;
    WindowOrControlObject* window = nullptr;
    double paneTop = 0, paneLeft = 0;
    for (int32_t i = 0; i < objects->Howmany(); ++i) {
        auto* object = static_cast<WindowOrControlObject*>(objects->GetPointerToDataAbsolutePos(i));
        if (!object) continue;
        int ok = 0;
        if (object->kind == kBxWindowObject) {
            if (windows) windows->Insert(object->name.c_str(), object, &ok);
            // If the window could not be filed it is deleted below, and the null pointer makes the
            // panes and controls that follow it go as well, up to the next window.
            window = ok ? object : nullptr;
        } else if (window && object->kind == kBxPaneObject) {
            if (!window->panes) window->panes = new (std::nothrow) SearchableBxNamedObjectList;
            // A pane without an identifier goes under its title.
            const std::string& key = object->identifier.empty() ? object->name : object->identifier;
            if (window->panes) window->panes->Insert(key.c_str(), object, &ok);
            // Kept for the controls that follow, until the next pane. The pane's own rectangle is
            // not moved.
            paneTop = object->rectangle[0];
            paneLeft = object->rectangle[2];
        } else if (window) {
            // Turns pane coordinates into window coordinates. With a pane at top 40, left 20, a
            // control stored as 10, 30, 5, 105 becomes 50, 70, 25, 125.
            if (object->paneNumber != 0) {
                object->rectangle[0] += paneTop;
                object->rectangle[1] += paneTop;
                object->rectangle[2] += paneLeft;
                object->rectangle[3] += paneLeft;
            }
            if (!window->items) window->items = new (std::nothrow) SearchableBxNamedObjectList;
            if (window->items) window->items->Insert(object->name.c_str(), object, &ok);
        }
        // Here ok is 1 only if a list took the object. Everything else is deleted, such as a
        // control before the first window, so each object ends with one owner or none.
        if (!ok) delete object;
    }
    // Deletes the list alone; the objects that were kept now belong to the windows.
    delete objects;
    return windows;
}

void KillListOfWindowDescriptions(SearchableBxNamedObjectList* windows)
{
    if (!windows) return;
    // The window's destructor takes care of its panes, controls and constants, so pointers to them
    // are invalid afterwards.
    for (int32_t i = 0; i < windows->Howmany(); ++i)
        delete static_cast<WindowOrControlObject*>(windows->GetPointerToDataAbsolutePos(i));
    delete windows;
}

SearchableBxNamedObjectList* LoadAndCreateListOfControlsFromDefinitionText(std::string_view text)
{
    DefinitionReader reader(text);
    reader.objects = new (std::nothrow) SearchableBxNamedObjectList;
    if (!reader.objects) return nullptr;
    reader.Read();
    // Builds from whatever was read before the reading stopped. Text without a usable window gives
    // an empty list; null means that memory ran out.
    return Bx_BuildWindowsFromList(reader.objects);
}

SearchableBxNamedObjectList* LoadAndCreateListOfControlsForNewWindow(const char* fileName)
{
    // A name, not a path: it stays inside the folder.
    if (!fileName || !*fileName || std::strpbrk(fileName, ":/") || std::strcmp(fileName, "..") == 0) return nullptr;
    FSSpec resources;
    if (GetAplicationResourceFSSpecFromBundle(&resources) != noErr) return nullptr;
    std::ifstream in(std::string(resources.path) + "/WinTemps/" + fileName, std::ios::binary);
    if (!in) return nullptr;
    in.seekg(0, std::ios::end);
    // The position at the end of the file is its size, or -1 if it could not be found, which the
    // next check refuses before the size is used for the allocation.
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kLargestFile) return nullptr;
    in.seekg(0, std::ios::beg);
    std::string bytes(static_cast<size_t>(size), '\0');
    // A short read counts as failure, so a file is not parsed in part. An empty file skips the
    // read and gives an empty list.
    if (size > 0 && !in.read(bytes.data(), size)) return nullptr;
    // The reader works on a view of bytes, which lives until this call has returned.
    return LoadAndCreateListOfControlsFromDefinitionText(bytes);
}
