#pragma once
// How often each stand-in dialog of the worksheet window was made; the worksheet tests read
// it.
long DialogStubCalls(const char* name);
