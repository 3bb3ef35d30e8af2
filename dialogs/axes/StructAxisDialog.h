#pragma once
// The axes of structural (stereographic, contoured stereographic, rose and lineament) and
// polar (polar and wind-rose) charts: a chart's own dialog (1607 structural, 1608 polar,
// with Apply) and the preference pages (1621 structural, 1616 polar; mode 1 defaults, 2 a
// document's with the retain-overrides box). Panes: text, lines and, for polar charts, the
// radial scale with the polar extras.
//
// The dialog edits a copy of the record and keeps the record as last installed: Cancel puts
// the copy back, undoing every Apply. The polar extras have no such backup: extras applied
// stay after Cancel.
#include "dialogs/axes/AxisPrefDialogs.h"
#include "graphics/axes/records/StructAxisProperty.h"

class StructAxisDialog : public StructAxisPrefDialogBase {
public:
    // The structural pages (1621) in the mode given; the first number is not used.
    StructAxisDialog(BaseWindow* parent, char* title, int polar, int mode);
    // The polar pages (1616) in the mode given; the first two numbers are not used.
    StructAxisDialog(BaseWindow* parent, char* title, int polar, int kind, int mode);
    // A chart's own: structural (1607), or polar (1608) of kind 0, or 100 for a wind rose.
    StructAxisDialog(BaseWindow* parent, char* title);
    StructAxisDialog(BaseWindow* parent, char* title, int polarKind);
    ~StructAxisDialog() override;

    virtual void InstallAxisPropertyExtrasForPolar(StructAxisPropertyExtraStuffWhenUsedForPolar* extras);
    // Reads the number format controls into the extras, then copies them out.
    virtual void GetAxisPropertyExtrasForPolar(StructAxisPropertyExtraStuffWhenUsedForPolar* extras);
    void InstallAxisProperty(StructAxisProperty* axes) override;
    int ShouldWeRetainOverides() override;

    bool IsPolarForm() const { return polar; }
    const StructAxisPropertyExtraStuffWhenUsedForPolar& GetExtras() const { return extras; }

protected:
    int ApplyItemHit(short item) override;

private:
    StructAxisDialog(short dialogID, BaseWindow* parent, const char* title, bool polar, int mode, int kind);
    void EnableTheNumberFormat();

    StructAxisProperty backup{};
    StructAxisPropertyExtraStuffWhenUsedForPolar extras{};
};
