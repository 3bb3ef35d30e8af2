#pragma once
// Whether a new viewer (the constructor's and the file opening's expanding resize) grows to
// the screen's work area and shrinks to its page. Off until the viewer tests that rely on a
// new viewer keeping its created size make their own size; with it off, that one resize
// leaves the window as it is.
void SetNewViewersExpandToTheWorkArea(bool on);
bool NewViewersExpandToTheWorkArea();
