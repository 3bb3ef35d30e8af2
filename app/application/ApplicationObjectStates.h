#pragma once
// The application object's object-state snapshots: named ObjectSelectionStateItem records,
// owned here. The layer stands on the statistics plug-ins (GlobalApplicationClass derives
// from it) and calls nothing above it, so a file that takes or reads snapshots includes this
// header and reaches the object through TheApplicationObjectStates().
#include "app/application/ApplicationStatisticsPlugins.h"

class ApplicationObjectStates : public ApplicationStatisticsPlugins {
public:
    // The list, made on first use (null only without memory).
    SearchableBxNamedObjectList* GetPointerToListOfObjectStates();
    // For each text variable of the view holding symbolic marker records, a snapshot of
    // event kind 4 taken from it, named "variable:first source without its extension:number
    // of sources", added when no snapshot has that name yet.
    void ShuffleInPermanentObjectRecords(BXVirtualDataBase* view);
    // A snapshot of the view named "Snapshot " and the new count.
    void AddNewObjectStateRecord(BXVirtualDataBase* view, int32_t event);
    // Snapshot i (its insertion position) and its entry deleted.
    void DeleteObjectStateRecord(long index);

protected:
    void KillTheListOfObjectStates();
};

// The application object's object-state snapshots; null while no application object exists.
ApplicationObjectStates* TheApplicationObjectStates();
