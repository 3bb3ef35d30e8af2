#pragma once
// The application object's default axis descriptions: the factory settings of the chart
// kinds, made once by CreateFactoryAxisPropertiesHardCoded and kept for the life of the
// object (the user's preference files overwrite them in place); null until made. The layer
// stands on the filters (GlobalApplicationClass derives from it) and calls nothing above it,
// so a file that starts a chart from the defaults includes this header and reaches the
// object through TheApplicationAxisDefaults().
#include "app/application/ApplicationFilters.h"

class ApplicationAxisDefaults : public ApplicationFilters {
public:
    int CreateFactoryAxisPropertiesHardCoded();
    void DisposeFactoryAxisProperties();
    void InitializeSpiderAxisProperty(SpiderAxisProperty* record);
    void InitializeThreeDAxisProperty(ThreeDAxisProperty* record);
    void InitializeBarSeriesAxisProperty(BarSeriesAxisProperty* record);
    void InitializeTernaryAxisProperty(TernaryAxisProperty* record);
    void InitializeStructAxisProperty(StructAxisProperty* record);
    void InitializeStructAxisPropertyAsPolarAxisProperty(StructAxisProperty* record);
    void InitializeStructAxisPropertyExtrasForPolar(StructAxisPropertyExtraStuffWhenUsedForPolar* record);
    // -- factory axis properties: the 3-D range check of the charts. Stores the data extents,
    // then refills each axis whose variable changed or whose range no longer fits the data
    // (every axis with mode 1); answers how many axes it refilled.
    int CheckThreeDAxisParametersAndPolulateIfRequired(ThreeDAxisProperty* record, double xMin, double yMin,
                                                       double zMin, double xMax, double yMax, double zMax,
                                                       double xStep, double yStep, double zStep, double xDataMin,
                                                       double yDataMin, double zDataMin, double xDataMax,
                                                       double yDataMax, double zDataMax, char* xName, char* yName,
                                                       char* zName, int mode);
    AxisProperty* GetPointerToTheDefault2DAxisProperty() { return TheDefault2DAxisProperty; }
    AxisProperty* GetPointerToTheDefaultMatrixScatterAxisProperty() { return TheDefaultMatrixScatterAxisProperty; }
    StructAxisProperty* GetPointerToViewersTheDefaultStructuralAxisProperty() { return TheDefaultStructuralAxisProperty; }
    StructAxisProperty* GetPointerToViewersTheDefaultPolarAxisProperty() { return TheDefaultPolarAxisProperty; }
    TernaryAxisProperty* GetPointerToViewersTheDefaultTernaryAxisProperty() { return TheDefaultTernaryAxisProperty; }
    ClusterDiagramParameters* GetPointerToViewersTheDefaultClusterDiagramProperties() { return TheDefaultClusterDiagramParameters; }
    SpiderAxisProperty* GetPointerToViewersTheDefaultSpiderAxisProperty() { return TheDefaultSpiderAxisProperty; }
    ThreeDAxisProperty* GetPointerToViewersTheDefaultThreeDAxisProperty() { return TheDefaultThreeDAxisProperty; }
    BarSeriesAxisProperty* GetPointerToViewersTheDefaultBarSeriesAxisProperty() { return TheDefaultBarSeriesAxisProperty; }
    PieAxisLineAndFontProperty* GetPointerToViewersTheDefaultPieAxisProperty() { return TheDefaultPieAxisProperty; }
};

// The application object's default axis descriptions; null while no application object exists.
ApplicationAxisDefaults* TheApplicationAxisDefaults();
