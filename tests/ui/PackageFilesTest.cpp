/*
 * Checks two menu assets themselves, not the code that draws or plays them. The atlas is decoded
 * and probed at fixed rectangles; the page sound goes through WavReader and its samples are
 * checked for length and loudness. Both paths start at ZYR_SOURCE_DIR, so the tests read the data
 * in the source tree.
 */
#include <gtest/gtest.h>
#include <lodepng.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/xplane/WavReader.h"

namespace {

// The atlas regions the toolkit draws from, in pixels from the top-left corner.
struct Region {
    const char* name;
    unsigned x1, y1, x2, y2;
    bool opaque_centre;
};

TEST(ToolkitFiles, PaperAtlasHoldsEveryRegionTheToolkitDraws)
{
    std::vector<unsigned char> rgba;
    unsigned w = 0;
    unsigned h = 0;
    ASSERT_EQ(lodepng::decode(rgba, w, h, std::string(ZYR_SOURCE_DIR) + "/data/images/menu/paper.png"), 0u);
    const Region regions[] = {
        {"paper sheet", 0, 0, 450, 640, true},         {"tab strip", 0, 50, 120, 75, true},
        {"check box", 261, 644, 282, 663, true},       {"checked box", 286, 644, 307, 663, true},
        {"next-page corner", 0, 665, 124, 788, false}, {"previous-page corner", 125, 665, 249, 788, false},
    };
    for (const Region& r : regions) {
        SCOPED_TRACE(r.name);
        // The bounds come first and are fatal: the pixel lookups below index rgba directly and
        // would run past its end on a smaller picture.
        ASSERT_LE(r.x2, w);
        ASSERT_LE(r.y2, h);
        const unsigned cx = (r.x1 + r.x2) / 2;
        const unsigned cy = (r.y1 + r.y2) / 2;
        const unsigned alpha = rgba[(cy * w + cx) * 4 + 3];
        if (r.opaque_centre) {
            EXPECT_EQ(alpha, 255u);
        }
        // Every region has something drawn in it.
        bool ink = false;
        for (unsigned y = r.y1; y < r.y2 && !ink; ++y)
            for (unsigned x = r.x1; x < r.x2 && !ink; ++x)
                ink = rgba[(y * w + x) * 4 + 3] > 0;
        EXPECT_TRUE(ink);
    }
    // The two check box sprites differ: the checked one has its tick.
    int differing = 0;
    // The sprites are 21 by 19 pixels and are compared by their red byte alone; the second starts
    // 25 pixels right of the first. More than 20 of the 399 pixels must differ.
    for (unsigned y = 644; y < 663; ++y)
        for (unsigned x = 0; x < 21; ++x)
            differing += rgba[(y * w + 261 + x) * 4] != rgba[(y * w + 286 + x) * 4];
    EXPECT_GT(differing, 20);
}

TEST(ToolkitFiles, PageSoundIsAShortPcmWave)
{
    std::ifstream in(std::string(ZYR_SOURCE_DIR) + "/data/sounds/menu/page_2.wav", std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ZYR::WavReader reader;
    ASSERT_TRUE(reader.read(bytes.data(), bytes.size())) << reader.get_error();
    EXPECT_EQ(reader.get_bits_per_sample(), 16u);
    // Counts the data as one channel of 16-bit samples, two bytes each: 22050 bytes at a rate of
    // 22050 make 0.5 s.
    const double seconds =
        static_cast<double>(reader.get_samples().size()) / 2.0 / static_cast<double>(reader.get_sample_rate());
    EXPECT_GT(seconds, 0.1);
    EXPECT_LT(seconds, 1.0);
    // Not silent.
    int loudest = 0;
    const auto& s = reader.get_samples();
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        // Low byte first; the cast restores the sign, so 0x18 0xFC gives -1000.
        const int v = static_cast<int16_t>(s[i] | (s[i + 1] << 8));
        loudest = std::max(loudest, std::abs(v));
    }
    EXPECT_GT(loudest, 3000);
}

} // namespace
