#pragma once
// How often each stand-in of the worksheet and database windows was reached (their
// construction fails until the windows exist); the document tests read it.
long WorksheetStubCalls(const char* name);
