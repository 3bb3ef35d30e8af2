#pragma once
// PolygonBuild collects the points of a polygon one at a time, while their number is still
// open (a traced outline, a shape read from a file, the outline of a Quartz pattern), as a
// doubly linked list, and hands them over as two new arrays.
#include <cstdint>

class PolygonBuildPoints {
public:
    PolygonBuildPoints(double x, double y, PolygonBuildPoints* previous, PolygonBuildPoints* next)
        : x(x), y(y), previous(previous), next(next) {}
    double getx() const { return x; }
    double gety() const { return y; }
    PolygonBuildPoints* getprevious() const { return previous; }
    PolygonBuildPoints* getnext() const { return next; }
    void setprevious(PolygonBuildPoints* p) { previous = p; }
    void setnext(PolygonBuildPoints* p) { next = p; }

    double x;
    double y;
    PolygonBuildPoints* previous;
    PolygonBuildPoints* next;
};

class PolygonBuild {
public:
    PolygonBuild() = default;
    ~PolygonBuild();
    PolygonBuild(const PolygonBuild&) = delete;
    PolygonBuild& operator=(const PolygonBuild&) = delete;

    int32_t HowmanyPoints() const { return numberOfPoints; }
    PolygonBuildPoints* GetFirst() const { return first; }
    PolygonBuildPoints* GetLast() const { return last; }
    // Appends a point; 1, or 0 (and nothing added) without memory.
    int Add(double x, double y);
    // Puts a point before the first; 1, or 0 (and nothing added) without memory.
    int AddToTop(double x, double y);
    // Inserts a point after the node at position index (0 is the first; below 0 counts as 0,
    // the last position appends): 1, or 0 when index >= the count (nothing changes).
    int InsertAfter(double x, double y, long index);
    // Makes the node at position index the first, the list taken as a ring (its cyclic order
    // stays); nothing for index <= 0 or index >= count - 1.
    void RotateToThisAsFirstOrLast(long index);
    // With two nodes or more, deletes the first (the last); otherwise nothing.
    void DeleteFirstPointIfMoreThanOne();
    void DeleteLastPointIfMoreThanOne();
    // Deletes every later node exactly equal to an earlier one (the earliest copy stays);
    // the number deleted.
    int RemoveOverlappingPoints();
    // Deletes every later node within the distance (inclusive) of an earlier node that was
    // kept; the number deleted. Quadratic, as the exact-duplicate removal.
    int RemoveTooClosePoints(double distance);
    // Passes over consecutive triples (a, b, c) from the start, deleting b when it lies in
    // the closed box of a and c and nearer than the distance to the line through them (the
    // triple then goes on from c), until a pass deletes nothing; the ends are never deleted.
    // The number deleted.
    int RemovePointsTooCloseToLinearSegments(double distance);
    // Removes exact duplicates from the builder, then hands out two new arrays (new[]; the
    // caller frees them with delete[]): 1, or 3 when the polygon crosses itself. 0 with the
    // code in *n: -1 or -2 an output not null on entry, -3 fewer than three points, -4 or
    // -5 no memory, -6 the list shorter than its count (nothing handed out on failure).
    int CreatePolygonVectors(double** x, double** y, long* n);
    // The points as they are (one is enough), without removing duplicates or testing for
    // crossings: 1, or 0 with the codes above (-3: no point at all).
    int CreatePolygonVectorsNoOverlapOrSelfIntersectTest(double** x, double** y, long* n);
    // The same, writing the box of the points.
    int CreatePolygonVectorsNoOverlapOrSelfIntersectTest(double** x, double** y, long* n, double* xMin, double* yMin,
                                                          double* xMax, double* yMax);

private:
    // Unlinks and deletes one node, keeping both ends and the count right.
    void Unlink(PolygonBuildPoints* p);
    // Deletes every later node that the rule matches against an earlier kept node.
    template <class Matches>
    int RemoveLaterPoints(Matches matches);

public:
    int32_t numberOfPoints = 0;
    PolygonBuildPoints* first = nullptr;
    PolygonBuildPoints* last = nullptr;
};
