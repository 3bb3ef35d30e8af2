#pragma once
// Start-up of the platform layer: GTK on the X11 backend when a display can be opened,
// headless otherwise (every module works either way).

// Answers 1 with a display, 0 headless. Called once, before any window exists; GTK may
// take its own options out of argv.
int PlatformInitialise(int* argc, char*** argv);

// SIGINT and SIGTERM, taken on the main thread from the GLib loop, call the handler the
// application set; without one they queue the 'aevt'/'quit' high-level event, so that
// quitting goes through the application's own quit handling.
void PostQuitEventOnSignal();
void SetEndSignalHandler(void (*handler)());
