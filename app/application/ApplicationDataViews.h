#pragma once
// The application object's notices of the data views (application): the count of announced
// type mismatches between merged sources' variables (announced once per run), and the window
// the charts are being built for, which is told the filter state of its pipeline. The layer
// stands on the close-down requests (GlobalApplicationClass derives from it) and calls nothing
// above it, so a data view that reports includes this header and reaches the object through
// TheApplicationDataViews().
#include "app/application/ApplicationCloseDown.h"

class ApplicationDataViews : public ApplicationCloseDown {
public:
    // Type mismatches between the variables of merged sources are announced once per run:
    // the count of announcements, 0 at start.
    long GetVariableTypeMismatchCount() const { return TheVariableTypeMismatchCount; }
    void RaiseVariableTypeMismatchCount() { TheVariableTypeMismatchCount += 1; }
    // The window the charts are being built for, told the filter state of its pipeline.
    void ThisIsTheWindowCurrentlyProcessingPipelineForFilter(BaseWindow* window) { TheFilterStateWindow = window; }
    void ThisIsTheFilterstateOfThisPipeline(int someFilteredOut, int someOutsideZoom);
};

// The application object's data-view notices; null while no application object exists.
ApplicationDataViews* TheApplicationDataViews();
