"""What the plotting peers of the chart benchmarks share (bench/peers/*_peers.py import it from
beside them): the Debian packages they need that are missing, and a median of processor times."""
import os
import shutil
import statistics
import sys


def missing_packages(numpy=True):
    """The missing ones of python3-numpy (when asked), python3-matplotlib and gnuplot-nox.
    The Debian packages serve the system's interpreter: run under another one (a python3
    earlier on the PATH), the peers say so instead of calling the packages missing."""
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        print("plot_peers: running under %s; the Debian packages are for /usr/bin/python3, "
              "run the peer as /usr/bin/python3 %s" % (sys.executable, sys.argv[0]), file=sys.stderr)
    missing = []
    if numpy:
        try:
            import numpy as _  # noqa: F401
        except ImportError:
            missing.append("python3-numpy")
    try:
        import matplotlib  # noqa: F401
    except ImportError:
        missing.append("python3-matplotlib")
    if not shutil.which("gnuplot"):
        missing.append("gnuplot-nox")
    return missing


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
