"""What the plotting peers of the chart benchmarks share (bench/peers/*_peers.py import it from
beside them): the Debian packages they need that are missing, a median of processor times, and
the run of the peers whose packages are there."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile


def missing_packages(numpy=True):
    """The missing ones of python3-numpy (when asked), python3-matplotlib and gnuplot-nox.
    The Debian packages serve the system's interpreter: run under another one (a python3
    earlier on the PATH), the peers say so instead of calling the packages missing."""
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        print("plot_peers: running under %s; the Debian packages are for /usr/bin/python3, "
              "run the peer as /usr/bin/python3 %s" % (sys.executable, sys.argv[0]), file=sys.stderr)
    return python_modules_missing(*(("numpy",) if numpy else ()), "matplotlib") + gnuplot_missing()


def report(line):
    """One line of a peer's table, printed at once."""
    print(line, flush=True)


def run_the_peers_that_are_there(name, missing, peers, needed=()):
    """Names the missing Debian packages; then, unless one of `needed` is among them (the
    answer is then 1), runs in one scratch folder, in order, each peer(folder, report) of
    `peers` (pairs of the packages it needs and the peer) whose packages are all there."""
    if missing:
        print("%s: missing %s (Debian packages); running the peers that are there" % (name, ", ".join(missing)))
    if any(package in missing for package in needed):
        return 1
    with tempfile.TemporaryDirectory(prefix="quorel-peer-") as folder:
        for packages, peer in peers:
            if not any(package in missing for package in packages):
                peer(folder, report)
    return 0


def median_cpu(action, repeats=3):
    """Processor time of the action and of the child processes it waits for."""
    seconds = []
    for _ in range(repeats):
        before = os.times()
        action()
        after = os.times()
        seconds.append((after.user - before.user) + (after.system - before.system) +
                       (after.children_user - before.children_user) +
                       (after.children_system - before.children_system))
    return statistics.median(seconds)


# The two terminals every gnuplot peer draws through, at the benchmarks' page size.
GNUPLOT_TERMINALS = {"png": "set terminal pngcairo size 800,600", "pdf": "set terminal pdfcairo size 8in,6in"}


def gnuplot_runner(folder, stdout=None, stderr=None):
    """A call that runs one gnuplot script in the folder (pass subprocess.DEVNULL to drop
    what gnuplot prints)."""
    def run(script):
        subprocess.run(["gnuplot"], input=script, text=True, check=True, cwd=folder,
                       stdout=stdout, stderr=stderr)
    return run


def gnuplot_heads(run):
    """For each terminal: its suffix, the head of a script drawing into peer.<suffix>, and
    the processor time of an empty plot there, which each case's time leaves out."""
    for suffix, terminal in GNUPLOT_TERMINALS.items():
        head = "%s\nset output 'peer.%s'\n" % (terminal, suffix)
        yield suffix, head, median_cpu(lambda: run(head + "plot [0:1] 0 notitle\n"))


def agg_pyplot(chunksize=None):
    """matplotlib's pyplot on the Agg back-end (PNG, and PDF by a file's name), which every
    plotting peer draws through; with `chunksize`, long paths are drawn in chunks of that many
    points, as Agg asks for beyond its limit."""
    import matplotlib
    matplotlib.use("Agg")
    if chunksize:
        matplotlib.rcParams["agg.path.chunksize"] = chunksize
    import matplotlib.pyplot as plt
    return plt


def python_modules_missing(*modules):
    """The Debian packages (python3-<module>) of the modules that do not import."""
    missing = []
    for module in modules:
        try:
            __import__(module)
        except ImportError:
            missing.append("python3-" + module)
    return missing


def gnuplot_missing():
    """["gnuplot-nox"] when no gnuplot is on the PATH, else nothing."""
    return [] if shutil.which("gnuplot") else ["gnuplot-nox"]


def empty_figure_times(draw):
    """PNG, then PDF: each suffix with the processor time of an empty figure that
    draw(plot, suffix) (figure_drawer's call) writes there, which each case's time leaves out."""
    for suffix in ("png", "pdf"):
        yield suffix, median_cpu(lambda: draw(lambda ax: None, suffix))


def figure_writer(plt):
    """written(draw, path, polar=False): a call that makes an 800 x 600 figure (polar axes when
    asked), draws on its axes and writes it to path at 100 dpi, the whole of one timed run."""
    def written(draw, path, polar=False):
        def run():
            fig = plt.figure(figsize=(8, 6), dpi=100)
            ax = fig.add_subplot(projection="polar" if polar else None)
            draw(ax)
            fig.savefig(path, dpi=100)
            plt.close(fig)
        return run
    return written


def empty_page_times(written, timed, png, pdf):
    """An empty figure written as a PNG and a polar one as a PDF first, untimed (they load the
    fonts and back-ends); then timed(run, 3) of an empty figure written as "png" and as "pdf",
    and of an empty polar PNG: what each case's time leaves out."""
    written(lambda ax: None, png)()
    written(lambda ax: None, pdf, True)()
    empty = {"png": timed(written(lambda ax: None, png), 3), "pdf": timed(written(lambda ax: None, pdf), 3)}
    return empty, timed(written(lambda ax: None, png, True), 3)


def figure_drawer(plt, folder, size=(8, 6)):
    """A call that draws one matplotlib figure of the page's size through plot(axes) and
    saves it as peer.<suffix> in the folder."""
    def draw(plot, suffix):
        fig = plt.figure(figsize=size, dpi=100)
        plot(fig.add_subplot())
        fig.savefig(os.path.join(folder, "peer." + suffix))
        plt.close(fig)
    return draw


def write_columns(path, columns):
    """The columns side by side as a tab-separated text file, six decimals."""
    import numpy
    numpy.savetxt(path, numpy.column_stack(columns), fmt="%.6f", delimiter="\t")
