#include "numerics/geometry/delaunay/QhullDelaunay.h"

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>

int QhullLowerDelaunayTriangles(const double* xy, int m, std::vector<int>* triples, std::string* message)
{
    triples->clear();
    message->clear();
    // Qhull's reports go to a memory stream, never to the standard error.
    char* text = nullptr;
    size_t textSize = 0;
    FILE* err = open_memstream(&text, &textSize);
    if (!err) {
        *message = "no memory for Qhull's messages";
        return -1;
    }
    // Qhull may keep pointers into the coordinates and writes nothing into them with
    // ismalloc False, but its interface takes them as modifiable.
    std::vector<coordT> points(xy, xy + 2 * (size_t)m);
    char command[] = "qhull d Qt Qbb Qc Qz Q12";

    qhT state;
    qhT* qh = &state;
    QHULL_LIB_CHECK
    qh_zero(qh, err);
    const int code = qh_new_qhull(qh, 2, m, points.data(), False, command, nullptr, err);
    if (code == 0) {
        facetT* facet;
        vertexT *vertex, **vertexp;
        FORALLfacets {
            if (facet->upperdelaunay) continue;
            if (qh_setsize(qh, facet->vertices) != 3) continue;
            int corner[3], k = 0;
            bool inside = true;
            FOREACHvertex_(facet->vertices) {
                const int id = qh_pointid(qh, vertex->point);
                if (id < 0 || id >= m) inside = false;
                corner[k++] = id;
            }
            if (!inside) continue;   // the point at infinity
            triples->insert(triples->end(), corner, corner + 3);
        }
    }
    qh_freeqhull(qh, !qh_ALL);
    int curlong = 0, totlong = 0;
    qh_memfreeshort(qh, &curlong, &totlong);
    std::fclose(err);
    if (text) {
        *message = text;
        std::free(text);
    }
    if (code == 0 && (curlong || totlong)) {
        char leak[96];
        std::snprintf(leak, sizeof leak, "Qhull did not free %d bytes of long memory (%d blocks)", totlong, curlong);
        *message = leak;
    } else if (code == 0) {
        message->clear();   // nothing worth logging on success
    }
    return code;
}
