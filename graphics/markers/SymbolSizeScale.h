#pragma once
// The factor by which a marker symbol's drawn size differs from its nominal size.
double GetSymbolSizeScaleForAGivenSymbolNumber(int symbol);
