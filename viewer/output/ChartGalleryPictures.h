#pragma once
// The chart gallery's pictures: each entry's chart drawn by the chart's own print drawer from
// the gallery's sample worksheet, 96 x 96 pixels. Drawn only for entries the gallery's
// picture cache does not hold (the first opening after the program changed); the gallery
// writes them to the cache when it closes.
struct ChartGalleryImage;

inline constexpr int kChartGalleryPictureSide = 96;

// Draws the pictures of the entries that have none (null entries are passed over) over a
// sample worksheet and a viewer made for the time of the drawing, with the user's palette
// set aside so that no control of it changes. The number of pictures drawn.
int DrawTheChartGalleryPictures(ChartGalleryImage* const* entries, long count);
