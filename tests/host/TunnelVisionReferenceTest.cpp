#include "ReferenceImage.h"
#include "StandinGL.h"
#include "airframe/TunnelVision.h"
#include "host/Color.h"

using namespace ZYR;

namespace {

class TunnelVisionReferenceTest : public ZYRTest::StandinGraphicsTest
{};

} // namespace

// The hypoxia overlay over a light background, half and three-quarters dark.
TEST_F(TunnelVisionReferenceTest, DarkensFromTheEdgesReference)
{
    for (float ratio : {0.4f, 0.75f}) {
        TunnelVision tunnel(*adapter);
        tunnel.set_ratio(ratio);
        // Its own window-phase callback draws too, before the white background covers that.
        draw([&] {
            library->draw_abs_rect(0, HEIGHT, WIDTH, 0, Color::white);
            tunnel.draw();
        });
        const std::string name = ratio < 0.5f ? "tunnel_vision_040" : "tunnel_vision_075";
        const std::string shot = dir.path() + "/" + name + ".png";
        ASSERT_TRUE(host().save_screen_png(shot));
        ZYRTest::expect_like_reference(shot, "airframe/" + name);
    }
}
