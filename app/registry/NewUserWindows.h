#pragma once
// The name rule of a new viewer: a final ".ws" of its one source's title (either case) is
// cut, so Viewer(12-1) Data.ws shows as Viewer(12-1) Data; longer extensions stay.
void CutTheWorksheetExtension(char* name);
