// Loading, looking up and checking the display messages (see DisplayMessages.h).
#include "app/messages/DisplayMessages.h"

#include "app/application/ApplicationHints.h"
#include "app/main/Startup.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/FilePrimitives.h"
#include "foundation/platform/PlainTextFiles.h"
#include "foundation/text/StringUtilities.h"

#include <glib.h>

#include <cstring>
#include <new>
#include <string>

namespace {

// The reader's buffer: a line of more than 1020 bytes before its end stops the loading.
constexpr long kLineBuffer = 1022;

// The chart families' keys for selections that do not suffice, in the self-test's order.
constexpr const char* kInsufficientSelectionKeys[] = {
    "Bx_InsufficientSelections_" "X-Y Binary",
    "Bx_InsufficientSelections_" "X-Y Horizontal Scatter series",
    "Bx_InsufficientSelections_" "X-Y Vertical Scatter series",
    "Bx_InsufficientSelections_" "Scatter Series (Across X Categories)",
    "Bx_InsufficientSelections_" "Scatter Series (Across Y Categories)",
    "Bx_InsufficientSelections_" "Double Y Horizontal Scatter Series",
    "Bx_InsufficientSelections_" "Double X Vertical Scatter Series",
    "Bx_InsufficientSelections_" "Double X-Y Horizontal Scatter Series",
    "Bx_InsufficientSelections_" "Double X-Y Vertical Scatter Series",
    "Bx_InsufficientSelections_" "Ternary Scatter",
    "Bx_InsufficientSelections_" "3-D Scatter",
    "Bx_InsufficientSelections_" "4-D Scatter",
    "Bx_InsufficientSelections_" "3-D Vector Charts",
    "Bx_InsufficientSelections_" "3-D Spinning Scatter Chart",
    "Bx_InsufficientSelections_" "Bubble Charts",
    "Bx_InsufficientSelections_" "Bubble Charts Displaying a 4th D",
    "Bx_InsufficientSelections_" "Matrix Scatter",
    "Bx_InsufficientSelections_" "2-D Matrix (Gridded) Vector (angle Matrix Vector)",
    "Bx_InsufficientSelections_" "2-D Matrix (Gridded) Vector (angle-Radius Matrix Vector)",
    "Bx_InsufficientSelections_" "X-Y Vector Charts",
    "Bx_InsufficientSelections_" "X-Y Line Series (Sort along X)",
    "Bx_InsufficientSelections_" "X-Y Line Series (Sort along Y)",
    "Bx_InsufficientSelections_" "Line Series (Across X Categories)",
    "Bx_InsufficientSelections_" "Line Series (Across Y Categories)",
    "Bx_InsufficientSelections_" "Double Y Line Series (Sort along X)",
    "Bx_InsufficientSelections_" "Double X Line Series (Sort along Y)",
    "Bx_InsufficientSelections_" " Double Y Line Series (Across X Categories)",
    "Bx_InsufficientSelections_" "Double X Line Series (Across Y Categories)",
    "Bx_InsufficientSelections_" "Double X-Y Line Series (Sort along X1, X2)",
    "Bx_InsufficientSelections_" "Double X-Y Line Series (Sort along Y1, Y2)",
    "Bx_InsufficientSelections_" "Paired X-Y Line",
    "Bx_InsufficientSelections_" "Geospider",
    "Bx_InsufficientSelections_" "Sequence alignment Diagrams",
    "Bx_InsufficientSelections_" "Column, Area",
    "Bx_InsufficientSelections_" "Bar, Area",
    "Bx_InsufficientSelections_" "Double Y Combination Column-Line",
    "Bx_InsufficientSelections_" "Double X Combination Bar-Line",
    "Bx_InsufficientSelections_" "Double Y Combination Area-Line",
    "Bx_InsufficientSelections_" "Double X Combination Area-Line",
    "Bx_InsufficientSelections_" "3-D Column, Pyramid, Area, Band, Prism",
    "Bx_InsufficientSelections_" "X-Y Column",
    "Bx_InsufficientSelections_" "X-Y Bar",
    "Bx_InsufficientSelections_" "High-Low (Columns)",
    "Bx_InsufficientSelections_" "Range Charts (Column)",
    "Bx_InsufficientSelections_" "Range Charts (Unordered Data) (Column)",
    "Bx_InsufficientSelections_" "H-L-C (Columns)",
    "Bx_InsufficientSelections_" "O-H-L-C (Columns)",
    "Bx_InsufficientSelections_" "High-Low (Bar)",
    "Bx_InsufficientSelections_" "Range Charts (Bar)",
    "Bx_InsufficientSelections_" "Range Charts (Unordered Data) (Bar)",
    "Bx_InsufficientSelections_" "H-L-C (Bar)",
    "Bx_InsufficientSelections_" "O-H-L-C (Bar)",
    "Bx_InsufficientSelections_" "X-Y High-Low (Column)",
    "Bx_InsufficientSelections_" "X-Y Range (Column)",
    "Bx_InsufficientSelections_" "X-Y Range (Unordered Data) (Column)",
    "Bx_InsufficientSelections_" "X-Y High-Low (Bar)",
    "Bx_InsufficientSelections_" "X-Y Range (Bar)",
    "Bx_InsufficientSelections_" "X-Y Range (Unordered Data) (Bar)",
    "Bx_InsufficientSelections_" "Pie Charts",
    "Bx_InsufficientSelections_" "X-Y Scatter Pie Charts",
    "Bx_InsufficientSelections_" "X-Y Scatter Bar Charts",
    "Bx_InsufficientSelections_" "Spider Charts",
    "Bx_InsufficientSelections_" "XYZ Contour Chart",
    "Bx_InsufficientSelections_" "Contour Matrix",
    "Bx_InsufficientSelections_" "Heat Maps",
    "Bx_InsufficientSelections_" "Ternary Contour",
    "Bx_InsufficientSelections_" "3-D X-Y-Z Surface",
    "Bx_InsufficientSelections_" "3-D Contour Matrix (3-D Surface)",
    "Bx_InsufficientSelections_" "Contouring by Gridding",
    "Bx_InsufficientSelections_" "Thematic Maps (Polygon Thematic Map)",
    "Bx_InsufficientSelections_" "Polygon Point Frequency Diagram",
    "Bx_InsufficientSelections_" "Polyline Diagram",
    "Bx_InsufficientSelections_" "Voronoi",
    "Bx_InsufficientSelections_" "SDX",
    "Bx_InsufficientSelections_" "Multiple-Y Column/Area",
    "Bx_InsufficientSelections_" "Multiple-X Bar/Area",
    "Bx_InsufficientSelections_" "Rose Diagrams",
    "Bx_InsufficientSelections_" "Stereographic Diagrams",
    "Bx_InsufficientSelections_" "Structural Lineament Diagrams",
    "Bx_InsufficientSelections_" "Polar Chart",
    "Bx_InsufficientSelections_" "Histogram and Bihistogram of Continuous Data",
    "Bx_InsufficientSelections_" "Categorical Histogram, Pareto, Spine, Ogive",
    "Bx_InsufficientSelections_" "Box & Whisker, Box-Percentile, Diamond Mean Comparison and Univariate Bar & Line Plots",
    "Bx_InsufficientSelections_" "Clustered Box & Whisker, Box-Percentile, Diamond Mean Comparison and Univariate Bar & Line Plots",
    "Bx_InsufficientSelections_" "Clustered (2-Level) Box & Whisker, Box-Percentile, Diamond Mean Comparison and Univariate Bar & Line Plots",
    "Bx_InsufficientSelections_" "Probability Chart",
    "Bx_InsufficientSelections_" "Bland & altman (Difference) Plot",
    "Bx_InsufficientSelections_" "Generic Survival Charts",
    "Bx_InsufficientSelections_" "Kaplan-Meier Curves From Summarized data",
    "Bx_InsufficientSelections_" "Cluster Diagram",
    "Bx_InsufficientSelections_" "Mosaic & Parquet Matrices",
    "Bx_InsufficientSelections_" "Logistic Regression",
    "Bx_InsufficientSelections_" "ROC",
    "Bx_InsufficientSelections_" "QC Charts",
};

// No selection at all; bars too narrow to draw.
constexpr const char* kNoSelectionAndNarrowBarKeys[] = {
    "No_Selections",
    "Bars Are Too Narrow",
};

// The other keys of the hints: no valid data, the closing line, unusable dates, the tool
// palette not shown, the pointers' hints and incompatible variables.
constexpr const char* kOtherHintKeys[] = {
    "NoValidData",
    "HintsWindowClose",
    "UnUsableDateOrTimeData",
    "UnUsableDateOrTimeData0",
    "UnUsableDateOrTimeData1",
    "UnUsableDateOrTimeData2",
    "UnUsableDateOrTimeData3",
    "Viewertools_not_displayed",
    "Opt",
    "ToPlot",
    "IncompatibleVariableCombination",
    "IncompatibleVariableCombination0",
    "IncompatibleVariableCombination1",
    "IncompatibleVariableCombination2",
    "IncompatibleVariableCombination3",
    "UnUsableDateOrTimeOrTextData",
};

// Every key the self-test looks up, in its order.
constexpr auto kRequiredKeys =
    JoinKeyGroups(kInsufficientSelectionKeys, kNoSelectionAndNarrowBarKeys, kKaplanMeierMessageKeys,
                  kDataConditionMessageKeys, kCountConditionMessageKeys, kOtherHintKeys);

// What became of one read. The loader goes on with kLineRead alone; the other two both end the
// loading.
enum LineRead { kLineEnd, kLineTooLong, kLineRead };

// The buffer must hold kLineBuffer bytes, since that is the size the reader is told.
LineRead ReadCleanedLine(NewPlainASCIIFileReadobject* reader, char* line)
{
    const int fitted = reader->ReadLineNew_DoubleSlashAnywhereIsCommentToIgnore(line, kLineBuffer);
    // The reader skips lines that are empty after cleaning, so an empty buffer means the end of
    // the file. This is tested before the fit, which matters only when there is a line.
    if (line[0] == 0) return kLineEnd;
    return fitted ? kLineRead : kLineTooLong;
}

// The text of the line's first tag into key (sized as the line); false without a tag.
bool FirstTag(const char* line, char* key)
{
    // The call demands places for the positions, but they are not needed here. "<abc> rest" gives
    // "abc" and "</abc>" gives "/abc"; the leading slash is how the loader knows the end of a
    // paragraph.
    long first = 0, last = 0;
    return GetSubstringEncapsulatedBy(line, '<', '>', 0, key, &first, &last) == 1;
}

// "@Application Name@" in any letter case becomes the application's name.
std::string WithTheApplicationName(const char* line)
{
    static const char kPlaceholder[] = "@Application Name@";
    // The array's size counts the closing zero byte, which is not part of the text to match; 18
    // bytes remain.
    const size_t length = sizeof kPlaceholder - 1;
    std::string text = line;
    // The sum is compared, and not size minus length, because these numbers are unsigned: for a
    // line shorter than 18 bytes the difference would wrap round to a huge value. The size is read
    // again on each turn, as a replacement shortens the text.
    for (size_t at = 0; at + length <= text.size();) {
        if (g_ascii_strncasecmp(text.c_str() + at, kPlaceholder, length) == 0) {
            text.replace(at, length, "Quorel");
            // 6 is the length of the name just put in and must change along with it. For "Use
            // @application name@ now" the match is at 4, and the search goes on at 10, behind the
            // name.
            at += 6;
        } else {
            ++at;
        }
    }
    return text;
}

} // namespace

// Takes one key line, then text lines up to the closing tag. The answer 0 covers the ordinary end
// of the file as well as every failure, so the caller cannot tell them apart and simply stops.
int LoadMessageParagraphs(NewPlainASCIIFileReadobject* reader, SearchableBxNamedObjectList* list)
{
    if (!reader || !list) return 0;
    char line[kLineBuffer];
    char key[kLineBuffer];
    // Nothing has been allocated yet, so the end of the file, a line that is too long and a line
    // without a tag can all return directly.
    if (ReadCleanedLine(reader, line) != kLineRead || !FirstTag(line, key)) return 0;
    auto* paragraph = new (std::nothrow) SearchableBxNamedObjectList();
    if (!paragraph) return 0;
    // A stored paragraph leaves through the return inside the loop. Every break leads to the
    // delete below, so a paragraph that was not handed over is freed in one place.
    for (;;) {
        // The tag has its own buffer because the key is needed until the paragraph is stored.
        char tag[kLineBuffer];
        // A file that ends before the closing tag loses this last paragraph, including the lines
        // already read; the paragraphs before it are not affected.
        if (ReadCleanedLine(reader, line) != kLineRead) break;
        // A line such as "<b>" has a tag without the slash, so it goes on below and is kept as
        // text.
        if (FirstTag(line, tag) && tag[0] == '/') {
            int ok = 0;
            if (paragraph->Howmany() > 0) {
                // Once this succeeds the list holds the pointer and the paragraph must not be
                // deleted here. It is then freed by DisposeDisplayMessageList.
                list->Insert(key, paragraph, &ok);
                if (ok) return 1;
            }
            break;
        }
        // As empty lines are skipped by the reader, "@Space@" is the way to get a blank line into
        // a message. It must be the whole line in exactly these letters, unlike the name's
        // placeholder, which may stand anywhere in any case.
        const std::string text = std::strcmp(line, "@Space@") == 0 ? std::string(" ") : WithTheApplicationName(line);
        int ok = 0;
        paragraph->Insert(text.c_str(), &ok);
        // One line that cannot be stored gives up the whole paragraph, so no message is shown with
        // a line missing.
        if (!ok) break;
    }
    delete paragraph;
    return 0;
}

SearchableBxNamedObjectList* LoadDisplayMessagesFromFile(const FSSpec* file)
{
    auto* list = new (std::nothrow) SearchableBxNamedObjectList();
    // Without a file the caller still gets a usable empty list. Null comes back just when the list
    // itself could not be allocated.
    if (!list || !file) return list;
    int ok = 0;
    // The constructor reports through ok whether the file can be read, so both the pointer and ok
    // are tested before the first line is asked for.
    auto* reader = new (std::nothrow) NewPlainASCIIFileReadobject(file, &ok);
    if (reader && ok)
        while (LoadMessageParagraphs(reader, list)) {}
    // This also covers a reader whose file did not open, and deleting null does nothing.
    delete reader;
    return list;
}

// Meant for lists filled by LoadMessageParagraphs, since every entry's data is deleted as a
// paragraph. Pointers got from FindDisplayMessage are invalid afterwards.
void DisposeDisplayMessageList(SearchableBxNamedObjectList* list)
{
    if (!list) return;
    // The paragraphs go first: the list holds the only pointers to them, and they would be lost
    // with it. The cast gives delete the real type, so that the paragraph's destructor runs.
    for (int32_t i = 0; i < list->Howmany(); ++i)
        delete static_cast<SearchableBxNamedObjectList*>(list->GetPointerToDataAbsolutePos(i));
    delete list;
}

// The paragraph found still belongs to the list: callers read it but must not delete it. A null
// list or key counts as not found, so callers need no test of their own.
SearchableBxNamedObjectList* FindDisplayMessage(SearchableBxNamedObjectList* list, const char* key)
{
    if (!list || !key) return nullptr;
    return static_cast<SearchableBxNamedObjectList*>(list->DoesItExistReturnVoidDataPointer(key));
}

// The array lasts as long as the program and has no null at its end, so a caller who walks through
// it needs the count. Passing null for the count is allowed.
const char* const* RequiredDisplayMessageKeys(size_t* count)
{
    if (count) *count = kRequiredKeys.size();
    return kRequiredKeys.data();
}

// ---- the application's list ---------------------------------------------------------------------------

SearchableBxNamedObjectList* ApplicationHints::LoadAndCreateListOfDisplayMessages(const char* fileName)
{
    FSSpec resources;
    if (GetAplicationResourceFSSpecFromBundle(&resources) != noErr) {
        // No Resources folder: an empty list, in which nothing is found.
        return new (std::nothrow) SearchableBxNamedObjectList();
    }
    // This comes after the folder test, so a null name gives null when the folder exists and an
    // empty list when it does not.
    if (!fileName) return nullptr;
    // The partial path from the folder that holds the Resources folder.
    const std::string partial = std::string(":Resources:") + fileName;
    FSSpec file;
    // The length is tested before the call. ":Resources:" takes 11 of the 255 bytes, which leaves
    // 244 for the file name. A file that cannot be located gives null, whereas one that is located
    // but does not open gives an empty list.
    if (partial.size() > 255 || Bx_FSMakeFSSpec(resources.vRefNum, resources.parID, partial.c_str(), &file) != noErr)
        return nullptr;
    return LoadDisplayMessagesFromFile(&file);
}

// Takes over the list: the object keeps it and disposes of it when another one is set. Null is
// accepted and leaves the application without messages.
void ApplicationHints::SetTheDisplayMessages(SearchableBxNamedObjectList* list)
{
    // Setting the same list again must do nothing, or it would be deleted and then kept as a
    // dangling pointer.
    if (list == TheDisplayMessages) return;
    DisposeDisplayMessageList(TheDisplayMessages);
    TheDisplayMessages = list;
}

SearchableBxNamedObjectList* ApplicationHints::GetPointerToMessageListInGlobalMessageList(const char* key)
{
    // Before any list is set this answers null for every key, because the search accepts a null
    // list.
    return FindDisplayMessage(TheDisplayMessages, key);
}

// Answers 1 when every required key has a paragraph. It stops at the first gap without saying
// which key it was, and without a loaded list the first key already gives 0.
int ApplicationHints::TestDisplayMessages()
{
    size_t count = 0;
    const char* const* keys = RequiredDisplayMessageKeys(&count);
    for (size_t i = 0; i < count; ++i)
        if (!GetPointerToMessageListInGlobalMessageList(keys[i])) return 0;
    return 1;
}
