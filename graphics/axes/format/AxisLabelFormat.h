#pragma once
// Axis label text: a tick value becomes the text of its label under the label format of an
// axis item (fixed or scientific notation, date, time, dip), then a polish pass applies the
// item's text options (power-of-ten exponents written as a superscript style run, grouping
// removed, leading zero, prefix, suffix, sign). Every axis drawer, every chart that draws
// its own axes and the data views make their label texts here.
//
// Texts are zero-terminated byte strings in the caller's buffer; nothing allocates. The
// forms without a size are those other code calls: they assume a buffer of
// kAxisLabelTextSize bytes (511 bytes and the terminating zero). The size-taking forms
// never write past size bytes: the prefix insertion and the suffix append are cut at a
// UTF-8 character boundary, so a long prefix or suffix read from a file shortens the label
// instead of overrunning it. A size of 0 writes nothing.
//
// The formatters read the separators, the style-run marks and the multiplication sign of
// the flag record, and set the application's shared number format, which stays in force
// afterwards. This header includes no window or dialog header (the data views use it).
#include <cstddef>

class AxisPropertyItem;
struct VariableFormatRec;

// The label buffers of the axis drawers: 511 bytes of text and the terminating zero.
inline constexpr size_t kAxisLabelTextSize = 512;

// The label text of one value under an axis item: a null item gives the plain "%g" text;
// dates (kind 12), times (13) and dips (9) their own texts; numbers the shared number
// format set from the item's label format, then the item's polish pass.
void CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(AxisPropertyItem* item, double value, char* out);
void CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(AxisPropertyItem* item, double value, char* out, size_t size);

// The polish pass with the options of an axis item, in place.
void PolishLabelnumbersAccordingToAxisSetting(AxisPropertyItem* item, char* text);
void PolishLabelnumbersAccordingToAxisSetting(AxisPropertyItem* item, char* text, size_t size);

// The same pass with its options one by one (charts whose axis records are not axis
// items). scientificStyle above 1 rewrites the exponent as a power of ten; 0 and 1 keep
// the "E" form. No only-positive step.
void PolishLabelnumbersAccordingToAxisSetting(VariableFormatRec* format, int scientificStyle, int skipThousandSeparator,
                                              int logLabelBehaviour, int leadingZero, int prefixOn, char* prefix, int suffixOn,
                                              char* suffix, char* text);
void PolishLabelnumbersAccordingToAxisSetting(VariableFormatRec* format, int scientificStyle, int skipThousandSeparator,
                                              int logLabelBehaviour, int leadingZero, int prefixOn, char* prefix, int suffixOn,
                                              char* suffix, char* text, size_t size);

// Label text from a format record and options one by one.
void ProvideStringAccordingToVariableFormatRec(double value, VariableFormatRec* format, int dateTimeFormatNumber,
                                               char* customDateFormat, int standardScientific, int skipThousandSeparator,
                                               int leadingZero, int prefixOn, int suffixOn, char* prefix, char* suffix, char* out);
void ProvideStringAccordingToVariableFormatRec(double value, VariableFormatRec* format, int dateTimeFormatNumber,
                                               char* customDateFormat, int standardScientific, int skipThousandSeparator,
                                               int leadingZero, int prefixOn, int suffixOn, char* prefix, char* suffix, char* out,
                                               size_t size);

// The polish pass of ProvideStringAccordingToVariableFormatRec: the power-of-ten rewrite
// when standardScientific is 0; no log-label and no only-positive step.
void PolishLabelnumbersAccordingToSettings(VariableFormatRec* format, int standardScientific, int skipThousandSeparator,
                                           int leadingZero, int prefixOn, char* prefix, int suffixOn, char* suffix, char* text);
void PolishLabelnumbersAccordingToSettings(VariableFormatRec* format, int standardScientific, int skipThousandSeparator,
                                           int leadingZero, int prefixOn, char* prefix, int suffixOn, char* suffix, char* text,
                                           size_t size);

// The label text of a tick as the axis drawers make it: the shared number format is the
// one the drawer set for the side (SetAxisNumberFormatForItem, or for a decade
// SetAxisNumberFormatForLogDecade); dates and times have their own texts, dips have no
// branch of their own and are labelled as plain numbers; numbers get the item's polish.
void FormatAxisTickLabel(AxisPropertyItem* item, double value, char* out, size_t size);
// The shared number format of an axis side: the item's scientific bit and decimals, with
// a two-digit exponent.
void SetAxisNumberFormatForItem(AxisPropertyItem* item);
// The shared number format for the labels of one decade of a logarithmic axis whose log
// label behaviour is on: scientific notation keeps 0 decimals; fixed notation has 0
// decimals for values of 1 and more and -k for a value of the decade 10^k, k negative.
void SetAxisNumberFormatForLogDecade(AxisPropertyItem* item, double value);

// Decade roundings of decimal logarithms. RoundToCorrectIntegerForLog: nearest integer,
// halves away from zero (a not-a-number rounds as a positive value). ...MinValue: the
// largest integer not above x. Both saturate at the int range.
int RoundToCorrectIntegerForLog(double x);
int RoundToCorrectIntegerForLogMinValue(double x);
