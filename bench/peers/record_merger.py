#!/usr/bin/python3
"""The peer of bench/record_merger.cpp: the same records (10^5 with numeric keys, 10^4
with text keys "K" + a number, every fourth key repeated), merged by pandas into one row
per key with the mean of the repeated numbers and the first text, then joined back to the
first record of each key (the merger's appended row), timed as processor time. Run it
right after the benchmark and read the two as a ratio:

    build/rel/bench/quorel_bench --benchmark_filter=RecordMerger
    /usr/bin/python3 bench/peers/record_merger.py

Needs python3-pandas (not a dependency of the project: install it to compare)."""
import time

import pandas


def records(n, text_keys):
    keys = [k - k // 4 for k in range(n)]
    return pandas.DataFrame({
        "key": ["K%d" % k for k in keys] if text_keys else [float(k) for k in keys],
        "name": ["Ob%d" % k for k in range(n)],
        "value": [float(k % 97) for k in range(n)],
    })


def merge(frame):
    first = frame.drop_duplicates("key", keep="first")[["key", "name"]]
    combined = frame.groupby("key", sort=False).agg(value=("value", "mean"), text=("name", "first")).reset_index()
    return first.merge(combined, on="key", how="left")


def main():
    for n, text_keys in ((10000, False), (100000, False), (1000, True), (10000, True)):
        frame = records(n, text_keys)
        runs = 0
        start = time.process_time()
        while True:
            merged = merge(frame)
            runs += 1
            spent = time.process_time() - start
            if spent > 0.5:
                break
        assert len(merged) == n - (n - 1) // 4
        print("pandas %s merge, %s keys, %d records: %.2f ms processor time per merge"
              % (pandas.__version__, "text" if text_keys else "numeric", n, spent / runs * 1000))


if __name__ == "__main__":
    main()
