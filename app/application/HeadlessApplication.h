#pragma once
// The headless application object of tests, tools and benchmarks: made and released by two
// calls, so that a program that only needs the application's data services to exist (colours,
// number formats, unique identifiers, the date translator) does not read the class.

// Makes the headless application object (after the global flag records) and sets the
// number format of start-up (fixed, 4 decimals). 1, or 0 when it cannot be made.
int CreateTheHeadlessApplicationObject();
void DisposeTheHeadlessApplicationObject();

class GlobalApplicationClass;
// The one application object, null while none exists (its calls: GlobalApplicationClass.h).
extern GlobalApplicationClass* TheGlobalApplicationClass;
