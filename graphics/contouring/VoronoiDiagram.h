#pragma once
// The Voronoi tessellation of scattered x, y points, computed and drawn into a GraphicsPort
// within the constructor: bare cell edges, or cell polygons filled through a 256-entry
// palette by the cell's area, by a third variable, or by the third variable per area.
//
// Stages, in order:
//   loading     points with an x or y that is undefined or not a finite number take no part,
//               nor does any exact repeat of an earlier point; fewer than 3 sites, or sites
//               on one slanted straight line (|correlation| above 1 − 1e-15), refuse the
//               diagram; tied coordinates are optionally shifted by a reproducible jitter of
//               a fraction of a pixel (a generator of the diagram's own, so the system's
//               shared random stream is neither disturbed nor replayed);
//   sweep       Fortune's sweep line in extended precision: sites bottom to top, circle
//               events in a bucketed queue keyed by the y of the circle's lowest point, the
//               beach line as a list of half-edges indexed by a bucket hash on x; nodes
//               come from free lists refilled in blocks of √N, all freed with the diagram;
//   clipping    each completed edge is cut to the drawing box (the caller's range widened by
//               a tenth each way) and drawn (edges only) or kept once, with its two sites, in
//               one store in the order the edges were completed; the sweep's nodes go then;
//   cells       (VoronoiCells.cpp) each site's segments (indexed by site, in that order) are
//               chained into its corners, an open cell closed along the box through the
//               corners on its site's side; every cell's corners lie in one store, cell after
//               cell; cells touching the box get no area; areas, ranges and the fill follow.
//
// Sites are numbered in loading order (the points kept, in input order); the index map
// leads from a site's number to its position in the caller's arrays. The points, z values,
// palette, colours, port and window stay the caller's. A block that cannot be had ends the
// diagram with *result 0 and "@ ert hj 89" in the log, drawing nothing further.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class BaseWindow;
class GraphicsPort;
class VoidPointerStack;

enum TypeOfVoronoi : int {
    VoronoiEdges = 0,
    VoronoiByArea = 1,
    VoronoiByThirdVariable = 2,
    VoronoiByThirdVariablePerArea = 3,
};

struct VoronoiDataPoint {
    long double x, y;
};

// An input site or a Voronoi vertex.
struct Site {
    VoronoiDataPoint coord;
    int32_t number;      // loading order for a site, creation order for a vertex
    int32_t refcount;
};

// The bisector a·x + b·y = c of two sites.
struct Edge {
    long double a, b, c;
    Site* ends[2];       // left end first; null while open
    Site* regions[2];    // the two sites it separates, the lower one first
    int32_t number;
};

struct Halfedge {
    Halfedge* left;
    Halfedge* right;
    Edge* edge;          // null for the sentinels; the deleted marker once unlinked
    int32_t refcount;    // hash buckets pointing at it
    char side;           // 0 left, 1 right
    Site* vertex;        // the pending circle event, or null
    long double eventY;
    Halfedge* queueNext;
};

struct Freenode {
    Freenode* next;
};

struct Freelist {
    Freenode* head;
    int32_t nodeSize;
};

// A clipped edge and the two sites it separates (the upper one first).
struct VoronoiSegment {
    double x1, y1, x2, y2;
    int32_t sites[2];
};

struct VoronoiCorner {
    double x, y;
};

class VoronoiDiagram {
public:
    // *result is read first (2 widens the palette range to the given z range), then set to 0,
    // and to 1 once the points are loaded and the sweep has run. z may be null for types 0
    // and 1. The caller's range defines the drawing box.
    VoronoiDiagram(double* x, double* y, double* z, long n, GraphicsPort* port, TypeOfVoronoi type, RGBColor* palette,
                   int jitterMode, BaseWindow* window, double xmin, double xmax, double ymin, double ymax, int clip,
                   double clipXmin, double clipXmax, double clipYmin, double clipYmax, RGBColor* lineColour, double zMin,
                   double zMax, int* result);
    ~VoronoiDiagram();
    VoronoiDiagram(const VoronoiDiagram&) = delete;
    VoronoiDiagram& operator=(const VoronoiDiagram&) = delete;

    // ---- results (cells, Part of VoronoiCells.cpp)
    void GetAreaMinAndMax(double* min, double* max);
    void GetColorPalletteCompensatedAreaMinAndMax(double* min, double* max);
    // One value per input point: the area of its filled cell, else the undefined value; the
    // caller deletes it (delete[]). Null for types 0 and 2 or without memory.
    double* CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(double* min, double* max);

    // ---- loading and the sweep
    int LoadData(double* x, double* y, long n);
    void Calculate_Voronoi(long triangulate);
    void GjoerKlarGenerelt();
    Site* GetNext();

    void Initier_Ledig(Freelist* list, long size);
    void* Skaff_Ledig(Freelist* list);
    void Gjoer_Ledig(void* node, Freelist* list);
    void* Lokal_Bulk_Allokering(unsigned long bytes);

    int ScanLine_GjorKlar_For_First();
    void ScanLineInsert(Halfedge* he, Site* vertex, long double offset);
    void ScanLineSlett(Halfedge* he);
    int ScanLineOppsammler(Halfedge* he);
    int ScanLineTotaltTom();
    VoronoiDataPoint ScanLineSmallerThanLiten();
    Halfedge* ScanLineTrekkUt_TheSmallest();

    int K_Table_Gjoer_Klar();
    Halfedge* K_Table_Skaff_sammenfletning(long bucket);
    Halfedge* K_Table_Pa_VenstreSide(VoronoiDataPoint* p);
    void K_Table_SettInn(Halfedge* left, Halfedge* inserted);
    void K_Table_Slett(Halfedge* he);
    Halfedge* K_Table_Pa_Hoyre(Halfedge* he);
    Halfedge* K_Table_Pa_Venstre(Halfedge* he);
    Site* Oppdater_Venstre_Liste(Halfedge* he);
    Site* Oppdater_Hoyre_Liste(Halfedge* he);
    Halfedge* Create_Half_Edge(Edge* e, long side);

    Edge* Kutti_Two(Site* s1, Site* s2);
    Site* Skjaerer(Halfedge* h1, Halfedge* h2);
    int Reduce_Equations(Halfedge* he, VoronoiDataPoint* p);
    long double Get_Distance(Site* s, Site* t);
    void TreriksRoysa(Edge* e, long side, Site* vertex);
    void LagHjorne(Site* v);
    void Stop_Hjurne(Site*) {}
    void Bilag(Site* s);
    void Extract_Curl(Site* s);
    void Extract_Edge(Edge* e);
    void Pass_To_Pool(Edge* e);
    void Ponkt_Next(Site*) {}
    void Solve(Site*, Site*, Site*) {}
    void Detach_Last_Stack(Edge*) {}

    // ---- cells (VoronoiCells.cpp)
    int AddEdgeToPolygonBuilder(Edge* e);
    int TurnDisorderdSequenceOfEdgesInPolygonBuilderIntoPolygon();
    int AllPointsOfPolygonInsideClip(std::span<const VoronoiCorner> corners) const;
    void CalculateRealVoronoiPolygonAreas();
    void BlastPolygonToGraphicsPort(int, int);
    void BlastPolygonToGraphicsPortUsingThirdVariable(int, int);
    void BlastPolygonToGraphicsPortUsingThirdVariableAndAreaNormalized(int, int);
    void BlastPolygonBuilderEdgesToGraphicsPort();

    // For tests: the drawing box, the number of sites and a site's (jittered) coordinates
    // and input position, a cell's corners and closed flag, and a byte budget for the bulk
    // allocator (0: none) under which a block beyond it cannot be had.
    void GetDrawingBox(double* x0, double* x1, double* y0, double* y1) const;
    int SiteCount() const { return (int)numberOfSites; }
    void GetSite(int number, double* x, double* y, int* inputIndex) const;
    std::span<const VoronoiCorner> CellCorners(int number) const;   // empty: no polygon
    int CellClosed(int number) const;
    static unsigned long bulkByteBudgetForTests;

    // The palette entry of a value in [lo, hi]: lo gives 0 and hi 255; outside values and a
    // range of no width stay within the palette.
    static int PaletteEntry(double value, double lo, double hi);

private:
    // The segment of an edge inside the drawing box: 0 when none lies inside.
    int ClipEdge(Edge* e, double* x1, double* y1, double* x2, double* y2);
    void DrawCellPolygon(std::span<const VoronoiCorner> corners, const RGBColor* fill);
    void DrawCellSegments(int number);
    void CloseAlongTheBox(size_t chainStart, int number, int* ok);
    int IndexTheCellsSegments();
    // The sweep's blocks (sites, nodes, queue and hash), once the last edge is filed.
    void ReleaseTheSweep();
    void ReleaseCells();
    // Whether the cells' segments are indexed and their corners made.
    bool CellsAreBuilt() const;
    // The end of the diagram for want of memory: "@ ert hj 89" in the log, nothing more drawn.
    void RunOutOfMemory();

    long double siteXMin = 0, siteXMax = 0, siteYMin = 0, siteYMax = 0;
    long double xSpan = 0, ySpan = 0;
    long double boxXMin = 0, boxXMax = 0, boxYMin = 0, boxYMax = 0;
    uint8_t clipFlag = 0;
    double clipXMin = 0, clipXMax = 0, clipYMin = 0, clipYMax = 0;
    Site* sites = nullptr;
    int jitterMode = 0;
    TypeOfVoronoi type = VoronoiEdges;
    int32_t* indexMap = nullptr;
    RGBColor* palette = nullptr;
    BaseWindow* window = nullptr;
    uint32_t numberOfSites = 0;
    int32_t numberOfInputPoints = 0;
    int32_t nextSite = 0;
    int32_t blockSize = 0;   // ⌊√(sites + 4)⌋
    int32_t bytesAllocated = 0;
    int32_t drawing = 0;
    Freelist siteFreeList = {nullptr, 0};
    Site* bottomSite = nullptr;
    Freelist edgeFreeList = {nullptr, 0};
    Freelist halfedgeFreeList = {nullptr, 0};
    Halfedge* leftEnd = nullptr;
    Halfedge* rightEnd = nullptr;
    int32_t hashSize = 0;
    Halfedge** hash = nullptr;
    int32_t queueSize = 0;
    Halfedge* queue = nullptr;
    int32_t queueCount = 0;
    int32_t queueMinimum = 0;
    GraphicsPort* port = nullptr;
    int32_t widenRange = 0;
    VoidPointerStack* blockList = nullptr;
    RGBColor* lineColour = nullptr;
    // The clipped edges in the order they were completed, each once (types 1 to 3). Once the
    // sweep has ended, site s's edges are cellSegments[cellSegmentStart[s] ..
    // cellSegmentStart[s + 1]), in that order; a site whose segments cannot be chained
    // (distances that are not numbers) has them dropped and draws none.
    std::vector<VoronoiSegment> segments;
    std::vector<size_t> cellSegmentStart;
    std::vector<uint32_t> cellSegments;
    std::vector<uint8_t> segmentsDropped;
    // Every cell's corners, cell after cell: cell s has corners[cellCornerStart[s] ..
    // cellCornerStart[s + 1]); none when it has no polygon.
    std::vector<VoronoiCorner> corners;
    std::vector<size_t> cellCornerStart;
    uint8_t* closedFlags = nullptr;
    double* areas = nullptr;
    double valueMin, valueMax;
    double paletteMin, paletteMax;
    double* zValues = nullptr;
    double zMinimum = 0, zMaximum = 0;

    int32_t vertexCount = 0, edgeCount = 0;
    int outOfMemory = 0;
    // Each site's coordinates by number: the sweep recycles a site's node once no edge needs it.
    double* siteX = nullptr;
    double* siteY = nullptr;
};

// Sites in sweep order: y ascending, then x.
int scomp(const void* a, const void* b);
