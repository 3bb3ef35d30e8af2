#pragma once
// Tests of the page drawing watch each chart that the print dispatch is asked to draw: the
// observer runs with the chart loaded, just before its drawer, and may act as a drawer
// would (append an equation text, raise a change request). Null stops watching.
class BXGraphicsViewerWindow;
void SetPrintDispatchObserver(void (*observer)(BXGraphicsViewerWindow* viewer));
