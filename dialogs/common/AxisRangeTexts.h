#pragma once
// What the range, start, stop and step fields of the axis dialogs mean, and what they show,
// for each kind of label format: numbers, dates in an extended date format, dates in a
// system date form, and times. The dialogs parse a field's text here at each key and at
// commit, and write the fields' texts here when an axis is installed or refreshed.
//
// Every reader answers 1 with its values when the text can be read and 0, with the
// outputs untouched, when it cannot; the caller decides whether that deserves an alert.
// Date and time values are seconds since 1 January 1904 (system dates and times) or the
// extended date translator's values; the undefined value is UNDEFINED_VALUE.
#include <cstddef>

class ExtendedDateTimeObject;

// ---- numbers
enum class RangeTextForm : int { kUnreadable = 0, kOneNumber = 1, kPair = 2 };
// A minimum (maximum) field: "a;b" of two legal numbers sets the limit a and the start
// (stop) b; one legal number v sets the limit v and the start (stop) from the start (stop)
// field's own text when that is a legal number, else v.
RangeTextForm ReadNumericRangeText(const char* text, const char* boundFieldText, double* limit, double* bound);
// A legal number (the step, the start or stop field, a fixed position).
int ReadNumericFieldText(const char* text, double* value);

// ---- dates and times
// A time of day typed in the system's form.
int ReadTimeRangeText(const char* text, double* value);
// A date typed in the system's form.
int ReadSystemDateRangeText(const char* text, double* value);
// A date typed for an axis in an extended date format: the translator reads it in that
// format, taking what the text leaves out from defaultDate, and the value is polished to the
// format's precision. "a;b" gives the limit a and the start (stop) b, b no less than a
// (a is lowered when polishing brings b below it). The translator is left in that format.
int ReadExtendedDateRangeText(const char* text, ExtendedDateTimeObject* translator, double defaultDate, int format,
                              const char* custom, double* limit, double* bound);

// ---- what the range fields of date and time axes show
// A limit of an extended-date axis in its format (the translator is left in that format).
void ExtendedDateRangeFieldText(double value, ExtendedDateTimeObject* translator, int format, const char* custom,
                                char* text, size_t capacity);
// A limit of a system-date axis in its date form (DateForm of foundation/dates).
void SystemDateRangeFieldText(double value, int dateForm, char* text, size_t capacity);
// A limit of a time axis, with seconds.
void TimeRangeFieldText(double value, char* text, size_t capacity);

// ---- steps of date and time axes
// The step of an extended-date axis from the typed number of intervals, clamped to 2 to 360.
double ExtendedDateStepFromIntervalText(const char* text, double minimum, double maximum);
// The number of intervals an extended-date axis shows for its step (a step of 0 or less
// counts as an eleventh of the range), clamped to 2 to 360.
int ExtendedDateIntervalCount(double minimum, double maximum, double step);
enum class IntervalKind : int { kDate = 0, kTime = 1 };
// "days/months/years" or "hours/minutes/seconds"; blanks, ":", ";" and "|" count as "/". A
// date interval is the date value of day d + 1, month m + 1, year y + 1904; a time interval
// h hours, m minutes and s seconds. 0 when the text is no three numbers (each part is
// truncated and must lie within -9999 to 9999).
int ReadIntervalText(const char* text, IntervalKind kind, double* step);
// The shown text of a step: "d/m/y" counted as above, or "h/m/s".
void IntervalText(double step, IntervalKind kind, char* text, size_t capacity);
