#pragma once
// Theme texts keep their layouts (up to 4,096 texts, then all go and the table starts again),
// so that a redraw does not lay the same text out anew. The table lives as long as the
// process; this lets every kept layout go now, for a caller that must end a step with what
// it allocated given back (a fuzz target's input).
void ForgetTheKeptThemeTexts();

// Drawn texts keep their laid-out layouts too (a fixed table of them, for the life of the
// process); this lets them go now, for the same callers.
void ForgetTheKeptDrawnTextLayouts();
