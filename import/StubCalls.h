#pragma once
// How often each stand-in of the import subsystem was reached; the document tests read it
// until the importers exist.
long ImportStubCalls(const char* name);
