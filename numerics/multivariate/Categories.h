#pragma once
// The test by which data views accept a text as a category name.

// 1 when text holds a character other than a space; 0 for null, empty or all-space text.
int AValidCategory(const char* text);
