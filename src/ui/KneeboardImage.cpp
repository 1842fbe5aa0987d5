/*
 * Describes a chart by its paths, zoom setting and used shares, without loading anything. The
 * setters note a change so that a page already laid out is not kept; for construction the base
 * class does that.
 */
#include "ui/KneeboardImage.h"

#include "ui/IKneeboardEntryVisitor.h"
#include "ui/KneeboardChanges.h"

namespace ZYR {

KneeboardImage::KneeboardImage(const char* path)
    : KneeboardEntry(Color::black)
    , mPath(path != nullptr ? path : "")
    , mZoomPath(mPath)
{
}

void KneeboardImage::accept(IKneeboardEntryVisitor& visitor) const
{
    visitor.visit(*this);
}

KneeboardImage::~KneeboardImage() = default;

void KneeboardImage::enable_zoom(bool enabled)
{
    mZoomEnabled = enabled;
    // Drops a zoom path given earlier through the other overload.
    mZoomPath = mPath;
    KneeboardChanges::note();
}

void KneeboardImage::enable_zoom(bool enabled, const char* zoom_path)
{
    mZoomEnabled = enabled;
    // Only null falls back to the image's own path; the path is replaced even when zoom is being
    // disabled.
    mZoomPath = zoom_path != nullptr ? zoom_path : mPath;
    KneeboardChanges::note();
}

void KneeboardImage::set_width_perc(float ratio)
{
    mWidthPerc = ratio;
    KneeboardChanges::note();
}

void KneeboardImage::set_height_perc(float ratio)
{
    mHeightPerc = ratio;
    KneeboardChanges::note();
}

const std::string& KneeboardImage::get_path() const
{
    return mPath;
}

const std::string& KneeboardImage::get_zoom_path() const
{
    return mZoomPath;
}

bool KneeboardImage::is_zoom_enabled() const
{
    return mZoomEnabled;
}

float KneeboardImage::get_width_perc() const
{
    return mWidthPerc;
}

float KneeboardImage::get_height_perc() const
{
    return mHeightPerc;
}

const char* KneeboardImage::get_hash() const
{
    // Valid as long as the entry lives, since the path is set only at construction.
    return mPath.c_str();
}

} // namespace ZYR
