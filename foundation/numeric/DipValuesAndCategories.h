#pragma once
// Dip values (an angle with an optional direction letter, as geologists type 45N or 30)
// packed into one double and converted to and from text; category codes of texts and
// rounded numbers; joining vectors of doubles; power-of-two tests for texture sizes.
//
// Internal dip value: the angle in degrees (-90 to 90) plus 0 for no letter, 101 for N,
// 201 for S, 301 for E and 401 for W. Valid values lie from -90 up to (not including) 500;
// the undefined value stands for a missing dip.
#include <cstddef>
#include <cstdint>

// 1 and the value; 0 for an angle outside -90..90 or a letter (either case) that is not a
// blank, N, S, E or W.
int Stereo_TransformSymbolicToInternalRep(double angle, char letter, double* internal);
// 1 with the angle and the letter (a blank for none); 0 outside the valid ranges.
int Stereo_TransformInternalRepToSymbolicRep(double internal, double* angle, char* letter);
// The angle alone; the undefined value stays undefined.
double Stereo_TransformInternalRepOfDipTo0_90(double internal);
// Blanks removed, a last letter E, N, S or W (either case) taken as the direction, the rest
// read as a number and held inside -90..90 ("45 n" gives 146, "-95" gives -90). The
// undefined value for a null or empty text or one whose rest is not a number. The
// size-taking form reads at most length bytes; texts of any length are read whole.
double GetInternalDipValueFromString(const char* text);
double GetInternalDipValueFromString(const char* text, size_t length);
// The angle with decimals (held to 0..12) decimals followed by the letter, or a blank when
// there is none: "45.0N", "30.0 ". An undefined or invalid value gives the empty text. The
// forms without a size write at most 64 bytes.
void FillInStringValueFromInternalDipValue(double value, char* text, int decimals);
void FillInStringValueFromInternalDipValue(double value, char* text);
void FillInStringValueFromInternalDipValue(double value, char* text, size_t size, int decimals);
// The one-decimal form as a length-prefixed string; an undefined or invalid value leaves
// the output as it was.
void FillInPStringValueFromInternalDipValue(double value, unsigned char* text);

// Codes 0, 1, 2, ... in the order in which distinct texts (exact bytes) first occur. An
// empty input writes nothing; without memory for the working list no code is written.
void StuffDFPArrWithUniqueIntIDsFromTextArray(char** texts, double* codes, int32_t n);
// Also a new array (the caller's; the texts stay the input's) of the first occurrence of
// each distinct text in code order, and their number (1 for an empty input, which gives
// null, as does no memory).
char** StuffDFPArrWithUniqueIntIDsFromTextArrayReturnCreatedPointerToTextIDsAndNumUnique(char** texts,
                                                                                         double* codes, int32_t n,
                                                                                         int32_t* numUnique);
// Each value becomes its nearest integer, then that integer's code. The number of distinct
// integers; 0 (values unchanged) for no values or no memory.
int32_t StuffDFPArrWithUniqueIntIDsFromTheProvidedDFPArrayNearestIntWillBeUsedReturnNumLevels(double* values,
                                                                                             int32_t n);

// A new vector of a followed by b; both inputs are deleted (delete[]) in every case. Null
// and *count 0 when na + nb is 0 or less or without memory.
double* CreateConcatenatedVectorAlwaysDeleteSources(double* a, int32_t na, double* b, int32_t nb, int32_t* count);
// *vector becomes a new vector of the old values followed by the source's, and *count
// grows by n. 0 for a null source or n of 0 or less, and 0 with the vector and count as
// they were when no memory is left.
int AppendVectorToVector(const double* source, int32_t n, double** vector, int32_t* count);

// 1 when at most one bit is set (0 included).
int IsThisValuePowerOfTwo(uint32_t value);
// The smallest power of two not below the value; 0 for 0 and for values above 2^31,
// which have no 32-bit power of two above them.
uint32_t GiveMeNextPowerOf2(uint32_t value);
