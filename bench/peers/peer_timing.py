"""What the numerical peers of the benchmarks share (bench/peers/*.py import it from beside
them): one thread for the linear algebra, the benchmarks' own generator of values, and the
ways the peers time a call (the best or the median of a few runs, processor or wall time, of
the peer itself or of the programs it runs)."""
import os
import resource
import statistics
import subprocess
import time


def one_thread_for_linear_algebra():
    """The benchmarks compute on one thread, so the peers' linear algebra must too. Call it
    before numpy is first imported: the libraries read these once, when they load."""
    for variable in ("OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS", "MKL_NUM_THREADS"):
        os.environ[variable] = "1"


def sizes_that_ran(default):
    """The sizes among `default` that the report's run gave the peer's benchmarks
    (QUOREL_PEER_SIZES, which scripts/bench-report sets from the cases it ran), so a run of one
    size is not followed by the peer's every size; all of `default` when run by hand or when
    none of them ran."""
    ran = {int(size) for size in os.environ.get("QUOREL_PEER_SIZES", "").split()}
    return [n for n in default if n in ran] or list(default)


def kinds_that_ran(kinds):
    """The kinds among `kinds` that some case of the report's run names (QUOREL_PEER_CASES, the
    names of the cases it ran); all of them when run by hand or when no case names any."""
    cases = os.environ.get("QUOREL_PEER_CASES", "")
    return [kind for kind in kinds if kind in cases] or list(kinds)


def lcg_values(count, seed):
    """The benchmarks' generator: count values in [0, 100) with three decimals, from the
    linear congruential sequence the C++ side draws with the same seed."""
    import numpy
    out = numpy.empty(count)
    for i in range(count):
        seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
        out[i] = ((seed >> 8) % 100000) / 1000.0
    return out


def uniform_points(n, state=8181):
    """n points uniform in [0, 1000)^2 from the 64-bit generator of bench/ScatteredPoints.h."""
    import numpy
    mask = (1 << 64) - 1
    xy = numpy.empty((n, 2))
    for i in range(n):
        state = (state * 6364136223846793005 + 1442695040888963407) & mask
        xy[i, 0] = 1000 * ((state >> 11) * (1.0 / 9007199254740992.0))
        state = (state * 6364136223846793005 + 1442695040888963407) & mask
        xy[i, 1] = 1000 * ((state >> 11) * (1.0 / 9007199254740992.0))
    return xy


def own_cpu(action):
    """The processor time of one run of the action in this process."""
    start = time.process_time()
    action()
    return time.process_time() - start


def child_cpu(command):
    """The processor time of one run of a program (its output dropped), which must succeed."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def gnuplot_terminal_runs(folder):
    """For each of the two terminals the gnuplot peers draw through (PNG of 800 x 600, PDF of
    8 x 6 in): its kind ("png", "pdf"); a call run(body) that writes a script of that terminal
    drawing the body into gnuplot.<kind> in the folder and answers the processor time of one
    gnuplot run over it; and the least time of three empty plots, which a case leaves out."""
    script = os.path.join(folder, "plot.gp")
    for terminal, kind in (("pngcairo size 800,600", "png"), ("pdfcairo size 8in,6in", "pdf")):
        out = os.path.join(folder, "gnuplot." + kind)

        def run(body, terminal=terminal, out=out):
            with open(script, "w") as f:
                f.write("set terminal %s\nset output '%s'\n%s\n" % (terminal, out, body))
            return child_cpu(["gnuplot", script])

        yield kind, run, min(run("plot 0") for _ in range(3))


def best_cpu_seconds(call, repeats=3):
    """The least processor time of a few runs: the runs' noise only ever adds time."""
    best = None
    for _ in range(repeats):
        start = time.process_time()
        call()
        used = time.process_time() - start
        best = used if best is None else min(best, used)
    return best


def print_best(label, call, repeats=3, width=40, flush=False):
    """One line of the peer's table: the label and the best processor time in ms."""
    print("%-*s %10.3f ms" % (width, label, best_cpu_seconds(call, repeats) * 1000), flush=flush)


def median_seconds(action, repeats=3, clock=time.process_time):
    """The median of a few runs' times by the given clock (processor time by default)."""
    seconds = []
    for _ in range(repeats):
        start = clock()
        action()
        seconds.append(clock() - start)
    return statistics.median(seconds)


def median_wall_seconds(action, repeats=3):
    """The median wall time of a few runs, for peers whose work is partly in other processes
    or in the X server."""
    return median_seconds(action, repeats, time.perf_counter)
