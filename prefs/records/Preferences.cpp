// The operations over the application's preference records: factory values, the colour
// choices of the general page, the start-up documents, undefined-value texts, graphics
// options, the help-tag flag and the viewer defaults.
#include "app/application/ApplicationCommands.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/CoreText.h"
#include "platform/menus/Menus.h"

#include <cstring>

namespace {

// Adds or removes one flag of the graphics options; values outside 0 to 7 stay as they are.
void SetGraphicsOption(int32_t* options, int32_t flag, int on)
{
    if (*options < 0 || *options > 7) return;
    *options = on ? (*options | flag) : (*options & ~flag);
}

// Clears the whole field before copying, so null gives an empty text. The getters hand out all 128
// bytes, and without the clearing the tail of a longer earlier text would go with them.
void CopyUndefinedText(char* dest, const char* text)
{
    std::memset(dest, 0, 128);
    if (text) CopyTextWithinSize(dest, 128, text);
}

} // namespace

int ApplicationPreferenceRecords::SetupAllThePreferences()
{
    // Uses the highlight colour as the object holds it now, so that must be set before this call.
    // The record is filled before the palette because the loop below copies from it.
    SetFactoryApplicationPrefSettings(&TheApplicationPreferences, TheSystemHighlightColor,
                                      BrightenedHighlightColour(TheSystemHighlightColor));
    RGBColor* palette = TheColorPalettes[kGlobalPreferencePalette];
    for (int k = 0; k < 9; ++k) {
        // Only entries 0 to 8 are replaced; the other entries of the palette stay as they are.
        palette[k] = *SelectionColourMirroredAtPaletteEntry(&TheApplicationPreferences, k);
        // An index equal to its own slot means that no other colour is chosen.
        ThePrefColorIndex[k] = (int16_t)k;
    }
    TheDatabasePreferences = DatabasePrefSettings();
    TheDataManipulatorPreferences = DataManipulatorPrefSettings();
    return 1;
}

// Carries out the choices in ThePrefColorIndex in three passes: record from palette, chosen
// entries from the slots, slots from the record. If slot 4 holds 20, selectedObjectColor takes the
// colour of entry 20, entry 20 takes the old entry 4, and entry 4 takes the new colour. The
// palette is the source, so a colour changed only in the record is lost here.
void ApplicationPreferenceRecords::UpdateAllGlobalPreferenceColors()
{
    RGBColor* palette = TheColorPalettes[kGlobalPreferencePalette];
    // Every choice reads the palette as it stood before this operation.
    for (int k = 0; k < 9; ++k) {
        int chosen = ThePrefColorIndex[k];
        // An index outside the palette counts as no choice, and the slot keeps its own colour.
        if (chosen < 0 || chosen > 255) chosen = k;
        *SelectionColourMirroredAtPaletteEntry(&TheApplicationPreferences, k) = palette[chosen];
    }
    // The chosen entry receives the colour it replaced; later steps see earlier copies.
    for (int k = 0; k < 9; ++k) {
        int chosen = ThePrefColorIndex[k];
        // If slots 1 and 2 both choose 30, entry 30 is written twice and ends with the colour of
        // entry 2.
        if (chosen != k && chosen >= 0 && chosen <= 255) palette[chosen] = palette[k];
    }
    // Has to be the last pass: a choice below 9 makes the pass above write into a slot, and this
    // sets all nine slots to agree with the record again.
    for (int k = 0; k < 9; ++k) {
        palette[k] = *SelectionColourMirroredAtPaletteEntry(&TheApplicationPreferences, k);
        ThePrefColorIndex[k] = (int16_t)k;
    }
}

void ApplicationPreferenceRecords::GetOpenFlags(int* worksheet, int* database)
{
    if (worksheet) *worksheet = TheApplicationPreferences.openNewWorksheetAtStart;
    if (database) *database = TheApplicationPreferences.openNewDatabaseAtStart;
}

void ApplicationPreferenceRecords::PutOpenFlags(int worksheet, int database)
{
    TheApplicationPreferences.openNewWorksheetAtStart = worksheet;
    TheApplicationPreferences.openNewDatabaseAtStart = database;
}

// Adds 1 for a worksheet and 2 for a database, so 3 asks for both. Only a stored 1 counts: 2 is
// treated like 0.
int ApplicationPreferenceRecords::AppleOpenApplicationEvent()
{
    return (TheApplicationPreferences.openNewWorksheetAtStart == 1 ? 1 : 0) +
           (TheApplicationPreferences.openNewDatabaseAtStart == 1 ? 2 : 0);
}

// Either pointer may be null. The text buffer must have room for 128 bytes, since the whole field
// is copied however short the text is.
void ApplicationPreferenceRecords::GetExportUndefinedFlagAndString(int* flag, char* text)
{
    if (flag) *flag = TheApplicationPreferences.exportUndefinedFlag;
    if (text) std::memcpy(text, TheApplicationPreferences.exportUndefinedText, 128);
}

void ApplicationPreferenceRecords::PutExportUndefinedFlagAndString(int flag, char* text)
{
    TheApplicationPreferences.exportUndefinedFlag = flag;
    CopyUndefinedText(TheApplicationPreferences.exportUndefinedText, text);
}

void ApplicationPreferenceRecords::GetImportUndefinedFlagAndString(int* flag, char* text)
{
    if (flag) *flag = TheApplicationPreferences.importUndefinedFlag;
    if (text) std::memcpy(text, TheApplicationPreferences.importUndefinedText, 128);
}

void ApplicationPreferenceRecords::PutImportUndefinedFlagAndString(int flag, char* text)
{
    TheApplicationPreferences.importUndefinedFlag = flag;
    CopyUndefinedText(TheApplicationPreferences.importUndefinedText, text);
}

// Options outside 0 to 7 answer 0 even if the low bit is set, as in 9.
int ApplicationPreferenceRecords::ShouldWeUseClickThroughInAllWindows()
{
    int32_t options = TheApplicationPreferences.graphicsOptions;
    return options >= 0 && options <= 7 && (options & 1) ? 1 : 0;
}

void ApplicationPreferenceRecords::SetShouldWeUseClickThroughInAllWindowsFlag(int on)
{
    SetGraphicsOption(&TheApplicationPreferences.graphicsOptions, 1, on);
}

int ApplicationPreferenceRecords::ShouldWeSwitchOffAntiAliasingForQuartz()
{
    int32_t options = TheApplicationPreferences.graphicsOptions;
    // Within 0 to 7, the values from 4 up are exactly those with flag 4 set.
    return options >= 4 && options <= 7 ? 1 : 0;
}

void ApplicationPreferenceRecords::SetShouldWeSwitchOffAntiAliasingForQuartz(int on)
{
    SetGraphicsOption(&TheApplicationPreferences.graphicsOptions, 4, on);
}

void ApplicationPreferenceRecords::SetShouldWeUseQuartzForGraphics(int)
{
    int32_t& options = TheApplicationPreferences.graphicsOptions;
    // These are the values from 0 to 7 without flag 2, so adding 2 sets that flag and disturbs no
    // other: 5 becomes 7. The argument has no influence on the result.
    if (options == 0 || options == 1 || options == 4 || options == 5) options += 2;
}

void ApplicationCommands::ToggleHelpTagState()
{
    MenuRef help = nullptr;
    MenuItemIndex first = 0;
    // Leaves before the flag changes if there is no help menu, so the flag and the check mark stay
    // in step.
    if (HMGetHelpMenu(&help, &first) != noErr || !help) return;
    TheHelpTagsAreOn = TheHelpTagsAreOn == 0 ? 1 : 0;
    CheckMenuItem(help, 3, TheHelpTagsAreOn ? true : false);
}

void ApplicationUserData::SetCPUType(long value)
{
    TheCPUType = value;
}

void ApplicationPreferenceRecords::GetViewerDefaultLiveChartProps(double* a, double* b, double* c, double* d, int* inUse)
{
    if (a) *a = TheLiveChartDefaults[0];
    if (b) *b = TheLiveChartDefaults[1];
    if (c) *c = TheLiveChartDefaults[2];
    if (d) *d = TheLiveChartDefaults[3];
    // The in-use flag shares the array with the four sizes, in slot 4, and is cast back to int.
    if (inUse) *inUse = (int)TheLiveChartDefaults[4];
}

void ApplicationPreferenceRecords::SetViewerDefaultLiveChartProps(double a, double b, double c, double d, int inUse)
{
    TheLiveChartDefaults[0] = a;
    TheLiveChartDefaults[1] = b;
    TheLiveChartDefaults[2] = c;
    TheLiveChartDefaults[3] = d;
    TheLiveChartDefaults[4] = inUse;
}

void ApplicationUserData::TakeTheNumberSeparators(char decimal, char thousands)
{
    SetNewDecimalcharAndThousandToken(decimal, thousands);
}
