#pragma once
// How often the stand-ins of the recent-files lists were reached (UpdateRecentStateOnFiles,
// KillRecentFilesManagement); the quit tests read it.
long ApplicationStubCalls(const char* name);
