/*
 * Checks a BaseWindow that has no platform window, then the application services for progress,
 * pipeline filter states, colour matching and date texts. The window test takes its save answers
 * from a script queue, which it empties first and expects to be used up at the end. The service
 * tests make the headless application object before they ask for a service and dispose of it last.
 * Progress reports and filter states come back through a plain function and a small window class
 * that store what they receive for comparison.
 */
#include "app/window/BaseWindow.h"

#include "app/application/ApplicationDataViews.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(BaseWindow, DefaultsOfTheSeed)
{
    ClearModalScripts();
    BaseWindow w;
    EXPECT_STREQ(w.GetPointerToWindowTitle(), "Not Named");
    EXPECT_EQ(w.GetWindowPtr(), nullptr);
    EXPECT_EQ(w.AreThereAnyUnsavedChanges(), 0);
    w.SetWindowHasUnsavedChanges(1);
    EXPECT_EQ(w.AreThereAnyUnsavedChanges(), 1);
    EXPECT_EQ(w.GetTheNumberOfActiveDataObjects(), 0);
    EXPECT_EQ(w.GetPointerToActiveOriginDataSourceName(0), nullptr);
    EXPECT_EQ(w.GetOriginColorAndMarkerForObject(3, nullptr, nullptr, nullptr), -1);
    w.ChangeTableWindowsMarkerID(6);
    w.SetWindowMarkerSize(3);
    EXPECT_EQ(w.GetWindowMarkerNum(), 6);
    EXPECT_EQ(w.GetWindowMarkerSize(), 3);
    // Starts at 1 so that the 0 read back shows that the call wrote the colour.
    RGBColor c = {1, 1, 1};
    w.GetACopyOfTheWindowColor(&c);
    EXPECT_EQ(c.red, 0);
    WindowsCopyOfGlobalPrefsRelevantToWindow* prefs = w.GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    ASSERT_NE(prefs, nullptr);
    EXPECT_STREQ(prefs->customDateFormat, "mm/dd/yyyy");
    // The save question: Save, Don't Save and Cancel told apart by the navigation result.
    ScriptAskSaveChanges(kScriptedSave);
    EXPECT_EQ(w.AcceptToSaveTheFile(), 1);
    EXPECT_EQ(w.GetTheNavigationUserActionResult(), kNavAnswerSave);
    ScriptAskSaveChanges(kScriptedDontSave);
    // Don't Save and Cancel both give 0, so a caller that must tell discarding the changes from
    // staying in the window has to read the navigation result as well.
    EXPECT_EQ(w.AcceptToSaveTheFile(), 0);
    EXPECT_EQ(w.GetTheNavigationUserActionResult(), kNavAnswerDontSave);
    ScriptAskSaveChanges(kScriptedCancel);
    EXPECT_EQ(w.AcceptToSaveTheFile(), 0);
    EXPECT_EQ(w.GetTheNavigationUserActionResult(), kNavAnswerCancel);
    // Each question took exactly one scripted answer, so none is left over for a later test.
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

namespace {
// Shared by the whole file because Record is a plain function and has nowhere else to put its
// results. A test clears it before each series it counts.
std::vector<std::pair<double, std::string>> reports;
// A null text is stored as an empty one, since a std::string must not be built from a null
// pointer.
void Record(double fraction, const char* text) { reports.emplace_back(fraction, text ? text : ""); }

// Both values start at -1, which the test never sends, so the 1 and 0 read later must have arrived
// through the override.
class FilterWindow : public BaseWindow {
public:
    int filtered = -1, outside = -1;
    void ThisIsTheFilterstateOfThisPipeline(int a, int b) override
    {
        filtered = a;
        outside = b;
    }
};
} // namespace

TEST(ApplicationDataViewServices, ActionAlertReportsAtItsStepWidth)
{
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    long counter = 0;
    TheApplicationProgress()->ActionAlert(&counter, 250, const_cast<char*>("Work"));
    EXPECT_EQ(counter, 0);   // no progress display: nothing taken, counter untouched
    TheApplicationProgress()->SetActionAlertProgressDisplay(Record);
    reports.clear();
    // The counter rises with every call, reported or not. With a total of 250 a report comes at
    // every second count, so six calls give three.
    for (int i = 0; i < 6; ++i) TheApplicationProgress()->ActionAlert(&counter, 250, const_cast<char*>("Work"));
    EXPECT_EQ(counter, 6);
    ASSERT_EQ(reports.size(), 3u);   // at counters 0, 2 and 4
    // The fraction counts the step in hand as done: at counter 0 it is (0 + 1) / 250 = 0.004, not
    // 0.
    EXPECT_DOUBLE_EQ(reports[0].first, 1.0 / 250);
    EXPECT_EQ(reports[0].second, "Work");
    reports.clear();
    counter = 0;
    // With a total of only 50 no count is skipped, so four calls give four reports.
    for (int i = 0; i < 4; ++i) TheApplicationProgress()->ActionAlert(&counter, 50, const_cast<char*>("Rows"));
    EXPECT_EQ(reports.size(), 4u);

    FilterWindow window;
    TheApplicationDataViews()->ThisIsTheFilterstateOfThisPipeline(1, 1);   // no window: nothing
    TheApplicationDataViews()->ThisIsTheWindowCurrentlyProcessingPipelineForFilter(&window);
    // The state goes to the window registered on the line above; the base class version is
    // overridden, so the values end up in the two fields.
    TheApplicationDataViews()->ThisIsTheFilterstateOfThisPipeline(1, 0);
    EXPECT_EQ(window.filtered, 1);
    EXPECT_EQ(window.outside, 0);
    EXPECT_EQ(TheApplicationDataViews()->GetVariableTypeMismatchCount(), 0);
    RGBColor c = {1, 2, 3};
    EXPECT_EQ(TheApplicationColourPalettes()->FindBestMatchInWSTablesMarkerColorPalette(&c), 0);
    DisposeTheHeadlessApplicationObject();
}

TEST(ApplicationDataViewServices, DateTextsInBothForms)
{
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    char text[256] = "x";
    Str255 work;
    // An undefined date has to empty both results. The text starts as "x" and the Pascal string
    // uninitialised, so both the terminator and the length byte must be written.
    TheApplicationDates()->GetDateStringfromDFPExtendedOrMacOS(UNDEFINED_VALUE, text, &work, 0, 1, nullptr);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(work[0], 0);
    const double day = 86400.0 * 365;   // 1 January 1905
    TheApplicationDates()->GetDateStringfromDFPExtendedOrMacOS(day, text, &work, 0, 1, nullptr);
    EXPECT_NE(std::string(text), "");
    EXPECT_EQ(work[0], std::strlen(text));
    // The Pascal copy has no terminator, so its bytes are compared by the length in work[0].
    EXPECT_EQ(std::memcmp(work + 1, text, work[0]), 0);
    char longText[256];
    TheApplicationDates()->GetDateStringfromDFPExtendedOrMacOS(day, longText, &work, 0, 3, nullptr);
    EXPECT_GT(std::strlen(longText), std::strlen(text));
    // The extended formatter with a format of its own.
    double extended = day;
    // The function reads the value through the pointer and returns before the assignment, so using
    // one variable for input and result is sound.
    extended = TheApplicationDates()->GetExtendedBitPatternFromMacOSBitPattern(&extended);
    char custom[] = "yyyy";
    TheApplicationDates()->GetDateStringfromDFPExtendedOrMacOS(extended, text, &work, 1, 0, custom);
    EXPECT_NE(std::string(text), "");
    char tiny[3];
    // This overload is told the size of the buffer. With three bytes at most two characters and
    // the terminator fit, so the long form has to be cut.
    TheApplicationDates()->GetDateStringfromDFPExtendedOrMacOS(day, tiny, sizeof tiny, &work, 0, 3, nullptr);
    EXPECT_LT(std::strlen(tiny), sizeof tiny);
    DisposeTheHeadlessApplicationObject();
}
