#pragma once
// The axes and the tree of dendrogram charts: a chart's own dialog (1609, mode 0, with
// Apply) and the defaults pages (1617: mode 1 application or viewer defaults, 2 with the
// retain-overrides box). Five panes: axis line, ticks and grids; scale, titles, labels,
// shadows and the leaf-name font; range; the tree's lines; the label number format.
//
// The chart measures its distances along the two X axes, so the dialog edits those two
// only (shown in pop-ups 60 and 93); some settings go to both, the step to the right Y
// axis as well. Install takes two copies of everything: a working copy that the items edit
// and an original that Cancel's getters read back. Range texts apply as they are typed
// when they can be read; one that cannot is named in an alert when its field is committed,
// and OK and Apply are refused while it stands.
#include "dialogs/common/AttributeDialogBase.h"

#include <cstdint>

class AxisProperty;
class AxisPropertyItem;
class BxFontDescription;

class ClusterAxisDialog : public AttributeDialogBase {
public:
    // The defaults pages (1617).
    ClusterAxisDialog(BaseWindow* parent, char* title, int mode);
    // A chart's own (1609).
    ClusterAxisDialog(BaseWindow* parent, char* title);
    ~ClusterAxisDialog() override;

    // The second orientation: the selectors' entries read as the Y axes (they still edit
    // the X items).
    virtual void SetupTheClusterDialogForOrientation(int orientation);
    // The range fields are left as they are at install (the pages' defaults hold no range).
    virtual void DisableValueInput();
    // which: 0 lower X, 1 left Y, 2 upper X, 3 right Y; below 0, which + 10 of the working
    // copy shown again. The first install clones the axes; a second one is refused (0).
    // 0 also when a control was missing (the others are filled all the same).
    virtual int InstallAxisObject(AxisProperty* axes, int which);
    virtual void InstallDendogramSpecifics(int thickness, RGBColor* colour, BxFontDescription* font);
    virtual int FillInTheModifiedAxisProperty(AxisProperty* axes);
    int FillInTheOriginalAxisProperty(AxisProperty* axes);
    int FillInTheModifiedDendogramSpecifics(int* thickness, RGBColor* colour, BxFontDescription* font);
    int FillInTheOriginalDendogramSpecifics(int* thickness, RGBColor* colour, BxFontDescription* font);
    int FillInTheAxisPropertyItem(AxisPropertyItem* target, AxisPropertyItem* source);
    int ShouldWeRetainOverides() override { return 1; }

    void Activate(EventRecord& event) override;
    void MouseMoved(EventRecord& event) override;
    // Keys wait while the window animates; clicks do not.
    void HandleKeyDown(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;

    AxisProperty* GetWorkingAxes() const { return working; }
    bool IsValueInputDisabled() const { return valueInputDisabled; }

protected:
    int ApplyItemHit(short item) override;
    int CommitField(short item) override;
    std::vector<int16_t> FieldsCommittedAtOK() override;

private:
    ClusterAxisDialog(short dialogID, BaseWindow* parent, const char* title, int mode);
    AxisPropertyItem* Selected() const;
    AxisPropertyItem* Partner() const;
    // Applies a range field's text; an unreadable one writes nothing and, with report,
    // is named in an alert. 0 when the text cannot be read.
    int ApplyRangeField(short item, bool report);
    void WriteDecimals(int decimals);

    AxisProperty* working = nullptr;
    AxisProperty* original = nullptr;
    int thickness = 1;
    int originalThickness = 1;
    RGBColor colours[9]{};   // slots 1 to 8; 6 the tree's line colour, 7 the leaf names'
    RGBColor originalLineColour{};
    BxFontDescription* font = nullptr;
    BxFontDescription* originalFont = nullptr;
    bool valueInputDisabled = false;
    int scientific = 0;
    unsigned typedFields = 0;   // range fields typed into since the axis was shown
    bool wheeling = false;
};
