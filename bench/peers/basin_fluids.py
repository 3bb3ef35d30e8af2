#!/usr/bin/python3
"""The peer of the BasinFluid benchmarks (bench/basin_fluids.cpp): the same correlations in
numpy's array form on the same points (bench/BasinBenchPoints.h), 10^4, 10^5 and 10^6 of
them, timed as processor time per call in milliseconds, the best of three. The gas
deviation factor is a vectorised secant iteration on its equation from y = 0.001 with the
tolerance 1e-10 on the residual; the saturation gas/oil ratio a bracket (steps of 250) and a
bisection in array form to 0.1 psi, as the benchmarked routine does. Run it right after the
benchmark and read each pair as a ratio:

    build/run/bench/quorel_bench --benchmark_filter=BasinFluid
    /usr/bin/python3 bench/peers/basin_fluids.py"""
import math
import time

import numpy as np

PSI_PER_BAR = 14.50377377
PRIMES = (2, 3, 5, 7, 11, 13, 17, 19)
LN10 = 2.30258509299


def column(n, k, low, high):
    root = math.sqrt(PRIMES[k])
    alpha = root - math.floor(root)
    x = np.arange(1, n + 1, dtype=np.float64) * alpha
    return low + (high - low) * (x - np.floor(x))


LOW = (0.0362, 1.0937, 25.724, 0.9143275121148396, 4.677e-4, 1.751e-5, -1.811e-8)
HIGH = (0.0178, 1.187, 23.931, 0.8424599831508003, 4.67e-4, 1.1e-5, 1.337e-9)


def saturation(api, gor, gg, t, p):
    c = [np.where(api <= 30, lo, hi) for lo, hi in zip(LOW, HIGH)]
    psi = PSI_PER_BAR * p
    tf = 1.8 * t + 32
    pb = (gor / (c[0] * gg * np.exp(c[2] * api / (tf + 460)))) ** c[3]
    below = (pb > psi) & ~(np.abs(psi - pb) < 0.01)
    rs = np.where(below, c[0] * gg * psi ** c[1] * np.exp(c[2] * api / (tf + 460)), gor)
    under = (pb <= psi) & ~(np.abs(psi - pb) < 0.01)
    co = (5 * gor + 17.2 * tf - 1180 * gg + 12.61 * api - 1433) / (psi * 100000)
    return c, psi, tf, pb, rs, under, co


def oil_viscosity(api, gor, gg, t, p):
    c, psi, tf, pb, rs, under, co = saturation(api, gor, gg, t, p)
    a = 10.715 * (rs + 100) ** -0.515
    b = 5.44 * (rs + 150) ** -0.338
    x = tf ** -1.163 * np.exp(6.9824 - 0.04658 * api)
    mu = a * (10.0 ** x - 1) ** b
    m = 2.6 * psi ** 1.187 * np.exp(-8.98e-5 * psi - 11.513)
    return np.where(under, mu * (psi / pb) ** m, mu)


def saturated_fvf(c, tf, rs, api, gg):
    return 1 + c[4] * rs + c[5] * (tf - 60) * (api / gg) + c[6] * rs * (tf - 60) * (api / gg)


def oil_fvf(api, gor, gg, t, p):
    c, psi, tf, pb, rs, under, co = saturation(api, gor, gg, t, p)
    bob = saturated_fvf(c, tf, rs, api, gg)
    return np.where(under, bob * np.exp(co * (pb - psi)), bob)


def oil_density(api, gor, gg, t, p):
    c, psi, tf, pb, rs, under, co = saturation(api, gor, gg, t, p)
    bob = saturated_fvf(c, tf, rs, api, gg)
    rho = (350 * 141.5 / (api + 131.5) + rs * gg * 0.0764 * 1.3 * 0.001) / (5.615 * bob)
    return np.where(under, rho * np.exp(co * (psi - pb)), rho) * 0.0160185


def water_viscosity(t):
    return 10.0 ** ((1.32729 * (20 - t) - 0.001053 * (t - 20) ** 2) / (t + 105))


def water_density(p, t):
    return np.exp(4.3e-4 * (0.1 * p - 0.1) - 5e-4 * (t - 25))


def hydrocarbon_in_water(t, p):
    tau = (t + 273.15) / 100
    x = np.exp(74.7884 / tau - 55.8111 + 20.6794 * np.log(tau) + 0.753158 * np.log(0.1 * p))
    return 4 * x * 16 / ((1 - 4 * x) * 18) * 1000


def z_factor(gg, t, p, tolerance=1e-10):
    ppc = 706.03 - 54.871 * gg
    tpc = 175.54 + 306.24 * gg
    ppr = p / 0.070306958 / ppc
    rt = tpc / (1.8 * t + 32 + 459.67)
    a = 0.06125 * ppr * rt * np.exp(-1.2 * (1 - rt) ** 2)
    b = 14.76 * rt - 9.76 * rt ** 2 + 4.58 * rt ** 3
    c = 90.7 * rt - 242.2 * rt ** 2 + 42.4 * rt ** 3
    d = 2.18 + 2.82 * rt

    def f(r):
        return -a + (r + r * r + r ** 3 - r ** 4) / (1 - r) ** 3 - b * r * r + c * r ** d

    y0 = np.full_like(gg, 0.001)
    y1 = np.full_like(gg, 0.0011)
    f0, f1 = f(y0), f(y1)
    for _ in range(50):
        active = np.abs(f1) > tolerance
        if not active.any():
            break
        step = np.where(active, f1 * (y1 - y0) / np.where(f1 != f0, f1 - f0, 1), 0)
        y0, f0 = np.where(active, y1, y0), np.where(active, f1, f0)
        y1 = np.clip(y1 - step, 1e-6, 1 - 1e-6)
        f1 = f(y1)
    return a / y1


def saturation_gor(api, gg, t, p):
    rho = 141.5 / (131.5 + api)
    oil_api = 141.5 / rho - 131.5
    psi = PSI_PER_BAR * p

    def pb(r):
        q = np.log((r / gg) ** 0.816 * (1.8 * t + 32) ** 0.172 / oil_api ** 0.989) / LN10
        return np.exp(LN10 * (1.7669 + 1.7447 * q - 0.30218 * q * q))

    low = np.ones_like(gg)
    high = np.ones_like(gg)
    searching = np.ones(gg.shape, dtype=bool)
    for _ in range(200):
        high = np.where(searching, high + 250, high)
        value = pb(high)
        low = np.where(searching & (value < psi), high, low)
        searching &= value < psi
        if not searching.any():
            break
    mid = low.copy()
    active = np.ones(gg.shape, dtype=bool)
    for _ in range(200):
        r_low = pb(low) - psi
        mid = np.where(active, (low + high) / 2, mid)
        r_mid = pb(mid) - psi
        active &= ~(np.abs(r_mid) < 0.1)
        same = np.sign(r_mid) == np.sign(r_low)
        low = np.where(active & same, mid, low)
        high = np.where(active & ~same, mid, high)
        active &= ~(np.abs(low - high) <= np.abs(0.001 * low))
        if not active.any():
            break
    return mid


def timed(call):
    best = float("inf")
    for _ in range(3):
        start = time.process_time()
        call()
        best = min(best, time.process_time() - start)
    return best * 1000


def main():
    print("numpy %s" % np.__version__)
    for n in (10000, 100000, 1000000):
        api, gor = column(n, 0, 15, 50), column(n, 1, 10, 500)
        gg, t, p = column(n, 2, 0.6, 1.2), column(n, 3, 20, 150), column(n, 4, 50, 600)
        cases = (("OilViscosity", lambda: oil_viscosity(api, gor, gg, t, p)),
                 ("OilFVF", lambda: oil_fvf(api, gor, gg, t, p)),
                 ("SubsurfaceOilDensity", lambda: oil_density(api, gor, gg, t, p)),
                 ("WaterViscosity", lambda: water_viscosity(t)),
                 ("WaterDensity", lambda: water_density(p, t)),
                 ("HydrocarbonInWater", lambda: hydrocarbon_in_water(t, p)),
                 ("ZFactor", lambda: z_factor(gg, t, p)),
                 ("SaturationGOR", lambda: saturation_gor(api, gg, t, p)))
        for name, call in cases:
            print("BasinFluid%s/%d  %10.3f ms" % (name, n, timed(call)))


if __name__ == "__main__":
    main()
