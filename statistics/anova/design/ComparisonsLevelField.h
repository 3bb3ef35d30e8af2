#pragma once
// The edit field of the multiple comparisons' α that the analyses of variance share:
// "Multiple Comparisons α:" reading 0.05 with the locale's decimal point.

class BaseWindow;

// Installs the field at that index; 0 without a palette or when the palette refuses it.
int InstallComparisonsLevelField(BaseWindow* parent, int index);
