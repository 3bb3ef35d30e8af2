#pragma once
// One progress line of the splash screen, drawn with the label theme font with its bottom
// at (x, y). Kept apart from the application object's header because the theme-text
// helpers it uses name the font styles differently.
void DrawSplashProgressText(long x, long y, const char* text);
