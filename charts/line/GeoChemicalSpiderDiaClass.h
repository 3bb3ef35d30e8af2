#pragma once
// One geochemical spider-plot definition. The application object keeps a list of them and
// deletes each when it is destroyed; the definitions themselves arrive with the spider
// charts.
class GeoChemicalSpiderDiaClass {
public:
    GeoChemicalSpiderDiaClass();
    ~GeoChemicalSpiderDiaClass();
    GeoChemicalSpiderDiaClass(const GeoChemicalSpiderDiaClass&) = delete;
    GeoChemicalSpiderDiaClass& operator=(const GeoChemicalSpiderDiaClass&) = delete;
};
