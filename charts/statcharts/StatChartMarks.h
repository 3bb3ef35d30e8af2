#pragma once
// Marks shared by the charts of this family whose hit entries are not one series per object
// row: the selection discs behind the objects of a hit list.
struct SeriesPassInput;
struct ChartContext;

// A disc over the marker rectangle of every selected object of the entries: the object's
// own marker with local markers, else its data source's marker at the smallest size; the
// entry's data-view row names the data source.
void DrawTheSelectionDiscsOfTheEntries(ChartContext& context, const SeriesPassInput& in);
