// The application's geochemical spider definitions: one named list of owned definitions,
// the active one, the palette's requests about them, and their section of the preference
// files.
#include "app/application/ApplicationUserData.h"

#include "app/window/BaseWindow.h"
#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "prefs/curvefit/CurveFitDefinitions.h"
#include "prefs/files/PreferenceFileIO.h"
#include "prefs/files/PreferenceObjectFileRecords.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// The text has 22 characters, so the 24 bytes end in two zeros. All 24 are written; reading
// compares the first 23, which includes the terminator, so a longer text with the same beginning
// is refused.
const char kSpiderFileHeader[24] = "GeoSpiderTemplate 0015";

} // namespace

// A missing list counts as empty, so loops over the definitions need no check of their own.
int ApplicationUserData::HowmanyGeoChemicalSpiderDiagram()
{
    return TheListOfGeochemicalSpiderDiaDefinitions ? TheListOfGeochemicalSpiderDiaDefinitions->Howmany() : 0;
}

// Null for an index out of range or a missing list. Other methods here rely on this as their only
// index check, and pass -1 for an empty list or an unset active definition. The pointer stays
// owned by the application.
GeoChemicalSpiderDiaClass* ApplicationUserData::GetPointerToChemicalSpiderDiagram(long i)
{
    if (!TheListOfGeochemicalSpiderDiaDefinitions || i < 0 || i >= TheListOfGeochemicalSpiderDiaDefinitions->Howmany())
        return nullptr;
    return static_cast<GeoChemicalSpiderDiaClass*>(TheListOfGeochemicalSpiderDiaDefinitions->GetPointerToDataAbsolutePos((int32_t)i));
}

// This is the name kept by the list, not the copy inside the definition; renaming has to change
// both.
char* ApplicationUserData::GetPointerToGeochemPlotName(long i)
{
    if (!TheListOfGeochemicalSpiderDiaDefinitions || i < 0 || i >= TheListOfGeochemicalSpiderDiaDefinitions->Howmany())
        return nullptr;
    return TheListOfGeochemicalSpiderDiaDefinitions->GetPointerToTextAbsolutePos((int32_t)i);
}

// Also answers 0 when there is no list or no name, so a 1 tells the callers that they may use the
// list without a further check.
int ApplicationUserData::CanICreateANewGeochemicalSpiderPlotWithThisName(char* name)
{
    return TheListOfGeochemicalSpiderDiaDefinitions && name &&
                   TheListOfGeochemicalSpiderDiaDefinitions->DoesItExistReturnAbsolutePosBinarySearch(name) < 0
               ? 1
               : 0;
}

// Negative when the name is not found. A result of zero or more is an absolute position, the same
// index the other methods take.
int ApplicationUserData::GetIndexOfGeochemicalSpiderPlotWithThisName(char* name)
{
    if (!TheListOfGeochemicalSpiderDiaDefinitions || !name) return -1;
    return TheListOfGeochemicalSpiderDiaDefinitions->DoesItExistReturnAbsolutePosBinarySearch(name);
}

int ApplicationUserData::CreateNewGeoChemicalSpiderDiagram(char* name)
{
    if (!CanICreateANewGeochemicalSpiderPlotWithThisName(name)) return 0;
    int ok = 0;
    // Owned here until the list has taken the pointer, so each early return frees the definition.
    // The constructor reports through ok, hence the two checks.
    auto definition = std::unique_ptr<GeoChemicalSpiderDiaClass>(new (std::nothrow) GeoChemicalSpiderDiaClass(name, &ok));
    if (!definition || !ok) return 0;
    TheListOfGeochemicalSpiderDiaDefinitions->Insert(name, definition.get(), &ok);
    if (!ok) return 0;
    // From here the list's entry is the only holder. The list does not delete the object itself:
    // that is done by the deletion below and by the final release of the lists.
    definition.release();
    return 1;
}

int ApplicationUserData::DeleteThisGeoSpiderPlot(long i)
{
    GeoChemicalSpiderDiaClass* definition = GetPointerToChemicalSpiderDiagram(i);
    if (!definition) return 0;
    // The object goes first, while its pointer is at hand, then the list entry; the two belong
    // together, as a remaining entry would point to freed memory. Pointers obtained earlier to
    // this definition are void afterwards.
    delete definition;
    TheListOfGeochemicalSpiderDiaDefinitions->DeleteObjectAbsolutePos((int32_t)i);
    // The active definition stays the same one: only a deletion at or before it moves it.
    if (i <= TheActiveGeochemicalSpiderDefinition) TheActiveGeochemicalSpiderDefinition -= 1;
    return 1;
}

// Renames the definition at the given index, active or not; the palette's message passes the
// active one. Refusals are silent.
void ApplicationUserData::RenameActiveGeoSpiderPlot(long i, char* name)
{
    GeoChemicalSpiderDiaClass* definition = GetPointerToChemicalSpiderDiagram(i);
    // The name field is treated as 256 bytes, so 254 characters leave room for the terminator.
    if (!definition || !name || !*name || std::strlen(name) > 254) return;
    // A name another definition holds is refused, as a new definition's would be: two
    // definitions of one name cannot both come back from the preference file.
    const int32_t holder = TheListOfGeochemicalSpiderDiaDefinitions->DoesItExistReturnAbsolutePosBinarySearch(name);
    // Finding the definition itself is no conflict, so giving it its present name again is
    // allowed.
    if (holder >= 0 && holder != i) return;
    // The clearing supplies the terminator, since the copy below leaves it out, and removes the
    // tail of a longer old name.
    std::memset(definition->GetPointerToName(), 0, 256);
    std::memcpy(definition->GetPointerToName(), name, std::strlen(name));
    // The searches by name go through the list's text, so it must change together with the
    // definition's own copy.
    TheListOfGeochemicalSpiderDiaDefinitions->ChangeTextAbsolutePos((int32_t)i, name);
}

// Copies through the public calls of the two definitions: a new empty one is created, then items,
// axis limits and the two switches are carried over. A setting added to the class later has to be
// added here too, or duplicates will lack it.
void ApplicationUserData::DuplicateActiveGeoSpiderPlot(long i, char* name)
{
    GeoChemicalSpiderDiaClass* source = GetPointerToChemicalSpiderDiagram(i);
    if (!source || !name || !*name || std::strlen(name) > 254) return;
    // Creation also refuses a name that is taken, the source's own included.
    if (!CreateNewGeoChemicalSpiderDiagram(name)) return;
    // The new definition is looked up at the last absolute position, which holds as long as the
    // list appends. The methods for the last definition below rest on the same order.
    GeoChemicalSpiderDiaClass* copy = GetPointerToChemicalSpiderDiagram(HowmanyGeoChemicalSpiderDiagram() - 1);
    for (long k = 0; k < source->Howmany(); ++k) {
        double value = 0;
        const int on = source->IsDoubleNormalizationStateAbsolutePos(k, &value);
        const double factor = source->GetFactorAbsolutePos(k);
        if (!copy->AddNewItem(source->GetPointerToVariableNameAbsolutePos(k),
                              source->GetPointerToVariableNameProxyAbsolutePos(k), factor,
                              source->IsItemActiveAbsolutePos(k), on, value))
            return;
    }
    copy->SetYMinMaxLogValues(source->GetYMinLogValue(), source->GetYMaxLogValue());
    copy->SetDrawHorizontalLineAtYEqualOne((char)source->GetDrawHorizontalLineAtYEqualOne());
    copy->SetAxisDefaultIsLogarithmic((char)source->IsAxisDefaultLogarithmic());
}

// Each name serves as its own proxy, with factor 1.0, switched on and without double
// normalization. The first refused item ends the loop with 0, and the items added before it
// remain. A count of zero gives 1.
int ApplicationUserData::AddTheseNamesAsVariablesToGeoChemicalSpiderDiagramIfNotAlreadyThere(long i, char** names,
                                                                                                 long count)
{
    GeoChemicalSpiderDiaClass* definition = GetPointerToChemicalSpiderDiagram(i);
    if (!definition || !names) return 0;
    for (long k = 0; k < count; ++k)
        if (!definition->AddNewItem(names[k], names[k], 1.0, 1, 0, 1.0)) return 0;
    return 1;
}

// Meant to follow a creation, whose definition is then the last one. With no definitions the index
// is -1, the lookup gives null and the result is 0.
int ApplicationUserData::AppendThisNameProxyAndFactorToLastGeochemSpider(char* name, char* proxy, double factor,
                                                                            int active, int doubleNorm,
                                                                            double doubleNormValue)
{
    GeoChemicalSpiderDiaClass* last = GetPointerToChemicalSpiderDiagram(HowmanyGeoChemicalSpiderDiagram() - 1);
    return last ? last->AddNewItem(name, proxy, factor, active, doubleNorm, doubleNormValue) : 0;
}

int ApplicationUserData::SetTheMinMaxdefaultLogAxisValuesForLastGeochemSpider(double minimum, double maximum)
{
    GeoChemicalSpiderDiaClass* last = GetPointerToChemicalSpiderDiagram(HowmanyGeoChemicalSpiderDiagram() - 1);
    if (!last) return 0;
    last->SetYMinMaxLogValues(minimum, maximum);
    return 1;
}

int ApplicationUserData::SetTheYEqualOneLineForLastGeochemSpider(char on)
{
    GeoChemicalSpiderDiaClass* last = GetPointerToChemicalSpiderDiagram(HowmanyGeoChemicalSpiderDiagram() - 1);
    if (!last) return 0;
    last->SetDrawHorizontalLineAtYEqualOne(on);
    return 1;
}

// The message decides what data points to: a Point for 0 and 1, an int32_t index for 3 and 5, a C
// string for 4 and 6. It is not used for 7 and 8. A sender with the wrong type would have its
// memory misread, as nothing here can check it.
void ApplicationUserData::MessageFromViewerToolsToGlobalApp(int message, void* data)
{
    const Point* where = static_cast<const Point*>(data);
    switch (message) {
    case 0:
    case 1:
        // Position 0 is vertical and 1 horizontal, the order of a Point. The dialog is placed 300
        // pixels left of the given point, so h 500 becomes 200; without a point both are -1.
        TheNewSpiderPlotPosition[0] = where ? where->v : -1;
        TheNewSpiderPlotPosition[1] = where ? (int16_t)(where->h - 300) : -1;
        if (message == 0)
            RequestNameOfNewPlotDialogOnIdle(Point{TheNewSpiderPlotPosition[0], TheNewSpiderPlotPosition[1]});
        else
            RequestSpiderDefinitionsReloadOnIdle();
        break;
    case 3:
        // The index is stored unchecked. One out of range does no harm in renaming or duplicating,
        // since the lookup gives null there and nothing happens.
        if (data) TheActiveGeochemicalSpiderDefinition = *static_cast<int32_t*>(data);
        break;
    case 4:
        RenameActiveGeoSpiderPlot(TheActiveGeochemicalSpiderDefinition, static_cast<char*>(data));
        break;
    case 5:
        // Deletes the index sent with the message, which need not be the active one; the deletion
        // adjusts the active index itself.
        if (data) DeleteThisGeoSpiderPlot(*static_cast<int32_t*>(data));
        break;
    case 6:
        DuplicateActiveGeoSpiderPlot(TheActiveGeochemicalSpiderDefinition, static_cast<char*>(data));
        break;
    case 7:
    case 8:
        // Passed on to the window activated last, with 7 becoming constant 1 and 8 becoming 2.
        // Without such a window only a message is logged.
        if (TheLastActivator)
            TheLastActivator->MessageToViewerWindowFromA_PalletteWindow((NewLayerManagerMessagesConstants)(message - 6),
                                                                        nullptr);
        else
            SendCharMessage(message == 7 ? "NVA 1" : "NVA 2");
        break;
    default:
        break;
    }
}

// ---- the preference file's section ------------------------------------------------------------

int ReadSpiderFileRecord(int refNum, SpiderFileRecord* record, std::string* error)
{
    // Reading is all or nothing: on failure the record is left empty and the reason goes to error,
    // which may be null. On success error is empty.
    if (error) error->clear();
    if (!record) return 0;
    record->definitions.clear();
    // Returns 0 so that each failure can be reported and left in one statement.
    auto refused = [&](std::string what) {
        record->definitions.clear();
        if (error) *error = std::move(what);
        return 0;
    };
    prefs_files::RefNumReader in(refNum);
    char header[24];
    int32_t count = 0;
    if (!in.Bytes(header, 24)) return refused("shorter than its header");
    if (std::memcmp(header, kSpiderFileHeader, 23) != 0) return refused("not a spider definitions file (its header)");
    // A definition record is at least 278 bytes.
    if (!in.Count(&count, 278)) return refused("the definition count is beyond the file");
    for (int32_t i = 0; i < count; ++i) {
        int ok = 0;
        // The constructor wants a name, so a placeholder is given; the object is then filled from
        // the file.
        auto definition = std::unique_ptr<GeoChemicalSpiderDiaClass>(new (std::nothrow) GeoChemicalSpiderDiaClass("Dummy", &ok));
        if (!definition || !ok) return refused("no memory for definition " + std::to_string(i + 1));
        if (!definition->ReadGeoChemicalSpiderObject((short)refNum))
            return refused("definition " + std::to_string(i + 1) + " is cut short or damaged");
        record->definitions.push_back(std::move(definition));
    }
    return 1;
}

int WriteSpiderFileRecord(int refNum, const SpiderFileRecord& record)
{
    using namespace prefs_files;
    // Header, count, then the definitions in order, just as the reader expects them. A failure
    // returns 0 and leaves what was already written in the file.
    if (!WriteBytes(refNum, kSpiderFileHeader, 24) || !WriteI32(refNum, (int32_t)record.definitions.size())) return 0;
    for (const auto& definition : record.definitions)
        if (!definition || !definition->SaveGeochemicalSpiderObject((short)refNum)) return 0;
    return 1;
}

// Writes the same layout as the record writer above, but straight from the list in memory. A
// change of format must be made in both and in the reader.
int ApplicationUserData::SaveGeochemicalSpidersToUsersPrefFile(short refNum)
{
    using namespace prefs_files;
    const int32_t count = HowmanyGeoChemicalSpiderDiagram();
    if (!WriteBytes(refNum, kSpiderFileHeader, 24) || !WriteI32(refNum, count)) return 0;
    for (int32_t i = 0; i < count; ++i) {
        GeoChemicalSpiderDiaClass* definition = GetPointerToChemicalSpiderDiagram(i);
        if (!definition || !definition->SaveGeochemicalSpiderObject(refNum)) return 0;
    }
    return 1;
}

int ApplicationUserData::LoadGeochemicalSpidersFromUsersPrefFile(short refNum)
{
    if (!TheListOfGeochemicalSpiderDiaDefinitions) return 0;
    // The section is read completely into a record first, so a damaged file leaves the list as it
    // was.
    SpiderFileRecord record;
    if (!ReadSpiderFileRecord(refNum, &record, nullptr)) return 0;
    // Complete: a definition whose name is present already (the one in memory wins) goes.
    for (auto& definition : record.definitions) {
        // Checked against the growing list, so of two definitions with one name in the file only
        // the first is taken.
        if (!CanICreateANewGeochemicalSpiderPlotWithThisName(definition->GetPointerToName())) continue;
        int ok = 0;
        TheListOfGeochemicalSpiderDiaDefinitions->Insert(definition->GetPointerToName(), definition.get(), &ok);
        // Given up only once the list holds it. Skipped or refused definitions stay with the
        // record and are freed with it on return.
        if (ok) definition.release();
    }
    return 1;
}

void ApplicationUserData::ReleaseTheNamedPreferenceLists()
{
    ReleaseTheDateTimeRepository();
    EmptyAndDeleteColorThemeList();
    ReleaseTheThemeBackgroundCache();
    if (SearchableBxNamedObjectList* list = TheListOfGeochemicalSpiderDiaDefinitions) {
        // The list holds bare pointers, so the objects are deleted through it before the list
        // itself goes. The cast is needed for the right destructor to run.
        for (int32_t i = 0; i < list->Howmany(); ++i)
            delete static_cast<GeoChemicalSpiderDiaClass*>(list->GetPointerToDataAbsolutePos(i));
        delete list;
        // With the pointer cleared, a second release skips this block, and the count and lookups
        // above answer as for an empty list.
        TheListOfGeochemicalSpiderDiaDefinitions = nullptr;
    }
    if (SearchableBxNamedObjectList* list = TheListOfVariablePairSpecificCurveFits) {
        // Curve-fit definitions go through their own disposal function, not a plain delete;
        // otherwise the order is the same, contents before list.
        for (int32_t i = 0; i < list->Howmany(); ++i)
            DisposeTheVariablePairCurveFitDefinition(
                static_cast<TheVariablePairCurveFitDefinition*>(list->GetPointerToDataAbsolutePos(i)));
        delete list;
        TheListOfVariablePairSpecificCurveFits = nullptr;
    }
    if (SearchableBxNamedObjectList* list = TheListOfUserDefinedLibraryFunctions) {
        for (int32_t i = 0; i < list->Howmany(); ++i)
            delete static_cast<LibraryFunctionForCurveFits*>(list->GetPointerToDataAbsolutePos(i));
        delete list;
        TheListOfUserDefinedLibraryFunctions = nullptr;
    }
}
