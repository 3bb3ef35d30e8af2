#!/usr/bin/python3
"""The peer of BM_WriteWorksheet and BM_ReadWorksheet (bench/worksheet_model.cpp): numpy's
.npy file of the same values, rows x 20 doubles, at 10^4, 10^5 and 10^6 rows, written
(np.save) and read back (np.load), median of three runs each, as bytes of values per second.
The write is timed twice: as np.save leaves it (in the page cache), and with the file put
on disk (fsync) as every worksheet save is, which is the fair ratio.

    build/run/bench/quorel_bench --benchmark_filter='(Write|Read)Worksheet/.*/0'
    /usr/bin/python3 bench/peers/worksheet_file_numpy.py

Needs python3-numpy (installed by scripts/bench-report, not by the test command)."""
import os
import tempfile

import numpy

from peer_timing import median_wall_seconds as timed


def main():
    with tempfile.TemporaryDirectory(prefix="quorel-peer-") as folder:
        path = os.path.join(folder, "values.npy")
        for rows in (10**4, 10**5, 10**6):
            values = numpy.arange(rows * 20, dtype=numpy.float64).reshape(rows, 20) * 0.5
            size = values.nbytes

            def save():
                numpy.save(path, values)

            def save_to_disk():
                with open(path, "wb") as out:
                    numpy.save(out, values)
                    out.flush()
                    os.fsync(out.fileno())

            write = timed(save)
            durable = timed(save_to_disk)
            read = timed(lambda: numpy.load(path))
            print("numpy %s .npy %7d rows: write %.3f GB/s (%.1f ms), with fsync %.3f GB/s (%.1f ms), "
                  "read %.3f GB/s (%.1f ms)" % (numpy.__version__, rows, size / write / 1e9, write * 1e3,
                                                size / durable / 1e9, durable * 1e3, size / read / 1e9, read * 1e3))
            os.remove(path)


if __name__ == "__main__":
    main()
