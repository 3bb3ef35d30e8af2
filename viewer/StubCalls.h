#pragma once
// How often each stand-in of the viewer-file subsystem was reached; the document tests
// read it until viewer files open.
long ViewerStubCalls(const char* name);
