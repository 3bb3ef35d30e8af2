// The viewer's default structural and polar axis pages (1087, 1089): one record held by
// value, its controls filled at install and written back on each hit, and the rule that a
// circle's pen and colour are offered only while the circle is drawn.
#include "dialogs/axes/AxisPrefDialogs.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/dialogs/Dialogs.h"

#include <cstdio>
#include <string>

// Holds one axis record by value and keeps it in step with the controls of a dialog page.
// InstallAxisProperty copies a caller's record into working and fills the controls, ApplyItemHit
// writes a changed control back to working, and GetAxisProperty copies working out, so an edit
// does not touch the caller's record. polar, projection and angleLabels guard the items that only
// some forms have, or whose numbers other forms use differently. StructAxisDialog builds on the
// same methods with projection off.
StructAxisPrefDialogBase::StructAxisPrefDialogBase(short dialogID, BaseWindow* parent, const char* title,
                                                   bool polar_, int mode_, bool projection_, bool angleLabels_)
    : AttributeDialogBase(dialogID, parent, title, mode_), polar(polar_), projection(projection_),
      angleLabels(angleLabels_)
{
    if (TheGlobalApplicationClass) TheApplicationAxisDefaults()->InitializeStructAxisProperty(&working);
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    GiveFontPopupItsOwnMenu(16);
    GiveFontPopupItsOwnMenu(20);
    // Each button is given the address of a field inside working, so the record must stay where it
    // is; an install assigns into it and the addresses stay good. The buttons have to be added
    // before InstallAxisProperty below, which paints them.
    AddColourButton({5, &working.circleColour, nullptr});
    AddColourButton({12, &working.outerRingColour, nullptr});
    AddColourButton({33, &working.smallCircleColour, nullptr});
    AddColourButton({38, &working.greatCircleColour, nullptr});
    AddColourButton({24, &working.titleColour, nullptr});
    AddColourButton({25, &working.annotationColour, nullptr});
    InstallAxisProperty(&working);
    // The projection belongs to the viewer's charts; without one it is not offered.
    if (projection && !parent) HideDialogItem(dialogRecord, 41);
}

void StructAxisPrefDialogBase::InstallAxisProperty(StructAxisProperty* record)
{
    // The constructor passes working itself, which skips the copy and only fills the controls.
    // Without a window the copy is still kept.
    if (record && record != &working) working = *record;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogKindScope kindScope(GetWindowPtr());
    DialogRef d = dialogRecord;
    PaintColourButtons();
    ControlFill fill{*this};
    fill.Popup(4, ThicknessPopupItem(working.circlePenWidth));
    fill.Popup(11, ThicknessPopupItem(working.outerRingPenWidth));
    fill.Popup(32, ThicknessPopupItem(working.smallCirclePenWidth));
    fill.Popup(37, ThicknessPopupItem(working.greatCirclePenWidth));
    fill.Text(16, working.titleFont);
    fill.Text(20, working.annotationFont);
    fill.Size(17, working.titleSize);
    fill.Size(21, working.annotationSize);
    fill.Popup(18, StylePopupItem(working.titleStyle));
    fill.Popup(22, StylePopupItem(working.annotationStyle));
    if (polar) fill.Popup(19, ShownPopupItem(working.showRadialTitle));
    fill.Popup(23, ShownPopupItem(working.annotate));
    if (projection) fill.Popup(41, ShownPopupItem(working.equalAreaProjection));
    // The flag means hidden but the first entry means shown, so 0 selects entry 1 and 1 selects
    // entry 2.
    if (angleLabels) fill.Popup(63, working.hideAngleLabels ? 2 : 1);
    UDialogUtils::SetItemValue(d, 39, working.oddTenLabels ? 1 : 0);
    UDialogUtils::SetItemValue(d, 40, working.evenTenLabels ? 1 : 0);
    // Boxes 8, 29 and 34 are not filled above; this call sets them.
    ApplyTheCircleRule();
}

void StructAxisPrefDialogBase::GetAxisProperty(StructAxisProperty* record)
{
    if (record) *record = working;
}

void StructAxisPrefDialogBase::ApplyTheCircleRule()
{
    DialogRef d = dialogRecord;
    // The flags are copied as the table is built, so it is rebuilt on each call; a static table
    // would keep the values of the first. With drawOuterRing 0, box 8 is cleared and items 11 and
    // 12 are disabled. Items 4 and 5 have no box, hence no row.
    const struct {
        int16_t box, pen, colour;
        uint8_t on;
    } rows[] = {{8, 11, 12, working.drawOuterRing}, {29, 32, 33, working.drawSmallCircles},
                {34, 37, 38, working.drawGreatCircles}};
    for (const auto& r : rows) {
        UDialogUtils::SetItemValue(d, r.box, r.on ? 1 : 0);
        UDialogUtils::EnableDialogItem(d, r.pen, r.on != 0);
        UDialogUtils::EnableDialogItem(d, r.colour, r.on != 0);
    }
}

int StructAxisPrefDialogBase::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    if (!d) return item;
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(d, item);
    auto entryText = [d, item] { return PopupEntryText(d, item); };
    auto toggle = [d, item] { return static_cast<uint8_t>(UDialogUtils::ToggleCheckBox(d, item)); };
    // The stored width is a code and not the entry number: entry 1 gives 255, entry 2 gives 1 and
    // entry 3 gives 2.
    auto pen = [entry] { return static_cast<uint8_t>(ThicknessFromPopupItem(entry)); };
    auto size = [&entryText](uint8_t* field) {
        int s = 0;
        // The field is one byte, in which 256 would wrap to 0. Text that yields no size from 1 to
        // 255 leaves the old size standing.
        if (SizeFromPopupText(entryText().c_str(), &s) && s > 0 && s < 256) *field = static_cast<uint8_t>(s);
    };
    switch (item) {
    case 4: working.circlePenWidth = pen(); break;
    case 11: working.outerRingPenWidth = pen(); break;
    case 32: working.smallCirclePenWidth = pen(); break;
    case 37: working.greatCirclePenWidth = pen(); break;
    case 8: working.drawOuterRing = toggle(); break;
    case 29: working.drawSmallCircles = toggle(); break;
    case 34: working.drawGreatCircles = toggle(); break;
    case 39: working.oddTenLabels = toggle(); break;
    case 40: working.evenTenLabels = toggle(); break;
    case 16: CopyTextWithinSize(working.titleFont, sizeof working.titleFont, entryText().c_str()); break;
    case 20: CopyTextWithinSize(working.annotationFont, sizeof working.annotationFont, entryText().c_str()); break;
    case 17: size(&working.titleSize); break;
    case 21: size(&working.annotationSize); break;
    case 18: working.titleStyle = StyleFromPopupItem(entry); break;
    case 22: working.annotationStyle = StyleFromPopupItem(entry); break;
    case 19:
        if (polar) working.showRadialTitle = static_cast<uint8_t>(ShownFromPopupItem(entry));
        break;
    case 23: working.annotate = static_cast<uint8_t>(ShownFromPopupItem(entry)); break;
    case 63:
        if (angleLabels) working.hideAngleLabels = entry == 2 ? 1 : 0;
        break;
    default: break;   // 41 is never read back
    }
    // Boxes 8, 29 and 34 change what is enabled, so the rule runs after the switch has stored the
    // new flag. For other items it sets the same states again.
    ApplyTheCircleRule();
    return item;
}

StructAxisPrefDialog::StructAxisPrefDialog(BaseWindow* parent, char* title)
    : StructAxisPrefDialogBase(1087, parent, title, false)
{
}
StructAxisPrefDialog::~StructAxisPrefDialog() = default;

// Differs from the structural page only in its resource and the polar flag, which brings item 19
// into the fill and the write-back.
PolarAxisPrefDialog::PolarAxisPrefDialog(BaseWindow* parent, char* title)
    : StructAxisPrefDialogBase(1089, parent, title, true)
{
}
PolarAxisPrefDialog::~PolarAxisPrefDialog() = default;
