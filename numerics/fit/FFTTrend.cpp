/*
 * Turns x-y pairs into one series ordered along x, sends it through a forward and a backward real
 * transform, and keeps only the data ranges and the series length. The constructor does all the
 * work at once; the transformed values leave it only as diagnostic text. Both public transforms
 * share one routine, which takes its plan from a process-wide cache. The diagnostic folder is
 * process-wide too, and it must be set before an object is constructed for that object to leave a
 * dump.
 */
#include "numerics/fit/FFTTrend.h"

#include "foundation/numeric/Sorting.h"
#include "foundation/text/CoreText.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/PairRanges.h"

#include <fftw3.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A function-local static is built on first use, so the folder can be set or read during the
// start-up of other statics.
std::string& DiagnosticFolder()
{
    static std::string folder;
    return folder;
}

// Plans are made once per length and direction and reused on any aligned buffer; they
// are released when the program ends.
struct PlanPair {
    fftw_plan forward = nullptr;
    fftw_plan backward = nullptr;
};

struct PlanCache {
    std::map<int, PlanPair> plans;
    ~PlanCache()
    {
        for (auto& entry : plans) {
            if (entry.second.forward) fftw_destroy_plan(entry.second.forward);
            if (entry.second.backward) fftw_destroy_plan(entry.second.backward);
        }
        plans.clear();
        // fftw_cleanup leaves existing plans undefined, so it has to follow the destroy calls.
        fftw_cleanup();
    }
};

// Asking for a new length inserts a pair of null plans, and only the requested direction is then
// made. A failed attempt stays null, so the next call tries again.
fftw_plan PlanFor(int n, bool forward)
{
    static PlanCache cache;
    PlanPair& pair = cache.plans[n];
    fftw_plan& plan = forward ? pair.forward : pair.backward;
    if (!plan) {
        double* scratch = fftw_alloc_real(static_cast<size_t>(n));
        if (!scratch) return nullptr;
        // FFTW_ESTIMATE plans without touching the buffer's contents.
        plan = fftw_plan_r2r_1d(n, scratch, scratch, forward ? FFTW_R2HC : FFTW_HC2R, FFTW_ESTIMATE);
        fftw_free(scratch);
    }
    return plan;
}

// FFTW's half-complex order r0, r1, ..., r(n/2), i((n+1)/2-1), ..., i1 into FFTPACK's
// r0, r1, i1, r2, i2, ... (and r(n/2) last for even n), and back.
void FFTWToFFTPACK(const double* hc, double* out, int n)
{
    out[0] = hc[0];
    // For n = 5 the input r0 r1 r2 i2 i1 becomes r0 r1 i1 r2 i2: k = 1 takes hc[1] and hc[4], k =
    // 2 takes hc[2] and hc[3].
    for (int k = 1; 2 * k < n; ++k) {
        out[2 * k - 1] = hc[k];
        out[2 * k] = hc[n - k];
    }
    // The middle frequency of an even length has no imaginary part, so the loop stops short of it:
    // for n = 6, hc[3] goes to out[5].
    if (n % 2 == 0 && n > 1) out[n - 1] = hc[n / 2];
}

// The two arrays must not overlap, since entries are moved to new places without being saved
// first.
void FFTPACKToFFTW(const double* in, double* hc, int n)
{
    hc[0] = in[0];
    for (int k = 1; 2 * k < n; ++k) {
        hc[k] = in[2 * k - 1];
        hc[n - k] = in[2 * k];
    }
    if (n % 2 == 0 && n > 1) hc[n / 2] = in[n - 1];
}

int Transform(double* data, int n, bool forward)
{
    if (!data || n < 1) return 0;
    if (n == 1) return 1;
    fftw_plan plan = PlanFor(n, forward);
    if (!plan) return 0;
    double* a = fftw_alloc_real(static_cast<size_t>(n));
    double* b = fftw_alloc_real(static_cast<size_t>(n));
    // The caller's array is first written after this check, which is why a failure leaves it
    // unchanged.
    if (!a || !b) {
        fftw_free(a);
        fftw_free(b);
        return 0;
    }
    if (forward) {
        std::memcpy(a, data, sizeof(double) * static_cast<size_t>(n));
        fftw_execute_r2r(plan, a, b);
        FFTWToFFTPACK(b, data, n);
    } else {
        FFTPACKToFFTW(data, a, n);
        fftw_execute_r2r(plan, a, b);
        std::memcpy(data, b, sizeof(double) * static_cast<size_t>(n));
    }
    fftw_free(a);
    fftw_free(b);
    return 1;
}

void AppendBlock(std::string* text, const double* values, int n)
{
    text->append("\n\n");
    char number[kRealToStrMaximum];
    for (int i = 0; i < n; ++i) {
        realtostr(number, sizeof number, values[i]);
        if (number[0]) {
            text->append(number);
            text->push_back(' ');
        }
        // The line break is added even when the number gives no text, so line i of a block still
        // belongs to value i.
        text->push_back('\n');
    }
}

// Writes the text as folder/FFTDUMP through a new temporary file in that folder renamed
// over the old name, so a link of that name is replaced, never written through.
void WriteDump(const std::string& folder, const std::string& text)
{
    std::string target = folder + "/FFTDUMP";
    std::vector<char> name(folder.begin(), folder.end());
    const char* pattern = "/.FFTDUMP-XXXXXX";
    // The extra 1 copies the terminating NUL, which mkstemp needs and the vector lacks.
    name.insert(name.end(), pattern, pattern + std::strlen(pattern) + 1);
    int fd = mkstemp(name.data());
    if (fd < 0) return;
    const char* p = text.data();
    size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        ssize_t wrote = write(fd, p, left);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            ok = false;
            break;
        }
        // write may take only part of the text, so the rest is offered again from where it
        // stopped.
        p += wrote;
        left -= static_cast<size_t>(wrote);
    }
    // A delayed write error can surface at close, so it also keeps the incomplete file from
    // replacing the old dump.
    if (close(fd) != 0) ok = false;
    if (!ok || rename(name.data(), target.c_str()) != 0) unlink(name.data());
}

} // namespace

void SetNumericsDiagnosticFolder(const char* path)
{
    // Null is mapped to an empty text because a std::string cannot be assigned from a null
    // pointer.
    DiagnosticFolder() = path ? path : "";
}

// The pointer refers to the shared string itself, so a later change of folder can invalidate it.
const char* GetNumericsDiagnosticFolder()
{
    return DiagnosticFolder().c_str();
}

int RealForwardTransformInFFTPACKOrder(double* data, int n)
{
    return Transform(data, n, true);
}

int RealBackwardTransformFromFFTPACKOrder(double* data, int n)
{
    return Transform(data, n, false);
}

FFTTrendObject::FFTTrendObject(const double* x, const double* y, long n, int* ok)
{
    *ok = 0;
    if (n < 2 || !x || !y || n > INT32_MAX) return;
    // The ranges cover the pairs as given, before equal x are merged, and stay set even if a later
    // step fails.
    FindRangesOfPairs(x, y, n, &xMinimum, &xMaximum, &yMinimum, &yMaximum);
    int32_t* order = new (std::nothrow) int32_t[n];
    if (!order) return;
    SortDPFVectorIndex(x, order, static_cast<int32_t>(n));
    double* columns[] = {const_cast<double*>(x), const_cast<double*>(y)};
    long count = 0;
    double** merged = CreateSortedAndOverLapCorrectedVectors(columns, order, 1, 0, n, &count);
    delete[] order;
    if (!merged) return;
    // The series is taken over from the merged result, so it alone remains to be freed at the end.
    double* series = merged[0];
    delete[] merged[1];
    delete[] merged;
    m = static_cast<int>(count);

    const std::string& folder = DiagnosticFolder();
    const bool dump = !folder.empty();
    std::string text;
    // Each block is recorded before the next transform overwrites the series in place.
    if (dump) AppendBlock(&text, series, m);
    int made = RealForwardTransformInFFTPACKOrder(series, m);
    if (made && dump) AppendBlock(&text, series, m);
    if (made) made = RealBackwardTransformFromFFTPACKOrder(series, m);
    if (made && dump) AppendBlock(&text, series, m);
    // A dump that cannot be written does not change the result reported through ok.
    if (made && dump) WriteDump(folder, text);
    delete[] series;
    *ok = made;
}

FFTTrendObject::~FFTTrendObject() = default;

double FFTTrendObject::GetYvalueAtX(double)
{
    return 1.0;
}

// Gives the fixed interval of the constant curve, not the data's own xMinimum and xMaximum; either
// pointer may be null.
void FFTTrendObject::GetXminAndXmax(double* xMin, double* xMax)
{
    if (xMin) *xMin = 0.0;
    if (xMax) *xMax = 1.0;
}
