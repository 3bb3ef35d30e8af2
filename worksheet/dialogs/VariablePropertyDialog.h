#pragma once
// The properties of one number, coordinate, orientation or formula variable: its statistics
// and a histogram of its values, its number format, its range control and (in the look
// pane under the disclosure button) its line, fill and marker look.
//
// A sheet of the worksheet window titled "Properties for Variable: " and the variable's
// name. The opener sets the mode, fills the dialog from the view and shows it; on OK the
// dialog writes the variable's description itself before the hit goes on to the window,
// which marks itself changed and tells its users. Cancel writes nothing.
//
// Orientation mode (trend, dip or plunge, azimuth): dips are shown folded into 0 to 90,
// the histogram marks the mean direction, and one of the two convention boxes takes the
// disclosure button's place (the button, OK and Cancel move 28 pixels down).
#include "foundation/numeric/UndefinedValue.h"
#include "worksheet/dialogs/look/VariableLookControls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BXVirtualDataBase;
class DefinedDataArrays;
class VariableDescription;

inline constexpr short kVariablePropertyDialogID = 3102;

class VariablePropertyDialog : public VariableLookDialog {
public:
    VariablePropertyDialog(BaseWindow* parent, char* name);
    ~VariablePropertyDialog() override;

    void SetDialogInLongLatMode();
    void SetDialogInOrientationMode();
    void PopulateVariablePropertyDialog(BXVirtualDataBase* view, long variable);
    // The results into the description: format, range control, look and conventions.
    void CopyResultsIntoTheVariableDescription();

    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef,
                                                 EventRef event) override;

    // ---- what the sheet shows (for its callers and tests)
    // The eight statistics: minimum, maximum, mean, median, skewness, variance, standard
    // deviation, sum (the undefined value when not known).
    double GetStatistic(int k) const { return k >= 0 && k < 8 ? statistics[k] : 0; }
    long GetDefinedCount() const { return definedCount; }
    long GetMissingCount() const { return missingCount; }
    int GetDecimals() const { return decimals; }
    int GetFormatPosition() const { return formatPosition; }
    int GetNumberOfBars() const;
    bool IsHistogramReady() const { return histogramReady; }
    const std::string& GetTypeName() const { return typeName; }
    double GetMeanDirection() const { return meanDirectionValid ? meanDirection : UNDEFINED_VALUE; }
    // The text a statistics pane (17 to 26, 29) shows in the current format.
    std::string PaneText(short item);

    // The panes' draw procedures: the dialog comes from the control's reference.
    static void MyUserPaneDrawProc2(ControlRef control, ControlPartCode part);
    static void MyUserPaneDrawProc1(ControlRef control, ControlPartCode part);
    static void TrackBarHandler(ControlRef control, short part);


protected:
    void DrawFields();
    void DrawOnePane(ControlRef pane);
    void DrawTheHistogram(ControlRef pane);
    void RedrawTheStatistics();
    void RedrawTheHistogram();
    void EnableTheLookItems();
    void MoveForTheConvention(short convention);
    // The decimals or bars field that has the keyboard focus (27 or 38), else 0.
    short FocusedNumberField();
    // The decimals follow item 28; item 27 shows them.
    void TakeTheDecimalsFromTheArrows();

    VariableDescription* description = nullptr;
    std::unique_ptr<DefinedDataArrays> values;
    // The defined values in ascending order, made once as the sheet is filled: every redraw
    // of the histogram (each move of the bars slider) draws the cumulative curve from them.
    std::vector<double> histogramAscending;
    bool histogramReady = false;
    double statistics[8];
    long definedCount = 0;
    long missingCount = 0;
    int formatPosition = 1;
    int decimals = 2;
    bool rangeControl = false;
    std::string typeName;
    std::string title;
    bool orientationMode = false;
    bool longLatMode = false;
    double meanDirection = 0;
    bool meanDirectionValid = false;
};
