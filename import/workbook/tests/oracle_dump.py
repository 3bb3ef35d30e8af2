#!/usr/bin/python3
# Dumps a workbook file with an independent reader, for the tests that compare our
# reader with it: "datemode N", then per worksheet "sheet <name as hex UTF-8>" and one
# "cell ROW COLUMN KIND VALUE" line per cell that is not empty, KIND one of text, number,
# date, boolean, error; numbers and dates as the shortest text of the record's double,
# texts as hex UTF-8, booleans and error codes as integers. "encrypted" for an encrypted
# workbook.
import os
import sys

import xlrd


def main(path):
    try:
        book = xlrd.open_workbook(path, encoding_override="cp1252", logfile=open(os.devnull, "w"))
    except xlrd.XLRDError as error:
        if "encrypted" in str(error).lower():
            print("encrypted")
            return 0
        raise
    print("datemode %d" % book.datemode)
    kinds = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_DATE: "date",
             xlrd.XL_CELL_BOOLEAN: "boolean", xlrd.XL_CELL_ERROR: "error"}
    for sheet in book.sheets():
        print("sheet %s" % sheet.name.encode("utf-8").hex())
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                kind = kinds.get(cell.ctype)
                if kind is None:
                    continue
                if kind == "text":
                    value = cell.value.encode("utf-8").hex()
                elif kind in ("number", "date"):
                    value = repr(float(cell.value))
                else:
                    value = "%d" % int(cell.value)
                print("cell %d %d %s %s" % (r, c, kind, value))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
