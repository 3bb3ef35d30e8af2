#pragma once
// Polygon column pairs: a polygon or polyline of a base map is two adjacent worksheet
// columns, X then Y. A picked column list becomes the list of its pairs.

// Selected column numbers as polygon column pairs (x column, x + 1): an entry that follows
// its predecessor by one is dropped, each other c becomes c, c + 1. The list is reallocated
// with new[]; on failure it is freed and the count is 0.
void ReProcessVlistWhichWeMustDisposeForPolygonDiagram(long** columns, long* count);
