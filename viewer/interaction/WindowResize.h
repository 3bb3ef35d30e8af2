#pragma once
// Whether a new viewer (the constructor's and the file opening's expanding resize) grows to
// the screen's work area and shrinks to its page. On unless switched off; with it off, that
// one resize leaves the window at the size it was made with.
void SetNewViewersExpandToTheWorkArea(bool on);
bool NewViewersExpandToTheWorkArea();
