// The shared projection editor over dialog 3022 as the widgets layer builds it (headless
// or on the display): the layout step for geographic, projected and State Plane systems,
// the fields, the records filled from the controls, and the calculator fields.
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"
#include "projections/editor/ProjectionEditor.h"
#include "projections/records/ProjectionCodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Each test gets its own dialog and editor, so moved items, pop-up choices and the editor's newSet
// do not leak from one test to the next. The helpers change a control and then call the editor's
// steps themselves, in the order the tests rely on.
class ProjectionEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformReloadResources();
        dialog = GetNewDialog(3022, nullptr, reinterpret_cast<WindowRef>(-1));
        // A failed assertion here leaves editor null; the test body is then skipped, but TearDown
        // still runs and has to cope with both pointers being null.
        ASSERT_NE(dialog, nullptr);
        editor = new ProjectionEditor(dialog);
        // The tests select zones by menu position, so the zone pop-ups must hold their entries
        // before any test body starts.
        editor->FillZonePopUps();
    }
    void TearDown() override
    {
        // The editor goes first because it was built over the dialog.
        delete editor;
        if (dialog) DisposeDialog(dialog);
    }
    void Choose(short item, int entry) { UDialogUtils::SetPopupMenuItemMenuSelect(dialog, item, entry); }
    // Takes a GCTP code, not a menu position. The unit entry is settled first, then the fields are
    // filled, and the codes are recorded last, when the controls have reached their final state
    // for the system.
    void ChooseSystem(int code)
    {
        Choose(kProjectionItem, GetProjectionSystemAsMenuPositionFromGCTPNum(code));
        editor->MakeUnitsConsistent();
        editor->PopulateEditControls();
        editor->RecordTheCodes();
    }
    std::string Text(short item)
    {
        char text[1024];
        UDialogUtils::GetItemTextAsCString(dialog, item, text, sizeof text);
        return text;
    }
    // Replaces the whole text and has the editor read it once, which stands for one edit by the
    // user. ReadParameterSlot takes the dialog item number here, not the slot index.
    void Type(short item, const char* text)
    {
        UDialogUtils::SetItemTextWithCString(dialog, item, text);
        editor->ReadParameterSlot(item);
    }
    Rect Place(short item)
    {
        Rect r;
        UDialogUtils::GetItemRect(dialog, item, &r);
        return r;
    }
    bool Visible(short item) { return IsControlVisible(UDialogUtils::GetItemControlHandle(dialog, item)); }
    bool UnitEnabled(int position)
    {
        MenuRef m = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(dialog, kUnitItem));
        return IsMenuItemEnabled(m, position);
    }

    // Null until SetUp succeeds, which is what TearDown tests before disposing.
    DialogRef dialog = nullptr;
    ProjectionEditor* editor = nullptr;
};

// Compares the corner and ignores the size, since the layout puts items of different kinds in each
// other's places.
bool SameTopLeft(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.left == b.left;
}

} // namespace

TEST_F(ProjectionEditorTest, TheZonePopUpsHoldTheTables)
{
    MenuRef nad27 = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(dialog, kNAD27ZoneItem));
    MenuRef nad83 = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(dialog, kNAD83ZoneItem));
    // Fatal on purpose: the lookups below use positions up to 134 and mean nothing in a shorter
    // menu. Positions count from 1.
    ASSERT_EQ(CountMenuItems(nad27), 134);
    ASSERT_EQ(CountMenuItems(nad83), 134);
    EXPECT_STREQ(GetMenuItemTextUTF8(nad27, 1), "ALABAMA EAST");
    EXPECT_STREQ(GetMenuItemTextUTF8(nad83, 67), "MONTANA NORTH");
    EXPECT_STREQ(GetMenuItemTextUTF8(nad27, 134), "GUAM ISLAND");
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, kNAD83ZoneItem), 1);
    // The control's maximum must match the menu's length for the last zone to be selectable.
    EXPECT_EQ(UDialogUtils::GetItemMaxValue(dialog, kNAD83ZoneItem), 134);
}

// The unit pop-up has eight entries: 1 to 5 are for geographic coordinates, 6 to 8 for projected
// ones. Changing the system must enable the right group and move the selection into it.
TEST_F(ProjectionEditorTest, UnitsFollowTheSystem)
{
    ChooseSystem(kProjectionAlbers);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, kUnitItem), 6);
    EXPECT_EQ(editor->GetProjectionUnitInGCTPNum(), kUnitUSFeet);
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(UnitEnabled(p), p >= 6) << p;
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(dialog, kSpheroidItem));
    // Leaves the linear unit on an entry other than 6, so that the return to a projected system
    // below shows that 6 is chosen afresh and the earlier 8 is not restored.
    Choose(kUnitItem, 8);

    ChooseSystem(kProjectionGeographic);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, kUnitItem), 1);
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(UnitEnabled(p), p <= 5) << p;
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(dialog, kSpheroidItem));
    for (short item = kFirstParameterItem; item <= kLastParameterItem; ++item) {
        EXPECT_EQ(Text(item), "N/A");
        EXPECT_FALSE(UDialogUtils::IsDialogItemActive(dialog, item));
    }

    ChooseSystem(kProjectionMercator);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, kUnitItem), 6) << "back to the first linear unit";
    // An empty field and N/A differ: the first is a slot the system uses but that has no value
    // yet, the second a slot it does not use.
    EXPECT_EQ(Text(kFirstParameterItem), "") << "an undefined semi-major axis";
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(dialog, kFirstParameterItem));
    // Mercator uses slots 0 to 5, so the field at offset 6 is the first unused one.
    EXPECT_EQ(Text(kFirstParameterItem + 6), "N/A");
}

TEST_F(ProjectionEditorTest, TheStatePlaneLayoutMovesEveryItemToItsRecordedPlace)
{
    // Indexed by dialog item number, and filled before any State Plane layout is applied, so it
    // holds the places of the ordinary layout.
    Rect home[85];
    for (short item : {kSpheroidItem, kSpheroidLabelItem, kUnitItem, kStatePlaneLabelItem, kNAD27ZoneItem,
                       kNAD83ZoneItem, kStatePlaneDatumItem, kUnitLabelItem})
        home[item] = Place(item);
    // The second round starts with the State Plane layout already in force. Places must therefore
    // come from the recorded originals; swapping the current ones again would move the items
    // somewhere else.
    for (int datumEntry : {1, 2}) {
        Choose(kStatePlaneDatumItem, datumEntry);
        ChooseSystem(kProjectionStatePlane);
        bool nad27 = datumEntry == 1;
        EXPECT_TRUE(SameTopLeft(Place(kSpheroidItem), home[kNAD27ZoneItem]));
        EXPECT_TRUE(SameTopLeft(Place(kSpheroidLabelItem), home[kStatePlaneLabelItem]));
        EXPECT_TRUE(SameTopLeft(Place(kUnitItem), home[kNAD83ZoneItem]));
        EXPECT_TRUE(SameTopLeft(Place(kStatePlaneDatumItem), home[kSpheroidItem]));
        EXPECT_TRUE(SameTopLeft(Place(kStatePlaneLabelItem), home[kSpheroidLabelItem]));
        // The datum entry decides which zone pop-up is shown: 1 gives NAD27, 2 gives NAD83. The
        // shown one takes the unit pop-up's place.
        short shown = nad27 ? kNAD27ZoneItem : kNAD83ZoneItem, waiting = nad27 ? kNAD83ZoneItem : kNAD27ZoneItem;
        EXPECT_TRUE(SameTopLeft(Place(shown), home[kUnitItem]));
        // The waiting pop-up stays at home, where a hidden item has also been moved: the unit
        // pop-up for NAD27, the spheroid pop-up for NAD83. Both are invisible, so the overlap does
        // not show.
        EXPECT_TRUE(SameTopLeft(Place(waiting), home[waiting]));
        EXPECT_TRUE(Visible(shown));
        EXPECT_FALSE(Visible(waiting));
        EXPECT_TRUE(Visible(kStatePlaneDatumItem));
        EXPECT_FALSE(Visible(kSpheroidItem));
        EXPECT_FALSE(Visible(kUnitItem));
        EXPECT_EQ(editor->GetProjectionDatumInGCTPNum(), nad27 ? kDatumNAD27 : kDatumNAD83);
        // The unit pop-up is hidden under State Plane, and the reported unit is then fixed at
        // packed degrees.
        EXPECT_EQ(editor->GetProjectionUnitInGCTPNum(), kUnitPackedDDDMMMSSS);
        for (short item = kFirstParameterItem; item <= kLastParameterItem; ++item) EXPECT_EQ(Text(item), "N/A");
    }
    // Leaving State Plane must undo every move, whichever datum was shown last.
    ChooseSystem(kProjectionUTM);
    for (short item : {kSpheroidItem, kSpheroidLabelItem, kUnitItem, kStatePlaneLabelItem, kNAD27ZoneItem,
                       kNAD83ZoneItem, kStatePlaneDatumItem})
        EXPECT_TRUE(SameTopLeft(Place(item), home[item])) << item;
    EXPECT_TRUE(Visible(kSpheroidItem));
    EXPECT_FALSE(Visible(kStatePlaneDatumItem));
    EXPECT_FALSE(Visible(kNAD83ZoneItem));
}

TEST_F(ProjectionEditorTest, RecordsFilledFromTheControls)
{
    // One record serves all the cases, so each filling must also overwrite what the case before
    // left, such as zone 2500 when UTM follows.
    TransformationObject r;
    // State Plane, NAD83, Montana North.
    Choose(kStatePlaneDatumItem, 2);
    ChooseSystem(kProjectionStatePlane);
    // Entry 67 is MONTANA NORTH, whose zone number is 2500; the record must carry the number, not
    // the menu position.
    Choose(kNAD83ZoneItem, 67);
    editor->PopulateTransformationObjectFromNewControls(&r);
    EXPECT_EQ(r.GetProjectionSystem(), kProjectionStatePlane);
    EXPECT_EQ(r.GetTheZone(), 2500);
    EXPECT_EQ(r.GetProjectionDatum(), kDatumNAD83);
    EXPECT_EQ(r.GetUnit(), kUnitPackedDDDMMMSSS);
    EXPECT_EQ(editor->newSet.Zone, 2500);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(r.GetTheProjectionParameters()[i], 0.0);

    // UTM zone -33 on the spheroid pop-up's WGS 84.
    ChooseSystem(kProjectionUTM);
    Choose(kSpheroidItem, 14);
    // Under UTM the first field is the zone. It goes into the record's zone, and parameter 0 stays
    // 0.
    Type(kFirstParameterItem, "-33");
    editor->PopulateTransformationObjectFromNewControls(&r);
    EXPECT_EQ(r.GetProjectionSystem(), kProjectionUTM);
    EXPECT_EQ(r.GetTheZone(), -33);
    EXPECT_EQ(r.GetProjectionDatum(), kDatumWGS84);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(r.GetTheProjectionParameters()[i], 0.0);

    // Transverse Mercator with its scale factor, the axes left empty.
    ChooseSystem(kProjectionTransverseMercator);
    Type(kFirstParameterItem + 2, "0.9996");
    editor->PopulateTransformationObjectFromNewControls(&r);
    EXPECT_EQ(r.GetTheProjectionParameters()[2], 0.9996);
    // An empty axis stays undefined instead of becoming 0, because a 0 has a meaning of its own
    // when the record is prepared: a semi-minor of 0 next to a given semi-major means a sphere.
    EXPECT_EQ(r.GetTheProjectionParameters()[0], UNDEFINED_VALUE);
    EXPECT_EQ(r.GetTheProjectionParameters()[1], UNDEFINED_VALUE);
    Type(kFirstParameterItem, "6378137");
    editor->PopulateTransformationObjectFromNewControls(&r);
    EXPECT_EQ(r.GetTheProjectionParameters()[0], 6378137.0);

    // Goode: only the sphere radius.
    ChooseSystem(kProjectionGoodeHomolosine);
    editor->PopulateTransformationObjectFromNewControls(&r);
    // The semi-major axis of 6378137 typed above also sat in the first field, yet it must not
    // appear here: the sphere radius is a separate value with its own default.
    EXPECT_EQ(r.GetTheProjectionParameters()[0], 6370997.0);
    for (int i = 1; i < 15; ++i) EXPECT_EQ(r.GetTheProjectionParameters()[i], 0.0);
    EXPECT_EQ(Text(kFirstParameterItem), "6370997") << "every digit, not the 6 of %g";
    EXPECT_STREQ(editor->NewParameterLabel(0), "Not Used") << "labels change only when asked";
    editor->FillInTheNewParameterLabelContent();
    EXPECT_STREQ(editor->NewParameterLabel(0), "Radius Ref. Sphere");
    EXPECT_STREQ(editor->NewParameterLabel(1), "Not Used");
}

// The field is read at every keystroke, as the dialog reads it while the user types.
TEST_F(ProjectionEditorTest, AZoneTypedKeyByKeyIsTakenWholeOrNotAtAll)
{
    ChooseSystem(kProjectionUTM);
    // Feeds every prefix in turn: "600" is read as "6", "60" and "600".
    auto typeKeys = [&](const std::string& keys) {
        std::string text;
        for (char key : keys) {
            text += key;
            Type(kFirstParameterItem, text.c_str());
        }
    };
    struct Case {
        const char* keys;
        // The zone expected after the last key, starting from 30. For "600" the readings give 6,
        // then 60, then no zone, and the result is 30, not the 60 accepted on the way.
        double zone;
    } cases[] = {
        {"61", 30},   // passes through 6, a zone; 61 is none
        {"-61", 30},  // through -6
        {"-33", -33}, // through "-", no zone, and -3
        {"600", 30},  // through 6 and 60
        {"0", 30},
        {"7", 7},
    };
    for (const Case& c : cases) {
        editor->newSet.Zone = 30;
        // Puts the 30 into the field too, so each row starts with text and zone in agreement.
        editor->PopulateEditControls();
        typeKeys(c.keys);
        EXPECT_EQ(editor->newSet.Zone, c.zone) << c.keys;
    }

    // A run ends when the text stops extending the one before: after 61 is shortened to 6
    // (a new run, from 30), typing 5 again falls back to the zone before that run.
    editor->newSet.Zone = 30;
    editor->PopulateEditControls();
    typeKeys("61");
    Type(kFirstParameterItem, "6");
    EXPECT_EQ(editor->newSet.Zone, 6);
    // "65" extends "6", so it belongs to the run that began from 30, and being no zone it brings
    // 30 back.
    Type(kFirstParameterItem, "65");
    EXPECT_EQ(editor->newSet.Zone, 30);
    // A zone that was typed is the one a later mistyped run keeps.
    Type(kFirstParameterItem, "25");
    EXPECT_EQ(editor->newSet.Zone, 25);
    Type(kFirstParameterItem, "");
    EXPECT_EQ(editor->newSet.Zone, 25);
    // The run starts from 25 this time: "6" is taken, "61" is refused, and 25 returns. The record
    // below gets that 25 although the field still reads 61.
    typeKeys("61");
    EXPECT_EQ(editor->newSet.Zone, 25);
    TransformationObject r;
    editor->PopulateTransformationObjectFromNewControls(&r);
    EXPECT_EQ(r.GetTheZone(), 25);
}

TEST_F(ProjectionEditorTest, TheCalculatorFields)
{
    // The application object is global and may exist from an earlier test, so it is created just
    // when absent.
    ASSERT_TRUE(TheGlobalApplicationClass || CreateTheHeadlessApplicationObject());
    // Packed angles are DDDMMMSSS: 45 degrees, 030 minutes, 000 seconds, hence 45.5.
    UDialogUtils::SetItemTextWithCString(dialog, kPackedItem, "45030000");
    editor->ConvertPackedToDegrees();
    EXPECT_EQ(Text(kDegreesItem), "45.5");
    UDialogUtils::SetItemTextWithCString(dialog, kPackedItem, "45061000");
    editor->ConvertPackedToDegrees();
    EXPECT_EQ(Text(kDegreesItem), "45.5") << "61 minutes only beeps";
    UDialogUtils::SetItemTextWithCString(dialog, kDegreesItem, "-12.5");
    editor->ConvertDegreesToPacked();
    // Half a degree becomes 030 minutes, the sign covers the whole number, and the text is grouped
    // with two decimals.
    EXPECT_EQ(Text(kPackedItem), "-12,030,000.00");
    UDialogUtils::SetItemTextWithCString(dialog, kDegreesItem, "");
    editor->ConvertDegreesToPacked();
    EXPECT_EQ(Text(kPackedItem), "-12,030,000.00") << "empty degrees only beep";
}

TEST_F(ProjectionEditorTest, ThePresentSideTexts)
{
    char text[256];
    editor->PresentSystemText(text, sizeof text);
    EXPECT_STREQ(text, "") << "nothing while the present set is undefined";
    editor->LoadPresentSet(TransformationObject(kProjectionUTM, kDatumWGS84, -33, nullptr, kUnitMeters));
    editor->FillInThePresentParameterLabelContent();
    editor->FillInThePresentParameterValueContent();
    EXPECT_STREQ(editor->PresentParameterLabel(0), "UTM Zone");
    EXPECT_STREQ(editor->PresentParameterValue(0), "-33") << "a UTM zone as a number";
    EXPECT_STREQ(editor->PresentParameterValue(1), "N/A");
    editor->PresentSystemText(text, sizeof text);
    EXPECT_STREQ(text, "UTM (Universal Transverse Mercator)");
    editor->PresentDatumText(text, sizeof text);
    EXPECT_STREQ(text, "") << "no spheroid text under UTM";
    editor->PresentUnitOrZoneText(text, sizeof text);
    EXPECT_STREQ(text, "Meters");

    editor->LoadPresentSet(TransformationObject(kProjectionStatePlane, kDatumNAD83, 2500, nullptr, kUnitDegrees));
    editor->PresentDatumText(text, sizeof text);
    EXPECT_STREQ(text, "NAD83");
    // Under State Plane this line carries the zone's name, where other systems show the unit.
    editor->PresentUnitOrZoneText(text, sizeof text);
    EXPECT_STREQ(text, "MONTANA NORTH");
    editor->LoadPresentSet(TransformationObject(kProjectionStatePlane, kDatumNAD83, 2501, nullptr, kUnitDegrees));
    editor->PresentUnitOrZoneText(text, sizeof text);
    EXPECT_STREQ(text, "2501") << "a zone number with no entry is shown as the number";

    editor->LoadPresentSet(TransformationObject(kProjectionAlbers, kDatumGRS1980, 0, nullptr, kUnitMeters));
    editor->PresentDatumText(text, sizeof text);
    EXPECT_STREQ(text, "GRS 1980");
    // None of these codes has a menu entry, so the system text falls back to the first entry
    // instead of failing.
    editor->LoadPresentSet(TransformationObject(99, 19, 0, nullptr, 9));
    editor->PresentSystemText(text, sizeof text);
    EXPECT_STREQ(text, "Geographic (Longitude/Latitude)") << "a code with no entry shows the first";
}
