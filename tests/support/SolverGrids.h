#pragma once
// Grids for the grid solvers' tests and benchmarks. SolverGrid holds rows x columns cells
// and the row pointers the solvers take (indexed [row][column]); ClosedGridCodes gives the
// cell codes of a grid closed on every side: 1 to 8 around the border (corners 1, 3, 5, 7
// clockwise from the top left, sides 2, 4, 6, 8 between them) and 0 inside.
#include <vector>

template <typename T>
struct SolverGrid {
    std::vector<std::vector<T>> cells;
    std::vector<T*> rows;
    SolverGrid(int r, int c, T fill) : cells(r, std::vector<T>(c, fill)) { PointAtRows(); }
    // A copy points at its own cells; a move keeps the cells and so their pointers.
    SolverGrid(const SolverGrid& other) : cells(other.cells) { PointAtRows(); }
    SolverGrid(SolverGrid&&) = default;
    SolverGrid& operator=(const SolverGrid&) = delete;
    // Filled from `values`, r rows of c values one after the other.
    SolverGrid(int r, int c, const T* values) : SolverGrid(r, c, T())
    {
        for (int i = 0; i < r; ++i)
            for (int j = 0; j < c; ++j) cells[i][j] = values[i * c + j];
    }
    T** Rows() { return rows.data(); }

private:
    void PointAtRows()
    {
        for (auto& row : cells) rows.push_back(row.data());
    }
};

inline SolverGrid<int> ClosedGridCodes(int rows, int columns)
{
    SolverGrid<int> kind(rows, columns, 0);
    for (int j = 0; j < columns; ++j) {
        kind.cells[0][j] = 2;
        kind.cells[rows - 1][j] = 6;
    }
    for (int i = 0; i < rows; ++i) {
        kind.cells[i][0] = 8;
        kind.cells[i][columns - 1] = 4;
    }
    kind.cells[0][0] = 1;
    kind.cells[0][columns - 1] = 3;
    kind.cells[rows - 1][columns - 1] = 5;
    kind.cells[rows - 1][0] = 7;
    return kind;
}
