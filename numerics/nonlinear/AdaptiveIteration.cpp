// The adaptive nonlinear least-squares iteration in reverse communication: the caller
// evaluates residuals (IV(1) = 1) and Jacobians (IV(1) = 2) and calls again. Each iteration
// computes a trust-region step from the Gauss-Newton model (a Levenberg-Marquardt step
// from the QR factorisation of J) or from the model augmented by the secant approximation S
// (a Goldfeld-Quandt-Trotter step by Cholesky factorisations), assesses it (accept, retry
// with another radius or model, or stop with a convergence code), updates S by the secant
// condition and the scale vector by the column norms of J. The arithmetic follows the
// published algorithm (version 2.2); nothing is printed, the parameter check logs short
// codes instead, and residuals or Jacobians with values that are not finite count as not
// computable.
#include "numerics/nonlinear/UserRegression.h"

#include "foundation/log/ErrorLog.h"
#include "numerics/nonlinear/IterationSubscripts.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr double kIterationEpsilon = 2.220446049250313e-16;   // 2^-52

bool IterationAllFinite(const double* v, int count)
{
    // A value is not finite when its exponent bits are all set: adding one at the exponent's
    // lowest bit then carries into the sign bit. Taken 256 values at a time with integer
    // operations only, a block needs no branch per value.
    constexpr uint64_t kExponent = 0x7ff0000000000000ULL, kExponentOne = 0x0010000000000000ULL;
    for (int first = 1; first <= count; first += 256) {
        const int last = std::min(count, first + 255);
        uint64_t carried = 0;
        for (int i = first; i <= last; ++i) {
            uint64_t bits;
            std::memcpy(&bits, &v[i], sizeof bits);
            carried |= (bits & kExponent) + kExponentOne;
        }
        if (carried >> 63) return false;
    }
    return true;
}

} // namespace

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Older_Vs_LAst(int* iv, double* v)
{
    using namespace nl2;
    iv[1] = 12;
    iv[kCovprt] = 1;
    iv[kCovreq] = 1;
    iv[kDtype] = 1;
    iv[kInits] = 0;
    iv[kMxfcal] = 200;
    iv[kMxiter] = 150;
    iv[kOutlev] = 1;
    iv[kParprt] = 1;
    iv[kPrunit] = Finn_Consonanter_Mellom(1);
    iv[kSolprt] = 1;
    iv[kStatpr] = 1;
    iv[kX0prt] = 1;

    const double machep = LEAST_SQR_TEMP(3);
    v[kAfctol] = machep > 1e-10 ? machep * machep : 1e-20;
    v[kCosmin] = std::fmax(1e-6, 1e2 * machep);
    v[kDecfac] = 0.5;
    const double sqteps = LEAST_SQR_TEMP(4);
    v[kDelta0] = sqteps;
    v[kDfac] = 0.6;
    v[kDinit] = 0.0;
    const double mepcrt = std::cbrt(machep);
    v[kDltfdc] = mepcrt;
    v[kDltfdj] = sqteps;
    v[kD0init] = 1.0;
    v[kEpslon] = 0.1;
    v[kFuzz] = 1.5;
    v[kIncfac] = 2.0;
    v[kJtinit] = 1e-6;
    v[kLmax0] = 100.0;
    v[kPhmnfc] = -0.1;
    v[kPhmxfc] = 0.1;
    v[kRdfcmn] = 0.1;
    v[kRdfcmx] = 4.0;
    v[kRfctol] = std::fmax(1e-10, mepcrt * mepcrt);
    v[kRlimit] = LEAST_SQR_TEMP(5);
    v[kTuner1] = 0.1;
    v[kTuner2] = 1e-4;
    v[kTuner3] = 0.75;
    v[kTuner4] = 0.5;
    v[kTuner5] = 0.75;
    v[kXctol] = sqteps;
    v[kXftol] = 1e2 * machep;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::SjekkParametre(int* iv, int& n, int& nn, int& p, double* v)
{
    using namespace nl2;
    if (iv[1] == 0) Older_Vs_LAst(iv, v);
    const int iv1 = iv[1];
    if (iv1 == 12) {
        if (!(nn >= n && n >= p && p >= 1)) {
            iv[1] = 16;
            SendCharMessage("@ UserReg 67  dh");
            return;
        }
        // The defaults also go into the copy area, where later calls see what was changed.
        int scratchIv[26] = {0};
        double defaults[kLastSetting + 1] = {0};
        Older_Vs_LAst(scratchIv, defaults);
        for (int k = kFirstSetting; k <= kLastSetting; ++k) v[kParsv1 + k - kFirstSetting] = defaults[k];
        iv[kDtype0] = scratchIv[kDtype];
        iv[kOldn] = n;
        iv[kOldnn] = nn;
        iv[kOldp] = p;
    } else {
        if (!(n == iv[kOldn] && nn == iv[kOldnn] && p == iv[kOldp])) {
            iv[1] = 17;
            SendCharMessage("@ UserReg 67h");
            return;
        }
        if (!(iv1 <= 11 && iv1 >= 1)) {
            iv[1] = 50;
            SendCharMessage("@ 1..12 ", static_cast<long>(iv1));
            return;
        }
    }

    // The accepted range of each of V(19) to V(45).
    const double tiny = LEAST_SQR_TEMP(1), machep = LEAST_SQR_TEMP(3), big = LEAST_SQR_TEMP(6);
    const double low[27] = {1e-3, -0.99, 1e-3, 1e-2, 1.2, 1e-2, 1.2, 0, 0, 1e-3, -1, machep, tiny, machep,
                            0, 0, tiny, machep, 0, -10, 0, machep, 0, 1e10, machep, machep, 1.01};
    const double high[27] = {0.9, -1e-3, 10, 0.8, 100, 0.8, 100, 0.5, 0.5, 1, 1, big, big, 0.1,
                             1, 1, big, 1, big, big, big, 1, 1, LEAST_SQR_TEMP(5), 1, 1, 100};
    int m = 0;
    if (!(iv[kInits] >= 0 && iv[kInits] <= 2)) {
        m = 18;
        SendCharMessage("@ 1..12 asas");
    }
    for (int k = kFirstSetting; k <= kLastSetting; ++k) {
        const double vk = v[k];
        if (vk >= low[k - kFirstSetting] && vk <= high[k - kFirstSetting]) continue;
        m = k;
        SendCharMessage("@ Us reg 67 jki");
    }
    if (!(iv1 == 12 && v[kJtinit] > 0.0)) {
        for (int k = kJtol1; k <= kJtol0 + p; ++k) {
            if (v[k] > 0.0) continue;
            SendCharMessage("@ Us reg ty 7");
            m = k;
        }
    }
    if (m != 0) {
        iv[1] = m;
        return;
    }
    if (iv[kPrunit] == 0 || iv[kParprt] == 0) return;
    // Reports of changed settings (only when printing is on, never in this system).
    for (int k = kFirstSetting; k <= kLastSetting; ++k)
        if (v[k] != v[kParsv1 + k - kFirstSetting]) SendCharMessage("@ Us reg as ty 7");
    iv[kDtype0] = iv[kDtype];
    for (int k = kFirstSetting; k <= kLastSetting; ++k) v[kParsv1 + k - kFirstSetting] = v[k];
    if (iv1 != 12) return;
    if (!(v[kJtinit] > 0.0)) SendCharMessage("@ Us reg as QWWty 7");
    if (!(v[kD0init] > 0.0)) SendCharMessage("@ us reg hy 82l");
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Curve_Detach(double* d, int* iv, double** j, int& n, int& nn, int& p,
                                                          double* r, double* v, double* x)
{
    using namespace nl2;
    // V(i) as the start of a 1-based vector: V(i)[1] is v[i].
    auto V = [v](long i) { return v + i - 1; };
    int i, k, l, m, covirc;
    long g1, step1, w1, qtr1, rd1, h1, s1, x01, k1, lky1, temp1, temp2, g01, dig1;
    int stpmod = 0;
    double t, t1, e;
    const long pp1o2 = static_cast<long>(p) * (p + 1) / 2;
    // J as the iteration works on it: its own copy by columns, taken when a Jacobian comes.
    JacobianColumns jc{iterationColumns.data(), static_cast<long>(n) + 1};
    // the columns' starts, for the passes that take several columns at once
    std::vector<double*> columns;
    auto columnStarts = [&]() -> double* const* {
        columns.resize(static_cast<size_t>(p));
        for (int c = 1; c <= p; ++c) columns[c - 1] = jc.Column(c);
        return columns.data();
    };

    // Norms kept from an earlier call may be of columns rewritten since.
    columnNormsFresh = false;
    i = iv[1];
    if (i == 1) goto L20;
    if (i == 2) goto L50;
    SjekkParametre(iv, n, nn, p, v);
    i = iv[1] - 2;
    if (i < 1 || i > 10) return;
    switch (i) {
    case 7: case 9: goto L195;
    case 8: goto L160;
    case 10: goto L10;
    default: goto L350;
    }

L10: // initialisation and storage allocation
    iv[kNiter] = 0;
    iv[kNfcall] = 1;
    iv[kNgcall] = 1;
    iv[kNfgcal] = 1;
    iv[kMode] = -1;
    iv[kStglim] = 2;
    iv[kToobig] = 0;
    iv[kCnvcod] = 0;
    iv[kCovmat] = 0;
    iv[kNfcov] = 0;
    iv[kNgcov] = 0;
    iv[kKalm] = -1;
    iv[kRadinc] = 0;
    iv[kS] = kJtol1 + 2 * p;
    iv[kX0] = iv[kS] + static_cast<int>(pp1o2);
    iv[kStep] = iv[kX0] + p;
    iv[kStlstg] = iv[kStep] + p;
    iv[kDig] = iv[kStlstg] + p;
    iv[kG] = iv[kDig] + p;
    iv[kLky] = iv[kG] + p;
    iv[kRd] = iv[kLky] + p;
    iv[kRsave] = iv[kRd] + p;
    iv[kQtr] = iv[kRsave] + n;
    iv[kH] = iv[kQtr] + n;
    iv[kW] = iv[kH] + static_cast<int>(pp1o2);
    iv[kLmat] = iv[kW] + 4 * p + 7;
    if (v[kDinit] >= 0.0) Neste_Kopy_Via_End_Dim_Mat(p, d, v[kDinit]);
    if (v[kJtinit] > 0.0) Neste_Kopy_Via_End_Dim_Mat(p, V(kJtol1), v[kJtinit]);
    if (v[kD0init] > 0.0) Neste_Kopy_Via_End_Dim_Mat(p, V(kJtol1 + p), v[kD0init]);
    v[kRad0] = 0.0;
    v[kStppar] = 0.0;
    v[kRadius] = v[kLmax0] / (1.0 + v[kPhmxfc]);
    iv[kModel] = iv[kInits] == 2 ? 2 : 1;
    if (iv[kInits] == 0) Neste_Kopy_Via_End_Dim_Mat(static_cast<int>(pp1o2), V(iv[kS]), 0.0);

L20: // the function value, half the sum of squares
    t = New_Eigen_Step_Search(n, r);
    // A norm beyond the limit, or residuals that are not all finite, could not be computed.
    if (!(t <= v[kRlimit]) || !IterationAllFinite(r, n)) iv[kToobig] = 1;
    if (iv[kToobig] == 0) v[kF] = t > std::sqrt(DBL_MIN) ? 0.5 * t * t : 0.0;
    if (iv[kMode] < 0) goto L40;
    if (iv[kMode] == 0) goto L350;
    goto L730;

L40:
    if (iv[kToobig] == 0) goto L60;
    iv[1] = 13;
    return;

L50: // make sure the Jacobian could be computed
    if (iv[kNfgcal] != 0) goto L60;
    iv[1] = 15;
    return;

L60: // the gradient
    {
        bool finite = true;
        if (jacobianInColumns == p && iterationColumns.size() == static_cast<size_t>(p) * (static_cast<size_t>(n) + 1)) {
            // the driver put this Jacobian straight into the columns, and may have found
            // them finite while it wrote them
            jc.values = iterationColumns.data();
            if (!differenceColumnsFinite)
                for (k = 1; k <= p && finite; ++k) finite = IterationAllFinite(jc.Column(k), n);
        } else {
            try {
                iterationColumns.resize(static_cast<size_t>(p) * (static_cast<size_t>(n) + 1));
            } catch (const std::bad_alloc&) {
                iv[1] = 15;   // no room to work on it: as good as not computed
                return;
            }
            jc.values = iterationColumns.data();
            // one pass along the rows: the copy, and whether every entry is finite
            for (i = 1; i <= n; ++i) {
                const double* row = j[i];
                for (k = 1; k <= p; ++k) {
                    jc.Column(k)[i] = row[k];
                    finite = finite && std::isfinite(row[k]);
                }
            }
        }
        jacobianInColumns = 0;
        differenceColumnsFinite = false;
        if (!finite) {
            iv[1] = 15;
            return;
        }
    }
    iv[kKalm] = -1;
    columnNormsFresh = false;   // a new Jacobian
    g1 = iv[kG];
    Punkt_Products(n, r, true, columnStarts(), p, &v[g1]);
    if (iv[kMode] > 0) goto L710;
    // update d and keep copies of r for later
    if (iv[kDtype] > 0) Lag_Mange_av_Informasjonen(d, iv, jc, n, nn, p, v);
    Lag_mange_av_EnD_matrisen(n, V(iv[kRsave]), r);
    Lag_mange_av_EnD_matrisen(n, V(iv[kQtr]), r);
    // d^-1 times the gradient
    g1 = iv[kG];
    dig1 = iv[kDig];
    for (i = 1; i <= p; ++i) v[dig1 + i - 1] = v[g1 + i - 1] / d[i];
    v[kDgnorm] = New_Eigen_Step_Search(p, V(dig1));
    if (iv[kCnvcod] != 0) goto L700;
    if (iv[kMode] == 0) goto L570;
    iv[kMode] = 0;

L160: // the main loop: the iteration limit
    k = iv[kNiter];
    if (k >= iv[kMxiter]) {
        iv[1] = 10;
        return;
    }
L170:
    iv[kNiter] = k + 1;
    // the radius
    if (k != 0) {
        step1 = iv[kStep];
        for (i = 1; i <= p; ++i) v[step1 + i - 1] *= d[i];
        v[kRadius] = v[kRadfac] * New_Eigen_Step_Search(p, V(iv[kStep]));
    }
    // the start of the next iteration
    x01 = iv[kX0];
    v[kF0] = v[kF];
    iv[kKagqt] = -1;
    iv[kIrc] = 4;
    iv[kH] = -std::abs(iv[kH]);
    iv[kSused] = iv[kModel];
    Lag_mange_av_EnD_matrisen(p, V(x01), x);

L190: // interrupts and the evaluation limit
    if (STOPX(0)) {
        iv[1] = 11;
        goto L205;
    }
    goto L200;
L195: // a restart after the evaluation limit or an interrupt
    if (v[kF] < v[kF0]) {
        v[kRadfac] = 1.0;
        k = iv[kNiter];
        goto L170;
    }
L200:
    if (iv[kNfcall] < iv[kMxfcal] + iv[kNfcov]) goto L210;
    iv[1] = 9;
L205:
    if (v[kF] >= v[kF0]) return;
    // an improved f at the limit: the gradient at x first
    iv[kCnvcod] = iv[1];
    goto L560;

L210: // a candidate step
    step1 = iv[kStep];
    w1 = iv[kW];
    if (iv[kModel] == 2) goto L240;
    // the Levenberg-Marquardt step
    qtr1 = iv[kQtr];
    if (iv[kKalm] < 0) {
        rd1 = iv[kRd];
        if (iv[kKalm] == -1) Get_Eig_Val_For_CT(nn, n, p, jc, V(rd1), &iv[kIpivot] - 1, iv[kIerr], 0, V(w1));
        Product_Cat_1_Detach(nn, n, p, jc, V(qtr1), iv[kIerr]);
    }
    h1 = iv[kH];
    if (h1 <= 0) {
        // R into H, packed by columns
        h1 = -h1;
        iv[kH] = static_cast<int>(h1);
        k1 = h1;
        rd1 = iv[kRd];
        v[k1] = v[rd1];
        for (i = 2; i <= p; ++i) {
            Lag_mange_av_EnD_matrisen(i - 1, V(k1 + 1), jc.Column(i));
            k1 += i;
            ++rd1;
            v[k1] = v[rd1];
        }
    }
    LevMarqDoStep(d, V(iv[kG]), iv[kIerr], &iv[kIpivot] - 1, iv[kKalm], p, V(qtr1), V(h1), V(step1), v, V(w1));
    goto L310;

L240: // the Goldfeld-Quandt-Trotter step of the augmented model
    if (iv[kH] <= 0) {
        // H = d^-1 (J'J + S) d^-1
        h1 = -iv[kH];
        iv[kH] = static_cast<int>(h1);
        s1 = iv[kS];
        if (iv[kKalm] == -1) {
            // J in its original form
            double* const* starts = columnStarts();
            std::vector<double> products(static_cast<size_t>(p));
            for (i = 1; i <= p; ++i) {
                t = 1.0 / d[i];
                Punkt_Products(n, jc.Column(i), true, starts, i, products.data());
                for (k = 1; k <= i; ++k) {
                    v[h1] = t * (products[k - 1] + v[s1]) / d[k];
                    ++h1;
                    ++s1;
                }
            }
        } else {
            // the QR factorisation has been applied to J
            const long smh = s1 - h1;
            const long h0 = h1 - 1;
            const int ipiv1 = iv[kIpivot];
            t1 = 1.0 / d[ipiv1];
            const long rd0 = iv[kRd] - 1;
            const double rdof1 = v[rd0 + 1];
            for (i = 1; i <= p; ++i) {
                const int ipivi = iv[kIpiv0 + i];
                h1 = h0 + static_cast<long>(ipivi) * (ipivi - 1) / 2;
                long ll = h1 + ipivi;
                long mm = ll + smh;
                t = 1.0 / d[ipivi];
                e = v[rd0 + i] * v[rd0 + i];
                if (i > 1) e += Punkt_Product(i - 1, jc.Column(i), jc.Column(i));
                v[ll] = (e + v[mm]) * t * t;
                if (i == 1) continue;
                ll = h1 + ipiv1;
                if (ipivi < ipiv1) ll += (static_cast<long>(ipiv1 - ipivi) * (ipiv1 + ipivi - 3)) / 2;
                mm = ll + smh;
                v[ll] = t * (rdof1 * jc.Column(i)[1] + v[mm]) * t1;
                if (i == 2) continue;
                for (k = 2; k < i; ++k) {
                    const int ipivk = iv[kIpiv0 + k];
                    ll = h1 + ipivk;
                    if (ipivi < ipivk) ll += (static_cast<long>(ipivk - ipivi) * (ipivk + ipivi - 3)) / 2;
                    mm = ll + smh;
                    v[ll] = t * (Punkt_Product(k - 1, jc.Column(i), jc.Column(k)) + v[rd0 + k] * jc.Column(i)[k] + v[mm])
                            / d[ipivk];
                }
            }
        }
    }
    AugmentedModelStep(d, V(iv[kDig]), V(iv[kH]), iv[kKagqt], V(iv[kLmat]), p, V(step1), v, V(w1));

L310: // r(x0 + step) wanted
    if (iv[kIrc] == 6) goto L350;
    {
        double one = 1.0;
        Kollate_Vectors(p, x, one, V(iv[kStep]), V(iv[kX0]));
    }
    ++iv[kNfcall];
    iv[1] = 1;
    iv[kToobig] = 0;
    return;

L350: // the assessment of the candidate step
    Do_Evaluer(d, iv, p, V(iv[kStep]), V(iv[kStlstg]), v, x, V(iv[kX0]));
    // switch models and restore r when told to
    if (iv[kSwitch] != 0) {
        iv[kH] = -std::abs(iv[kH]);
        iv[kSused] += 2;
        Lag_mange_av_EnD_matrisen(kNvsave, v, V(kVsave1));
    }
    if (iv[kRestor] != 0) Lag_mange_av_EnD_matrisen(n, r, V(iv[kRsave]));
    l = iv[kIrc] - 4;
    stpmod = iv[kModel];
    if (l > 0) {
        switch (l) {
        case 1: goto L410;
        case 2: goto L440;
        case 3: case 4: case 5: case 6: case 7: case 8: goto L450;
        case 9: goto L640;
        default: goto L570;
        }
    }
    {
        // decide whether to change models
        e = v[kPreduc] - v[kFdif];
        const long sstep = iv[kLky];
        s1 = iv[kS];
        NesteGangetabell(p, V(sstep), V(s1), V(iv[kStep]));
        double sttsst = 0.5 * Punkt_Product(p, V(iv[kStep]), V(sstep));
        if (iv[kModel] == 1) sttsst = -sttsst;
        if (std::fabs(e + sttsst) * v[kFuzz] >= std::fabs(e)) goto L400;
        // switch models
        iv[kModel] = 3 - iv[kModel];
        if (iv[kModel] == 1) iv[kKagqt] = -1;
        if (iv[kModel] == 2 && iv[kKalm] > 0) iv[kKalm] = 0;
        if (-2 < l) goto L480;
        iv[kH] = -std::abs(iv[kH]);
        iv[kSused] += 2;
        Lag_mange_av_EnD_matrisen(kNvsave, V(kVsave1), v);
        goto L420;
    }
L400:
    if (-3 < l) goto L480;
    // recompute the step with a smaller radius
    v[kRadius] = v[kRadfac] * v[kDstnrm];
    goto L190;
L410: // recompute the step, keeping r when it improved
    v[kRadius] = v[kRadfac] * v[kDstnrm];
L420:
    if (v[kF] >= v[kF0]) goto L190;
    Lag_mange_av_EnD_matrisen(n, V(iv[kRsave]), r);
    goto L190;
L440: // a step of length V(35) for the singular convergence test
    v[kRadius] = v[kLmax0];
    goto L210;
L450: // convergence or false convergence
    iv[kCnvcod] = l;
    if (v[kF] >= v[kF0]) goto L700;
    if (iv[kXirc] == 14) goto L700;
    iv[kXirc] = 14;

L480: // an acceptable step: lky = J(x0)' r(x)
    iv[kCovmat] = 0;
    lky1 = iv[kLky];
    if (iv[kKalm] < 0) {
        Punkt_Products(n, r, false, columnStarts(), p, &v[lky1]);
    } else {
        // the QR factorisation has been applied to J: Q' r, then the permuted R' of it
        qtr1 = iv[kQtr];
        Lag_mange_av_EnD_matrisen(n, V(qtr1), r);
        Product_Cat_1_Detach(nn, n, p, jc, V(qtr1), iv[kIerr]);
        EigenVector_Next_Iteration_A(3, &iv[kIpivot] - 1, jc, nn, p, V(iv[kRd]), V(qtr1), V(lky1), V(iv[kStlstg]));
    }
    // the gradient tests that may set V(16)
    if (iv[kIrc] == 3) {
        step1 = iv[kStep];
        temp1 = iv[kStlstg];
        temp2 = iv[kX0];
        if (stpmod != 2) {
            EigenVector_Next_Iteration_A(2, &iv[kIpivot] - 1, jc, nn, p, V(iv[kRd]), V(step1), V(temp1), V(temp2));
        } else {
            h1 = iv[kH];
            for (i = 1; i <= p; ++i) v[temp2 + i - 1] = d[i] * v[step1 + i - 1];
            NesteGangetabell(p, V(temp1), V(h1), V(temp2));
            for (i = 1; i <= p; ++i) v[temp1 + i - 1] *= d[i];
        }
    }
L560: // keep the old gradient and ask for the new one
    ++iv[kNgcall];
    Lag_mange_av_EnD_matrisen(p, V(iv[kW]), V(iv[kG]));
    iv[1] = 2;
    return;

L570: // g0 = g - g0
    {
        g01 = iv[kW];
        g1 = iv[kG];
        double minusOne = -1.0;
        Kollate_Vectors(p, V(g01), minusOne, V(g01), V(g1));
        step1 = iv[kStep];
        temp1 = iv[kStlstg];
        temp2 = iv[kX0];
        if (iv[kIrc] == 3) {
            // temp1 = d^-1 (Hessian step + (g(x0) - g(x)))
            for (i = 1; i <= p; ++i) v[temp1 + i - 1] = (v[temp1 + i - 1] - v[g01 + i - 1]) / d[i];
            if (New_Eigen_Step_Search(p, V(temp1)) <= v[kDgnorm] * v[kTuner4]
                || Punkt_Product(p, V(g1), V(step1)) < v[kGtstep] * v[kTuner5])
                v[kRadfac] = v[kIncfac];
        }
        // lky = (J(x) - J(x0))' r
        const long lky = iv[kLky];
        Kollate_Vectors(p, V(lky), minusOne, V(lky), V(g1));
        // the sizing factor
        s1 = iv[kS];
        NesteGangetabell(p, V(temp1), V(s1), V(step1));
        t1 = std::fabs(Punkt_Product(p, V(step1), V(temp1)));
        t = std::fabs(Punkt_Product(p, V(step1), V(lky)));
        v[kSize] = 1.0;
        if (t < t1) v[kSize] = t / t1;
        // the secant update of S
        Iteration_Modifier(V(s1), v[kCosmin], p, v[kSize], V(step1), V(temp1), V(temp2), V(g01), v[kWscale], V(lky));
        iv[1] = 2;
        goto L160;
    }

L640: // the assessment was called in an impossible state
    iv[1] = 14;
    return;

L700: // convergence: the covariance when asked for
    if (iv[kCovreq] == 0 && iv[kCovprt] == 0) goto L760;
    if (iv[kCovmat] != 0) goto L760;
    if (iv[kCnvcod] >= 7) goto L760;
    iv[kMode] = 0;
L710:
    // The covariance reads the factorisation from J itself.
    for (k = 1; k <= p && jc.values; ++k) {
        const double* column = jc.Column(k);
        for (i = 1; i <= n; ++i) j[i][k] = column[i];
    }
    BeregnKovariance(covirc, d, iv, j, n, nn, p, r, v, x);
    switch (covirc) {
    case 1: case 2:
        ++iv[kNfcov];
        ++iv[kNfcall];
        iv[kRestor] = covirc;
        iv[1] = 1;
        return;
    case 3: goto L740;
    default: goto L750;
    }
L730:
    if (iv[kRestor] == 1 || iv[kToobig] != 0) goto L710;
    iv[kNfgcal] = iv[kNfcall];
L740:
    ++iv[kNgcov];
    ++iv[kNgcall];
    iv[1] = 2;
    return;
L750:
    iv[kMode] = 0;
    if (iv[kNiter] == 0) iv[kMode] = -1;
L760:
    iv[1] = iv[kCnvcod];
    iv[kCnvcod] = 0;
    (void)m;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Do_Evaluer(double* d, int* iv, int p, double* step, double* stlstg,
                                                        double* v, double* x, double* x0)
{
    using namespace nl2;
    int nfc = iv[kNfcall];
    iv[kSwitch] = 0;
    iv[kRestor] = 0;
    double rfac1 = 1.0;
    bool goodx = true;
    int i = iv[kIrc];
    double reldx1, emax;
    if (i < 1 || i > 12) {
        iv[kIrc] = 13;
        return;
    }
    switch (i) {
    case 1: goto L20;
    case 2: goto L30;
    case 3: case 4: goto L10;
    case 5: goto L40;
    case 6: goto L360;
    case 12: goto L140;
    default: goto L290;
    }

L10: // a new iteration
    iv[kStage] = 1;
    iv[kRadinc] = 0;
    v[kFlstgd] = v[kF0];
    if (iv[kToobig] == 0) goto L90;
    iv[kStage] = -1;
    iv[kXirc] = i;
    goto L60;

L20: // the step was recomputed with a new model or a smaller radius: which?
    if (iv[kModel] != iv[kMlstgd]) goto L30;
    // the old model with a smaller radius: no more new models this iteration
    iv[kStage] = iv[kStglim];
    iv[kRadinc] = -1;
    goto L90;

L30: // a new model: keep it?
    ++iv[kStage];
L40: // perhaps the step was recomputed with the same model because it was too big
    if (iv[kStage] > 0) goto L50;
    if (iv[kToobig] != 0) goto L60;
    iv[kStage] = -iv[kStage];
    i = iv[kXirc];
    switch (i) {
    case 1: goto L20;
    case 2: goto L30;
    case 3: case 4: goto L90;
    case 5: goto L70;
    default: goto L90;
    }
L50:
    if (iv[kToobig] == 0) goto L70;
    // an oversize step
    if (iv[kRadinc] > 0) goto L80;
    iv[kStage] = -iv[kStage];
    iv[kXirc] = iv[kIrc];
L60:
    v[kRadfac] = v[kDecfac];
    --iv[kRadinc];
    iv[kIrc] = 5;
    return;
L70:
    if (v[kF] < v[kFlstgd]) goto L90;
    // the new step is a loser: back to the old model
    if (iv[kModel] != iv[kMlstgd]) {
        iv[kModel] = iv[kMlstgd];
        iv[kSwitch] = 1;
    }
L80: // restore the step only when an earlier one lowered f
    if (v[kFlstgd] >= v[kF0]) goto L90;
    iv[kRestor] = 1;
    v[kF] = v[kFlstgd];
    v[kPreduc] = v[kPlstgd];
    v[kGtstep] = v[kGtslst];
    if (iv[kSwitch] == 0) rfac1 = v[kDstnrm] / v[kDstsav];
    v[kDstnrm] = v[kDstsav];
    nfc = iv[kNfgcal];
    goodx = false;

L90: // the relative change of x
    reldx1 = Pasvik_Ikke_Minste(p, d, x, x0);
    if (!goodx)
        for (i = 1; i <= p; ++i) {
            step[i] = stlstg[i];
            x[i] = x0[i] + stlstg[i];
        }
    v[kFdif] = v[kF0] - v[kF];
    if (v[kFdif] > v[kTuner2] * v[kPreduc]) goto L120;
    // no (or only a trivial) decrease: another model or a smaller radius
    v[kReldx] = reldx1;
    if (v[kF] < v[kF0]) {
        iv[kNfgcal] = nfc;
    } else {
        iv[kMlstgd] = iv[kModel];
        v[kFlstgd] = v[kF];
        v[kF] = v[kF0];
        Lag_mange_av_EnD_matrisen(p, x, x0);
        iv[kRestor] = 1;
    }
    iv[kIrc] = 1;
    if (iv[kStage] >= iv[kStglim]) {
        iv[kIrc] = 5;
        --iv[kRadinc];
    }
    goto L130;

L120: // a real decrease
    iv[kNfgcal] = nfc;
    rfac1 = 1.0;
    if (goodx) v[kReldx] = reldx1;
    v[kDstsav] = v[kDstnrm];
    if (v[kFdif] > v[kPreduc] * v[kTuner1]) goto L200;
    // much less than predicted: another model, or accept with a smaller radius
    iv[kIrc] = iv[kStage] < iv[kStglim] ? 2 : 4;

L130: // Fletcher's decrease factor
    iv[kXirc] = iv[kIrc];
    emax = v[kGtstep] + v[kFdif];
    v[kRadfac] = 0.5 * rfac1;
    if (emax < v[kGtstep]) v[kRadfac] = rfac1 * std::fmax(v[kRdfcmn], 0.5 * v[kGtstep] / emax);

L140: // the false convergence test
    if (v[kReldx] <= v[kXftol]) goto L160;
    iv[kIrc] = iv[kXirc];
    if (v[kF] < v[kF0]) goto L230;
    goto L300;
L160:
    iv[kIrc] = 12;
    goto L310;

L200: // a good decrease
    if (v[kFdif] < (-v[kTuner3] * v[kGtstep])) goto L260;
    // a larger radius looks worthwhile, unless the radius was just cut or the step restored
    if (iv[kRadinc] < 0) goto L260;
    if (iv[kRestor] == 1) goto L260;
    {
        v[kRadfac] = v[kRdfcmx];
        const double gts = v[kGtstep];
        if (v[kFdif] < (0.5 / v[kRadfac] - 1.0) * gts) v[kRadfac] = std::fmax(v[kIncfac], 0.5 * gts / (gts + v[kFdif]));
    }
    iv[kIrc] = 4;
    if (v[kStppar] == 0.0) goto L300;
    // not a Newton step: try it with a larger radius
    iv[kIrc] = 5;
    ++iv[kRadinc];

L230: // keep the values of the good step
    v[kFlstgd] = v[kF];
    iv[kMlstgd] = iv[kModel];
    Lag_mange_av_EnD_matrisen(p, stlstg, step);
    v[kDstsav] = v[kDstnrm];
    iv[kNfgcal] = nfc;
    v[kPlstgd] = v[kPreduc];
    v[kGtslst] = v[kGtstep];
    goto L300;

L260: // accept with the radius unchanged
    v[kRadfac] = 1.0;
    iv[kIrc] = 3;
    goto L300;

L290: // a restart after convergence
    iv[kIrc] = iv[kXirc];
    if (v[kDstsav] >= 0.0) goto L310;
    iv[kIrc] = 12;
    goto L310;

L300: // the convergence tests
    iv[kXirc] = iv[kIrc];
L310:
    if (std::fabs(v[kF]) < v[kAfctol]) iv[kIrc] = 10;
    if (0.5 * v[kFdif] > v[kPreduc]) return;
    emax = v[kRfctol] * std::fabs(v[kF0]);
    if (v[kDstnrm] > v[kLmax0] && v[kPreduc] <= emax) iv[kIrc] = 11;
    if (v[kDst0] >= 0.0) {
        i = 0;
        if ((v[kNreduc] > 0.0 && v[kNreduc] <= emax) || (v[kNreduc] == 0.0 && v[kPreduc] == 0.0)) i = 2;
        if (v[kStppar] == 0.0 && v[kReldx] <= v[kXctol] && goodx) ++i;
        if (i > 0) iv[kIrc] = i + 6;
    }
    // perhaps a step of length V(35) for the singular convergence test
    if (std::abs(iv[kIrc] - 3) > 2 && iv[kIrc] != 12) return;
    if (v[kDstnrm] > v[kLmax0]) goto L330;
    if (v[kPreduc] >= emax) return;
    if (v[kDst0] <= 0.0) goto L340;
    if (0.5 * v[kDst0] <= v[kLmax0]) return;
    goto L340;
L330:
    if (0.5 * v[kDstnrm] <= v[kLmax0]) return;
    {
        const double xmax = v[kLmax0] / v[kDstnrm];
        if (xmax * (2.0 - xmax) * v[kPreduc] >= emax) return;
    }
L340:
    if (v[kNreduc] < 0.0) goto L370;
    // V(7) again for the singular convergence test
    v[kGtslst] = v[kGtstep];
    v[kDstsav] = v[kDstnrm];
    if (iv[kIrc] == 12) v[kDstsav] = -v[kDstsav];
    v[kPlstgd] = v[kPreduc];
    iv[kIrc] = 6;
    Lag_mange_av_EnD_matrisen(p, stlstg, step);
    return;

L360: // the singular convergence test with the recomputed V(7)
    v[kGtstep] = v[kGtslst];
    v[kDstnrm] = std::fabs(v[kDstsav]);
    Lag_mange_av_EnD_matrisen(p, step, stlstg);
    iv[kIrc] = iv[kXirc];
    if (v[kDstsav] <= 0.0) iv[kIrc] = 12;
    v[kNreduc] = -v[kPreduc];
    v[kPreduc] = v[kPlstgd];
L370:
    if (-v[kNreduc] <= v[kRfctol] * std::fabs(v[kF0])) iv[kIrc] = 11;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::LevMarqDoStep(double* d, double* g, int& ierr, int* ipivot, int& ka,
                                                           int p, double* qtr, double* r, double* step, double* v,
                                                           double* w)
{
    using namespace nl2;
    // w: 1..p the fast Givens scales, then lk, the inverse derivative of phi at 0, uk and the
    // step length kept for a restart, then a copy of R and of Q'r that the updates work on.
    const int lk0 = p + 1, phipin = lk0 + 1, uk0 = phipin + 1, dstsav = uk0 + 1;
    const long rmat0 = dstsav;
    const long rmat = rmat0 + 1;
    const long pp1o2 = static_cast<long>(p) * (p + 1) / 2;
    const long res0 = pp1o2 + rmat0;
    const long res = res0 + 1;
    const double rad = v[kRadius];
    double psifac = 0.0;
    if (rad > 0.0) psifac = v[kEpslon] / ((8.0 * (v[kPhmnfc] + 1.0) + 3.0) * rad * rad);
    const double phimax = v[kPhmxfc] * rad, phimin = v[kPhmnfc] * rad;
    constexpr double dfac = 256.0, ttol = 2.5;
    const double dtol = 1.0 / dfac, dfacsq = dfac * dfac;
    double oldphi = 0.0, lk = 0.0, uk = 0.0;
    int kalim = ka + 12;
    double alphak = 0.0, dst = 0.0, phi = 0.0, t, twopsi;
    int j1, l, k;
    auto W = [w](long i) { return w + i - 1; };

    if (ka < 0) goto L10;
    if (ka == 0) goto L20;
    goto L370;

L10: // a fresh start: V(6)
    ka = 0;
    kalim = 12;
    k = p;
    if (ierr != 0) k = std::abs(ierr) - 1;
    v[kNreduc] = 0.5 * Punkt_Product(k, qtr, qtr);
L20: // try the Gauss-Newton step first
    v[kDst0] = -1.0;
    if (ierr != 0) goto L90;
    // R is stored by columns: the transpose of a packed lower triangle
    Get_Previous_Iteration_By_name(p, w, r, qtr);
    for (int i = 1; i <= p; ++i) step[i] = d[ipivot[i]] * w[i];   // the permuted -d step
    dst = New_Eigen_Step_Search(p, step);
    v[kDst0] = dst;
    phi = dst - rad;
    if (phi <= phimax) goto L410;
    if (ka > 0) goto L110;
    // the Gauss-Newton step is too long: l0
    for (int i = 1; i <= p; ++i) step[i] = d[ipivot[i]] * (step[i] / dst);
    NULL_Set_Curl(p, step, r, step);
    t = 1.0 / New_Eigen_Step_Search(p, step);
    w[phipin] = (t / dst) * t;
    lk = phi * w[phipin];
L90: // u0
    for (int i = 1; i <= p; ++i) w[i] = g[i] / d[i];
    v[kDgnorm] = New_Eigen_Step_Search(p, w);
    uk = v[kDgnorm] / rad;
    if (!(uk > 0.0)) goto L390;
    // Moré's start for the Marquardt parameter
    alphak = std::fabs(v[kStppar]) * v[kRad0] / rad;

L110: // the loop: copy R and Q'r
    ++ka;
    Lag_mange_av_EnD_matrisen(static_cast<int>(pp1o2), W(rmat), r);
    Lag_mange_av_EnD_matrisen(p, W(res), qtr);
    // safeguard alphak, reset the fast Givens scales
    if (alphak <= 0.0 || alphak < lk || alphak >= uk) alphak = uk * std::fmax(0.001, std::sqrt(lk / uk));
    {
        const double sqrtak = std::sqrt(alphak);
        for (int i = 1; i <= p; ++i) w[i] = 1.0;
        // add sqrt(alphak) d and update the QR factorisation by fast Givens rotations
        for (int i = 1; i <= p; ++i) {
            // the first rotation for row i of sqrt(alphak) d (its temporary row in step)
            l = static_cast<int>(static_cast<long>(i) * (i + 1) / 2 + rmat0);
            double wl = w[l], d2 = 1.0, d1 = w[i], a, b;
            j1 = ipivot[i];
            const double adi = sqrtak * d[j1];
            if (adi >= std::fabs(wl)) goto L150;
        L130:
            a = adi / wl;
            b = d2 * a / d1;
            t = a * b + 1.0;
            if (t > ttol) goto L150;
            w[i] = d1 / t;
            d2 = d2 / t;
            w[l] = t * wl;
            a = -a;
            for (j1 = i; j1 <= p; ++j1) {
                l += j1;
                step[j1] = a * w[l];
            }
            goto L170;
        L150:
            b = wl / adi;
            a = d1 * b / d2;
            t = a * b + 1.0;
            if (t > ttol) goto L130;
            w[i] = d2 / t;
            d2 = d1 / t;
            w[l] = t * adi;
            for (j1 = i; j1 <= p; ++j1) {
                l += j1;
                wl = w[l];
                step[j1] = -wl;
                w[l] = a * wl;
            }
        L170:
            if (i == p) break;
            // rotations that zero the temporary row
            for (int i1 = i + 1; i1 <= p; ++i1) {
                l = static_cast<int>(static_cast<long>(i1) * (i1 + 1) / 2 + rmat0);
                wl = w[l];
                const double si = step[i1 - 1];
                d1 = w[i1];
                // rescale row i1 when needed
                if (d1 < dtol) {
                    d1 *= dfacsq;
                    wl /= dfac;
                    k = l;
                    for (j1 = i1; j1 <= p; ++j1) {
                        k += j1;
                        w[k] /= dfac;
                    }
                }
                if (std::fabs(si) > std::fabs(wl)) goto L220;
                if (si == 0.0) continue;
            L200:
                a = si / wl;
                b = d2 * a / d1;
                t = a * b + 1.0;
                if (t > ttol) goto L220;
                w[l] = t * wl;
                w[i1] = d1 / t;
                d2 = d2 / t;
                for (j1 = i1; j1 <= p; ++j1) {
                    l += j1;
                    wl = w[l];
                    const double sj = step[j1];
                    w[l] = wl + b * sj;
                    step[j1] = sj - a * wl;
                }
                goto L240;
            L220:
                b = wl / si;
                a = d1 * b / d2;
                t = a * b + 1.0;
                if (t > ttol) goto L200;
                w[i1] = d2 / t;
                d2 = d1 / t;
                w[l] = t * si;
                for (j1 = i1; j1 <= p; ++j1) {
                    l += j1;
                    wl = w[l];
                    const double sj = step[j1];
                    w[l] = a * wl + sj;
                    step[j1] = b * sj - wl;
                }
            L240:
                // rescale the temporary row when needed
                if (d2 < dtol) {
                    d2 *= dfacsq;
                    for (k = i1; k <= p; ++k) step[k] /= dfac;
                }
            }
        }
    }
    // the step, and the permuted -d step at w(res)
    Get_Previous_Iteration_By_name(p, W(res), W(rmat), W(res));
    for (int i = 1; i <= p; ++i) {
        j1 = ipivot[i];
        const long kk = res0 + i;
        t = w[kk];
        step[j1] = -t;
        w[kk] = t * d[j1];
    }
    dst = New_Eigen_Step_Search(p, W(res));
    phi = dst - rad;
    if (phi <= phimax && phi >= phimin) goto L430;
    if (oldphi == phi) goto L430;
    oldphi = phi;
    // the special case of a (nearly) singular J
    if (phi > 0.0) goto L310;
    if (ka >= kalim) goto L430;
    twopsi = alphak * dst * dst - Punkt_Product(p, step, g);
    if (alphak >= twopsi * psifac) goto L310;
    v[kStppar] = -alphak;
    goto L440;

L300: // an unacceptable step: new lk, uk and alphak
    if (phi < 0.0) uk = std::fmin(uk, alphak);
    goto L320;
L310:
    if (phi < 0.0) uk = alphak;
L320:
    for (int i = 1; i <= p; ++i) step[i] = d[ipivot[i]] * (w[res0 + i] / dst);
    NULL_Set_Curl(p, step, W(rmat), step);
    for (int i = 1; i <= p; ++i) step[i] /= std::sqrt(w[i]);
    t = 1.0 / New_Eigen_Step_Search(p, step);
    alphak += t * phi * t / rad;
    lk = std::fmax(lk, alphak);
    goto L110;

L370: // a restart
    lk = w[lk0];
    uk = w[uk0];
    if (v[kDst0] > 0.0 && v[kDst0] - rad <= phimax) goto L20;
    alphak = std::fabs(v[kStppar]);
    dst = w[dstsav];
    phi = dst - rad;
    t = v[kDgnorm] / rad;
    if (rad <= v[kRad0]) {
        // a smaller radius
        uk = t;
        if (alphak <= 0.0) lk = 0.0;
        if (v[kDst0] > 0.0) lk = std::fmax(lk, (v[kDst0] - rad) * w[phipin]);
        goto L300;
    }
    // a larger radius
    if (alphak <= 0.0 || uk > t) uk = t;
    lk = 0.0;
    if (v[kDst0] > 0.0) lk = std::fmax(lk, (v[kDst0] - rad) * w[phipin]);
    goto L300;

L390: // the special case: rad <= 0, or g = 0 with J singular
    v[kStppar] = 0.0;
    dst = 0.0;
    lk = 0.0;
    uk = 0.0;
    v[kGtstep] = 0.0;
    v[kPreduc] = 0.0;
    for (int i = 1; i <= p; ++i) step[i] = 0.0;
    goto L450;

L410: // an acceptable Gauss-Newton step
    alphak = 0.0;
    for (int i = 1; i <= p; ++i) step[ipivot[i]] = -w[i];
L430: // keep what a restart needs
    v[kStppar] = alphak;
L440:
    v[kGtstep] = Punkt_Product(p, step, g);
    v[kPreduc] = 0.5 * (alphak * dst * dst - v[kGtstep]);
L450:
    v[kDstnrm] = dst;
    w[dstsav] = dst;
    w[lk0] = lk;
    w[uk0] = uk;
    v[kRad0] = rad;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::AugmentedModelStep(double* d, double* dig, double* dihdi, int& ka,
                                                                double* l, int p, double* step, double* v, double* w)
{
    using namespace nl2;
    // w: 1..p scratch, then the largest |H| entry, the Gerschgorin bounds of the largest and
    // smallest eigenvalues, lk, the inverse derivative of phi at 0, uk and the step length
    // kept for a restart, the diagonal of H, -d step, and a scratch vector.
    const int dggdmx = p + 1, emax = dggdmx + 1, emin = emax + 1, lk0 = emin + 1, phipin = lk0 + 1,
              uk0 = phipin + 1, dstsav = uk0 + 1, diag0 = dstsav, diag = diag0 + 1, q0 = diag0 + p, q = q0 + 1;
    auto W = [w](long i) { return w + i - 1; };
    const double rad = v[kRadius];
    const double phimax = v[kPhmxfc] * rad, phimin = v[kPhmnfc] * rad;
    constexpr double kappa = 2.0;
    const double psifac =
        2.0 * v[kEpslon] / (3.0 * (4.0 * (v[kPhmnfc] + 1.0) * (kappa + 1.0) + kappa + 2.0) * rad * rad);
    double oldphi = 0.0;
    const double epso6 = v[kEpslon] / 6.0;
    int irc = 0;
    bool restrt = false;
    int kalim = ka + 50;
    int k = 0, inc, k1, jj;
    double uk = 0, lk = 0, alphak = 0, dst = 0, phi = 0, t, t1, delta = 0, twopsi = 0, sk, akk, aki, si, wi;
    const long pp1o2 = static_cast<long>(p) * (p + 1) / 2;

    // Model values of 1e300 and the like are finite, but H and g formed from them can
    // overflow to infinities and NaNs, on which no damping ever makes H positive definite:
    // such a model has no step.
    for (int i = 1; i <= p; ++i)
        if (!std::isfinite(dig[i])) goto L450;
    for (long i = 1; i <= pp1o2; ++i)
        if (!std::isfinite(dihdi[i])) goto L450;
    if (ka >= 0) goto L310;
    // a fresh start
    k = 0;
    uk = -1.0;
    ka = 0;
    kalim = 50;
    // the diagonal of H, and its largest entry
    jj = 0;
    for (int i = 1; i <= p; ++i) {
        jj += i;
        w[diag0 + i] = dihdi[jj];
    }
    t1 = 0.0;
    for (long i = 1; i <= pp1o2; ++i) {
        t = std::fabs(dihdi[i]);
        if (t1 < t) t1 = t;
    }
    w[dggdmx] = t1;

L40: // try alpha = 0
    LSQRT(1, p, l, dihdi, irc);
    if (irc == 0) goto L60;
    {
        // an indefinite H: underestimate the smallest eigenvalue for the lower bound on alpha
        const long jr = static_cast<long>(irc) * (irc + 1) / 2;
        t = l[jr];
        l[jr] = 1.0;
        for (int i = 1; i <= irc; ++i) w[i] = 0.0;
        w[irc] = 1.0;
        Get_Previous_Iteration_By_name(irc, w, l, w);
        t1 = New_Eigen_Step_Search(irc, w);
        lk = -t / t1 / t1;
        v[kDst0] = -lk;
        if (restrt) goto L210;
        v[kNreduc] = 0.0;
        goto L70;
    }
L60: // a positive definite H: the unmodified Newton step
    lk = 0.0;
    NULL_Set_Curl(p, W(q), l, dig);
    v[kNreduc] = 0.5 * Punkt_Product(p, W(q), W(q));
    Get_Previous_Iteration_By_name(p, W(q), l, W(q));
    dst = New_Eigen_Step_Search(p, W(q));
    v[kDst0] = dst;
    phi = dst - rad;
    if (phi <= phimax) goto L280;
    if (restrt) goto L210;

L70: // Gerschgorin estimates of the largest and smallest eigenvalues
    v[kDgnorm] = New_Eigen_Step_Search(p, dig);
    if (v[kDgnorm] == 0.0) goto L450;
    k = 0;
    for (int i = 1; i <= p; ++i) {
        wi = 0.0;
        for (int jx = 1; jx < i; ++jx) {
            ++k;
            t = std::fabs(dihdi[k]);
            wi += t;
            w[jx] += t;
        }
        w[i] = wi;
        ++k;
    }
    // underestimate the smallest eigenvalue
    k = 1;
    t1 = w[diag] - w[1];
    for (int i = 2; i <= p; ++i) {
        t = w[diag0 + i] - w[i];
        if (t < t1) {
            t1 = t;
            k = i;
        }
    }
    sk = w[k];
    akk = w[diag0 + k];
    k1 = k * (k - 1) / 2 + 1;
    inc = 1;
    t = 0.0;
    for (int i = 1; i <= p; ++i) {
        if (i != k) {
            aki = std::fabs(dihdi[k1]);
            si = w[i];
            t1 = 0.5 * (akk - w[diag0 + i] + si - aki);
            t1 += std::sqrt(t1 * t1 + sk * aki);
            if (t < t1) t = t1;
            if (i < k) {
                k1 += inc;
                continue;
            }
        }
        inc = i;
        k1 += inc;
    }
    w[emin] = akk - t;
    uk = v[kDgnorm] / rad - w[emin];
    // overestimate the largest eigenvalue
    k = 1;
    t1 = w[diag] + w[1];
    for (int i = 2; i <= p; ++i) {
        t = w[diag0 + i] + w[i];
        if (t > t1) {
            t1 = t;
            k = i;
        }
    }
    sk = w[k];
    akk = w[diag0 + k];
    k1 = k * (k - 1) / 2 + 1;
    inc = 1;
    t = 0.0;
    for (int i = 1; i <= p; ++i) {
        if (i != k) {
            aki = std::fabs(dihdi[k1]);
            si = w[i];
            t1 = 0.5 * (w[diag0 + i] + si - aki - akk);
            t1 += std::sqrt(t1 * t1 + sk * aki);
            if (t < t1) t = t1;
            if (i < k) {
                k1 += inc;
                continue;
            }
        }
        inc = i;
        k1 += inc;
    }
    w[emax] = akk + t;
    lk = std::fmax(lk, v[kDgnorm] / rad - w[emax]);
    // Moré's start for alpha
    alphak = std::fabs(v[kStppar]) * v[kRad0] / rad;
    if (irc != 0) goto L210;
    // l0 for a positive definite H
    NULL_Set_Curl(p, w, l, W(q));
    t = New_Eigen_Step_Search(p, w);
    w[phipin] = dst / t / t;
    lk = std::fmax(lk, phi * w[phipin]);

L210: // safeguard alphak and add alphak I to H
    ++ka;
    if (-v[kDst0] >= alphak || alphak < lk || alphak >= uk) alphak = uk * std::fmax(0.001, std::sqrt(lk / uk));
    k = 0;
    for (int i = 1; i <= p; ++i) {
        k += i;
        dihdi[k] = w[diag0 + i] + alphak;
    }
    LSQRT(1, p, l, dihdi, irc);
    if (irc == 0) goto L250;
    {
        // still indefinite: overestimate the smallest eigenvalue for lk
        const long jr = static_cast<long>(irc) * (irc + 1) / 2;
        t = l[jr];
        l[jr] = 1.0;
        for (int i = 1; i <= irc; ++i) w[i] = 0.0;
        w[irc] = 1.0;
        Get_Previous_Iteration_By_name(irc, w, l, w);
        t1 = New_Eigen_Step_Search(irc, w);
        lk = alphak - t / t1 / t1;
        v[kDst0] = -lk;
        if (!std::isfinite(lk)) goto L440;
        if (uk < lk) uk = lk;
        if (alphak < lk) goto L210;
        // H + alphak d^2 failed only by rounding, so the estimate did not raise lk above
        // alphak: without a push, L210 would choose the same alphak for ever. Move lk a
        // relative 0.001 above alphak (uk with it) and try again.
        t = 0.001 * alphak;
        if (!(t > 0.0)) t = 0.001;
        lk = alphak + t;
        if (uk <= lk) uk = lk + t;
        goto L210;
    }
L250: // alphak makes H positive definite: q = -d step, and the convergence test
    NULL_Set_Curl(p, W(q), l, dig);
    Get_Previous_Iteration_By_name(p, W(q), l, W(q));
    dst = New_Eigen_Step_Search(p, W(q));
    phi = dst - rad;
    if (phi <= phimax && phi >= phimin) goto L290;
    if (phi == oldphi) goto L290;
    oldphi = phi;
    if (phi > 0.0) goto L260;
    // the special case of a (nearly) singular H + alpha d^2
    if (v[kDst0] > 0.0) goto L260;
    delta = alphak + v[kDst0];
    twopsi = alphak * dst * dst + Punkt_Product(p, dig, W(q));
    if (delta < psifac * twopsi) goto L270;
L260: // an unacceptable alphak: new lk, uk and alphak
    if (ka >= kalim) goto L290;
    NULL_Set_Curl(p, w, l, W(q));
    t1 = New_Eigen_Step_Search(p, w);
    if (phi < 0.0) uk = std::fmin(uk, alphak);
    alphak += (phi / t1) * (dst / t1) * (dst / rad);
    lk = std::fmax(lk, alphak);
    goto L210;

L270: // how to treat a (nearly) singular H + alpha d^2
    if (delta > 50.0 * kIterationEpsilon * w[dggdmx]) goto L350;
    // too small to treat in this arithmetic: take the step as it is
    goto L290;

L280: // acceptable on the first try
    alphak = 0.0;
L290: // step = -d^-1 q
    for (int i = 1; i <= p; ++i) step[i] = -w[q0 + i] / d[i];
    v[kGtstep] = -Punkt_Product(p, dig, W(q));
    v[kPreduc] = 0.5 * (std::fabs(alphak) * dst * dst - v[kGtstep]);
    goto L430;

L310: // a restart with a new radius
    if (v[kDst0] <= 0.0 || v[kDst0] - rad > phimax) goto L330;
    // the Newton step
    restrt = true;
    ++ka;
    k = 0;
    for (int i = 1; i <= p; ++i) {
        k += i;
        dihdi[k] = w[diag0 + i];
    }
    uk = -1.0;
    goto L40;
L330:
    if (ka == 0) goto L60;
    dst = w[dstsav];
    alphak = std::fabs(v[kStppar]);
    phi = dst - rad;
    t = v[kDgnorm] / rad;
    if (rad <= v[kRad0]) {
        // a smaller radius
        uk = t - w[emin];
        lk = 0.0;
        if (alphak > 0.0) lk = w[lk0];
        lk = std::fmax(lk, t - w[emax]);
        if (v[kDst0] > 0.0) lk = std::fmax(lk, (v[kDst0] - rad) * w[phipin]);
        goto L260;
    }
    // a larger radius
    uk = t - w[emin];
    if (alphak > 0.0) uk = std::fmin(uk, w[uk0]);
    lk = std::fmax(0.0, std::fmax(-v[kDst0], t - w[emax]));
    if (v[kDst0] > 0.0) lk = std::fmax(lk, (v[kDst0] - rad) * w[phipin]);
    goto L260;

L350: // a (nearly) singular H + alpha d^2
    {
        alphak = -alphak;   // marks the special case
        const int x0 = q0 + p;
        const int x = x0 + 1;
        // inverse power iterations from the singular-vector estimate give the eigenvector of
        // the smallest eigenvalue
        delta = kappa * delta;
        t = Pasvik_Ikke_Stoerste(p, l, W(x), w);
        k = 0;
        for (;;) {
            for (int i = 1; i <= p; ++i) w[i] *= t;
            Get_Previous_Iteration_By_name(p, w, l, w);
            t1 = 1.0 / New_Eigen_Step_Search(p, w);
            t = t1 * t;
            if (t <= delta) break;
            if (k > 30) goto L290;
            ++k;
            for (int i = 1; i <= p; ++i) w[x0 + i] = t1 * w[i];
            NULL_Set_Curl(p, w, l, W(x));
            t = 1.0 / New_Eigen_Step_Search(p, w);
        }
        for (int i = 1; i <= p; ++i) w[i] *= t1;
        // w is the unit eigenvector and t x = (H + alphak I) w
        const double sw = Punkt_Product(p, W(q), w);
        t1 = (rad + dst) * (rad - dst);
        double root = std::sqrt(sw * sw + t1);
        if (sw < 0.0) root = -root;
        si = t1 / (sw + root);
        // take the step as it is unless adding si w lowers psi by a relative V(19) / 3 more
        v[kPreduc] = 0.5 * twopsi;
        t1 = 0.0;
        t = si * (alphak * sw - 0.5 * si * (alphak + t * Punkt_Product(p, W(x), w)));
        if (t >= epso6 * twopsi) {
            v[kPreduc] += t;
            dst = rad;
            t1 = -si;
        }
        for (int i = 1; i <= p; ++i) {
            w[q0 + i] = t1 * w[i] - w[q0 + i];
            step[i] = w[q0 + i] / d[i];
        }
        v[kGtstep] = Punkt_Product(p, dig, W(q));
    }

L430: // keep what a restart needs
    v[kDstnrm] = dst;
    v[kStppar] = alphak;
    w[lk0] = lk;
    w[uk0] = uk;
    v[kRad0] = rad;
    w[dstsav] = dst;
    // restore the diagonal of H
    jj = 0;
    for (int i = 1; i <= p; ++i) {
        jj += i;
        dihdi[jj] = w[diag0 + i];
    }
    return;

L440: // the damping overflowed: restore the diagonal of H and take no step
    jj = 0;
    for (int i = 1; i <= p; ++i) {
        jj += i;
        dihdi[jj] = w[diag0 + i];
    }
L450: // the special case g = 0, or a model that is not finite
    v[kStppar] = 0.0;
    v[kPreduc] = 0.0;
    v[kDstnrm] = 0.0;
    v[kGtstep] = 0.0;
    for (int i = 1; i <= p; ++i) step[i] = 0.0;
}
