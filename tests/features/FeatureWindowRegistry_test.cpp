// The list of dedicated windows: a class registered by its area is found by
// the name the menu catalogue uses; an unknown class is not.
#include "features/FeatureWindowRegistry.h"

#include <gtest/gtest.h>

namespace {

class ProbeWindow : public TForm {
public:
    explicit ProbeWindow(TForm *owner) : TForm(owner, "ProbeWindow") {}
};

TEST(FeatureWindowRegistry, RegisteredClassIsMadeWithTheMainWindowAsOwner) {
    RegisterFeatureWindowClass<ProbeWindow>("TProbeWindowForm");
    const FeatureWindowFactory *factory = FindFeatureWindow("TProbeWindowForm");
    ASSERT_NE(factory, nullptr);
    TForm mainWindow;
    std::unique_ptr<TForm> window = (*factory)(&mainWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Name(), "ProbeWindow");
    EXPECT_EQ(window->Owner(), &mainWindow);
    EXPECT_EQ(FindFeatureWindow("TNoSuchForm"), nullptr);
}

} // namespace
