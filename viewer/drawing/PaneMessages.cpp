// Pane messages: why the active chart cannot be drawn as asked, posted to the hints palette.
//
// A drawer raises a condition during the screen pass; the viewer turns it, the chart type
// and the offending variable that the drawer recorded into a list of display-message keys
// and keeps that list with the chart's pane. Posting waits until the pass is over (the
// palette is a window and must not be made from inside drawing), and a list is posted only
// when it differs from the one last posted for its pane, so redrawing a chart that still
// cannot draw does not add entry after entry. A pane that drew without a condition forgets
// its last list, so the same problem raised again later is shown again.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationHints.h"
#include "app/application/HeadlessApplication.h"
#include "app/messages/DisplayMessages.h"
#include "foundation/collections/NamedObjectList.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "platform/events/Timers.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Goes last in each list that ComposePaneMessageKeys and NoteThePanesHint build, except the
// one-key lists posted as fixed text.
constexpr const char* kClose = "HintsWindowClose";

// Codes 0 to 2 are handled apart.
constexpr const char* kUnkeyedConditions[] = {nullptr, nullptr, nullptr};
// One-element arrays like this let JoinKeyGroups splice single keys between the shared groups, so
// that a key's index in the joined table is its condition code.
constexpr const char* kBarsTooNarrowKey[] = {"Bars Are Too Narrow"};
constexpr const char* kSelectionsMustDifferKey[] = {"AllSelectionsMustBeDifferentSelectionsMessage"};
constexpr const char* kChartSpecificConditionKeys[] = {
    "bx_IncompatibleVariableSelectionsForComparativeHistogram",
    "bx_Two_Or_Less_ContourLablesWereOutput",
    "bx_Ternary_ErrorBar_Unable_To_Draw_Message",
    "bx_SomeObjectsRemovedByCompactionInClusterMessage",
};

// The key of each condition by its code.
constexpr auto kConditionKeys =
    JoinKeyGroups(kUnkeyedConditions, kKaplanMeierMessageKeys, kBarsTooNarrowKey, kDataConditionMessageKeys,
                  kSelectionsMustDifferKey, kCountConditionMessageKeys, kChartSpecificConditionKeys);
// The table is indexed directly by condition code, so a code added without its key, or a key
// without its code, stops the build here.
static_assert(kConditionKeys.size() == kLastViewerPaneErrorCondition + 1);
// The size alone would not catch two groups swapped, or one grown while another shrank. These
// checks pin the keys that sit between the shared groups, so a shift in a group before them stops
// the build.
static_assert(std::string_view(kConditionKeys[PaneBarsTooNarrow]) == "Bars Are Too Narrow");
static_assert(std::string_view(kConditionKeys[PaneSelectionsMustDiffer]) == "AllSelectionsMustBeDifferentSelectionsMessage");
static_assert(std::string_view(kConditionKeys[PaneIncompatibleComparativeHistogram]) ==
              "bx_IncompatibleVariableSelectionsForComparativeHistogram");

// What follows "Bx_InsufficientSelections_" for a chart type; null for "No_Selections";
// "" when the chart type posts nothing for this pop-up value.
const char* ChartTypeSuffix(int32_t id, int popup0)
{
    // The returned text completes a message key, so its spelling, spacing and punctuation are part
    // of a lookup and not just display wording. Types that share a message share a case.
    switch (id) {
    case 0: return "X-Y Line Series (Sort along X)";
    case 1: return "X-Y Line Series (Sort along Y)";
    case 2: return "X-Y Column";
    case 3: return "X-Y Bar";
    case 4: return "Ternary Scatter";
    case 5: return popup0 == 1 ? "3-D Scatter" : popup0 > 3 ? "4-D Scatter" : "3-D Vector Charts";
    // With this type, pop-up value 1 gives the 3-D scatter text and 4 or more the 4-D one;
    // whatever is left, such as 2 or 3, gives the vector text.
    case 6: return "3-D Spinning Scatter Chart";
    case 7: return popup0 > 3 ? "Bubble Charts Displaying a 4th D" : "Bubble Charts";
    case 8: return "Column, Area";
    case 9: return "Bar, Area";
    case 10: return "3-D Column, Pyramid, Area, Band, Prism";
    case 11:
    case 12: return "Histogram and Bihistogram of Continuous Data";
    case 13:
    case 101:
    case 102:
    case 120: return "Pie Charts";
    case 14:
    case 112:
    case 113: return "X-Y Scatter Pie Charts";
    case 117: return "X-Y Scatter Bar Charts";
    case 15:
    case 138: return "XYZ Contour Chart";
    case 16:
    case 139: return "Contour Matrix";
    case 17: return "Ternary Contour";
    case 18: return "3-D Contour Matrix (3-D Surface)";
    case 43: return "3-D X-Y-Z Surface";
    case 91: return "Contouring by Gridding";
    case 82: return "Voronoi";
    case 19: return "SDX";
    case 21:
    case 22: return "Stereographic Diagrams";
    case 23: return "Rose Diagrams";
    case 47: return "Structural Lineament Diagrams";
    case 42:
    case 141:
    case 142: return "Polar Chart";
    case 24: return "X-Y Binary";
    case 31: return "Cluster Diagram";
    case 32: return "Spider Charts";
    case 39: return "Geospider";
    case 44: return "Matrix Scatter";
    case 33: return "X-Y Horizontal Scatter series";
    case 34: return "X-Y Vertical Scatter series";
    case 35: return "Double Y Horizontal Scatter Series";
    case 36: return "Double X Vertical Scatter Series";
    case 56: return "Double X-Y Horizontal Scatter Series";
    case 57: return "Double X-Y Vertical Scatter Series";
    case 37: return "Double Y Line Series (Sort along X)";
    case 38: return "Double X Line Series (Sort along Y)";
    case 52: return "Double X-Y Line Series (Sort along X1, X2)";
    case 53: return "Double X-Y Line Series (Sort along Y1, Y2)";
    case 54:
    case 55: return "Paired X-Y Line";
    case 40: return "Generic Survival Charts";
    case 51: return "Kaplan-Meier Curves From Summarized data";
    case 78: return "Bland & altman (Difference) Plot";
    case 110: return "QC Charts";
    case 115: return "Logistic Regression";
    case 116: return "ROC";
    case 83: return "Probability Chart";
    case 41: return "Box & Whisker, Box-Percentile, Diamond Mean Comparison and Univariate Bar & Line Plots";
    case 84: return "Clustered Box & Whisker, Box-Percentile, Diamond Mean Comparison and Univariate Bar & Line Plots";
    case 135:
        return "Clustered (2-Level) Box & Whisker, Box-Percentile, Diamond Mean Comparison and Univariate Bar & Line "
               "Plots";
    case 45:
        return popup0 > 1 ? "2-D Matrix (Gridded) Vector (angle-Radius Matrix Vector)"
                          : "2-D Matrix (Gridded) Vector (angle Matrix Vector)";
    case 46: return "X-Y Vector Charts";
    case 75: return "Multiple-Y Column/Area";
    case 79: return "Multiple-X Bar/Area";
    case 80:
    case 81: return "Categorical Histogram, Pareto, Spine, Ogive";
    case 88: {
        static const char* const k[] = {"X-Y High-Low (Column)", "X-Y Range (Column)", "X-Y Range (Unordered Data) (Column)"};
        // Pop-up values count from 1 and the array from 0, so 3 picks k[2]. A value of 0 or 4
        // gives "", which makes ComposePaneMessageKeys post nothing, whereas null would have made
        // it post "No_Selections".
        return popup0 >= 1 && popup0 <= 3 ? k[popup0 - 1] : "";
    }
    case 89: {
        static const char* const k[] = {"X-Y High-Low (Bar)", "X-Y Range (Bar)", "X-Y Range (Unordered Data) (Bar)"};
        return popup0 >= 1 && popup0 <= 3 ? k[popup0 - 1] : "";
    }
    case 92: {
        static const char* const k[] = {"High-Low (Columns)", "Range Charts (Column)",
                                        "Range Charts (Unordered Data) (Column)", "H-L-C (Columns)",
                                        "O-H-L-C (Columns)"};
        return popup0 >= 1 && popup0 <= 5 ? k[popup0 - 1] : "";
    }
    case 93: {
        static const char* const k[] = {"High-Low (Bar)", "Range Charts (Bar)", "Range Charts (Unordered Data) (Bar)",
                                        "H-L-C (Bar)", "O-H-L-C (Bar)"};
        return popup0 >= 1 && popup0 <= 5 ? k[popup0 - 1] : "";
    }
    case 94: return "Mosaic & Parquet Matrices";
    case 95: return "Thematic Maps (Polygon Thematic Map)";
    case 96: return "Polyline Diagram";
    case 103: return "Polygon Point Frequency Diagram";
    case 104: return "Sequence alignment Diagrams";
    case 111: return "Heat Maps";
    case 97: return "Scatter Series (Across X Categories)";
    case 98: return "Scatter Series (Across Y Categories)";
    case 99: return "Line Series (Across X Categories)";
    case 100: return "Line Series (Across Y Categories)";
    case 118: return " Double Y Line Series (Across X Categories)";
    case 119: return "Double X Line Series (Across Y Categories)";
    case 105: return "Double Y Combination Column-Line";
    case 106: return "Double X Combination Bar-Line";
    case 107: return "Double Y Combination Area-Line";
    case 108: return "Double X Combination Area-Line";
    default: return nullptr;
    }
}

// The timer hands back the raw viewer pointer it was installed with, so StopThePaneMessages has to
// run before the viewer is destroyed.
void PostThePaneMessagesLater(EventLoopTimerRef, void* viewer)
{
    static_cast<ViewerDrawingLoop*>(viewer)->PostThePendingPaneMessages();
}

// One pane's keys, composed into its hint text, to the Hints palette.
void PostThePaneMessage(ApplicationHints* app, viewerrecords::PaneMessage& message)
{
    // These pointers lead into the message's own strings, which is why the message is taken by
    // non-const reference and its keys must not change until the call returns.
    std::vector<char*> k;
    for (std::string& key : message.keys) k.push_back(key.data());
    if (k.empty()) return;
    // A fixed text is a single key posted by itself. Other lists are posted when they hold two to
    // four keys, the lengths ComposePaneMessageKeys and NoteThePanesHint produce; a lone key
    // without the flag would post nothing.
    if (message.fixedText) {
        app->Bx_DrawThemeTextBox(k[0]);
    } else if (k.size() == 2) {
        app->Bx_DrawThemeTextBox(k[0], k[1], nullptr, nullptr);
    } else if (k.size() == 3) {
        app->Bx_DrawThemeTextBox(k[0], k[1], k[2], nullptr, nullptr);
    } else if (k.size() == 4) {
        app->Bx_DrawThemeTextBox(k[0], k[1], k[2], k[3], nullptr, nullptr);
    }
}

} // namespace

// Returns 1 with the keys in the order they are to be posted, or 0 with the list empty when the
// condition has nothing to say. It reads the problem kind and slot the drawer recorded, so it has
// to run before Bx_DrawThemeTextBox resets them.
int ViewerDrawingLoop::ComposePaneMessageKeys(ViewerPaneErrorCondition condition, std::vector<std::string>* keys)
{
    keys->clear();
    // This range check also protects the table lookup below, which uses the condition as an index.
    if (condition > kLastViewerPaneErrorCondition || condition < 0 || condition == PaneNoMessage) return 0;
    if (condition == PaneTwoOrFewerContourLabels && chart.chartType != bxContourXYID) return 0;
    std::string key;
    // These low codes have null entries in the table, so their key comes from the chart type
    // instead. Type 13 gives "Bx_InsufficientSelections_Pie Charts", and a type the switch does
    // not list gives "No_Selections".
    if (condition <= PaneNoValidData) {
        const char* suffix = ChartTypeSuffix(chart.chartType, GetPallettesPopupMenuValue(0));
        if (suffix && !*suffix) return 0;
        key = suffix ? std::string("Bx_InsufficientSelections_") + suffix : std::string("No_Selections");
    } else {
        key = kConditionKeys[condition];
    }
    // These two conditions get neither the closing key nor the tool palette notice.
    // Bx_DrawThemeTextBox tests the same pair to set fixedText, and the two tests must stay in
    // step, or the single key would not be posted.
    if (condition == PaneTernaryErrorBarUnable || condition == PaneObjectsRemovedByCompaction) {
        keys->push_back(key);
        return 1;
    }
    const int32_t kind = drawing.paneProblemKind, slot = drawing.paneProblemSlot;
    // Adds the offending variable's slot to the stem as one digit: slot 2 turns
    // "UnUsableDateOrTimeData" into "UnUsableDateOrTimeData2", and a negative slot leaves the stem
    // bare. A slot above 3 adds no keys, so the whole message is dropped.
    auto slotted = [&](const char* stem) -> bool {
        if (slot > 3) return false;
        keys->push_back(key);
        keys->push_back(slot < 0 ? std::string(stem) : std::string(stem) + static_cast<char>('0' + slot));
        keys->push_back(kClose);
        return true;
    };
    // The recorded problem kind is tested before the condition, so a drawer that names a bad
    // variable gets that explanation even when the condition is PaneNoValidData.
    if (kind == 1) {
        if (!slotted("UnUsableDateOrTimeData")) return 0;
    } else if (kind == 2) {
        *keys = {key, "UnUsableDateOrTimeOrTextData", kClose};
    } else if (kind == 10) {
        if (!slotted("IncompatibleVariableCombination")) return 0;
    } else if (condition == PaneNoValidData) {
        // A chart without a data view counts as unfiltered. The reason goes ahead of the chart
        // type's key here, the reverse of the branches above.
        const bool filtered = chart.dataView && chart.dataView->IsFilterActive();
        *keys = {filtered ? "NoValidData_And_Filter_Active" : "NoValidData", key, kClose};
    } else {
        *keys = {key, kClose};
    }
    // The notice goes in front, so a three-key list grows to four, the longest PostThePaneMessage
    // handles. As it is part of the list compared with the last one posted, showing or hiding the
    // tool palette makes the same problem post again.
    if (TheGlobalApplicationClass && !TheApplicationMessageHub()->IsTheViewerToolPalletteVisible())
        keys->insert(keys->begin(), "Viewertools_not_displayed");
    return 1;
}

void ViewerDrawingLoop::DrawViewerGraphPaneTips(ViewerPaneErrorCondition condition, GraphicsPort*)
{
    // Set ahead of the test below, so that a condition is on record even in passes that post no
    // message.
    drawing.paneConditionRaised = 1;
    // Only the active chart on screen reports; printing and exports stay silent.
    if (drawing.renderingOutput || !drawing.drawingActiveChart) return;
    Bx_DrawThemeTextBox(condition);
}

// Writes the reason in the middle of the chart's frame: first the text stored under the
// condition's key, then the caller's detail. Either may be missing, and with neither nothing is
// drawn.
void ViewerDrawingLoop::WriteWhyThePaneIsEmpty(GraphicsPort* port, ViewerPaneErrorCondition condition,
                                                    const std::string& detail)
{
    if (!port || drawing.renderingOutput) return;
    std::vector<std::string> lines;
    // The key is still null for codes whose table entry is null, and then only the detail is
    // written.
    const char* key = condition > PaneNoMessage && condition <= kLastViewerPaneErrorCondition ? kConditionKeys[condition]
                                                                                                 : nullptr;
    SearchableBxNamedObjectList* message =
        key && TheGlobalApplicationClass ? TheApplicationHints()->GetPointerToMessageListInGlobalMessageList(key)
                                         : nullptr;
    if (message && message->Howmany() > 0 && message->GetPointerToTextAbsolutePos(0))
        lines.emplace_back(message->GetPointerToTextAbsolutePos(0));
    if (!detail.empty()) lines.push_back(detail);
    if (lines.empty()) return;
    const longRect& f = chart.frame;
    const int32_t gx = drawing.globalOffset[0], gy = drawing.globalOffset[1];
    const RGBColor grey{13107, 13107, 13107};
    port->SetFont("Helvetica");
    port->SetFontStyle(kBXPlain);
    port->SetTextSize(12);
    port->RGBTextColor(&grey);
    port->SetTextRotationAngle(0);
    // A line wider than the frame is set smaller, down to 8 points.
    const int room = f.right - f.left - 8;
    // Each round measures the lines at the current size and sets the next size down if the widest
    // does not fit. Text that fits at 10 is measured at 12, 11 and 10. The last round sets 8
    // without measuring again, so at that size a line may still be wider than the room.
    for (int size = 12; size > 8; --size) {
        int widest = 0;
        for (const std::string& line : lines) widest = std::max(widest, port->GetStringWidth(line.c_str()));
        if (widest <= room) break;
        port->SetTextSize(size - 1);
    }
    const int lineHeight = port->GetStringHeight("Ag") + port->GetStringDescent("Ag") + 4;
    const int centreH = (f.left + f.right) / 2 + gx;
    const int block = static_cast<int>(lines.size()) * lineHeight;
    int v = (f.top + f.bottom) / 2 - block / 2 + gy + port->GetStringHeight("Ag");
    for (const std::string& line : lines) {
        port->MoveTo(centreH - port->GetStringWidth(line.c_str()) / 2, v);
        port->DrawCharStr(line.c_str());
        v += lineHeight;
    }
    const RGBColor black{0, 0, 0};
    port->RGBTextColor(&black);
}

// Stores the message under the current pane and posts nothing itself. A later condition in the
// same pass replaces an earlier one, but a condition that composes no keys leaves the earlier
// message in place.
void ViewerDrawingLoop::Bx_DrawThemeTextBox(ViewerPaneErrorCondition condition)
{
    std::vector<std::string> keys;
    if (ComposePaneMessageKeys(condition, &keys)) {
        PaneMessage& message = paneMessages.pending[drawing.currentPaneID];
        message.keys = keys;
        message.fixedText = condition == PaneTernaryErrorBarUnable || condition == PaneObjectsRemovedByCompaction;
    }
    // Cleared whether or not a message was composed, so that the next condition is not blamed on
    // this variable. Slot -1 stands for no particular slot.
    drawing.paneProblemKind = 0;
    drawing.paneProblemSlot = -1;
}

void ViewerDrawingLoop::NoteThePaneDrawn(int64_t pane)
{
    // A pass starts the pane's message afresh: one left by an earlier pass the timer has
    // not posted yet must not outlive a pass that draws cleanly.
    paneMessages.pending.erase(pane);
    // A pane drawn by several passes before the timer fires is listed more than once. That is
    // harmless: after the first entry is posted, the next finds the same keys in posted and is
    // skipped.
    paneMessages.drawn.push_back(pane);
}

// Files a hint under a ready-made key, replacing any message the pane already has pending. It has
// to come after NoteThePaneDrawn in the pass, since that call erases the pane's pending entry.
void ViewerDrawingLoop::NoteThePanesHint(const char* key)
{
    PaneMessage& message = paneMessages.pending[drawing.currentPaneID];
    message.keys = {key, kClose};
    message.fixedText = false;
}

void ViewerDrawingLoop::ScheduleThePaneMessages()
{
    if (paneMessages.drawn.empty()) return;
    if (!paneMessages.timer) {
        // A delay and interval of 0 make the timer fire once, when control is back in the main
        // event loop and the drawing is over. If installing fails, the drawn list is kept and the
        // next call tries again.
        if (InstallEventLoopTimer(GetMainEventLoop(), 0, 0, PostThePaneMessagesLater, this, &paneMessages.timer) != noErr)
            paneMessages.timer = nullptr;
    } else {
        // The timer is kept after it fires and armed again here, so several passes before the loop
        // runs still lead to one posting.
        SetEventLoopTimerNextFireTime(paneMessages.timer, 0);
    }
}

void ViewerDrawingLoop::PostThePendingPaneMessages()
{
    ApplicationHints* app = TheApplicationHints();
    for (int64_t pane : paneMessages.drawn) {
        // Having drawn with nothing pending means the pane came out without a message, so its last
        // posted list is forgotten. Panes that were not drawn keep theirs.
        auto pending = paneMessages.pending.find(pane);
        if (pending == paneMessages.pending.end()) {
            paneMessages.posted.erase(pane);
            continue;
        }
        auto posted = paneMessages.posted.find(pane);
        if (posted != paneMessages.posted.end() && posted->second.keys == pending->second.keys) continue;
        // Recorded even when there is no hints object to post to, since ShowTheHintsAsTheyStand
        // replays from this record.
        paneMessages.posted[pane] = pending->second;
        ++paneMessages.postedCount;
        if (app) PostThePaneMessage(app, pending->second);
    }
    // Both go together: a message pending for a pane that is not in the drawn list is discarded
    // here, not held for the next pass.
    paneMessages.drawn.clear();
    paneMessages.pending.clear();
    if (app) app->CloseIfEmptyMessagePallette();
}

void ViewerDrawingLoop::ShowTheHintsAsTheyStand()
{
    ApplicationHints* app = TheApplicationHints();
    if (!app) return;
    // No hint: the blank collapses the palette, as after a pass that posted none.
    if (paneMessages.posted.empty()) {
        app->NewMessageToMessagePallette(nullptr, 1);
        return;
    }
    // Replays the last list of each pane without touching the record or the count, so the next
    // pass still compares against the same lists.
    for (auto& [pane, message] : paneMessages.posted) PostThePaneMessage(app, message);
}

void ViewerDrawingLoop::StopThePaneMessages()
{
    // Clearing the pointer makes a second call harmless and lets ScheduleThePaneMessages install a
    // new timer later.
    if (paneMessages.timer) RemoveEventLoopTimer(paneMessages.timer);
    paneMessages.timer = nullptr;
}
