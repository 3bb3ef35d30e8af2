// Every model test runs with the headless application object, as the model does in the
// application.
#include "app/application/HeadlessApplication.h"

#include <gtest/gtest.h>

namespace {
class HeadlessApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(CreateTheHeadlessApplicationObject()); }
    void TearDown() override { DisposeTheHeadlessApplicationObject(); }
};
const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new HeadlessApplicationEnvironment);
} // namespace
