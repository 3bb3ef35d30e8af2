/*
 * Numbered texts are looked up here, and help-tag contents are filled from them. Two tables of
 * equal size, one short and one extended, are built once from the tool bar texts and the numbered
 * tag list. Lookups then only index them, after a range check that turns a bad number into a
 * blank. The fillers for a help record pass its two contents to the fillers for single contents,
 * which mark each content as holding either a length-prefixed string or a string object. The two
 * small name tables stand apart and answer null, not a blank, when there is no text.
 */
#include "foundation/platform/StringTables.h"

#include "platform/core/TextConversion.h"

#include <iterator>


namespace {

// The viewer tool bar's texts: the same in both tables.
#define EN_DASH "\xE2\x80\x93"
// The position in this array is the help-tag number, so the order matters: entry 0 is the marquee
// tool, entry 3 the X-zoom tool, entry 23 the variables palette button. Inserting or moving a line
// shifts the tag of each tool after it. The dash is spelled as its three UTF-8 bytes, which count
// towards the length limit of a tag text.
const char* const kToolTexts[24] = {
    "Marquee Tool/Mode" EN_DASH " used for selecting graphic objects with a rectangular marquee",
    "Lasso Tool/Mode" EN_DASH " used for selecting graphic objects or data points with a free-form lasso",
    "Z-Zoom Tool" EN_DASH " used for zooming into a chart area, leaving out the data outside it",
    "X-Zoom Tool (Exploratory Zooming)" EN_DASH " used for exploring data by zooming into a chart area",
    "M-Zoom Tool" EN_DASH " used for magnifying graphics",
    "Selection Pointer Tool/Mode" EN_DASH " used for selecting, moving and resizing graphic objects",
    "Text Line Tool" EN_DASH " used for typing single lines of text",
    "Text Frame Tool" EN_DASH " used for typing text that wraps inside a frame",
    "Table Tool" EN_DASH " used for drawing tables",
    "Line Drawing Tool" EN_DASH " used for drawing straight-line segments",
    "Polyline Drawing Tool" EN_DASH " used for drawing connected line segments and polygons",
    "Rectangle Drawing Tool" EN_DASH " used for drawing rectangles and squares",
    "Rounded Rectangle Drawing Tool" EN_DASH " used for drawing rectangles with rounded corners",
    "Ellipse Drawing Tool" EN_DASH " used for drawing ellipses and circles",
    "Line Thickness Popup Menu" EN_DASH " used for setting the line thickness of the selected objects",
    "Line Style Popup Menu" EN_DASH " used for setting the line style of the selected objects",
    "Label Adornment Popup Menu & Color Palette" EN_DASH " used for setting the frame and background of labels",
    "Arrowheads Popup Menu" EN_DASH " used for adding arrowheads to the selected lines",
    "Line and Text-Line Color Palette" EN_DASH " used for setting the color of lines and text lines",
    "Fill Color Palette" EN_DASH " used for setting the fill color of the selected objects",
    "Fill Pattern Palette" EN_DASH " used for setting the fill pattern of the selected objects",
    "Color Gradient Palette" EN_DASH " used for filling the selected objects with a color gradient",
    "Graphic Sublayers Manager Toggle Button" EN_DASH " used for showing or hiding the graphic sublayers manager",
    "Variables & Plot Options Palette Toggle Button" EN_DASH
    " used for showing or hiding the variables and plot options palette",
};
#undef EN_DASH

// One row of the tag list. Rows carry their own number, so gaps such as 53 to 59 need no filler
// rows and the order of the list does not decide which text a number gets, as long as no number
// occurs twice.
struct HelpTag {
    // Used directly as the table index by MakeHelpTable, with no range check there: it has to stay
    // within 0 to 331. Numbers 0 to 23 belong to the tool bar, and a row using one of them would
    // replace the tool's text.
    int number;
    // Goes into the minimum content of a tag, the one filled with shortForm 1.
    const char* shortText;
    // Goes into the maximum content. Both texts have to be given: a null here would overwrite the
    // blank in the table and be handed to callers, who count on getting a string.
    const char* extendedText;
};

// Every tag after the tool bar; numbers not listed hold a blank.
const HelpTag kHelpTags[] = {
    {24, "Filter, X- & Z-zoom indicators", "Red lights indicating data has been removed by filter (F), X- or Z-zooming"},
    {25, "Toggle to view/hide active chart pane", "Toggle to view or hide the active chart pane"},
    {26, "Toggle to view/hide active chart pane", "Toggle to view or hide the active chart pane"},
    {27, "Toggle to view/hide active chart pane", "Toggle to view or hide the active chart pane"},
    {28, "Toggle to view/hide active chart pane", "Toggle to view or hide the active chart pane"},
    {29, "Toggle to view/hide active chart pane", "Toggle to view or hide the active chart pane"},
    {30, "Toggle to view/hide active chart pane", "Toggle to view or hide the active chart pane"},
    {31, "Toggle to view/hide active chart pane", "Toggle to view or hide the active chart pane"},
    {32, "Toggle to view/hide active chart pane", "Toggle to view or hide the active chart pane"},
    {33, "Toggle to view/hide active chart pane", "Toggle to view or hide the active chart pane"},
    {34, "Select a chart category from menu", "Select the category of the chart from the menu"},
    {35, "Select a chart category from menu", "Select the category of the chart from the menu"},
    {36, "Select a chart category from menu", "Select the category of the chart from the menu"},
    {37, "Select a chart category from menu", "Select the category of the chart from the menu"},
    {38, "Select a chart category from menu", "Select the category of the chart from the menu"},
    {39, "Select a chart category from menu", "Select the category of the chart from the menu"},
    {40, "Select a chart category from menu", "Select the category of the chart from the menu"},
    {41, "Select a chart category from menu", "Select the category of the chart from the menu"},
    {42, "Select a chart category from menu", "Select the category of the chart from the menu"},
    {43, "Check to display local markers", "Toggle to display the local markers of this chart instead of the global ones"},
    {44, "Local marker symbol palette", "Click to open & change the local marker symbol"},
    {45, "Local marker size menu", "Select the local marker size from the menu"},
    {46, "Local marker color palette", "Click to open & change the local marker color"},
    {47, "Set viewer magnification", "Set the magnification of the viewer's graphics"},
    {48, "Window transparency slider", "Drag to see the window hidden behind"},
    {49, "Chart gallery", "Click to open the chart gallery and choose a chart"},
    {50, "Show/hide Stats Analyzer palette", "Click to show or hide the Stats Analyzer palette"},
    {51, "Reveal hidden controls", "Click to reveal the controls hidden in the viewer's header"},
    {52, "Open/close pages drawer", "Click to open or close the drawer with the viewer's pages"},
    {60, "Active color profile and rotator",
     "Move the delimiters to define the target range or Shift drag (or use mouse wheel) to rotate the colors"},
    {61, "Define color profiles using the polyline and pointer tools",
     "Click with the polyline tool to draw a color profile and with the pointer tool to change it"},
    {62, "Reverse the order of colors in active color bar", "Click to reverse the order of the colors in the active color bar"},
    {63, "Set the active color bar lightness", "Set the lightness of the colors in the active color bar"},
    {64, "Set the active color bar saturation", "Set the saturation of the colors in the active color bar"},
    {65, "Propagate the selected color profile to active color bar",
     "Click to apply the color profile selected in the global depot to the active color bar"},
    {66, "Store the active color profile in the global depot",
     "Click to store the active color profile in the global depot for use in other charts"},
    {67, "Reset the active color profile to previous settings",
     "Click to return the active color profile to the settings it had before the last change"},
    {68, "Reset the active color profile to (factory) default settings",
     "Click to return the active color profile to its (factory) default settings"},
    {69, "The color profile selected in the global depot list", "Select a color profile in the global depot list"},
    {70, "The upper value of the active color profile range", "Set the upper value of the active color profile range"},
    {71, "The lower value of the active color profile range", "Set the lower value of the active color profile range"},
    {72, "The global color profiles depot", "Select a color profile of the global depot to work with"},
    {80, "Worksheet icon", "Click the worksheet icon to bring the worksheet to the front"},
    {81, "Global link", "Uncheck to hide the entire worksheet from Quorel pipelines"},
    {82, "Global marker color palette", "Click to open & change the global marker color"},
    {83, "Global marker symbol palette",
     "Click to open & change the global marker symbol (Ctrl+Option click to change the marker size)"},
    {84, "Worksheet information & notepad", "Click to read or write the worksheet information & notes"},
    {85, "Worksheet font size", "Set the font size of the worksheet"},
    {86, "Apply color to selected cells", "Click to apply a color to the selected cells"},
    {87, "Return key & moving the cursor", "Set the cell to which the cursor moves when the Return key is pressed"},
    {88, "Tab key & moving the cursor", "Set the cell to which the cursor moves when the Tab key is pressed"},
    {89, "Toggle the link state of selected rows", "Toggle the link state of the selected rows"},
    {90, "Set marker color for selected rows", "Set the marker color of the selected rows"},
    {91, "Set marker symbol for selected rows", "Set the marker symbol of the selected rows"},
    {92, "Set on/off labels (L) for selected rows", "Set the labels (L) of the selected rows on or off"},
    {93, "Toggle between selected & deselected rows", "Toggle the selection: selected rows become deselected and the others selected"},
    {94, "Toggle between selected & deselected columns",
     "Toggle the selection: selected columns become deselected and the others selected"},
    {95, "Data object link state", "Uncheck to hide this data object from pipelines"},
    {96, "Data object marker color palette", "Click to open & change the marker color of this data object"},
    {97, "Data object marker symbol palette", "Click to open & change the marker symbol of this data object"},
    {98, "Set on/off label (L)", "Toggle the label (L) of this data object on or off"},
    {99, "Toggle to select/deselect rows", "Toggle to select or deselect this row"},
    {100, "Toggle to select/deselect columns", "Toggle to select or deselect this column"},
    {101, "Column variable type", "Click to change the variable type of this column"},
    {102, "Variable properties", "Click to change the properties of this variable"},
    {110, "Database metaphor icon", "Click the database icon to bring the database to the front"},
    {111, "Global link state", "Uncheck to hide the entire database from Quorel pipelines"},
    {112, "Global marker color palette", "Click to open & change the global marker color"},
    {113, "Global marker symbol palette",
     "Click to open & change the global marker symbol (Ctrl+Option click to change the marker size)"},
    {114, "Database metaphor info", "Click to read the information of the database"},
    {115, "Marker type selection for data representation", "Select the type of marker that represents the data"},
    {116, "Folder/worksheet link state", "Uncheck to hide this folder or worksheet from pipelines"},
    {117, "Folder/worksheet marker color palette", "Click to open & change the marker color of this folder or worksheet"},
    {118, "Folder/worksheet marker symbol palette", "Click to open & change the marker symbol of this folder or worksheet"},
};

using HelpTable = std::array<const char*, kNumberOfHelpTagStrings>;

// Builds one complete table in three passes that overwrite each other: blanks everywhere, then the
// tool texts, then the numbered tags. Only the last pass looks at shortForm, so the two tables
// differ just in the numbers from kHelpTags. For example, number 50 gives "Show/hide Stats
// Analyzer palette" in the short table and "Click to show or hide the Stats Analyzer palette" in
// the extended one, while number 3 gives the same X-zoom text in both.
constexpr HelpTable MakeHelpTable(bool shortForm)
{
    // The braces set the entries to null at first; a variable left uninitialized is not allowed in
    // a constexpr function before C++20.
    HelpTable table{};
    // Has to run before the other two passes, as it would wipe their texts. It guarantees that a
    // number without a tag, such as 55 or 200, holds a printable blank and not a null pointer.
    for (const char*& text : table) text = " ";
    // The bound 24 is the length of kToolTexts written out; when a tool is added, both have to
    // change together, and the new number must not collide with 24, the first one in kHelpTags.
    for (int i = 0; i < 24; ++i) table[i] = kToolTexts[i];
    // For a number listed twice, the later row would win without notice.
    for (const HelpTag& tag : kHelpTags) table[tag.number] = shortForm ? tag.shortText : tag.extendedText;
    return table;
}

// The three null slots are part of the array, so indexes 6 to 8 pass the range check in g_str_int
// and still answer null. Callers have to test the result for null even for an index inside the
// table.
const char* const kBaseNames[9] = {"Viewer", "Manipulator", "Basic", "Multivar", "Merger", "Empty",
                                   nullptr, nullptr, nullptr};

// Read by position through g_str, so entries must keep their places. Places and complaints are
// mixed in one array: 4 names a routine and 5 says "get memory", for instance. The null slots at
// the end answer like an index out of range.
const char* const kInternalStrings[16] = {
    "Formation::DecompactFormLinear",
    "Formation::DecompactFormExponential",
    "converge",
    "Formation::DecompactFormExponentialNew",
    "Formation::SetupFormationGrid",
    "get memory",
    "Tridiagonal::solve",
    "use b[0] == 0.0",
    "TextList::NumHits",
    "use the index (outside bounds)",
    "KerogenProperty::AddParameters",
    "Kinetics::AddParameters",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

// Both tables are defined below the arrays they are built from, so those are initialized first
// within this source file. The header's extern declarations give these const objects external
// linkage; without them they would be local to this file.
const HelpTable THEINTERNATIONALLANGUAGEHELPSTRINGMINIMUM = MakeHelpTable(true);
const HelpTable THEINTERNATIONALLANGUAGEHELPSTRINGEXTENDED = MakeHelpTable(false);

// Never answers null, so the result can be copied without a test. The pointer refers to a string
// literal: it stays valid for the whole run and must be neither freed nor written to.
const char* GetPointerToInternationalHelpTagString(int number, int shortForm)
{
    // Valid numbers are 0 to 331. Number 332 and negative ones end here, before the array is
    // indexed; std::array does not check its index itself.
    if (number < 0 || number >= kNumberOfHelpTagStrings) return " ";
    return shortForm ? THEINTERNATIONALLANGUAGEHELPSTRINGMINIMUM[number] : THEINTERNATIONALLANGUAGEHELPSTRINGEXTENDED[number];
}

const char* g_str_int(int index)
{
    // The limit follows the array's own length. The cast to int keeps the comparison signed,
    // matching the index.
    if (index < 0 || index >= static_cast<int>(std::size(kBaseNames))) return nullptr;
    return kBaseNames[index];
}

const char* g_str(int index)
{
    // Indexes 0 to 15 pass; 12 to 15 then yield the null stored in the table, so both kinds of
    // missing text look alike to the caller.
    if (index < 0 || index >= static_cast<int>(std::size(kInternalStrings))) return nullptr;
    return kInternalStrings[index];
}

// Puts a text into the content itself, so that nothing has to be kept alive or released by the
// caller afterwards. The content type and the field that holds the text are set together, because
// the type tells the reader which field counts.
static void FillPascalContent(const char* text, HMHelpContent* content)
{
    content->contentType = kHMPascalStrContent;
    // Clears a reference left by an earlier use of the same content. It is only dropped, not
    // released, in keeping with the rule that the contents do not own their string object.
    content->tagCFString = nullptr;
    CopyCStringToPascal(text, content->tagString);
}

// Either content may be null and is then skipped, so a caller can ask for just one of the two
// forms. The result is 1 even when both are null or the number has no tag; it does not tell
// whether a text was found.
int FillInTheHelpTagContents(int number, HMHelpContent* minimum, HMHelpContent* maximum)
{
    if (minimum) FillPascalContent(GetPointerToInternationalHelpTagString(number, 1), minimum);
    if (maximum) FillPascalContent(GetPointerToInternationalHelpTagString(number, 0), maximum);
    return 1;
}

int FillInTheHelpTagContentRecord(int number, HMHelpContentRec* record)
{
    // A null record is the only case that answers 0; without this test the addresses below would
    // be formed from a null pointer.
    if (!record) return 0;
    return FillInTheHelpTagContents(number, &record->content[kHMMinimumContentIndex],
                                    &record->content[kHMMaximumContentIndex]);
}

// Counterpart of FillPascalContent for a string object: it stores the reference alone, so the
// object has to outlive each use of the content.
static void FillStringObjectContent(CFStringRef text, HMHelpContent* content)
{
    content->contentType = kHMCFStringContent;
    // A zero length byte makes the string empty, so no text from an earlier filling remains
    // readable beside the string object.
    content->tagString[0] = 0;
    content->tagCFString = text;
}

// Both contents share one reference, so the short and the extended tag show the same text. As no
// retain is made here, filling two contents does not call for two releases.
int FillInTheHelpTagContentsWithCFString(CFStringRef text, HMHelpContent* minimum, HMHelpContent* maximum)
{
    if (minimum) FillStringObjectContent(text, minimum);
    if (maximum) FillStringObjectContent(text, maximum);
    return 1;
}

int FillInTheHelpTagContentRecordWithCFString(CFStringRef text, HMHelpContentRec* record)
{
    // As in the numbered variant, 0 means that there was no record; the text itself is not tested
    // and a null one is stored as it is.
    if (!record) return 0;
    return FillInTheHelpTagContentsWithCFString(text, &record->content[kHMMinimumContentIndex],
                                                &record->content[kHMMaximumContentIndex]);
}
