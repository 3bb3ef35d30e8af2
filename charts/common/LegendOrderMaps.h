#pragma once
// The chart's legend order maps (TheViewersSwapSpace::orderMaps): the order map a legend's
// entries are drawn, hit and dragged by. Legend entries dragged to a new place move in the
// map, so the entry at a place is the series or group drawn and edited there.
enum LegendOrderMap : int {
    kOrderMapGeneral = 0, kOrderMapLine, kOrderMapSecondLine, kOrderMapGroup, kOrderMapSecondGroup,
    kOrderMapGlobalMarkers, kOrderMapSecondGlobalMarkers
};
