// Values converted into the default unit of their unit type.
#include "prefs/testing/PreferencesTest.h"

#include <cmath>

namespace {
class UnitConversion : public PreferencesTest {};
const double kUndefined = 1.7976931348623158e307;
} // namespace

TEST_F(UnitConversion, ValuesInTheDefaultUnitOfTheirType)
{
    uint8_t* units = app->GetPointerToTheDefaultUnits();
    double* factors = app->GetPointerToTheDefaultUnitsMultiplierInverse();
    // Off: every value unchanged.
    EXPECT_EQ(app->TranslateDFPvalueToDefaultUnit(1, 2, 1.0, 2.5), 2.5);
    TheGlobalApplicationFlags->defaultUnit = 1;
    struct Case {
        int type, defaultUnit;
        double defaultFactor;
        int unit;
        double multiplier, value, expected, tolerance;
    } cases[] = {
        {1, 1, 1.0, 2, 1.0, 2.5, 2500, 1e-9},           // kilometres in metres
        {1, 1, 1.0, 2, 2.0, 2.5, 5000, 1e-9},           // with the variable's multiplier
        {1, 1, 0.001, 2, 1.0, 2.5, 2.5, 1e-12},         // and the default's
        {1, 8, 1.0, 3, 1.0, 1.0, 0.328083989501, 1e-12}, // a decimetre in feet
        {9, 20, 1.0, 22, 1.0, 212, 99.99999999, 1e-7},  // Fahrenheit in Celsius
        {9, 20, 1.0, 21, 1.0, 0, -273.15, 1e-9},        // kelvin in Celsius
        {9, 22, 1.0, 21, 1.0, 300, 80.33, 1e-9},        // kelvin in Fahrenheit
        {9, 22, 1.0, 22, 2.0, 23, 46, 1e-12},           // same unit: multiplier only
        {9, 20, 1.0, 23, 1.0, 5, 5, 1e-12},             // the unit never converted
        {14, 71, 1.0, 79, 1.0, 1, 2629743.8333, 1e-6},  // a month in seconds
        {14, 75, 1.0, 77, 1.0, 1, 1440, 1e-9},          // a day in minutes
        {14, 76, 1.0, 77, 1.0, 1, 24, 1e-9},            // a day in hours
        {14, 77, 1.0, 78, 1.0, 2, 14, 1e-9},            // weeks in days
        {14, 78, 1.0, 76, 1.0, 168, 1, 1e-9},           // hours in weeks
        {10, 62, 3.0, 66, 2.0, 7, 7, 0},                // unit 66 is never converted
        {10, 62, 3.0, 63, 2.0, 7, 42, 1e-12},
        {2, 36, 1.0, 39, 1.0, 1, 10000, 1e-9},          // a hectare in square metres
        {3, 43, 2.0, 44, 3.0, 1, 6, 1e-12},             // multipliers only
        {3, 43, 2.0, 36, 3.0, 1, 1, 0},                 // a unit of another type
    };
    for (const Case& c : cases) {
        units[c.type - 1] = (uint8_t)c.defaultUnit;
        factors[c.type - 1] = c.defaultFactor;
        EXPECT_NEAR(app->TranslateDFPvalueToDefaultUnit(c.type, c.unit, c.multiplier, c.value), c.expected, c.tolerance)
            << "type " << c.type << " unit " << c.unit;
        factors[c.type - 1] = 1.0;
    }
    for (int type = 0; type <= 15; ++type) {
        EXPECT_EQ(app->TranslateDFPvalueToDefaultUnit(type, 2, 2.0, kUndefined), kUndefined);
        EXPECT_EQ(app->TranslateDFPvalueToDefaultUnit(type, 2, 2.0, -1.7976931348623156e306), -1.7976931348623156e306);
    }
    EXPECT_EQ(app->TranslateDFPvalueToDefaultUnit(15, 2, 2.0, 3.0), 3.0);
    EXPECT_EQ(app->TranslateDFPvalueToDefaultUnit(0, 2, 2.0, 3.0), 3.0);
}
