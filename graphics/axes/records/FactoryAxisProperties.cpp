// The application's factory axis settings: one set per chart family, made at start-up.
#include "app/application/GlobalApplicationClass.h"
#include "graphics/axes/records/AxisDescription.h"

void GlobalApplicationClass::DisposeFactoryAxisProperties()
{
    delete TheDefault2DAxisProperty;
    TheDefault2DAxisProperty = nullptr;
    delete TheDefaultMatrixScatterAxisProperty;
    TheDefaultMatrixScatterAxisProperty = nullptr;
}
