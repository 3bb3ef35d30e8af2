#pragma once
// Fixed-size result tables that statistics routines fill and statistics methods and charts
// read. Cells are stored column after column: the cell in column c and row r (both from 0)
// is element c * rows + r. The caller owns the table; a routine writes only the cells it
// names and puts the undefined value into cells without meaning.
#include <cstdint>

template <typename T, int Columns, int Rows>
struct ColumnMajorResultTable {
    static constexpr int columns = Columns;
    static constexpr int rows = Rows;
    T cell[Columns * Rows];

    T& at(int column, int row) { return cell[column * Rows + row]; }
    const T& at(int column, int row) const { return cell[column * Rows + row]; }
};

struct FourColumnsThreeRowsTable : ColumnMajorResultTable<double, 4, 3> {};
struct FourColumnsFourRowsTable : ColumnMajorResultTable<double, 4, 4> {};
struct FiveColumnsFourRowsTable : ColumnMajorResultTable<double, 5, 4> {};
struct SevenColumnsEightRowsTable : ColumnMajorResultTable<double, 7, 8> {};
struct TenColumnsTenRowsTable : ColumnMajorResultTable<double, 10, 10> {};
struct OneColumnThirtyRowsTable : ColumnMajorResultTable<double, 1, 30> {};
struct OneColumnFortyRowsTable : ColumnMajorResultTable<double, 1, 40> {};
// Six 32-bit integers: degrees of freedom that go with a homogeneity table.
struct TwoColumnsThreeRowsLongs : ColumnMajorResultTable<int32_t, 2, 3> {};
