// The legend box dialog: set-up from the record, the check boxes and their rows, and the
// record handed back.
#include "dialogs/legends/StandardLegendDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/CoreText.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Moves a legend record into the controls and back. Both constructors settle whether swatch
// outlines apply and then run SetUp, which fills the working and opening copies, loads the
// controls and closes up the window when the outline row is not needed. While the dialog is up,
// ApplyItemHit flips the check boxes and the Activate methods enable the items that depend on
// them. FillinLegendProperty reads the popups and the frame and fill boxes into the working copy
// before handing it out, while FillinCancelLegendProperty hands out the opening copy.
constexpr short kLegendFrameBox = 3, kLegendFrameLabel = 4, kLegendFrameThickness = 5, kLegendApply = 6,
                kLegendFrameColour = 7, kLegendFillBox = 8, kLegendFillColour = 9, kLegendFillLabel = 10,
                kLegendFont = 12, kLegendSize = 13, kLegendStyle = 14, kLegendTextColour = 15,
                kLegendOutlineBox = 16, kLegendOutlineLabel = 17, kLegendOutlineThickness = 18;

// Chart types that offer outlines whatever the palette settings are. Types whose answer depends on
// a palette control belong in ChartOffersItemOutlines instead.
constexpr long kChartTypesWithItemOutlines[] = {bxXValueHistID,
                                                bxYValueHistID,
                                                bxBarAreaLineCat_Y_Value_X_Cat_ID,
                                                bxBarAreaLineCat_X_Value_Y_Cat_ID,
                                                bx3DHistogramID,
                                                bxSimpleObjectPieID,
                                                bxPieScatterID,
                                                bxStructuralContourID,
                                                bxBoxAndWhisker,
                                                bxNormalizedBarSeries,
                                                bxNormalizedBarSeriesVerticalVersion,
                                                bxBoxAndWhiskerByGroup,
                                                bxSimpleObjectTrianglePieID,
                                                bxSimpleObjectSquarePieID,
                                                bxBarLineCombinationCat_Y_Value_X_Cat_ID,
                                                bxBarLineCombinationCat_X_Value_Y_Cat_ID,
                                                bxAreaLineCombinationCat_Y_Value_X_Cat_ID,
                                                bxAreaLineCombinationCat_X_Value_Y_Cat_ID,
                                                bxTrianglePieScatterID,
                                                bxSquarePieScatterID,
                                                bxBarScatterID,
                                                bxPieNew3D_BS_ID,
                                                bxWindRoseFrequencyDiagram,
                                                bx_2Way_Split_BW_BarEtc_Diagram,
                                                bx_WaterFallAreaSeriesDiagram,
                                                bxPolarStackedAreaDiagram,
                                                bx_3_Way_MeanBarChart};

} // namespace

// The fixed table is searched first, then the two types that depend on a palette control; a type
// found in neither gets no outlines.
bool StandardLegendDialog::ChartOffersItemOutlines(long chartType, int paletteCheckBox0, int palettePopup0)
{
    if (std::find(std::begin(kChartTypesWithItemOutlines), std::end(kChartTypesWithItemOutlines), chartType) !=
        std::end(kChartTypesWithItemOutlines))
        return true;
    if (chartType == bx3DScatterID) return paletteCheckBox0 == 0;
    // Popup values 3 to 6 rule the outlines out: 2 and 7 give true, 3 and 6 give false.
    if (chartType == bxSpiderID) return palettePopup0 < 3 || palettePopup0 > 6;
    return false;
}

// The outline answer is worked out in the initialiser list because SetUp needs it to lay out the
// window.
StandardLegendDialog::StandardLegendDialog(BaseWindow* parent, char* title, ViewerStandardLegendProperty* property,
                                           long type, int paletteCheckBox0, int palettePopup0)
    : AttributeDialogBase(kStandardLegendDialogID, parent, nullptr, kChartInstanceMode), edited(property),
      chartType(type), outlines(ChartOffersItemOutlines(type, paletteCheckBox0, palettePopup0))
{
    SetUp(title);
}

StandardLegendDialog::StandardLegendDialog(const char* title, ViewerStandardLegendProperty* property, long type,
                                           int paletteCheckBox0, int palettePopup0)
    : AttributeDialogBase(kStandardLegendDialogID, nullptr, nullptr, kChartInstanceMode), edited(property),
      chartType(type), outlines(ChartOffersItemOutlines(type, paletteCheckBox0, palettePopup0))
{
    SetUp(title);
}

StandardLegendDialog::~StandardLegendDialog() = default;

// The two record copies are filled before the first early return, so they hold usable values even
// when the window or a colour control could not be had.
void StandardLegendDialog::SetUp(const char* title)
{
    // A null record is allowed: the dialog then starts from the default legend property.
    if (edited) working = *edited;
    else InitViewerStandardLegendProperty(&working);
    // Taken before any control can change the working copy, since this is what Cancel gives back.
    opening = working;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (title) SetWTitle_Try_To_ConvertToSystemScript(platformWindow, title);
    // Without this control the rest of the set-up is skipped after the log message; the two other
    // colour controls are tested the same way below.
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kLegendFrameColour)) {
        SendCharMessage("@ w");
        return;
    }
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kLegendFillColour) ||
        !UDialogUtils::GetItemControlHandle(dialogRecord, kLegendTextColour)) {
        SendCharMessage("@ s 2");
        return;
    }
    // The buttons get the addresses of colour fields inside the working copy, so no colour has to
    // be read back from a control in FillinLegendProperty.
    AddColourButton({kLegendFrameColour, &working.frameColour, nullptr});
    AddColourButton({kLegendFillColour, &working.fillColour, nullptr});
    AddColourButton({kLegendTextColour, &working.textColour, nullptr});
    PaintColourButtons();
    // Popups work in menu item numbers, not thicknesses; ThicknessFromPopupItem turns the number
    // back when the record is filled.
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLegendFrameThickness,
                                             static_cast<int16_t>(ThicknessPopupItem(GetFrameLineThickness(&working))));
    UDialogUtils::SetPopupMenuItemMenuSelect(
        dialogRecord, kLegendOutlineThickness,
        static_cast<int16_t>(ThicknessPopupItem(GetItemOutlineLineThickness(&working))));
    if (!outlines) {
        // The outline items are pushed 500 pixels sideways rather than removed, so the later code
        // that sets and reads 16 and 18 still finds its controls.
        for (short item : {kLegendOutlineBox, kLegendOutlineLabel, kLegendOutlineThickness})
            UDialogUtils::MoveControlRelative(dialogRecord, item, 500, 0);
        // The frame and fill rows and the buttons 1, 2 and 6 move up into the gap. The text items
        // 12 to 15 are left where they are.
        for (short item : {kLegendFrameBox, kLegendFrameLabel, kLegendFrameThickness, kLegendFrameColour,
                           kLegendFillBox, kLegendFillColour, kLegendFillLabel, short(1), short(2), kLegendApply})
            UDialogUtils::MoveControlRelative(dialogRecord, item, 0, -kLegendOutlineRowHeight);
        Rect port{};
        GetPortBounds(windowPort, &port);
        // The window loses the same height as the items moved up, which keeps the margin below
        // them: a port 300 pixels high becomes 240.
        SizeWindow(platformWindow, static_cast<short>(port.right - port.left),
                   static_cast<short>(port.bottom - port.top - kLegendOutlineRowHeight), true);
    }
    // The box must be set before ActivateFrameItems runs, because that method reads the box and
    // not the record. The fill and outline boxes follow the same order.
    UDialogUtils::SetItemValue(dialogRecord, kLegendFrameBox, static_cast<int16_t>(ShouldWeDrawFrame(&working) ? 1 : 0));
    ActivateFrameItems();
    UDialogUtils::SetItemValue(dialogRecord, kLegendFillBox, static_cast<int16_t>(working.fillBackground ? 1 : 0));
    ActivateFillItems();
    // A missing font popup is only logged; unlike a missing colour button it does not stop the
    // set-up.
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kLegendFont)) {
        SendCharMessage("l get COntrol 12");
    } else {
        // The popup gets its menu before the name is selected, so that the selection is made in
        // the menu it will show.
        GiveFontPopupItsOwnMenu(kLegendFont);
        if (!SelectPopupText(kLegendFont, working.fontName)) SendCharMessage("l gSet pop menu");
    }
    // A style with no menu item, a result of 0 or less, leaves the popup as it is.
    if (const int item = StylePopupItem(working.textStyle); item > 0)
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLegendStyle, static_cast<int16_t>(item));
    char size[32];
    // Sizes are matched by their menu text, not by item number, and FillinLegendProperty parses
    // that text again.
    SizePopupText(working.textSize, size, sizeof size);
    if (!SelectPopupText(kLegendSize, size)) SendCharMessage("@ rt 6");
    UDialogUtils::SetItemValue(dialogRecord, kLegendOutlineBox,
                               static_cast<int16_t>(ShouldWeDrawItemOutlines(&working) ? 1 : 0));
    ActivateOutlineItems();
}

// Follows the present state of the check box, so it serves both the set-up and a click that has
// just toggled the box.
void StandardLegendDialog::ActivateFrameItems()
{
    const bool on = UDialogUtils::GetItemValue(dialogRecord, kLegendFrameBox) != 0;
    for (short item : {kLegendFrameLabel, kLegendFrameThickness, kLegendFrameColour})
        UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

void StandardLegendDialog::ActivateFillItems()
{
    const bool on = UDialogUtils::GetItemValue(dialogRecord, kLegendFillBox) != 0;
    for (short item : {kLegendFillColour, kLegendFillLabel}) UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

void StandardLegendDialog::ActivateOutlineItems()
{
    const bool on = UDialogUtils::GetItemValue(dialogRecord, kLegendOutlineBox) != 0;
    for (short item : {kLegendOutlineLabel, kLegendOutlineThickness})
        UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

// Returns the item for further handling, or 0 when there is no dialog record. Popup hits change
// nothing here, as their values are collected in FillinLegendProperty.
int StandardLegendDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    if (item == kLegendFillBox) {
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
        ActivateFillItems();
    } else if (item == kLegendOutlineBox) {
        const int on = UDialogUtils::ToggleCheckBox(dialogRecord, item);
        // The record keeps the opposite of the box: box on stores skip 0, box off stores skip 1.
        // It is written at once because FillinLegendProperty does not read this box.
        SetStandardLegendPropertySkipItemOutline(&working, on ? 0 : 1);
        ActivateOutlineItems();
    } else if (item == kLegendFrameBox) {
        // Only the control changes here; the frame flag reaches the working copy in
        // FillinLegendProperty, as the fill flag does.
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
        ActivateFrameItems();
    }
    return item;
}

// Brings the working copy up to date and then copies it out whole, so it can be called repeatedly
// while the dialog stays open. With no dialog or a null target neither record is touched.
void StandardLegendDialog::FillinLegendProperty(ViewerStandardLegendProperty* property)
{
    if (!dialogRecord || !property) return;
    SetFrameLineThickness(
        &working, ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kLegendFrameThickness)));
    SetItemOutlineLineThickness(&working, ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(
                                              dialogRecord, kLegendOutlineThickness)));
    SetStandardLegendPropertyUseFrame(&working, UDialogUtils::GetItemValue(dialogRecord, kLegendFrameBox) ? 1 : 0);
    working.fillBackground = UDialogUtils::GetItemValue(dialogRecord, kLegendFillBox) ? 1 : 0;
    working.textStyle = StyleFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kLegendStyle));
    char text[256] = "";
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dialogRecord, kLegendSize, text, sizeof text);
    int size = 0;
    // Text that does not parse as a size leaves the previous size in place.
    if (SizeFromPopupText(text, &size)) working.textSize = size;
    // Clears the size text, so that a font read that yields nothing cannot pass a text such as
    // "12" on as a font name.
    text[0] = 0;
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dialogRecord, kLegendFont, text, sizeof text);
    // An empty selection keeps the font name the record already has.
    if (text[0]) CopyTextWithinSize(working.fontName, sizeof working.fontName, text);
    *property = working;
}

// Reads no control and leaves the working copy alone, so the result does not depend on what was
// edited.
void StandardLegendDialog::FillinCancelLegendProperty(ViewerStandardLegendProperty* property)
{
    if (dialogRecord && property) *property = opening;
}
