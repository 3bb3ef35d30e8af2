#pragma once
// The application object's shared values: the one empty text handed out for absent texts,
// the black and light grey every window draws with, and the counter of unique identifiers.
// It is the lowest topic of the application object (the number format and every topic above
// it derive from it) and reads only its state, so the worksheet model and the data views,
// which need nothing else of the object, include this header and reach the object through
// TheApplicationSharedValues().
#include "app/application/GlobalApplicationState.h"

class ApplicationSharedValues : public GlobalApplicationState {
public:
    // The one empty text handed out for absent texts; callers never write through it.
    char* GetPointerToEmptyString() { return TheEmptyString; }
    RGBColor* GetBlackColor() { return &TheBlackColor; }
    RGBColor* GetLightGrayColor() { return &TheLightGrayColor; }
    // Adds one to the run-time flags' counter (1000 at start) and answers it.
    long GetNewUniqueID();
};

// The application object's shared values; null while no application object exists.
ApplicationSharedValues* TheApplicationSharedValues();
