#pragma once
// How often each stand-in of the import subsystem was reached; the document tests read it
// until the importers exist.
long ImportStubCalls(const char* name);
// The kind of the last import session asked for (1 text, 8 shapefile); 0 before any.
int LastImportSessionKind();
