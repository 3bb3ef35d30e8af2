#pragma once
// Dialogs a viewer opens for its chart: the curve fit, the selection of a polygon by name,
// a font size not in the menu, and the settings behind the palette's action buttons (datum
// line, matrix contour range filter, wind-speed bins).
#include "app/window/BaseDialog.h"
#include "dialogs/common/AttributeDialogBase.h"
#include "dialogs/common/SwitchAndNumbersDialog.h"
#include "worksheet/dialogs/SelectColumnsByNameDialog.h"
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <string>
#include <vector>

class BXVirtualDataBase;
class SearchableBxNamedObjectList;
struct TheVariablePairCurveFitDefinition;

struct Curve_Fit_Parameters;

// The curve-fit sheet (dialogs/curvefit/CurveFitDialog.cpp): the chart's one fit, or the
// application's fit definitions per pair of variables, with the way into the user-defined
// regression sheet (item 44 reported as 44 with both variables chosen). The record handed in
// is copied; Cancel hands back the copy taken at opening. Pair-list edits are immediate.
class Curve_Fit_Dialog : public AttributeDialogBase {
public:
    Curve_Fit_Dialog(BaseWindow* parent, char* title, Curve_Fit_Parameters* parameters);
    ~Curve_Fit_Dialog() override;
    void Update(EventRecord& event) override;
    void Draw() override {}
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void HandleMouseWheelAxisX(int, int, int, int, int) override {}
    void DoClearCommand() override;
    void FillIn_TheCurve_Fit_Parameters(Curve_Fit_Parameters* parameters) override;
    // The two names chosen for a user-defined fit (255 characters and a NUL each).
    void FillInThenameOfIndepAndDepVars(char* independent, char* dependent);
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void PostYAnimationActions() override;
    // An item disabled this way stays disabled whatever the dialog's own rules say.
    void EnableDialogItemAndLock(long item, unsigned char on) override;

    // ---- the rules and lists, for callers and tests
    void EnableDisableAsRequired();
    // 1 both variable lists have a selected row, 2 else the pair list has one, 0 neither.
    int CheckOutTheBrowsersForWhatShouldBeEnabled();
    long GetLockedItem() const { return lockedItem; }
    int GetCurveFitMode() const { return shownMode; }
    // The lists: 0 independent, 1 dependent, 2 pair definitions; their item numbers.
    ControlRef GetList(int which) const { return which >= 0 && which < 3 ? lists[which] : nullptr; }
    short ListItem(int which) const { return static_cast<short>(itemCount + 1 + which); }
    // A pair row's cell as shown ("Active" gives "1" or "0").
    std::string PairCellText(DataBrowserItemID row, DataBrowserPropertyID property);
    // The "Type" text of a pair definition.
    static std::string PairTypeText(const TheVariablePairCurveFitDefinition* pair);
    // The active check box of a pair row, as a click on it toggles it.
    void TogglePairActive(DataBrowserItemID row);
    // Deletes the selected pair definitions after the question.
    void DeleteSelectedPairs();

protected:
    int ApplyItemHit(short item) override;

private:
    bool BuildTheLists();
    void FillTheControls();
    void ParkPane(const std::vector<short>& items, int dh, int dv);
    std::vector<short> PairPaneItems() const;
    void StartTheModeAnimation(int newMode);
    void ShowThePairSettings();
    void IfAnythingSelectedThenUpdateTheConfidenceSettings();
    void IfAnythingSelectedThenChangeToThisIfPossible(int kind);
    long SelectedPair();
    void RefillThePairList(long select);
    void Able(short item, bool on);
    int Value(short item);
    int Popup(short item);
    int ButtonFortyFour();
    std::string VariableName(long position);
    static OSStatus ItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                             DataBrowserItemDataRef data, Boolean set);
    static Boolean CompareRows(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID);
    static void RowNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);

    Curve_Fit_Parameters* working = nullptr;    // owned copies
    Curve_Fit_Parameters* opening = nullptr;
    BXVirtualDataBase* view = nullptr;          // the parent's, not owned
    SearchableBxNamedObjectList* pairs = nullptr;   // the application's, not owned
    ControlRef lists[3] = {nullptr, nullptr, nullptr};
    short itemCount = 0;
    long lockedItem = -1;
    int shownMode = 1;
    int animatingTo = 0;
    char independentName[256] = {};
    char dependentName[256] = {};
};

// Selects the viewer's variables by a typed name part (dialogs/filter/SelectPolygonByName.cpp):
// pop-up 6 the rule (1 begins with, else contains), 7 the text, 8 keep the others.
class SelectPolygonByNameDialog : public DialogFrame {
public:
    explicit SelectPolygonByNameDialog(BaseWindow* parent);
    ~SelectPolygonByNameDialog() override;
    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;
    void AdjustMenus() override;
    // The caller's buffer in *name holds kColumnNameRuleTextSize bytes; 0 when the text is
    // empty (rule and keep then stay 1).
    virtual int GetSelectColumnByNameParaCallerProvideMem(int* mode, char** name, int* caseSensitive);
};

// "Set Font Size" (dialog 529), a sheet of the viewer: any size for the selected objects.
// Items: 1 OK, 2 Cancel, 3 the heading, 5 the transparency slider, 6 the size.
class SetOtherFontSizeDialog : public AttributeDialogBase {
public:
    explicit SetOtherFontSizeDialog(BaseWindow* parent);
    ~SetOtherFontSizeDialog() override;
    // The integer typed (its leading digits) when it lies from 2 to 1200, else -1.
    virtual int GetSelectedFontSize();
    void AdjustMenus() override;
    void Draw() override;
};

// The datum of column and bar charts (dialog 5503): 3 use the datum, 4 the datum.
class BarColumnDatumDialog : public SwitchAndNumbersDialog {
public:
    BarColumnDatumDialog(BaseWindow* parent, char* title);
    ~BarColumnDatumDialog() override;
    // An undefined datum is shown as 0.
    virtual void ProvideValues(double datum, int on);
    // The datum as typed (undefined when it is no number) and the box.
    virtual void GetValues(double* datum, int* on);

private:
    double datum = 0;
    int use = 0;
};

// Limits outside which a matrix contour chart draws no values (the histogram bin dialog's
// record 5500, retitled): 3 use the limits, 4 the minimum, 5 the maximum.
class MatrixContour_Z_Range_Filter_PropertiesDialog : public SwitchAndNumbersDialog {
public:
    MatrixContour_Z_Range_Filter_PropertiesDialog(BaseWindow* parent, char* title);
    ~MatrixContour_Z_Range_Filter_PropertiesDialog() override;
    // An undefined limit shows as an empty field.
    virtual void ProvideValues(double minimum, double maximum, int on);
    virtual void GetValues(double* minimum, double* maximum, int* on);

private:
    double minimum = 0, maximum = 1;
    int use = 0;
};

// The wind rose's speed classes (dialog 5501): 5 the calm limit, 6 to 17 the widths and
// counts of six groups of classes, 30 the label format (1 automatic, n the fixed format of
// pop-up 31's decimals), 31 the decimals (entry n is n - 1), 37 preview, 39 the legend
// caption (with style codes). The direction start and width pass through unchanged; Cancel
// gives back the numbers and choices handed in (not the caption).
class WindRoseBinPropertiesDialog : public AttributeDialogBase {
public:
    WindRoseBinPropertiesDialog(BaseWindow* parent, char* title);
    ~WindRoseBinPropertiesDialog() override;
    virtual void ProvideValues(double directionStart, double directionWidth, double calmLimit, double width1,
                               long count1, double width2, long count2, double width3, long count3, double width4,
                               long count4, double width5, long count5, double width6, long count6,
                               long labelFormat, long decimals, char* caption);
    // The fields read (an empty count is 0), which become the stored values; the caption
    // (255 bytes and a NUL) into `caption` when given.
    virtual void GetValues(double* directionStart, double* directionWidth, double* calmLimit, double* width1,
                           long* count1, double* width2, long* count2, double* width3, long* count3,
                           double* width4, long* count4, double* width5, long* count5, double* width6,
                           long* count6, long* labelFormat, long* decimals, char* caption);
    // The same reading, leaving the stored values as they are (the preview).
    virtual void GetTemporaryControlValues(double* directionStart, double* directionWidth, double* calmLimit,
                                           double* width1, long* count1, double* width2, long* count2,
                                           double* width3, long* count3, double* width4, long* count4,
                                           double* width5, long* count5, double* width6, long* count6,
                                           long* labelFormat, long* decimals, char* caption);
    // The stored values; the caption is not written.
    virtual void GetValuesAfterCancel(double* directionStart, double* directionWidth, double* calmLimit,
                                      double* width1, long* count1, double* width2, long* count2, double* width3,
                                      long* count3, double* width4, long* count4, double* width5, long* count5,
                                      double* width6, long* count6, long* labelFormat, long* decimals);

    // The values in one record, in the order the calls above take them.
    struct Values {
        double doubles[9] = {};   // direction start, direction width, calm limit, widths 1 to 6
        long counts[6] = {};
        long labelFormat = 0, decimals = 0;
    };

private:
    Values ReadTheFields(std::string* caption);
    static void HandOut(const Values& v, double* directionStart, double* directionWidth, double* calmLimit,
                        double* width1, long* count1, double* width2, long* count2, double* width3, long* count3,
                        double* width4, long* count4, double* width5, long* count5, double* width6, long* count6,
                        long* labelFormat, long* decimals);
    Values stored;
};
