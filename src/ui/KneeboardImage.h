#pragma once
#include <string>

#include "ui/KneeboardEntry.h"

namespace ZYR {

// A chart image by its full path; always black.
class KneeboardImage : public KneeboardEntry
{
public:
    explicit KneeboardImage(const char* path);
    void accept(IKneeboardEntryVisitor& visitor) const override;
    ~KneeboardImage() override;

    // The zoomed view shows the image itself.
    void enable_zoom(bool enabled);
    void enable_zoom(bool enabled, const char* zoom_path);
    // Share 0..1 of the image's width / height that is used.
    void set_width_perc(float ratio);
    void set_height_perc(float ratio);

    const std::string& get_path() const;
    const std::string& get_zoom_path() const;
    bool is_zoom_enabled() const;
    float get_width_perc() const;
    float get_height_perc() const;
    // The image's identity, the key of the drawer's image cache.
    const char* get_hash() const;

private:
    std::string mPath;
    std::string mZoomPath;
    bool mZoomEnabled = false;
    float mWidthPerc = 1.0f;
    float mHeightPerc = 1.0f;
};

} // namespace ZYR
