#pragma once
// The bicubic patch contouring engine of the smooth contouring classes (SmoothContouring.h):
// a rectangular grid with strictly increasing coordinates is interpolated one bicubic
// Hermite patch per cell (node derivatives by Akima's local method), each ascending level's
// crossings of the cell sides are found on the monotone pieces of the side cubics, contour
// curves are followed through the cell by a predictor-corrector trace, and the cell is cut
// into band polygons between neighbouring levels. Curves and polygons go to the owning
// class's DrawThePolygon; cells no level crosses go whole to the owner's waiting
// quadrilateral (the first two classes).
//
// Stages, in order: the checks of the grid, coordinates and levels (each failure logged,
// nothing drawn; more than 900 levels are refused with "@ io9j"); per strip of cells the
// node derivatives of its two grid lines; per cell the side cubics, their crossings, then
// three sweeps along the boundary (one for lines) that trace curves and close polygons; the
// user's cancel is polled after each strip.
//
// Work: a trace stops after 9,000 corrector steps, and the steps of all traces of one call
// are bounded too, by one trace's limit plus kStepsPerCrossing for every crossing the cells
// seen so far carry. An ordinary curve crosses its cell in a few dozen steps, so ordinary
// grids stay far inside the bound; a grid whose traces wander for thousands of steps each
// (values near the range of doubles, levels met at a glancing angle) would otherwise cost
// up to 9,000 steps for each of a cell's traces in each sweep. When the bound is reached the
// trace under way fails, the rest of that cell is left as when a cell is abandoned, the log
// gets "@ contour work limit" once for the call and WorkLimitReached() answers true; cells
// further on trace again as their own crossings add to the bound.
//
// Indexing: the caller's arrays are 0-based; the engine numbers nodes, levels and codes from
// 1 as its algorithm does, and reads node (i, j) at z[i - 1][j - 1], coordinate i at
// x[i - 1], level k at levels[k - 1] and the code of band b at codes[b - 1]. Working storage
// is of fixed size inside the engine; only the strip's derivatives are sized to the grid,
// once per call.
#include "foundation/log/ErrorLog.h"
#include "platform/events/Events.h"

#include <algorithm>
#include <cmath>
#include <vector>

template <typename Owner>
class BicubicPatchEngine {
public:
    static constexpr int kPointCapacity = 2700;
    static constexpr int kStepLimit = 9000;
    static constexpr int kLevelLimit = 900;
    static constexpr int kCachedLimit = 900;
    static constexpr int kCrossingLimit = 450;
    static constexpr int kPieceLimit = 6;
    static constexpr long kStepsPerCrossing = 300;

    struct Crossing {
        double t;
        int level;
        double orientation;
        double u, v;
        int mark;
    };

    // frontEnd: the first two classes (whole-cell quadrilaterals, "@ io9j", "@mmmn7f").
    BicubicPatchEngine(Owner* o, double tol, bool frontEnd) : tolerance(tol), owner(o), wholeCells(frontEnd) {}

    double tolerance;
    double scale = 1.0;

    // True when the last Contour_Method1_a call reached its bound on trace steps.
    bool WorkLimitReached() const { return workLimitReached; }

    // ---- the grid walk
    void Contour_Method1_a(const double* x, long nx, const double* y, long ny, double** z, const double* levels,
                           const long* codes, long levelCount, int pass)
    {
        if (nx < 2) return Fail("@ t56");
        if (ny < 2) return Fail("@ t56a");
        for (long i = 1; i < nx; ++i) {
            if (x[i] == x[i - 1]) return Fail("@ t56s", "@ t56f");
            if (x[i] < x[i - 1] || !(x[i] > x[i - 1])) return Fail("@ t56d", "@ t56f");
        }
        for (long j = 1; j < ny; ++j) {
            if (y[j] == y[j - 1]) return Fail("@ t56g", "@ t56u");
            if (y[j] < y[j - 1] || !(y[j] > y[j - 1])) return Fail("@ t56h", "@ t56u");
        }
        for (long k = 1; k < levelCount; ++k) {
            if (levels[k] == levels[k - 1]) return Fail("@ t56i", "@ t56aq");
            if (!(levels[k] > levels[k - 1])) return Fail("@ t56k", "@ t56aq");
        }
        if (levelCount < 1) return Fail("@ t5w6");
        // The level storage holds 900: more would overrun it.
        if (levelCount > kLevelLimit) return Fail("@ io9j");
        if (!z || !x || !y) return;
        for (long i = 0; i < nx; ++i)
            if (!z[i]) return;

        X = x, Y = y, Z = z, NX = nx, NY = ny;
        stepsTaken = 0;
        stepAllowance = kStepLimit;
        workLimitReached = false;
        cellFaultsSaid = 0;
        std::vector<double> lower(3 * (size_t)(nx + 1)), upper(3 * (size_t)(nx + 1));
        for (long i = 1; i <= nx; ++i) NodeDerivatives(i, 1, &lower[3 * (size_t)i]);
        for (long j = 1; j < ny; ++j) {
            for (long i = 1; i <= nx; ++i) NodeDerivatives(i, j + 1, &upper[3 * (size_t)i]);
            for (long i = 1; i < nx; ++i) {
                if constexpr (Owner::kRecordsCells) owner->RecordCell(i, j, X1(i), X1(i + 1), Y1(j), Y1(j + 1));
                // Corners 1 (x_hi, y_hi), 2 (x_lo, y_hi), 3 (x_lo, y_lo), 4 (x_hi, y_lo).
                double cx[5] = {0, X1(i + 1), X1(i), X1(i), X1(i + 1)};
                double cy[5] = {0, Y1(j + 1), Y1(j + 1), Y1(j), Y1(j)};
                double cz[5] = {0, Z1(i + 1, j + 1), Z1(i, j + 1), Z1(i, j), Z1(i + 1, j)};
                const double* d1 = &upper[3 * (size_t)(i + 1)];
                const double* d2 = &upper[3 * (size_t)i];
                const double* d3 = &lower[3 * (size_t)i];
                const double* d4 = &lower[3 * (size_t)(i + 1)];
                double czx[5] = {0, d1[0], d2[0], d3[0], d4[0]};
                double czy[5] = {0, d1[1], d2[1], d3[1], d4[1]};
                double czxy[5] = {0, d1[2], d2[2], d3[2], d4[2]};
                Trip(cx, cy, cz, czx, czy, czxy, levels, codes, levelCount, pass, i == 1 ? 4 : 3);
            }
            if constexpr (Owner::kWholeCells) owner->DO_Klara(const_cast<long*>(codes));
            std::swap(lower, upper);
            if (CheckEventQueueForUserCancel()) break;
        }
    }

    // ---- one cell
    void Trip(const double* cx, const double* cy, const double* cz, const double* czx, const double* czy, const double* czxy,
              const double* levels, const long* codes, long levelCount, int pass, long sideCount)
    {
        if (levelCount > kLevelLimit) {
            if (wholeCells) SendCharMessage("@ io9j");
            return;
        }
        n = (int)levelCount;
        codeList = codes;
        currentPass = pass;
        int sides = (int)sideCount;
        for (int k = 1; k <= n; ++k)
            if (levels[k - 1] == cz[2] || levels[k - 1] == cz[3]) sides = 4;
        const double previousMean = mean;
        mean = (cz[1] + cz[2] + cz[3] + cz[4]) / 4;
        for (int c = 1; c <= 4; ++c) f[c] = cz[c] - mean, fx[c] = czx[c], fy[c] = czy[c], fxy[c] = czxy[c];
        bool levelsKeepTheirOrder = true;
        for (int k = 1; k <= n; ++k) {
            L[k] = levels[k - 1] - mean;
            if (k > 1 && !(L[k] > L[k - 1])) {
                SayOncePerCall(kLevelsCollapsed, "@ Ahju8");
                levelsKeepTheirOrder = false;
            }
        }
        // A corner within rounding of a level can land on it once the mean is taken off, in this
        // cell and not in its neighbour (or the other way round), and the two would then disagree
        // on which side of the level the corner lies, losing or doubling the contour there. Each
        // corner keeps its own side of every level: one step off the level where it is not on it.
        // Where the levels themselves ran together no corner can keep its side of each.
        for (int c = 1; c <= 4 && levelsKeepTheirOrder; ++c)
            for (int k = 1; k <= n; ++k)
                if (f[c] == L[k] && cz[c] != levels[k - 1])
                    f[c] = std::nextafter(L[k], cz[c] > levels[k - 1] ? HUGE_VAL : -HUGE_VAL);
        xlo = cx[2], ylo = cy[3];
        w = cx[1] - cx[2], h = cy[1] - cy[3];
        if (cy[1] != cy[2] || !(cx[2] < cx[1])) SayOncePerCall(kCellNotUpright, "@ y7b");
        if (w < 0) SayOncePerCall(kCellReversed, "@ Ay7b");
        small = std::min(w, h), large = std::max(w, h);
        if (wholeCells && (small < 0.01 / scale || small > 100 / scale)) SayOncePerCall(kCellOutOfScale, "@mmmn7f");
        if (!(small > 0)) return;
        V = std::min(0.001 / scale, 0.001 * small * small / large);
        traceReady = false;
        cachedValid = false;
        cornerXs[1] = cx[1], cornerYs[1] = cy[1], cornerXs[2] = cx[2], cornerYs[2] = cy[2];
        cornerXs[3] = cx[3], cornerYs[3] = cy[3], cornerXs[4] = cx[4], cornerYs[4] = cy[4];

        // The left side takes over the previous cell's right side, walked the other way.
        if (sides == 3) {
            const int count = crossingCount[2];
            for (int k = 0; k < count; ++k) {
                Crossing c = crossing[2][count - k];
                c.orientation = -c.orientation;
                c.mark = 0;
                c.u = 0;
                crossing[4][k + 1] = c;
            }
            crossingCount[4] = count;
            sideMax[4] = sideMax[2] + (previousMean - mean);
            sideMin[4] = sideMin[2] + (previousMean - mean);
        }
        SideCubics();
        for (int s = 1; s <= (sides == 3 ? 3 : 4); ++s) SplitSide(s);

        double cellMax = sideMax[1], cellMin = sideMin[1];
        for (int s = 2; s <= 4; ++s) cellMax = std::max(cellMax, sideMax[s]), cellMin = std::min(cellMin, sideMin[s]);
        if (L[n] < cellMin) {
            for (int s = 1; s <= 3; ++s) crossingCount[s] = 0;
            if (pass != 1) WholeCell(n + 1);
            return;
        }
        if (!(L[1] < cellMax)) {
            for (int s = 1; s <= 3; ++s) crossingCount[s] = 0;
            if (pass != 1) WholeCell(1);
            return;
        }
        int i0 = 1, i1 = n;
        while (i0 <= n && L[i0] < cellMin) ++i0;
        while (i1 >= 1 && L[i1] > cellMax) --i1;

        for (int s = 1; s <= (sides == 3 ? 3 : 4); ++s) {
            crossingCount[s] = 0;
            if (!FindCrossings(s, i0, i1)) {
                SendCharMessage("@ddf89");
                for (int r = s; r <= 3; ++r) crossingCount[r] = 0;
                return;
            }
        }
        int total = 0;
        for (int s = 1; s <= 4; ++s) {
            total += crossingCount[s];
            for (int k = 1; k <= crossingCount[s]; ++k) {
                Crossing& c = crossing[s][k];
                c.u = s == 1 || s == 3 ? c.t : s == 2 ? w : 0;
                c.v = s == 2 || s == 4 ? c.t : s == 1 ? 0 : h;
            }
        }
        IndexTheCrossingsByLevel();
        stepAllowance += kStepsPerCrossing * total;
        const int bandOfCell = i1 >= 1 && cellMax == L[i1] ? i1 : i1 + 1;
        if (total <= 1) {
            if (pass != 1) WholeCell(bandOfCell);
            return;
        }
        if constexpr (Owner::kWholeCells) owner->DO_Klara(const_cast<long*>(codes));
        PatchCoefficients();
        closedPolygons = 0;
        const int sweeps = pass == 1 ? 1 : 3;
        for (int sweep = 1; sweep <= sweeps && !abandoned; ++sweep) Sweep(sweep);
        abandoned = false;
        if (pass != 1 && closedPolygons == 0) WholeCell(bandOfCell);
    }

    // ---- the curve follower: see the Part's steps in the comments
    void GoForTheRide(long side, long index, long /*levelCount*/, double* xs, double* ys, long capacity, long* exitSide,
                      long* exitIndex, long* pointCount, long* status, long first)
    {
        if (first < 1) first = 1;
        const Crossing& start = crossing[side][index];
        if (!traceReady) {
            Q = std::min(0.01 / scale, 0.01 * small);
            S = 0.2 * small;
            U = std::min(0.03 * Q, 8 * V);
            firstStep = std::min(8 * Q, S);
            traceReady = true;
        }
        currentLevel = L[start.level];
        const double startSign = start.orientation > 0 ? 1 : -1;
        long stored = 0;
        auto store = [&](double u, double v) {
            if (stored >= capacity) return false;
            xs[first + stored] = u, ys[first + stored] = v;   // local for now
            ++stored;
            return true;
        };
        store(start.u, start.v);
        // Starting direction, inward from the start side.
        const double depth = side == 1 || side == 3 ? h : w;
        double nu, nv;
        InwardNormal((int)side, &nu, &nv);
        const double e = Patch(start.u + 0.01 * depth * nu, start.v + 0.01 * depth * nv) - currentLevel;
        double angle;
        if (e != 0) {
            angle = std::atan(-0.01 * depth * start.orientation / e);
            if (angle < 0) angle += kPi;
            if (angle == 0) angle = (direction - 1) * kPi / 2;
        } else {
            angle = kPi / 2;
        }
        angle += (side - 1) * kPi / 2;
        double tu = std::cos(angle), tv = std::sin(angle);
        // The last three corrected points, the newest last.
        double pu[3] = {start.u - 2 * firstStep * tu, start.u - firstStep * tu, start.u};
        double pv[3] = {start.v - 2 * firstStep * tv, start.v - firstStep * tv, start.v};
        double step = firstStep, distanceSum = 0, correctionSum = 0.1 * tolerance, lastCorrection = 0;
        double savedTu = tu, savedTv = tv;
        // The tangent depends on the three points alone (and on the tangent it replaces only
        // where they coincide, when that one is kept), so a step that is halved or retried
        // from the same points takes it as it stands. The lengths of the two segments between
        // the points are carried along as the points move on: the newer one is the length of
        // the accepted step, which the distance sum measures anyway, and the older one was
        // the newer before. Both are measured again where the points are set anew.
        bool tangentCurrent = false, segmentsKnown = false;
        double olderSegment = 0, newerSegment = 0;
        // The last point and tangent from which a step left the cell and no exit was found.
        // The searches with the side test only keep fewer crossings than the one without it,
        // and that one depends on neither the correction nor the side left (but for the
        // order of equally near ones), so from the same point and tangent no halved step can
        // find an exit either: the searches are not made again until the trace moves on.
        bool noExitKnown = false;
        double noExitU = 0, noExitV = 0, noExitTu = 0, noExitTv = 0;
        int restarts = 0;
        long result = 2, endSide = side, endIndex = index;
        bool finished = false;
        for (int steps = 0; !finished; ++steps) {
            if (++stepsTaken > stepAllowance) {
                if (!workLimitReached) SendCharMessage("@ contour work limit");
                workLimitReached = true;
                abandoned = true;
                result = 2;
                break;
            }
            if (steps >= kStepLimit || restarts >= 2) {
                // Stopped: one more exit search with the tangent of the last restart.
                if (FindExit(1, pu[2], pv[2], savedTu, savedTv, start.level, startSign, lastCorrection, false, &endSide, &endIndex)) {
                    if (!store(crossing[endSide][endIndex].u, crossing[endSide][endIndex].v)) break;
                    result = 0;
                } else {
                    result = 1;
                }
                break;
            }
            if (!tangentCurrent) {
                if (!segmentsKnown) {
                    olderSegment = std::hypot(pu[1] - pu[0], pv[1] - pv[0]);
                    newerSegment = std::hypot(pu[2] - pu[1], pv[2] - pv[1]);
                    segmentsKnown = true;
                }
                Tangent(pu, pv, olderSegment, newerSegment, &tu, &tv);
                tangentCurrent = true;
            }
            const double qu = pu[2] + step * tu, qv = pv[2] + step * tv;
            const double mu_ = -tv, mv_ = tu;   // the normal, to the left of the tangent
            const double g0 = Patch(qu, qv) - currentLevel;
            double offset = Q * ((g0 * start.orientation) >= 0 ? 1 : -1);
            double g1 = Patch(qu + offset * mu_, qv + offset * mv_) - currentLevel;
            bool bracket = (g0 <= 0 && g1 >= 0) || (g0 >= 0 && g1 <= 0);
            if (!bracket) {
                if (step / 2 >= U) {
                    step /= 2;
                    continue;
                }
                while (!bracket && std::fabs(offset) > V) {
                    offset /= 2;
                    g1 = Patch(qu + offset * mu_, qv + offset * mv_) - currentLevel;
                    bracket = (g0 <= 0 && g1 >= 0) || (g0 >= 0 && g1 <= 0);
                }
                if (!bracket) {
                    // Restart from the last point, turned a right angle anticlockwise.
                    if (!store(pu[2], pv[2])) {
                        SendCharMessage("@OVERFLOW OF WOR");
                        result = 2;
                        break;
                    }
                    ++restarts;
                    savedTu = tu, savedTv = tv;
                    const double ru = -tv, rv = tu;
                    pu[0] = pu[2] - 2 * firstStep * ru, pv[0] = pv[2] - 2 * firstStep * rv;
                    pu[1] = pu[2] - firstStep * ru, pv[1] = pv[2] - firstStep * rv;
                    tangentCurrent = segmentsKnown = false;
                    step = firstStep;
                    distanceSum = 0, correctionSum = 0.1 * tolerance;
                    continue;
                }
            }
            double tau = 0;
            if (g0 != 0) {
                mode = 2, lineU = qu, lineV = qv, lineDu = mu_, lineDv = mv_;
                tau = g1 == 0 ? offset : Evaluator_Second(0, offset, g0, g1, V);
            }
            const double cu = qu + tau * mu_, cv = qv + tau * mv_;
            if (cv < 0 || cu > w || cv > h || cu < 0) {
                const int outside = cv < 0 ? 1 : cu > w ? 2 : cv > h ? 3 : 4;
                const bool knownNone =
                    noExitKnown && noExitU == pu[2] && noExitV == pv[2] && noExitTu == tu && noExitTv == tv;
                if (!knownNone &&
                    (FindExit(outside, pu[2], pv[2], tu, tv, start.level, startSign, tau, true, &endSide, &endIndex) ||
                     FindExit(outside, pu[2], pv[2], tu, tv, start.level, startSign, tau, false, &endSide, &endIndex))) {
                    if (!store(crossing[endSide][endIndex].u, crossing[endSide][endIndex].v)) {
                        SendCharMessage("@OVERFLOW OF WOR");
                        result = 2;
                        break;
                    }
                    result = 0;
                    finished = true;
                    break;
                }
                noExitKnown = true;
                noExitU = pu[2], noExitV = pv[2], noExitTu = tu, noExitTv = tv;
                step /= 2;
                if (step < U * 1e-3) {
                    result = 1;
                    break;
                }
                continue;
            }
            lastCorrection = tau;
            const double moved = std::hypot(cu - pu[2], cv - pv[2]);
            distanceSum += moved;
            correctionSum += std::fabs(tau);
            pu[0] = pu[1], pv[0] = pv[1], pu[1] = pu[2], pv[1] = pv[2], pu[2] = cu, pv[2] = cv;
            olderSegment = newerSegment, newerSegment = moved;
            tangentCurrent = false;
            if (distanceSum >= tolerance && correctionSum >= 0.1 * tolerance) {
                if (!store(cu, cv)) {
                    SendCharMessage("@OVERFLOW OF WOR");
                    result = 2;
                    break;
                }
                distanceSum = 0, correctionSum = 0;
            }
            if (std::fabs(tau) > V) {
                const double ratio = std::fabs(0.8 * offset / tau);
                if (ratio > 1) step = std::min(S, step * std::sqrt(ratio));
            } else {
                step = std::min(S, step * std::sqrt(2.0));
            }
        }
        if (result == 1) {
            // Matched to the side it reached, at the crossings' position along it.
            result = 2;
            if (stored >= 3) {
                const double u = xs[first + stored - 1], v = ys[first + stored - 1];
                const double distances[5] = {0, std::fabs(v), std::fabs(u - w), std::fabs(v - h), std::fabs(u)};
                for (int s = 1; s <= 4 && result == 2; ++s) {
                    if (distances[s] > tolerance) continue;
                    const double t = s == 1 || s == 3 ? u : v;
                    const double walk = s <= 2 ? 1 : -1;   // t grows along the walk on sides 1 and 2
                    long past = crossingCount[s] + 1;
                    for (long k = 1; k <= crossingCount[s]; ++k)
                        if ((crossing[s][k].t - t) * walk > 0) {
                            past = k;
                            break;
                        }
                    endSide = s;
                    endIndex = direction > 0 ? past - 1 : past;
                    result = 1;
                }
            }
        }
        for (long k = 0; k < stored; ++k) xs[first + k] += xlo, ys[first + k] += ylo;
        *exitSide = endSide;
        *exitIndex = endIndex;
        *pointCount = stored;
        *status = result;
    }

    double Evaluator_1(double t) const
    {
        switch (mode) {
        case 1: return Cubic(side_, t) - currentLevel;
        case 2: return Patch(lineU + t * lineDu, lineV + t * lineDv) - currentLevel;
        case 3: return 2 * sideC[side_][2] + 6 * sideC[side_][3] * t;
        case 4: return sideC[side_][1] + 2 * sideC[side_][2] * t + 3 * sideC[side_][3] * t * t;
        default: return 0;
        }
    }

    // A zero between a and b (fa, fb of opposite signs): bisection with secant steps.
    double Evaluator_Second(double a, double b, double fa, double fb, double tol) const
    {
        double c = a, fc = fa;
        for (int round = 0; round < 400; ++round) {
            const double m = (a + b) / 2;
            if (std::fabs(m - b) <= tol) return m;
            if (std::fabs(fb) > std::fabs(fa)) {
                c = b, fc = fb;
                std::swap(a, b);
                std::swap(fa, fb);
            }
            double trial = m;
            if (fc != fb) {
                double s = (b * fc - c * fb) / (fc - fb);
                if (std::fabs(s - b) < tol) s = b + tol * (a - b > 0 ? 1 : -1);
                if ((s - b) * (s - m) < 0) trial = s;
            }
            const double ft = Evaluator_1(trial);
            if (!((ft < 0 && fa > 0) || (ft > 0 && fa < 0))) a = b, fa = fb;
            c = b, fc = fb;
            b = trial, fb = ft;
        }
        return (a + b) / 2;
    }

private:
    static constexpr double kPi = 3.141592653589793;
    static constexpr double kSideSign[5] = {0, 1, 1, -1, -1};

    void Fail(const char* first, const char* second = nullptr)
    {
        SendCharMessage(first);
        if (second) SendCharMessage(second);
    }

    double X1(long i) const { return X[i - 1]; }
    double Y1(long j) const { return Y[j - 1]; }
    double Z1(long i, long j) const { return Z[i - 1][j - 1]; }

    // Slope of interval k along x at row j (k from −1 to nx + 1, extrapolated outside).
    double SlopeX(long k, long j) const
    {
        if (NX == 2) return (Z1(2, j) - Z1(1, j)) / (X1(2) - X1(1));
        if (k < 1) return 2 * SlopeX(k + 1, j) - SlopeX(k + 2, j);
        if (k > NX - 1) return 2 * SlopeX(k - 1, j) - SlopeX(k - 2, j);
        return (Z1(k + 1, j) - Z1(k, j)) / (X1(k + 1) - X1(k));
    }
    double SlopeY(long i, long k) const
    {
        if (NY == 2) return (Z1(i, 2) - Z1(i, 1)) / (Y1(2) - Y1(1));
        if (k < 1) return 2 * SlopeY(i, k + 1) - SlopeY(i, k + 2);
        if (k > NY - 1) return 2 * SlopeY(i, k - 1) - SlopeY(i, k - 2);
        return (Z1(i, k + 1) - Z1(i, k)) / (Y1(k + 1) - Y1(k));
    }
    double CrossSlope(long a, long b) const
    {
        if (NX == 2) a = 1;
        if (NY == 2) b = 1;
        if (a < 1) return 2 * CrossSlope(a + 1, b) - CrossSlope(a + 2, b);
        if (a > NX - 1) return 2 * CrossSlope(a - 1, b) - CrossSlope(a - 2, b);
        if (b < 1) return 2 * CrossSlope(a, b + 1) - CrossSlope(a, b + 2);
        if (b > NY - 1) return 2 * CrossSlope(a, b - 1) - CrossSlope(a, b - 2);
        return (Z1(a + 1, b + 1) - Z1(a, b + 1) - Z1(a + 1, b) + Z1(a, b)) / ((X1(a + 1) - X1(a)) * (Y1(b + 1) - Y1(b)));
    }
    static void AkimaWeights(double m2, double m1, double m0, double p1, double* wLeft, double* wRight)
    {
        // m2 = m(k−2), m1 = m(k−1), m0 = m(k), p1 = m(k+1)
        const double A = std::fabs(p1 - m0), B = std::fabs(m1 - m2);
        if (A + B == 0 || !(A + B > 0))
            *wLeft = *wRight = 0.5;
        else
            *wLeft = A / (A + B), *wRight = B / (A + B);
    }
    void NodeDerivatives(long i, long j, double* out) const
    {
        double wx1, wx2, wy1, wy2;
        const double mx[4] = {SlopeX(i - 2, j), SlopeX(i - 1, j), SlopeX(i, j), SlopeX(i + 1, j)};
        const double my[4] = {SlopeY(i, j - 2), SlopeY(i, j - 1), SlopeY(i, j), SlopeY(i, j + 1)};
        AkimaWeights(mx[0], mx[1], mx[2], mx[3], &wx1, &wx2);
        AkimaWeights(my[0], my[1], my[2], my[3], &wy1, &wy2);
        out[0] = wx1 * mx[1] + wx2 * mx[2];
        out[1] = wy1 * my[1] + wy2 * my[2];
        out[2] = wx1 * (wy1 * CrossSlope(i - 1, j - 1) + wy2 * CrossSlope(i - 1, j)) +
                 wx2 * (wy1 * CrossSlope(i, j - 1) + wy2 * CrossSlope(i, j));
    }

    static void HermiteCoefficients(double f0, double f1, double d0, double d1, double len, double* c)
    {
        const double s = (f1 - f0) / len;
        c[0] = f0;
        c[1] = d0;
        c[2] = (3 * s - 2 * d0 - d1) / len;
        c[3] = (-2 * s + d0 + d1) / (len * len);
    }
    void SideCubics()
    {
        HermiteCoefficients(f[3], f[4], fx[3], fx[4], w, sideC[1]);   // bottom, u from 0 to w
        HermiteCoefficients(f[4], f[1], fy[4], fy[1], h, sideC[2]);   // right, v from 0 to h
        HermiteCoefficients(f[2], f[1], fx[2], fx[1], w, sideC[3]);   // top, u from 0 to w
        HermiteCoefficients(f[3], f[2], fy[3], fy[2], h, sideC[4]);   // left, v from 0 to h
        sideLength[1] = sideLength[3] = w;
        sideLength[2] = sideLength[4] = h;
        sideEnd[1] = f[4], sideEnd[2] = f[1], sideEnd[3] = f[1], sideEnd[4] = f[2];
    }
    // At t = L the cubic only rounds to its corner's value, so a level met at that corner would
    // be found on one side, on both or on neither of the two sides that share it, and its
    // contour would go missing or be drawn twice: both ends answer their corner's own value.
    double Cubic(int s, double t) const
    {
        if (t == sideLength[s]) return sideEnd[s];
        const double* c = sideC[s];
        return ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
    }
    // Breakpoints in walking order, splitting the side into monotone pieces.
    void SplitSide(int s)
    {
        const double length = sideLength[s];
        double* bp = breakpoints[s];
        int& count = breakpointCount[s];
        count = 2;
        if (s <= 2)
            bp[0] = 0, bp[1] = length;
        else
            bp[0] = length, bp[1] = 0;
        side_ = s;
        for (int m : {3, 4}) {
            mode = m;
            for (int k = 0; k + 1 < count && count < 6; ++k) {
                const double fa = Evaluator_1(bp[k]), fb = Evaluator_1(bp[k + 1]);
                if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
                    const double root = Evaluator_Second(bp[k], bp[k + 1], fa, fb, V);
                    for (int q = count; q > k + 1; --q) bp[q] = bp[q - 1];
                    bp[k + 1] = root;
                    ++count;
                    ++k;
                }
            }
        }
        sideMax[s] = sideMin[s] = Cubic(s, bp[0]);
        for (int k = 1; k < count; ++k) {
            const double v = Cubic(s, bp[k]);
            sideMax[s] = std::max(sideMax[s], v), sideMin[s] = std::min(sideMin[s], v);
        }
    }
    bool AddCrossing(int s, double t, int level, double orientation)
    {
        if (crossingCount[s] >= kCrossingLimit) return false;
        Crossing& c = crossing[s][++crossingCount[s]];
        c = {t, level, orientation, 0, 0, 0};
        return true;
    }
    // The crossings of the cell's levels i0 … i1 on side s, in walking order.
    bool FindCrossings(int s, int i0, int i1)
    {
        if (i0 > i1 || sideMax[s] < L[i0] || sideMin[s] > L[i1]) return true;
        const double* bp = breakpoints[s];
        const int count = breakpointCount[s];
        const double walk = s <= 2 ? 1 : -1;
        const double delta = 0.01 * sideLength[s];
        side_ = s;
        // A side lying at a level over its whole length is drawn as a line along it.
        if (count == 2) {
            const double fa = Cubic(s, bp[0]), fb = Cubic(s, bp[1]);
            for (int k = i0; k <= i1; ++k)
                if (fa == L[k] && fb == L[k] && sideC[s][1] == 0 && sideC[s][2] == 0 && sideC[s][3] == 0) {
                    if (currentPass != 0) {
                        double lx[3], ly[3];
                        SidePoint(s, bp[0], &lx[1], &ly[1]);
                        SidePoint(s, bp[1], &lx[2], &ly[2]);
                        owner->DrawThePolygon(lx, ly, 2, k, 1, 1);
                    }
                    return true;
                }
        }
        for (int piece = 0; piece + 1 < count; ++piece) {
            const double ta = bp[piece], tb = bp[piece + 1];
            const double fa = Cubic(s, ta), fb = Cubic(s, tb);
            const bool rising = fb > fa;
            for (int q = 0; q <= i1 - i0; ++q) {
                const int k = rising ? i0 + q : i1 - q;
                const double ga = fa - L[k], gb = fb - L[k];
                if (ga == 0) continue;   // at the piece's start: the side before records it, or the piece before
                if (gb == 0) {
                    const bool lastCorner = std::fabs(tb - bp[count - 1]) <= 3 * V;
                    if (!lastCorner) {
                        mode = 4;
                        if (!AddCrossing(s, tb, k, Evaluator_1(tb) * kSideSign[s])) return false;
                        continue;
                    }
                    // At the side's last corner: recorded when the contour passes through it.
                    const int next = s % 4 + 1;
                    const double before = Cubic(s, tb - walk * delta) - L[k];
                    const double nextStart = next <= 2 ? 0 : sideLength[next];
                    const double nextWalk = next <= 2 ? 1 : -1;
                    const double after = Cubic(next, nextStart + nextWalk * 0.01 * sideLength[next]) - L[k];
                    bool near = false;
                    for (int c = 1; c <= crossingCount[s]; ++c)
                        near |= crossing[s][c].level == k && std::fabs(crossing[s][c].t - tb) <= 3 * V;
                    if (!near && !((before > 0 && after > 0) || (before < 0 && after < 0)))
                        if (!AddCrossing(s, tb, k, -before / delta)) return false;
                    continue;
                }
                if ((ga < 0 && gb > 0) || (ga > 0 && gb < 0)) {
                    mode = 1;
                    currentLevel = L[k];
                    const double t = Evaluator_Second(ta, tb, ga, gb, V);
                    mode = 4;
                    const double orientation = Evaluator_1(t) * kSideSign[s];
                    const int last = crossingCount[s];
                    if (last >= 1 && crossing[s][last].level == k && std::fabs(crossing[s][last].t - t) <= 3 * V &&
                        (crossing[s][last].orientation > 0) == (orientation > 0)) {
                        // A contour touching the side: orientations from outside the pair.
                        Crossing& previous = crossing[s][last];
                        const double o1 = (L[k] - Cubic(s, previous.t - walk * delta)) / delta;
                        const double o2 = (Cubic(s, t + walk * delta) - L[k]) / delta;
                        previous.orientation = o1;
                        if (!AddCrossing(s, t, k, o2)) return false;
                    } else if (!AddCrossing(s, t, k, orientation)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
    void SidePoint(int s, double t, double* x, double* y) const
    {
        const double u = s == 1 || s == 3 ? t : s == 2 ? w : 0;
        const double v = s == 2 || s == 4 ? t : s == 1 ? 0 : h;
        *x = u + xlo, *y = v + ylo;
    }
    static void InwardNormal(int s, double* nu, double* nv)
    {
        static constexpr double normals[5][2] = {{0, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
        *nu = normals[s][0], *nv = normals[s][1];
    }

    void PatchCoefficients()
    {
        double b[4], by[4], t[4], ty[4];
        HermiteCoefficients(f[3], f[4], fx[3], fx[4], w, b);          // f(u, 0)
        HermiteCoefficients(fy[3], fy[4], fxy[3], fxy[4], w, by);     // fy(u, 0)
        HermiteCoefficients(f[2], f[1], fx[2], fx[1], w, t);          // f(u, h)
        HermiteCoefficients(fy[2], fy[1], fxy[2], fxy[1], w, ty);     // fy(u, h)
        for (int i = 0; i < 4; ++i) HermiteCoefficients(b[i], t[i], by[i], ty[i], h, a[i]);
    }
    double Patch(double u, double v) const
    {
        double result = 0;
        for (int i = 3; i >= 0; --i) result = result * u + (((a[i][3] * v + a[i][2]) * v + a[i][1]) * v + a[i][0]);
        return result;
    }
    // The unit tangent at the newest of three points: the arc-length derivative of the
    // quadratic through them, older and newer the lengths of the segments from the first
    // point to the second and from the second to the third. Keeps the given tangent when
    // the points coincide.
    static void Tangent(const double* pu, const double* pv, double older, double newer, double* tu, double* tv)
    {
        const double s1 = older;
        const double s2 = s1 + newer;
        if (!(s1 > 0) || !(s2 > s1)) return;
        const double d0 = (s2 - s1) / ((0 - s1) * (0 - s2));
        const double d1 = (s2 - 0) / ((s1 - 0) * (s1 - s2));
        const double d2 = ((s2 - s1) + (s2 - 0)) / ((s2 - 0) * (s2 - s1));
        const double gu = d0 * pu[0] + d1 * pu[1] + d2 * pu[2], gv = d0 * pv[0] + d1 * pv[1] + d2 * pv[2];
        const double length = std::hypot(gu, gv);
        if (length > 0) *tu = gu / length, *tv = gv / length;
    }
    // The cell's crossings ordered by level, then side, then place along the side: a level
    // meets each side cubic at most three times, so the exit search of a trace looks at a
    // handful of crossings, not at all of them (up to 1,800, for each of up to 9,000 steps of
    // each of the cell's traces).
    void IndexTheCrossingsByLevel()
    {
        exitRunLevel = -1;
        byLevelCount = 0;
        for (int s = 1; s <= 4; ++s)
            for (int k = 1; k <= crossingCount[s]; ++k) byLevel[byLevelCount++] = {crossing[s][k].level, s, k};
        std::stable_sort(byLevel, byLevel + byLevelCount,
                         [](const LevelCrossing& a, const LevelCrossing& b) { return a.level < b.level; });
    }
    // The crossing where a curve leaving the cell ends: same level, the other orientation,
    // ahead of the last point within S and behind it within 2U, nearest the tangent line.
    // Sides are searched from the one left, the crossings of each in their order, the first
    // of equally near ones kept.
    bool FindExit(int fromSide, double u, double v, double tu, double tv, int level, double startSign, double lastCorrection,
                  bool sideTest, long* side, long* index)
    {
        double best = Q;
        bool found = false;
        // A trace searches for the exits of its one level at every step that leaves the
        // cell: the level's run of the index is found once for the trace.
        if (level != exitRunLevel) {
            const auto run = std::equal_range(byLevel, byLevel + byLevelCount, LevelCrossing{level, 0, 0},
                                              [](const LevelCrossing& a, const LevelCrossing& b) { return a.level < b.level; });
            exitRunFrom = run.first, exitRunTo = run.second, exitRunLevel = level;
        }
        const LevelCrossing* const from = exitRunFrom;
        const LevelCrossing* const to = exitRunTo;
        for (int r = 0; r < 4; ++r) {
            const int s = (fromSide - 1 + r) % 4 + 1;
            for (const LevelCrossing* e = from; e != to; ++e) {
                if (e->side != s) continue;
                const int k = e->index;
                const Crossing& c = crossing[s][k];
                if ((c.orientation > 0) == (startSign > 0)) continue;
                if (c.orientation == 0) continue;
                const double du = c.u - u, dv = c.v - v;
                const double along = du * tu + dv * tv, across = -du * tv + dv * tu;
                if (along > S || along < -2 * U) continue;
                if (sideTest && across * lastCorrection < 0) continue;
                if (std::fabs(across) < best) best = std::fabs(across), *side = s, *index = k, found = true;
            }
        }
        return found;
    }

    // ---- band polygons
    void WholeCell(int band)
    {
        if constexpr (Owner::kWholeCells) {
            if (currentPass == 1) return;
            double qx[5] = {0, cornerXs[1], cornerXs[2], cornerXs[3], cornerXs[4]};
            double qy[5] = {0, cornerYs[1], cornerYs[2], cornerYs[3], cornerYs[4]};
            if (owner->QuadPending() && owner->QuadBand() == band)
                owner->DO_fup(qx, qy);
            else
                owner->DO_fop(qx, qy, const_cast<long*>(codeList), band);
        } else {
            (void)band;
        }
    }
    long CodeOf(int band) const { return codeList ? codeList[std::clamp(band, 1, kLevelLimit) - 1] : band; }

    bool Startable(int sweep, int mark) const
    {
        if (sweep == 1) return mark == 0;
        if (sweep == 2) return mark == 2;
        return mark == 0 || mark == 1;
    }
    void Sweep(int sweep)
    {
        direction = sweep == 3 ? -1 : 1;
        for (int s = 1; s <= 4 && !abandoned; ++s)
            for (int k = 1; k <= crossingCount[s] && !abandoned; ++k) {
                const Crossing& c = crossing[s][k];
                if (c.orientation == 0 || !Startable(sweep, c.mark)) continue;
                Polygon(s, k);
            }
    }
    // Appends the cached curve reversed when it ends at (s, k): its start becomes the exit.
    bool TakeCached(int s, int k, long at, long* count, long* exitSide, long* exitIndex)
    {
        if (!cachedValid || cachedEndSide != s || cachedEndIndex != k) return false;
        if (at - 1 + cachedCount > kPointCapacity) {
            SendCharMessage("@ddAf89");
            abandoned = true;
            *count = 0;
            return true;
        }
        for (long p = 0; p < cachedCount; ++p) xs[at + p] = cachedX[cachedCount - 1 - p], ys[at + p] = cachedY[cachedCount - 1 - p];
        *count = cachedCount;
        *exitSide = cachedStartSide, *exitIndex = cachedStartIndex;
        return true;
    }
    // One curve of a band polygon: its start and end crossings, how its trace ended, and
    // where its points lie in the buffers.
    struct Piece {
        int side, index;
        long status, from, count;
        long endSide, endIndex;
    };

    void Polygon(int s0, int k0)
    {
        const Crossing& start = crossing[s0][k0];
        const int band = start.level + (start.orientation * direction < 0 ? 1 : 0);
        const double sign = start.orientation > 0 ? 1 : -1;
        Piece pieces[kPieceLimit];
        int pieceCount = 0;
        long total = 0, exitSide = s0, exitIndex = k0, count = 0, status = 0;
        // The first curve.
        if (TakeCached(s0, k0, 1, &count, &exitSide, &exitIndex)) {
            if (abandoned) return;
            status = 0;
        } else {
            GoForTheRide(s0, k0, n, xs, ys, kPointCapacity, &exitSide, &exitIndex, &count, &status, 1);
        }
        if (currentPass == 1 && count > 1) owner->DrawThePolygon(xs, ys, count, start.level, 1, 1);
        if (status == 2) return;
        pieces[pieceCount++] = {s0, k0, status, 1, count, exitSide, exitIndex};
        total = count;
        const long firstCount = count, firstStatus = status;
        int corners = 0;
        long side = exitSide, index = exitIndex;
        for (int guard = 0; guard < 4 * (kCrossingLimit + 2) * kPieceLimit; ++guard) {
            index += direction;
            if (index < 1 || index > crossingCount[side]) {
                if (++corners > 4) return;   // a fifth corner: given up
                // The corner at the side's end in the walk: 4, 1, 2, 3 anticlockwise, 3, 4, 1, 2 clockwise.
                const int corner = direction > 0 ? (int)((side + 2) % 4 + 1) : (int)((side + 1) % 4 + 1);
                if (total >= kPointCapacity) return;
                ++total;
                xs[total] = cornerXs[corner], ys[total] = cornerYs[corner];
                side = direction > 0 ? side % 4 + 1 : (side + 2) % 4 + 1;
                index = direction > 0 ? 0 : crossingCount[side] + 1;
                continue;
            }
            const Crossing& c = crossing[side][index];
            if (side == s0 && index == k0) {
                Close(band, pieces, pieceCount, total, firstCount, firstStatus);
                return;
            }
            const int d = std::abs(c.level - start.level);
            const bool continues =
                d < 2 && ((d == 0 && c.orientation * sign >= 0) || (d == 1 && c.orientation * -sign >= 0)) && c.orientation != 0;
            if (!continues) {
                const double endA = side <= 2 ? 0 : sideLength[side], endB = side <= 2 ? sideLength[side] : 0;
                if (std::fabs(c.t - endA) <= 3 * V || std::fabs(c.t - endB) <= 3 * V) continue;
                return;   // given up
            }
            if (pieceCount >= kPieceLimit - 1) return;   // a sixth curve: given up
            long more = 0, nextSide = side, nextIndex = index, nextStatus = 0;
            if (TakeCached((int)side, (int)index, total + 1, &more, &nextSide, &nextIndex)) {
                if (abandoned) return;
            } else {
                GoForTheRide(side, index, n, xs, ys, kPointCapacity - total, &nextSide, &nextIndex, &more, &nextStatus, total + 1);
                if (abandoned) return;   // the call's work limit: the cell is left
            }
            if (nextStatus == 2) {
                more = 0;
                nextSide = side, nextIndex = index;
            }
            if (currentPass == 1 && c.mark == 0 && more > 1) owner->DrawThePolygon(xs, ys, more, c.level, 1, total + 1);
            pieces[pieceCount++] = {(int)side, (int)index, nextStatus, total + 1, more, nextSide, nextIndex};
            total += more;
            side = nextSide, index = nextIndex;
        }
    }
    void Close(int band, const Piece* pieces, int pieceCount, long total, long firstCount, long firstStatus)
    {
        const Piece& first = pieces[0];
        if (firstCount <= kCachedLimit && firstStatus == 0 && firstCount > 0) {
            for (long p = 0; p < firstCount; ++p) cachedX[p] = xs[1 + p], cachedY[p] = ys[1 + p];
            cachedCount = firstCount;
            cachedStartSide = first.side, cachedStartIndex = first.index;
            cachedEndSide = (int)first.endSide, cachedEndIndex = (int)first.endIndex;
            cachedValid = true;
        }
        if (total < 3) return;
        ++closedPolygons;
        if (currentPass != 1) owner->DrawThePolygon(xs, ys, total, CodeOf(band), 0, 1);
        for (int p = 0; p < pieceCount; ++p) {
            Crossing& from = crossing[pieces[p].side][pieces[p].index];
            if (from.mark % 2 == 0) from.mark += 1;
            if (pieces[p].status == 0 && pieces[p].count > 0) {
                Crossing& to = crossing[pieces[p].endSide][pieces[p].endIndex];
                if (to.mark <= 1) to.mark += 2;
            }
        }
        if (currentPass == 2) {
            const Piece& last = pieces[pieceCount - 1];
            if (last.count > 1) owner->DrawThePolygon(xs, ys, last.count, crossing[last.side][last.index].level, 1, last.from);
        }
    }

    Owner* owner;
    bool wholeCells;
    long stepsTaken = 0, stepAllowance = 0;
    bool workLimitReached = false;
    // A fault seen in one cell is usually seen in every cell of the grid (levels that lose
    // their order once the cell's mean is taken off, on a grid near the range of doubles),
    // so each is said once for a call rather than once for each cell and level.
    enum : unsigned { kLevelsCollapsed = 1, kCellNotUpright = 2, kCellReversed = 4, kCellOutOfScale = 8 };
    unsigned cellFaultsSaid = 0;
    void SayOncePerCall(unsigned fault, const char* message)
    {
        if (cellFaultsSaid & fault) return;
        cellFaultsSaid |= fault;
        SendCharMessage(message);
    }
    const double* X = nullptr;
    const double* Y = nullptr;
    double** Z = nullptr;
    long NX = 0, NY = 0;

    int n = 0, currentPass = 0, direction = 1, closedPolygons = 0;
    bool abandoned = false, traceReady = false;
    const long* codeList = nullptr;
    double mean = 0, xlo = 0, ylo = 0, w = 0, h = 0, small = 0, large = 0, V = 0;
    double Q = 0, S = 0, U = 0, firstStep = 0;
    double f[5] = {}, fx[5] = {}, fy[5] = {}, fxy[5] = {};
    double cornerXs[5] = {}, cornerYs[5] = {};
    double L[kLevelLimit + 2] = {};
    double sideC[5][4] = {}, sideLength[5] = {}, sideEnd[5] = {}, sideMax[5] = {}, sideMin[5] = {};
    double breakpoints[5][6] = {};
    int breakpointCount[5] = {};
    Crossing crossing[5][kCrossingLimit + 2] = {};
    int crossingCount[5] = {};
    struct LevelCrossing {
        int level, side, index;
    };
    LevelCrossing byLevel[4 * kCrossingLimit] = {};
    int byLevelCount = 0;
    // The run of byLevel that FindExit last looked at, and its level (-1: none).
    const LevelCrossing* exitRunFrom = nullptr;
    const LevelCrossing* exitRunTo = nullptr;
    int exitRunLevel = -1;
    double a[4][4] = {};
    // Evaluation state of Evaluator_1.
    mutable int mode = 1, side_ = 1;
    double currentLevel = 0, lineU = 0, lineV = 0, lineDu = 0, lineDv = 0;
    // The point buffers (from 1) and the cached curve.
    double xs[kPointCapacity + 2] = {}, ys[kPointCapacity + 2] = {};
    double cachedX[kCachedLimit + 1] = {}, cachedY[kCachedLimit + 1] = {};
    long cachedCount = 0;
    int cachedStartSide = 0, cachedStartIndex = 0, cachedEndSide = 0, cachedEndIndex = 0;
    bool cachedValid = false;
};
