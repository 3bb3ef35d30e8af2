#!/usr/bin/python3
"""The peer of BM_DelimitedImport (bench/delimited_import.cpp): pandas' read_csv with its
C engine on the very file the benchmark generates (10^6 lines of six numbers, three texts
and one quoted text with commas), timed the same way (processor time) with its peak memory
over the file's size. Run it right after the benchmark and read the two as a ratio:

    QUOREL_DELIMITED_FILE=/tmp/import.csv build/bench/bench/bench_delimited_import \\
        --benchmark_filter=DelimitedImport/
    /usr/bin/python3 bench/peers/read_import_text.py /tmp/import.csv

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
    start = time.process_time()
    frame = pandas.read_csv(path, engine="c", quotechar='"')
    seconds = time.process_time() - start
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
    print("rows %d columns %d: %.1f MB/s, peak %.2f x file size"
          % (len(frame), len(frame.columns), size / seconds / 1e6, (peak - before) / size))


if __name__ == "__main__":
    main()
