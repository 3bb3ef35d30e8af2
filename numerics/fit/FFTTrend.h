#pragma once
// The FFT trend curve kind: the data ordered along x and averaged over equal x, its real
// discrete Fourier transform taken forward and back, and the three series written to the
// diagnostic file "FFTDUMP". The curve itself is the constant 1 over [0, 1].
//
// The transforms are FFTW's real-to-half-complex pair, unnormalised, with the results
// in FFTPACK's half-complex order: the zero-frequency sum, then the real and imaginary
// part of each frequency, and for an even length the last real part alone.

// The folder that receives diagnostic files of the numerics; null or empty sets none, and
// then no diagnostic file is written anywhere. The application gives its private temporary
// folder.
void SetNumericsDiagnosticFolder(const char* path);
// The folder set, or the empty text.
const char* GetNumericsDiagnosticFolder();

// In place: the forward real transform of n values, result in FFTPACK order. Length 1 is
// left as it is. 1, or 0 (data unchanged) for n < 1 or when no memory or plan can be had.
int RealForwardTransformInFFTPACKOrder(double* data, int n);
// In place: the unnormalised backward transform of n values in FFTPACK order, giving the
// series times n. Length 1 is left as it is. 1, or 0 as above.
int RealBackwardTransformFromFFTPACKOrder(double* data, int n);

class FFTTrendObject {
public:
    // *ok = 1 when the transforms were made: at least 3 pairs with at least 2 distinct x.
    FFTTrendObject(const double* x, const double* y, long n, int* ok);
    ~FFTTrendObject();
    double GetYvalueAtX(double x);
    void GetXminAndXmax(double* xMin, double* xMax);

    double xMinimum = 0;
    double xMaximum = 0;
    double yMinimum = 0;
    double yMaximum = 0;
    int m = 0;   // distinct x values used for the transform
};
