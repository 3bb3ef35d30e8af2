#!/usr/bin/python3
"""The peer of BM_DelimitedImport (bench/delimited_import.cpp): pandas' read_csv with its
C engine on the very file the benchmark generates (10^4, 10^5 or 10^6 lines of six numbers,
three texts and one quoted text with commas), timed the same way (processor time; a small
file is read again until half a second has passed, and the median read counts) with the
peak memory of its first read over the file's size. Run it on each file right after the
benchmark and read the two as a ratio:

    QUOREL_DELIMITED_FILE=/tmp/import.csv build/run/bench/quorel_bench \\
        --benchmark_filter=DelimitedImport/
    /usr/bin/python3 bench/peers/read_import_text.py /tmp/import-1000000.csv

Needs python3-pandas (not a dependency of the project: install it to compare)."""
import os
import resource
import sys
import time

import pandas


def main():
    path = sys.argv[1]
    size = os.path.getsize(path)
    before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
    times = []
    while True:
        start = time.process_time()
        frame = pandas.read_csv(path, engine="c", quotechar='"')
        times.append(time.process_time() - start)
        if len(times) == 1:
            peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
        if sum(times) >= 0.5:
            break
    seconds = sorted(times)[len(times) // 2]
    print("rows %d columns %d: %.2f ms a read (median of %d), %.1f MB/s, peak %.2f x file size"
          % (len(frame), len(frame.columns), seconds * 1e3, len(times), size / seconds / 1e6,
             (peak - before) / size))


if __name__ == "__main__":
    main()
