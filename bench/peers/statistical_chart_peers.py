#!/usr/bin/python3
"""The peers of the dendrogram, logistic and ROC benchmarks (bench/statistical_charts.cpp):
the same kind of data written as a text file, read, computed and drawn into an 800 x 600
PNG and into a PDF, timed as processor time with each peer's empty-plot start-up
subtracted, medians of three runs.

- the cluster dendrogram (chart 31), 500, 1,000 and 2,000 objects x 10 variables: scipy's
  linkage(method="weighted") on Euclidean distances with dendrogram (matplotlib, Agg PNG
  and PDF), and R's hclust(dist(x), "mcquitty") with plot into png() and pdf();
- the logistic chart (115), 10^4, 10^5 and 10^6 objects, with X alone and with three added
  variables (eight curves), objects at their predictions: R's glm(family = binomial) with
  curve() and points() into png() and pdf();
- the ROC chart (116), 10^4, 10^5 and 10^6 objects, one curve with a marker per object and
  two curves over one state: the points from numpy's sort and cumulative sums, the area by
  the trapezoid rule, Axes.plot (matplotlib) or 'with linespoints' (gnuplot, the numpy
  share added);
- the paired comparison of two ROC areas (the summary table's DeLong test), 10^4 to 10^6
  objects: pROC's roc.test(method = "delong", paired = TRUE), computing only.

    build/run/bench/quorel_bench --benchmark_filter='Dendrogram|Logistic|Roc'
    /usr/bin/python3 bench/peers/statistical_chart_peers.py

Needs python3-matplotlib, python3-scipy, gnuplot-nox and R with pROC (not dependencies of
the build or of the test command); says which are missing and runs the peers it has."""
import os
import shutil
import subprocess
import sys

from plot_peers import (agg_pyplot, empty_figure_times, figure_drawer, gnuplot_heads, gnuplot_runner, median_cpu, missing_packages,
                        run_the_peers_that_are_there)

ROWS = (10_000, 100_000, 1_000_000)
OBJECTS = (500, 1_000, 2_000)


def objects(n, seed=31):
    import numpy
    return numpy.random.default_rng(seed).uniform(0, 1000, (n, 10))


def logistic_rows(n, seed=115):
    import numpy
    rng = numpy.random.default_rng(seed)
    x, a, b, c = rng.uniform(0, 10, n), (rng.uniform(size=n) < 0.5) * 1.0, rng.uniform(0, 4, n), rng.uniform(-1, 1, n)
    eta = -3 + 0.6 * x + 0.8 * a - 0.3 * b + 0.5 * c
    y = (rng.uniform(size=n) < 1 / (1 + numpy.exp(-eta))) * 1.0
    return numpy.column_stack([x, y, a, b, c])


def roc_rows(n, seed=116):
    import numpy
    rng = numpy.random.default_rng(seed)
    state = (rng.uniform(size=n) < 0.4) * 1.0
    test = rng.uniform(0, 10, n) + 2 * state
    return numpy.column_stack([test, state, test + rng.uniform(-3, 3, n)])


def roc_points(test, state):
    """The curve from the highest cut-off down, ties merged, and its area."""
    import numpy
    order = numpy.argsort(-test, kind="stable")
    t, s = test[order], state[order]
    last = numpy.r_[t[1:] != t[:-1], True]
    tp, fp = numpy.cumsum(s)[last], numpy.cumsum(1 - s)[last]
    tpf = numpy.r_[0, tp / tp[-1]]
    fpf = numpy.r_[0, fp / fp[-1]]
    return fpf, tpf, numpy.trapz(tpf, fpf)


def save(folder, name, rows):
    import numpy
    path = os.path.join(folder, name)
    numpy.savetxt(path, rows, fmt="%.6f", delimiter="\t")
    return path


def matplotlib_peers(folder, report):
    import numpy
    plt = agg_pyplot(chunksize=10000)
    from scipy.cluster.hierarchy import dendrogram, linkage

    draw = figure_drawer(plt, folder)

    for suffix, empty in empty_figure_times(draw):
        for n in OBJECTS:
            path = save(folder, "objects.txt", objects(n))

            def tree(ax):
                x = numpy.loadtxt(path)
                dendrogram(linkage(x, method="weighted", metric="euclidean"), ax=ax, no_labels=True)

            report("matplotlib %s dendrogram %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(lambda: draw(tree, suffix)) - empty)))
        for n in ROWS:
            path = save(folder, "roc.txt", roc_rows(n))

            def one(ax):
                rows = numpy.loadtxt(path)
                fpf, tpf, _ = roc_points(rows[:, 0], rows[:, 1])
                ax.plot(fpf, tpf, "-o", markersize=2)
                ax.plot([0, 1], [0, 1], ":")

            def two(ax):
                rows = numpy.loadtxt(path)
                for k in (0, 2):
                    fpf, tpf, _ = roc_points(rows[:, k], rows[:, 1])
                    ax.plot(fpf, tpf)
                ax.plot([0, 1], [0, 1], ":")

            for name, plot in (("roc_one_curve", one), ("roc_two_curves", two)):
                report("matplotlib %s %s %d: %.0f ms" % (suffix, name, n, 1000 * (median_cpu(lambda: draw(plot, suffix)) - empty)))


def gnuplot_peers(folder, report):
    import numpy

    run = gnuplot_runner(folder)

    for suffix, head, empty in gnuplot_heads(run):
        for n in ROWS:
            path = save(folder, "roc.txt", roc_rows(n))

            def one():
                rows = numpy.loadtxt(path)
                fpf, tpf, _ = roc_points(rows[:, 0], rows[:, 1])
                numpy.savetxt(os.path.join(folder, "curve.txt"), numpy.column_stack([fpf, tpf]), fmt="%.9g")
                run(head + "plot [0:1][0:1] 'curve.txt' with linespoints pt 7 ps 0.3 notitle, x notitle\n")

            report("gnuplot %s roc_one_curve %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(one) - empty)))


R_DRAW = r"""
args <- commandArgs(TRUE)
kind <- args[1]; data <- args[2]; out <- args[3]; dev <- args[4]
open <- function() if (dev == "png") png(out, 800, 600) else pdf(out, 8, 6)
if (kind == "empty") { open(); plot.new(); invisible(dev.off()); quit() }
x <- as.matrix(read.table(data))
if (kind == "dendrogram") {
  open(); plot(hclust(dist(x), "mcquitty"), labels = FALSE); invisible(dev.off())
} else if (kind == "roc") {
  library(pROC)
  r1 <- roc(x[, 2], x[, 1], direction = "<", levels = c(0, 1), quiet = TRUE)
  r2 <- roc(x[, 2], x[, 3], direction = "<", levels = c(0, 1), quiet = TRUE)
  invisible(roc.test(r1, r2, method = "delong", paired = TRUE))
} else {
  d <- data.frame(x = x[, 1], y = x[, 2], a = x[, 3], b = x[, 4], c = x[, 5])
  open()
  if (kind == "logistic_one") {
    f <- glm(y ~ x, family = binomial, data = d)
    plot(d$x, fitted(f), pch = 20, cex = 0.3, ylim = c(0, 1), xlab = "X", ylab = "P")
    k <- coef(f); curve(plogis(k[1] + k[2] * x), add = TRUE, n = 51)
  } else {
    f <- glm(y ~ x + a + b + c, family = binomial, data = d)
    plot(d$x, fitted(f), pch = 20, cex = 0.3, ylim = c(0, 1), xlab = "X", ylab = "P")
    k <- coef(f)
    for (a in range(d$a)) for (b in range(d$b)) for (c in range(d$c))
      curve(plogis(k[1] + k[2] * x + k[3] * a + k[4] * b + k[5] * c), add = TRUE, n = 51)
  }
  invisible(dev.off())
}
"""


def r_peers(folder, report, with_proc):
    script = os.path.join(folder, "draw.R")
    with open(script, "w") as f:
        f.write(R_DRAW)

    def run(kind, data, suffix):
        subprocess.run(["Rscript", script, kind, data, os.path.join(folder, "peer." + suffix), suffix], check=True)

    for suffix in ("png", "pdf"):
        empty = median_cpu(lambda: run("empty", "-", suffix))
        for n in OBJECTS:
            path = save(folder, "objects.txt", objects(n))
            report("R %s dendrogram %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(lambda: run("dendrogram", path, suffix)) - empty)))
        for n in ROWS:
            path = save(folder, "logistic.txt", logistic_rows(n))
            for kind in ("logistic_one", "logistic_three_added"):
                report("R %s %s %d: %.0f ms" % (suffix, kind, n, 1000 * (median_cpu(lambda: run(kind, path, suffix)) - empty)))
    if with_proc:
        empty = median_cpu(lambda: run("empty", "-", "png"))
        for n in ROWS:
            path = save(folder, "roc.txt", roc_rows(n))
            # The empty run opens a device the comparison does not: a floor, not an overstatement.
            report("R pROC paired DeLong test %d: %.0f ms" % (n, 1000 * (median_cpu(lambda: run("roc", path, "png")) - empty)))


def main():
    missing = missing_packages()
    try:
        import scipy  # noqa: F401
    except ImportError:
        missing.append("python3-scipy")
    have_r = shutil.which("Rscript") is not None
    if not have_r:
        missing.append("r-base-core")
    with_proc = have_r and subprocess.run(["Rscript", "-e", "library(pROC)"], capture_output=True).returncode == 0
    if have_r and not with_proc:
        missing.append("r-cran-proc")
    return run_the_peers_that_are_there(
        "statistical_chart_peers", missing,
        [(["python3-matplotlib", "python3-scipy"], matplotlib_peers), (["gnuplot-nox"], gnuplot_peers),
         (["r-base-core"], lambda folder, report: r_peers(folder, report, with_proc))],
        needed=["python3-numpy"])

if __name__ == "__main__":
    sys.exit(main())
