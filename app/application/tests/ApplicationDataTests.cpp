// The application object's own data on the headless object: the default colour set, box
// names, generated document names, the movable-modal count, printer mappings, unique
// identifiers and the error-bar repository.
#include "app/application/GlobalApplicationClass.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/Compaction.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// Each test gets its own fixture, and with it a newly made application object, so the tests can
// expect the first generated name and the identifier 1 whatever order they run in.
class ApplicationData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so the bodies use app without
        // a null check. TearDown still runs after such a failure.
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        // A borrowed pointer: the object is released through DisposeTheHeadlessApplicationObject,
        // never by deleting app.
        app = TheGlobalApplicationClass;
    }
    void TearDown() override { DisposeTheHeadlessApplicationObject(); }
    GlobalApplicationClass* app = nullptr;
};
} // namespace

// Colours are found by position, not by value: positions 17 and 25 both hold the grey 0x4FFF, and
// dropping either one would shift every colour after it.
TEST_F(ApplicationData, TheDefaultColourSetHoldsThirtyFiveValuesInOrder)
{
    const RGBColor expected[35] = {
        {0, 0, 0},                {0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF, 0},      {0xFFFF, 0xFFFF, 0xEEFF},
        {0xFFFF, 0, 0},           {0, 0xFFFF, 0},           {0xDFFF, 0xFFFF, 0xDFFF}, {0xEFFF, 0xFFFF, 0xEFFF},
        {0xFA00, 0xFFFF, 0xFA00}, {0, 0, 0xFFFF},           {0x7FFF, 0xBFFF, 0xFFFF}, {0xEAFF, 0xEAFF, 0xFFFF},
        {0xBFFF, 0xBFFF, 0xFFFF}, {0x8FFF, 0x8FFF, 0x8FFF}, {0xAFFF, 0xAFFF, 0xAFFF}, {0xDFFF, 0xDFFF, 0xDFFF},
        {0xEFFF, 0xEFFF, 0xEFFF}, {0x4FFF, 0x4FFF, 0x4FFF}, {0x2FFF, 0x2FFF, 0x2FFF}, {0xD709, 0x7FFF, 0x7FFF},
        {0xEADC, 0xD155, 0x756E}, {0xFFFF, 0x7FFF, 0xFFFF}, {0xFFFF, 0xDFFF, 0xFFFF}, {0xFFFF, 0x3FFF, 0x3FFF},
        {0xFFFF, 0x3FFF, 0x7FFF}, {0x4FFF, 0x4FFF, 0x4FFF}, {0xAFFF, 0x9FFF, 0x9FFF}, {0xEFEF, 0x4343, 0x4343},
        {0, 0x6060, 0xFFFF},      {0x5656, 0xD2D2, 0x5656}, {0xFFFF, 0xD8D8, 0},      {0xDC28, 0xBAE0, 0x6E14},
        {0xBFFF, 0x828E, 0x3FFF}, {0xBFFF, 0x63D6, 0x3FFF}, {0x8CCC, 0xBAE0, 0xE8F4},
    };
    for (int i = 0; i < 35; ++i) {
        SCOPED_TRACE(i);
        const RGBColor* c = app->GetDefaultColor(i);
        // Must be the fatal form, since the lines below read through the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->red, expected[i].red);
        EXPECT_EQ(c->green, expected[i].green);
        EXPECT_EQ(c->blue, expected[i].blue);
    }
    // The last valid index is 34. One past it and a negative index both answer null, so a caller
    // with a computed index has to check the result.
    EXPECT_EQ(app->GetDefaultColor(35), nullptr);
    EXPECT_EQ(app->GetDefaultColor(-1), nullptr);
}

// There are seven variable boxes, 0 to 6, and a separate name for the object box.
TEST_F(ApplicationData, BoxNamesChangeWithinSixtyCharactersAndReset)
{
    EXPECT_EQ(app->GetPointerToVariableBoxName(7), nullptr);
    EXPECT_EQ(app->GetPointerToVariableBoxName(-1), nullptr);
    const char* defaults[7] = {"X, Required Numeric", "Y, Required Numeric", "Z, Required Numeric", "Z2, Required Numeric",
                               "Sel-Variable",        "Plot-Variable",       "Sort-Variable"};
    for (int i = 0; i < 7; ++i) EXPECT_STREQ(app->GetPointerToVariableBoxName(i), defaults[i]);
    // The two lengths sit on either side of the limit: 60 characters are taken whole, 61 are
    // refused whole. The longer name is not cut to fit, so box 2 still shows its default after the
    // first call.
    std::string sixty(60, 'a'), sixtyOne(61, 'b');
    app->ChangeVariableBoxName(2, sixtyOne.data());
    EXPECT_STREQ(app->GetPointerToVariableBoxName(2), "Z, Required Numeric");
    app->ChangeVariableBoxName(2, sixty.data());
    EXPECT_EQ(std::string(app->GetPointerToVariableBoxName(2)), sixty);
    app->ChangeVariableBoxName(7, sixty.data()); // ignored
    char object[] = "Sample";
    app->ChangeObjectBoxName(object);
    EXPECT_STREQ(app->GetPointerToObjectBoxName(), "Sample");
    // The reset also restores the object box name, although the method's name mentions only the
    // variable boxes.
    app->ResetVariableBoxNames();
    EXPECT_STREQ(app->GetPointerToObjectBoxName(), "Object Name");
    EXPECT_STREQ(app->GetPointerToVariableBoxName(2), "Z, Required Numeric");
}

TEST_F(ApplicationData, NewDocumentNamesCountFromTheSecond)
{
    // The longest name expected here is 27 characters, 28 bytes with its terminator.
    char name[64];
    // The first name carries no number. From the second on the count goes before the extension, so
    // the second call gives worksheet2.qws.
    const char* sheets[3] = {"untitled worksheet.qws", "untitled worksheet2.qws", "untitled worksheet3.qws"};
    for (const char* expected : sheets) {
        app->GetNewSheetName(name);
        EXPECT_STREQ(name, expected);
    }
    // Databases have a count of their own: after three worksheets the first database is still
    // unnumbered.
    app->GetNewDatabaseName(name);
    EXPECT_STREQ(name, "untitled database metaphor");
    app->GetNewDatabaseName(name);
    EXPECT_STREQ(name, "untitled database metaphor2");
}

// Dialogs are counted, not flagged. Two openings and one closing leave 1, so Quit stays disabled
// until the second closing brings the count to 0.
TEST_F(ApplicationData, MovableModalCountAndTheQuitItem)
{
    EXPECT_FALSE(app->IsThereAMovableModalDialogAtFront());
    app->AMovableModalDialogHasComeToFront();
    app->AMovableModalDialogHasComeToFront();
    EXPECT_TRUE(app->IsThereAMovableModalDialogAtFront());
    EXPECT_EQ(app->IsQuitMenuDisabled(), 1);
    app->AMovableModalDialogIsClosingDown();
    EXPECT_EQ(app->IsQuitMenuDisabled(), 1);
    app->AMovableModalDialogIsClosingDown();
    EXPECT_EQ(app->IsQuitMenuDisabled(), 0);
    EXPECT_FALSE(app->IsThereAMovableModalDialogAtFront());
    app->AMovableModalDialogIsClosingDown(); // unbalanced: logged, count below zero
    // The count is not held at zero, so each closing must match one opening.
    EXPECT_EQ(app->GetNumberOfMovableModalDialogsAtFront(), -1);
}

TEST_F(ApplicationData, PrinterMappingsIdentifiersAndAnswers)
{
    // The outputs start at values other than the expected ones, so an output the call never wrote
    // shows up as a failure.
    long l = -1, t = -1, r = -1, b = -1;
    double printer = 0, screen = 0, ratio = 0;
    int one = 0, two = 0;
    app->GetMachineDefaultPrinterScreenMappings(&l, &t, &r, &b, &printer, &screen, &one, &two, &ratio);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(r, 2550);
    EXPECT_EQ(b, 3300);
    EXPECT_EQ(printer, 300.0);
    EXPECT_EQ(screen, 72.0);
    EXPECT_EQ(one, 1);
    EXPECT_EQ(two, 1);
    EXPECT_EQ(ratio, 1.0);
    // Asking for an identifier uses it up, so another call placed before these lines would shift
    // all three expected values.
    EXPECT_EQ(app->GetViewerUniqueID(), 1);
    EXPECT_EQ(app->GetViewerUniqueID(), 2);
    EXPECT_EQ(app->GetViewerUniqueID(), 3);
    EXPECT_EQ(app->AppleOpenApplicationEvent(), 1);   // a new worksheet at start
    EXPECT_EQ(app->AppleReOpenApplicationEvent(), 1);   // no document is open
    EXPECT_EQ(app->ShouldWeUseQuartzForGraphics(), 1);
    EXPECT_EQ(app->AreHelpTagsOn(), 1);
    EXPECT_EQ(app->GetDefaultUnitCode(13), 71);
    EXPECT_EQ(app->GetDefaultUnitFactor(0), 1.0);
}

TEST_F(ApplicationData, ErrorBarSettingsStoredTwiceKeepOneEntry)
{
    // The empty braces zero the remaining fields, so the two records differ only in plusKind,
    // which tells them apart below.
    ErrorBarSettingsForAVariable first{}, second{};
    first.plusKind = 2;
    second.plusKind = 4;
    char name[] = "Weight";
    app->TryToCopyThisErrorBarSettingIntoYourErrorBarRepository(name, &first);
    // The name is the key: storing under it again replaces the settings, and the last one stored
    // wins.
    app->TryToCopyThisErrorBarSettingIntoYourErrorBarRepository(name, &second);
    ASSERT_NE(app->GetErrorBarRepository(), nullptr);
    // Fatal as well, because position 0 may be read only when the list has an entry.
    ASSERT_EQ(app->GetErrorBarRepository()->Howmany(), 1);
    auto* stored = static_cast<ErrorBarSettingsForAVariable*>(app->GetErrorBarRepository()->GetPointerToDataAbsolutePos(0));
    EXPECT_EQ(stored->plusKind, 4);
}
