#pragma once
// How often each stand-in of the viewer's file-facing stubs was reached (the proxy file of
// a viewer without one); tests read it.
long ViewerStubCalls(const char* name);
