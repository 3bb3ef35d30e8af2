#!/usr/bin/python3
"""The peer of BM_ReadDelimitedText (bench/worksheet_model.cpp): pandas' read_csv with
its C engine on the same file, 100 MB of tab-delimited lines of 20 numbers, timed the
same way (processor time, so that a loaded machine does not count) with its peak memory
over the file's size. Run it right after the benchmark and read the two as a ratio:

    build/rel/bench/bench_worksheet_model --benchmark_filter=ReadDelimited
    /usr/bin/python3 bench/peers/read_delimited_text.py

Needs python3-pandas (not a dependency of the project: install it to compare)."""
import os
import resource
import tempfile
import time

import pandas


def main():
    line = "\t".join("%f" % (1000.25 + c) for c in range(20)) + "\n"
    with tempfile.TemporaryDirectory(prefix="quorel-peer-") as folder:
        path = os.path.join(folder, "delimited.txt")
        with open(path, "w") as out:
            written = 0
            while written < 100 * 1024 * 1024:
                out.write(line)
                written += len(line)
        size = os.path.getsize(path)
        before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
        start = time.process_time()
        frame = pandas.read_csv(path, sep="\t", header=None, engine="c")
        seconds = time.process_time() - start
        peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
        print("pandas %s read_csv: %d rows x %d columns, %.0f ms processor time, %.1f MB/s, "
              "peak memory %.2f x the file size" % (pandas.__version__, frame.shape[0], frame.shape[1],
                                                     seconds * 1000, size / seconds / 1e6, (peak - before) / size))


if __name__ == "__main__":
    main()
