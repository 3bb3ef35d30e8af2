#pragma once
// The picture of the screen a launch can leave behind (`quorel --screenshot PATH`): once
// start-up has ended and the first window (a document window when one opened, else the
// menu-bar window) has been drawn and flushed with no update pending, the screen is saved
// as a PNG and the application sends itself the quit event, ending the ordinary way.

// Starts watching for that moment (on a timer of the event loop).
// documentAsked: the launch opens documents, so their window is waited for (a while).
void ArmLaunchScreenshot(const char* path, bool documentAsked = false);
// True when the screenshot could not be written (the program then ends with status 1).
bool LaunchScreenshotFailed();
// Writes the whole screen as a PNG: written beside the target and renamed over it, so a
// failed write leaves no half file. 1, or 0 without a display or on failure.
int SaveScreenToPNG(const char* path);
