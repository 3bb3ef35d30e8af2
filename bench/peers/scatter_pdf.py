#!/usr/bin/python3
"""The peers of bench/viewer_export.cpp: matplotlib (Debian's python3-matplotlib) and
gnuplot (gnuplot-nox, its cairo PDF terminal) drawing the same scatter to a PDF file: the
points of bench/ViewerBench.h's UniformXY (the same 32-bit linear congruential generator,
seed 24, x and y uniform in 0 ... 100 with two decimals), round markers 4 points across on
a US Letter page with the axes' tick labels and titles. Neither peer thins its points.

matplotlib's time is its processor time in savefig (the figure is built first, untimed);
gnuplot's is its processor time (user + system of the child) less that of the same script
plotting one point, which leaves out its start-up; the data reach it as binary doubles, so
no text is parsed. Best of three (one run at 10^6 points and more); the file's size with each. Run it right after the
benchmark:

    build/run/bench/quorel_bench --benchmark_filter='Export/pdf_300dpi|ExportAllPages|PrintThePage|CopyThePage'
    /usr/bin/python3 bench/peers/scatter_pdf.py [sizes...]"""
import os
import resource
import subprocess
import sys
import tempfile
import time

import numpy

import matplotlib

matplotlib.use("pdf")
import matplotlib.pyplot as plt  # noqa: E402

from peer_timing import sizes_that_ran  # noqa: E402


def points(n, seed=24):
    state = seed
    values = numpy.empty(2 * n, dtype=numpy.float64)
    for i in range(2 * n):
        state = (state * 1664525 + 1013904223) & 0xFFFFFFFF
        values[i] = ((state >> 8) % 10000) / 100.0
    return values[0::2].copy(), values[1::2].copy()


def matplotlib_run(x, y, path):
    fig = plt.figure(figsize=(8.5, 11))
    ax = fig.add_axes([0.12, 0.3, 0.8, 0.45])
    ax.plot(x, y, linestyle="none", marker="o", markersize=4, markeredgewidth=0.5, color="black")
    ax.set_xlim(0, 100)
    ax.set_ylim(0, 100)
    ax.set_xlabel("x")
    ax.set_ylabel("y")
    start = time.process_time()
    fig.savefig(path)
    elapsed = time.process_time() - start
    plt.close(fig)
    return elapsed


GNUPLOT_SCRIPT = """set terminal pdfcairo size 8.5in,11in
set output '{out}'
set lmargin at screen 0.12
set rmargin at screen 0.92
set bmargin at screen 0.3
set tmargin at screen 0.75
set xlabel 'x'
set ylabel 'y'
set xrange [0:100]
set yrange [0:100]
unset key
plot '{data}' binary format='%float64%float64' using 1:2 with points pt 7 ps 0.4 lc rgb 'black'
"""


def gnuplot_seconds(data, out, folder):
    script = os.path.join(folder, "scatter.gp")
    with open(script, "w") as f:
        f.write(GNUPLOT_SCRIPT.format(out=out, data=data))
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(["gnuplot", script], check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    sizes = [int(a) for a in sys.argv[1:]] or sizes_that_ran([10000, 100000, 1000000])
    have_gnuplot = subprocess.run(["sh", "-c", "command -v gnuplot"], capture_output=True).returncode == 0
    with tempfile.TemporaryDirectory() as folder:
        one = os.path.join(folder, "one.bin")
        numpy.array([[50.0, 50.0]]).tofile(one)
        for n in sizes:
            x, y = points(n)
            pdf = os.path.join(folder, "matplotlib.pdf")
            runs = 3 if n < 1000000 else 1
            best = min(matplotlib_run(x, y, pdf) for _ in range(runs))
            print("matplotlib %s scatter to PDF %8d points: %9.1f ms, file %6.2f MB"
                  % (matplotlib.__version__, n, best * 1000, os.path.getsize(pdf) / 1e6))
            if not have_gnuplot:
                continue
            data = os.path.join(folder, "points.bin")
            numpy.column_stack((x, y)).tofile(data)
            out = os.path.join(folder, "gnuplot.pdf")
            base = min(gnuplot_seconds(one, out, folder) for _ in range(3))
            best = min(gnuplot_seconds(data, out, folder) for _ in range(runs))
            print("gnuplot pdfcairo scatter to PDF   %8d points: %9.1f ms, file %6.2f MB"
                  % (n, (best - base) * 1000, os.path.getsize(out) / 1e6))


if __name__ == "__main__":
    main()
