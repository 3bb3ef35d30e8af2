#pragma once
// The projection parameter editor that both projection dialogs share, over the items of
// their dialog records (3021 and 3022 use the same numbers): the projection, spheroid and
// unit pop-ups and the State Plane datum and zone pop-ups, the eight parameter fields with
// their name panes, and the degrees/DMS calculator. It keeps the new parameter set (what
// the fields and pop-ups show) and, for the change dialog, the present one; it turns the
// pop-ups into library codes and fills projection records from them.
//
// The layout step keeps the pop-ups consistent with the chosen system: geographic enables
// the angular units, projected systems the linear ones, State Plane hides the spheroid and
// unit items and shows the State Plane datum and the chosen datum's zone pop-up in their
// places (each item moves to the recorded place of the item it stands in for).
#include "platform/dialogs/Dialogs.h"
#include "platform/menus/Menus.h"
#include "projections/editor/ProjectionParameters.h"

#include <cstddef>

// Item numbers of both projection dialogs.
enum : short {
    kProjectionOKItem = 1,
    kProjectionCancelItem = 2,
    kPresentFirstValueItem = 4,       // 4 to 11: present-side values (change dialog)
    kPresentGlobeItem = 13,
    kDataPointsItem = 14,
    kPresentSystemItem = 17,
    kPresentDatumItem = 18,
    kPresentUnitOrZoneItem = 19,
    kTitleWellItem = 23,              // set-or-initialise dialog
    kFirstParameterItem = 24,         // 24 to 31: the eight parameter fields
    kLastParameterItem = 31,
    kNAD27ZoneItem = 32,
    kNewGlobeItem = 33,
    kNAD83ZoneItem = 34,
    kStatePlaneDatumItem = 35,
    kStatePlaneLabelItem = 36,
    kProjectionItem = 37,
    kSpheroidItem = 38,
    kUnitItem = 39,
    kUnitLabelItem = 41,
    kSpheroidLabelItem = 42,
    kInitializeItem = 43,             // change dialog
    kTransformItem = 44,              // change dialog
    kDegreesItem = 45,
    kPackedItem = 46,
    kPackedToDegreesItem = 49,
    kDegreesToPackedItem = 50,
    kVariableTitleItem = 51,          // change dialog
    kPresentFirstLabelItem = 52,      // 52 to 59: present-side names (change dialog)
    kNewFirstLabelItem = 60,          // 60 to 67: new-side names
    kAlphaItem = 84,
};

class ProjectionEditor {
public:
    // Gives each pop-up a menu of its own (the zone menus are filled per dialog, so two open
    // dialogs must not share them), chooses their first entries and records the places of
    // the items the layout step moves (41, 38, 42, 39, 36, 32, 34, 35) before anything
    // moves. A null dialog makes an editor whose operations answer -1 or do nothing.
    explicit ProjectionEditor(DialogRef dialog);
    // Takes the menus back from the pop-ups and disposes of them.
    ~ProjectionEditor();
    ProjectionEditor(const ProjectionEditor&) = delete;
    ProjectionEditor& operator=(const ProjectionEditor&) = delete;

    // Appends the 134 zone names of each datum to its zone pop-up, sets the pop-up's
    // maximum to its item count and chooses item 1.
    void FillZonePopUps();

    // Library codes of the pop-ups; -1 when the item has no control.
    int GetProjectionSystemInGCTPNum();
    int GetProjectionDatumInGCTPNum();
    int GetProjectionUnitInGCTPNum();
    // Refreshes the new set's three codes from the pop-ups.
    void RecordTheCodes();

    // The layout step (see above); stops when item 38 or 39 has no control.
    void MakeUnitsConsistent();
    // The eight fields from the new set: values of used slots (active), "N/A" elsewhere
    // (inactive); geographic and State Plane deactivate all eight.
    void PopulateEditControls();
    // Reads the parameter field `item` (24 to 31) into the new set.
    void ReadParameterSlot(short item);
    // The eight new-side names for the chosen system (unchanged for a code with no layout).
    void FillInTheNewParameterLabelContent();
    const char* NewParameterLabel(int slot) const;

    // Fills a record from the pop-ups and the new set (zone from the chosen zone entry under
    // State Plane, which also becomes the set's zone) and records the codes; answers it.
    TransformationObject* PopulateTransformationObjectFromNewControls(TransformationObject* object);

    // The calculator: item 49 (DMS to degrees) and item 50 (degrees to DMS); a malformed
    // angle or a missing number sounds the beep.
    void ConvertPackedToDegrees();
    void ConvertDegreesToPacked();

    // ---- The present side (change dialog)
    void LoadPresentSet(const TransformationObject& record);
    void FillInThePresentParameterLabelContent();
    void FillInThePresentParameterValueContent();
    const char* PresentParameterLabel(int slot) const;
    const char* PresentParameterValue(int slot) const;
    // The texts of panes 17, 18 and 19 for the present set (empty while it is undefined).
    void PresentSystemText(char* text, size_t size);
    void PresentDatumText(char* text, size_t size);
    void PresentUnitOrZoneText(char* text, size_t size);

    DialogRef Dialog() const { return dialog; }
    ProjectionParameterSet newSet;
    ProjectionParameterSet presentSet;
    bool presentDefined = false;

private:
    enum { kLayoutItemCount = 8 };
    Rect* RecordedPlace(short item);
    void MoveTo(short item, short placeOf);
    void PopupEntryText(short item, int entry, char* text, size_t size);

    DialogRef dialog;
    enum { kPopUpCount = 6 };
    MenuRef menus[kPopUpCount] = {};
    short layoutItems[kLayoutItemCount] = {kUnitLabelItem, kSpheroidItem, kSpheroidLabelItem, kUnitItem,
                                           kStatePlaneLabelItem, kNAD27ZoneItem, kNAD83ZoneItem,
                                           kStatePlaneDatumItem};
    Rect layoutPlaces[kLayoutItemCount] = {};
    char newLabels[kParameterSlotCount][kParameterLabelSize] = {};
    char presentLabels[kParameterSlotCount][kParameterLabelSize] = {};
    char presentValues[kParameterSlotCount][kParameterLabelSize] = {};
    UtmZoneTyping zoneTyping;
};
