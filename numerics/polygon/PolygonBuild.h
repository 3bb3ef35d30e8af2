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
    // Two new arrays (new[]; the caller frees them with delete[]) of the points as they
    // are. *x and *y must be null on entry. 1; else 0 with the code in *n: -1 or -2 an
    // output not null, -3 no point, -4 or -5 no memory, -6 the list shorter than its count.
    int CreatePolygonVectorsNoOverlapOrSelfIntersectTest(double** x, double** y, long* n);

    int32_t numberOfPoints = 0;
    PolygonBuildPoints* first = nullptr;
    PolygonBuildPoints* last = nullptr;
};
