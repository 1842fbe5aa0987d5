#pragma once
#include <gtest/gtest.h>
#include <lodepng.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ZYRTest {

// Compares a screenshot with its reference under tests/host/reference. Only
// scripts/update-reference-images writes references, by setting
// ZYR_UPDATE_REFERENCE_IMAGES for its run.
inline void expect_like_reference(const std::string& screenshot, const std::string& name)
{
    const std::string reference = std::string(ZYR_SOURCE_DIR) + "/tests/host/reference/" + name + ".png";
    std::vector<unsigned char> actual;
    unsigned width = 0;
    unsigned height = 0;
    ASSERT_EQ(0u, lodepng::decode(actual, width, height, screenshot)) << screenshot;
    if (std::getenv("ZYR_UPDATE_REFERENCE_IMAGES") != nullptr) {
        // Sixteen steps a channel, opaque: well inside the tolerance below, and small files.
        std::vector<unsigned char> stored(actual);
        for (std::size_t i = 0; i < stored.size(); ++i)
            stored[i] = i % 4 == 3 ? 255 : static_cast<unsigned char>((stored[i] + 8) / 17 * 17);
        std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
        ASSERT_EQ(0u, lodepng::encode(reference, stored, width, height)) << reference;
        return;
    }
    std::vector<unsigned char> expected;
    unsigned expected_width = 0;
    unsigned expected_height = 0;
    ASSERT_EQ(0u, lodepng::decode(expected, expected_width, expected_height, reference))
        << reference << ": run scripts/update-reference-images once it looks right";
    ASSERT_EQ(expected_width, width);
    ASSERT_EQ(expected_height, height);
    // A small tolerance for rasteriser rounding: every channel within 16 steps,
    // and at most one pixel in two hundred beyond that.
    std::size_t off = 0;
    for (std::size_t i = 0; i < actual.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(actual[i + c] - expected[i + c]) > 16) {
                ++off;
                break;
            }
        }
    }
    EXPECT_LE(off, actual.size() / 4 / 200) << name << ": " << off << " pixels differ; see " << screenshot;
}

} // namespace ZYRTest
