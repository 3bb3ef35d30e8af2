#pragma once
// An entry of the chart-gallery image list: the attached data of each name in the
// application's TheChartGalleryImages. The cache file holds the pictures' PICT bytes back
// to back; an entry whose picture is not in memory knows where its bytes lie.
#include "platform/draw/QuickDraw.h"

#include <cstdint>
#include <string>

// The stamp of the running program that the picture cache's index carries: pictures drawn by
// another program are drawn again.
std::string ChartGalleryProgramStamp();

struct ChartGalleryImage {
    PicHandle picture = nullptr;  // null while only in the cache file
    int32_t reserved[2] = {};
    uint32_t size = 0;            // bytes of the picture in the cache file
    int32_t offset = 0;           // where they start
    char** pointers = nullptr;    // malloc'ed array of malloc'ed pointers, owned
    int32_t count = 0;
    char settings[128] = {};      // the chart settings text the gallery hands to the viewer
    std::string description;      // "title: text"
};
