/*
 * Shows the property sheet of a text column: its statistics, a histogram of its categories and the
 * look it is drawn with. The constructor hangs two draw procs on the user panes, and populating
 * the sheet then fills the statistics, the category list and the description those panes and
 * controls read. Hits on the look controls change only the dialog. The column's description is
 * written when item 1 is hit, so any other way out leaves it as it was.
 */
#include "worksheet/dialogs/TextVariablePropertyDialog.h"

#include "app/application/ApplicationNumberFormat.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/platform/StringToolbox.h"
#include "foundation/text/CoreText.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/TextCategories.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "worksheet/dialogs/histogram/PaneContext.h"

#include <algorithm>
#include <vector>

namespace {
// Items 11 to 17 show statistics 0 to 6, 18 the type and 19 the histogram. The loops below run
// over these numbers and PaneText subtracts 11, so the items must stay consecutive.
constexpr short kFirstTextStatistic = 11, kTextTypePane = 18, kCategoryPane = 19, kTextHeading = 21;
constexpr short kTextSlider = 23, kTextFillColour = 34, kTextPattern = 35, kTextOwnLook = 38;
constexpr VariableLookItems kTextLookItems = {24, 25, 26, 34, 27, 28, 29, 35};
constexpr short kTextLookControls[] = {30, 32, 26, 31, 25, 39, 24, 40, 34, 35, 36, 27, 28, 37, 29};
// Exactly 100 categories still get bars; 101 are drawn as a line.
constexpr long kMostBarredCategories = 100;
} // namespace

TextVariablePropertyDialog::TextVariablePropertyDialog(BaseWindow* parent, char* name)
    : VariableLookDialog(kTextVariablePropertyDialogID, parent, nullptr, 1, kTextLookItems)
{
    fillColourChoosesPlainFill = true;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    headingText = SheetTitleFor(name);
    SetWindowTitle(headingText.c_str());
    InstallHeadingPane(kTextHeading);
    for (short item = kFirstTextStatistic; item <= kCategoryPane; ++item)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) {
            // The draw procs are plain callbacks without an object, so each control carries the
            // dialog's address for them to find it again.
            SetControlReference(c, reinterpret_cast<SRefCon>(this));
            ControlUserPaneDrawUPP proc = item == kCategoryPane ? MyUserPaneDrawProc1 : MyUserPaneDrawProc2;
            SetControlData(c, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
        }
    // A starting look for the controls, shown until a column's description is read.
    VariableGraphicsProperties start;
    start.symbolNumber = markerNumber;
    start.symbolSize = 0;
    ShowTheLook(start);
    UDialogUtils::SetItemValue(dialogRecord, kTextFillColour, 1);
    UDialogUtils::SetItemValue(dialogRecord, kTextPattern, 0);
    InstallTranslucencySlider(kTextSlider);
    SetDialogDefaultItem(dialogRecord, 1);
    EnableTheTextLookItems();
}

TextVariablePropertyDialog::~TextVariablePropertyDialog() = default;

long TextVariablePropertyDialog::GetNumberOfCategories() const
{
    return categories ? categories->GetNumberOfDefinedObjects() : 0;
}

void TextVariablePropertyDialog::PopulateTextVariablePropertyDialog(BXVirtualDataBase* view, long variable)
{
    if (!view || !dialogRecord) return;
    PortScope portScope(windowPort);
    headingText = SheetTitleFor(view->GetPointerToVariableName(variable));
    // Zeroed first so that no figures of an earlier column remain if the call below fails; a
    // failure is reported and the sheet is filled on.
    std::fill(statistics, statistics + 7, 0.0);
    if (!view->GetTextVariableStatistics(variable, statistics)) SendCharMessage("Err text var stat");
    // The dialog owns the new list, and reset frees the one held before.
    categories.reset(view->BuildDefinedTextListAndOccurenceList(variable, nullptr));
    // This pointer is kept and written through on OK, so the description has to live as long as
    // the sheet can be confirmed. Without one the look and the panes are left as they are.
    description = view->GetVariableDescriptionForTableWindow(variable);
    if (!description) {
        SendCharMessage("PopulateVariablePropertyDialog vardesc err");
        return;
    }
    ShowTheLookOf(description, kTextOwnLook);
    EnableTheTextLookItems();
    for (short item = kFirstTextStatistic; item <= kCategoryPane; ++item)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) Draw1Control(c);
}

// The own-look box (38) is not in the list of controls: it has to stay usable while the others are
// off, or the look could not be switched on again.
void TextVariablePropertyDialog::EnableTheTextLookItems()
{
    if (!dialogRecord) return;
    const bool on = UDialogUtils::GetItemValue(dialogRecord, kTextOwnLook) != 0;
    for (short item : kTextLookControls) EnableItem(item, on);
}

// ---- drawing -------------------------------------------------------------------------------------------

void TextVariablePropertyDialog::MyUserPaneDrawProc1(ControlRef control, ControlPartCode)
{
    auto* dialog = control ? reinterpret_cast<TextVariablePropertyDialog*>(GetControlReference(control)) : nullptr;
    if (!dialog) return;
    Rect bounds;
    GetControlBounds(control, &bounds);
    DrawThemeGenericWell(&bounds, kThemeStateActive, false);
    // Before the sheet is populated, or for a column without defined texts, the well stays empty.
    if (dialog->GetNumberOfCategories() < 1) return;
    dialog->DrawTheCategoryHistogram(ClearTheWellInside(bounds));
}

void TextVariablePropertyDialog::MyUserPaneDrawProc2(ControlRef control, ControlPartCode)
{
    if (auto* dialog = control ? reinterpret_cast<TextVariablePropertyDialog*>(GetControlReference(control)) : nullptr)
        dialog->DrawOnePane(control);
}

// Turns a pane's item number into its text. Item 13 gives k = 2, one of the two statistics with
// two decimals, so 3.5 reads "3.50"; item 12 gives k = 1 and no decimals. Undefined values and
// items outside the range give an empty string.
std::string TextVariablePropertyDialog::PaneText(short item)
{
    if (item == kTextTypePane) return "Text";
    const int k = item - kFirstTextStatistic;
    if (k < 0 || k > 6 || statistics[k] == UNDEFINED_VALUE) return {};
    ApplicationNumberFormat* app = TheApplicationNumberFormat();
    if (!app) return {};
    char text[256] = "";
    // The format state belongs to the application's shared formatter, so it is put back after use;
    // otherwise numbers written elsewhere would take on this pane's decimals.
    const ApplicationNumberFormat::FloatingFormatState kept = app->GetFloatingFormatState();
    app->SetFloatingFormat(0, k == 2 || k == 3 ? 2 : 0, 2);
    // A result is read as a number on its own: a fraction keeps its leading zero ("0.60").
    app->DFPtoCharStringLeadingZero(statistics[k], text, sizeof text);
    app->RestoreFloatingFormatState(kept);
    return text;
}

void TextVariablePropertyDialog::DrawOnePane(ControlRef pane)
{
    if (!pane || !dialogRecord) return;
    short item = 0;
    // The control does not know its item number, so it is found by comparing handles. The search
    // stops at 18 because the histogram pane has its own draw proc.
    for (short k = kFirstTextStatistic; k <= kTextTypePane; ++k)
        if (UDialogUtils::GetItemControlHandle(dialogRecord, k) == pane) item = k;
    if (!item) return;
    DrawValueWell(pane, PaneText(item), 4);
}

void TextVariablePropertyDialog::DrawTheCategoryHistogram(const Rect& pane)
{
    long n = 0;
    char** texts = categories ? categories->GetPointerToTextList(&n) : nullptr;
    long counted = 0;
    int32_t* occurrences = categories ? categories->GetPointerToOccurenceList(&counted) : nullptr;
    // Both lists are indexed by category, so a count list shorter than the text list would be read
    // past its end.
    if (!occurrences || n < 1 || counted < n) return;
    std::vector<double> counts(static_cast<size_t>(n));
    for (long k = 0; k < n; ++k) counts[static_cast<size_t>(k)] = occurrences[k];
    std::vector<int32_t> order(static_cast<size_t>(n));
    // Only the index is sorted, from the smallest count to the largest. Counts and texts are both
    // reached through it, which keeps each name with its bar.
    SortDPFVectorIndex(counts.data(), order.data(), static_cast<int32_t>(n));
    // Spreads the categories evenly from 0 to n: with n = 5, w is 1.25 and the bars centre on 0,
    // 1.25, 2.5, 3.75 and 5. A single category would divide by zero and takes a fixed width
    // instead.
    const double w = n > 1 ? static_cast<double>(n) / static_cast<double>(n - 1) : 16;
    const double largest = counts[static_cast<size_t>(order.back())];
    if (largest <= 0) return;
    double a = 0, b = 0, s = 0;
    AutoAxis().get_autorange(0, largest == 1 ? 1.1 : largest, &a, &b, &s);
    // Half a bar beyond the first and last centres, so the outer bars fit: -0.625 to 5.625 for n =
    // 5.
    const double c = -w / 2, d = static_cast<double>(n) + w / 2;
    longRect rect{pane.top, pane.bottom, pane.left, pane.right};
    GraphicsPort port(rect);
    PaneDrawingContext context(windowPort, rect);
    context.AttachTo(&port);
    port.BeginDrawing(platformWindow, 0);
    // The world is wider than the axes to leave margins; a count axis from 0 to 10 gives -5 to 11.
    port.World(a - (b - a) / 2, c - (d - c) / 8, b + (b - a) / 10, d + (d - c) / 16);
    SetThePaneAxisText(port);
    port.AxisOrientation(1, 1);
    port.DrawXYAxisXOnly(a, c, b, d, s, 1);
    port.SetTextSize(14);
    char countTitle[] = "Count", blank[] = " ";
    port.DrawXYAxisLabels(a, c, b, d, s, 1, countTitle, blank);
    const double perCategory = 100 / (static_cast<double>(n) + 0.1);
    // Names shrink as rows get tighter: 14 categories give 7.09 and size 12, 20 give 4.98 and size
    // 9, 100 give size 5.
    port.SetTextSize(perCategory > 7 ? 12 : static_cast<int>(perCategory + 5));
    port.SetFont(static_cast<short>(0));
    // Measured after the size and font are set, since both offsets depend on them.
    const int dh = port.GetStringWidth("a"), dv = port.GetStringHeight("A") / 2;
    auto label = [&](long k) {
        const char* text = texts ? texts[order[static_cast<size_t>(k)]] : nullptr;
        port.PortMoveto(0, static_cast<double>(k) * w);
        port.moveR(dh, dv);
        port.DrawCharStr(text ? text : "");
    };
    if (n <= kMostBarredCategories) {
        const RGBColor fill{0xEADC, 0xD155, 0x756E}, black{0, 0, 0};
        for (long k = 0; k < n; ++k) {
            const double y = static_cast<double>(k) * w, count = counts[static_cast<size_t>(order[static_cast<size_t>(k)])];
            port.RGBForeColor(&fill);
            port.FillSquare(0, y - w / 2, count, y + w / 2);
            port.StrokeSquare(0, y - w / 2, count, y + w / 2, &black);
            // Back to black before the name, which is drawn after its bar so that the fill does
            // not cover it.
            port.RGBForeColor(&black);
            label(k);
        }
    } else {
        const RGBColor black{0, 0, 0};
        port.RGBForeColor(&black);
        port.PenThickness(0, 0);
        for (long k = 0; k < n; ++k) {
            const double x = counts[static_cast<size_t>(order[static_cast<size_t>(k)])], y = static_cast<double>(k) * w;
            if (k == 0) port.PortMoveto(x, y);
            else port.Drawto(x, y);
        }
        port.FlushPort();
        port.PenThickness(1, 1);
        port.SetTextSize(8);
        // Labels every q-th category: 250 categories give q = 5 and 50 names. In this branch n is
        // above 100, so q is at least 2 and the warning below holds.
        const long q = std::max<long>(n / 50, 1);
        long last = 0;
        for (long k = 0; k < n; k += q) {
            label(k);
            last = k;
        }
        port.SetTextSize(12);
        port.PortMoveto(b, static_cast<double>(last) * w);
        port.moveR(0, port.GetStringHeight("Q") * 3 / 2);
        port.DrawCharStr("Warning: Only a subset of actual categories labelled");
    }
    port.EndDrawing();
}

// ---- hits and clicks ---------------------------------------------------------------------------------

void TextVariablePropertyDialog::HandleItemHit(short item)
{
    if (dialogRecord) {
        PortScope portScope(windowPort);
        if (item == 1) {
            // The look is written before the hit is passed on to the frame at the end, while the
            // controls can still be read.
            CopyResultsIntoTheVariableDescription();
        } else if (item == kTextFillColour || item == kTextPattern) {
            HandleLookButtonHit(item);
            // The two buttons work as a pair: the one hit is set to 1 and the other to 0.
            UDialogUtils::SetItemValue(dialogRecord, kTextFillColour, item == kTextFillColour ? 1 : 0);
            UDialogUtils::SetItemValue(dialogRecord, kTextPattern, item == kTextPattern ? 1 : 0);
        } else if (item == kTextOwnLook) {
            // The box must change first, because the enabling reads its new value.
            UDialogUtils::ToggleCheckBox(dialogRecord, item);
            EnableTheTextLookItems();
        } else {
            HandleLookButtonHit(item);
        }
    }
    DialogFrame::HandleItemHit(item);
}

void TextVariablePropertyDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    {
        PortScope portScope(windowPort);
        Point where = event.where;
        GlobalToLocal(&where);
        Rect histogram = ItemBounds(kCategoryPane);
        // A click in the histogram ends here and is not tracked as a hit.
        if (PtInRect(where, &histogram)) return;
    }
    TrackTheClickWithLookActions(event, kTextSlider);
    // Tested again because tracking can run an item's action before it returns.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    ResetTheTranslucencySlider(kTextSlider);
    EnableTheTextLookItems();
}

void TextVariablePropertyDialog::CopyResultsIntoTheVariableDescription()
{
    // Without a populated description there is nothing to write to, and OK changes no column.
    if (!description || !dialogRecord) return;
    WriteTheLookInto(description, kTextOwnLook);
}
