#pragma once
// The sheet a matrix import builds: numeric variables named "Var_1", "Var_2", ... and
// objects named "Ob1", "Ob2", ..., each with a fresh per-row record. Dimensions and value
// counts are checked in 64 bits before anything is made.
#include <cstdint>
#include <string>

class SearchableBxNamedObjectList;

struct MatrixLists {
    SearchableBxNamedObjectList* variables = nullptr;
    SearchableBxNamedObjectList* objects = nullptr;
};

// The two lists with their columns and rows made, or both null (logged, nothing left).
MatrixLists MakeMatrixLists(int64_t objects, int64_t variables);
void DeleteMatrixLists(MatrixLists* lists);

// "The header announces R × C values but the file holds N."
std::string HeaderMismatchText(int64_t objects, int64_t variables, int64_t present);
