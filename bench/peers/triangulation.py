#!/usr/bin/python3
"""The peers of bench/triangulation.cpp: Qhull's own program (Debian's qhull-bin, not a
dependency of the project: install it to compare) on the same point sets, generated here by
the same 64-bit generator as bench/ScatteredPoints.h:

    qhull d Qt Qbb Qc Qz Q12 i    beside BM_Triangulate (qdelaunay's work; that front end
                                  refuses Qbb, which it sets itself)
    qhull v Qbb o                 beside BM_VoronoiDiagramByArea (qvoronoi's work)

Each program's time is its processor time (user + system, so that a loaded machine does not
count) less that of the same run stopped after its first point (option TA1), which leaves
out the reading of its text input; the best of three runs. Run it right after the benchmark:

    build/run/bench/quorel_bench --benchmark_filter='Triangulate|VoronoiDiagram'
    /usr/bin/python3 bench/peers/triangulation.py [sizes...]"""
import os
import resource
import subprocess
import sys
import tempfile

from peer_timing import sizes_that_ran

MASK = (1 << 64) - 1


def points(kind, n):
    state = 8181
    columns = round(n ** 0.5)
    xy = []
    for i in range(n):
        if kind in ("grid", "grid_moved"):
            x, y = float(i % columns), float(i // columns)
            if kind == "grid_moved":
                x, y = x + 500000, y + 4000000
        else:
            state = (state * 6364136223846793005 + 1442695040888963407) & MASK
            x = 1000 * ((state >> 11) * (1.0 / 9007199254740992.0))
            state = (state * 6364136223846793005 + 1442695040888963407) & MASK
            y = 1000 * ((state >> 11) * (1.0 / 9007199254740992.0))
            if kind == "duplicates" and i % 10 == 9:
                x, y = xy[i // 2]
        xy.append((x, y))
    return xy


def cpu_seconds(command, path):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(path) as source, open(os.devnull, "w") as sink:
        subprocess.run(command, stdin=source, stdout=sink, stderr=subprocess.DEVNULL, check=False)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def timed(program, options, path):
    best = None
    for _ in range(3):
        full = cpu_seconds([program] + options, path)
        reading = cpu_seconds([program] + options + ["TA1"], path)
        t = max(full - reading, 0.0)
        best = t if best is None or t < best else best
    return best


def main():
    sizes = [int(a) for a in sys.argv[1:]] or sizes_that_ran([10000, 100000, 1000000])
    with tempfile.TemporaryDirectory(prefix="quorel-peer-") as folder:
        for kind in ("uniform", "grid", "grid_moved", "duplicates"):
            for n in sizes:
                path = os.path.join(folder, "%s_%d.txt" % (kind, n))
                with open(path, "w") as out:
                    out.write("2\n%d\n" % n)
                    out.write("".join("%.17g %.17g\n" % p for p in points(kind, n)))
                t = timed("qhull", ["d", "Qt", "Qbb", "Qc", "Qz", "Q12", "i"], path)
                print("qdelaunay %-10s %8d points: %9.1f ms" % (kind, n, t * 1000))
                if kind == "uniform":
                    t = timed("qhull", ["v", "Qbb", "o"], path)
                    print("qvoronoi  %-10s %8d points: %9.1f ms" % (kind, n, t * 1000))
                os.remove(path)


if __name__ == "__main__":
    main()
