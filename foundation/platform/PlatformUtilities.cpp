/*
 * Answers version questions from the shared runtime flags, sends fault reports to the error log,
 * and prepares or empties two plain records. The report functions return 0 whatever they are
 * given, so their result can serve directly as a caller's failure value. A triangulation record is
 * initialized before its lists are filled and emptied afterwards, which leaves it ready for
 * another use.
 */
#include "foundation/platform/PlatformUtilities.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"

#include <cstdlib>

namespace {

// Both parts must pass: with a base of 0x1000, a remainder of 0x39 satisfies the limits 0x20 and
// 0x30 but not 0x40. Without the flag record the answer is 0, so the record has to be filled
// before these tests mean anything.
int SystemVersionIsAtLeast(int32_t remainder)
{
    const GlobalApplicationRuntimeFlags* flags = TheGlobalApplicationRuntimeFlags;
    if (!flags) return 0;
    return flags->systemVersionBase >= 0x1000 && flags->systemVersionRemainder >= remainder ? 1 : 0;
}

} // namespace

int IsOSVersionJaguarOrHigher() { return SystemVersionIsAtLeast(0x20); }
int IsOSVersionPantherOrHigher() { return SystemVersionIsAtLeast(0x30); }
int IsOSVersionTigerOrHigher() { return SystemVersionIsAtLeast(0x40); }

void EnsureThisCreatorForThisFile(const FSSpec* spec, OSType creator)
{
    FInfo info;
    // The whole information record is read first and written back with only the creator changed,
    // so the file's type and other Finder details are kept.
    if (!spec || FSpGetFInfo(spec, &info) != noErr || info.fdCreator == creator) return;
    info.fdCreator = creator;
    if (FSpSetFInfo(spec, &info) != noErr) SendCharMessage("@ 23467 jk");
}

int RETURNZERO(const char* place, const char* action, long code)
{
    SendCharMessage("Error in ");
    // A null text is logged as an empty one, so the sequence of entries stays the same.
    SendCharMessage(place ? place : "");
    SendCharMessage(" Could not ");
    SendCharMessage(action ? action : "");
    SendCharMessage(" Code: ");
    SendValueMessage(static_cast<double>(code));
    SendCharMessage("#");
    return 0;
}

int RETURNZERO(const char* message, long code)
{
    SendCharMessage(message ? message : "");
    SendCharMessage(" Code: ");
    SendValueMessage(static_cast<double>(code));
    SendCharMessage("#");
    return 0;
}

int MemoryError(const char* place)
{
    SendCharMessage("Memory Allocation Error occurred in: ");
    SendCharMessage(place ? place : "");
    return 0;
}

void InitializeBX_Tri_Communication(BX_Tri_Communication* record)
{
    // Overwrites the pointers without freeing them, so this is for a fresh record; one that
    // already holds lists goes through EmptyBX_Tri_Communication.
    if (record) *record = BX_Tri_Communication{};
}

void EmptyBX_Tri_Communication(BX_Tri_Communication* record)
{
    if (!record) return;
    BX_Tri_Communication& r = *record;
    // Every list the record holds is released, whatever its count says, so that nothing
    // is leaked (the hole list in particular is often set with a count of 0).
    std::free(r.pointlist);
    std::free(r.pointattributelist);
    std::free(r.pointmarkerlist);
    std::free(r.trianglelist);
    std::free(r.triangleattributelist);
    std::free(r.trianglearealist);
    std::free(r.neighborlist);
    std::free(r.segmentlist);
    std::free(r.segmentmarkerlist);
    std::free(r.holelist);
    std::free(r.regionlist);
    std::free(r.edgelist);
    std::free(r.edgemarkerlist);
    std::free(r.normlist);
    // Clearing the freed pointers makes a second call on the same record harmless.
    r = BX_Tri_Communication{};
}

void InitializeGeneralLineAndConfidenceBeltProperty(GeneralLineAndConfidenceBeltProperty* property)
{
    if (!property) return;
    property->lineColor = RGBColor{0, 0, 0};
    property->linePenThickness = 255;
    property->lineType = 1;
    property->beltPenThickness = 255;
    property->beltLineType = 1;
    property->secondColor = RGBColor{0, 0, 0};
    property->beltFillColor = RGBColor{0xFF00, 0xFF00, 0xFF00};
    property->drawBelt = 0;
    // With both flags at 0 the values above are only a starting point; they count once a caller
    // sets a flag.
    property->propertiesDefined = 0;
    property->colorDefined = 0;
}
