#pragma once

#include <memory>

#include "avionics/PanelText.h"
#include "avionics/HSI.h"
#include "core/IStateful.h"

namespace ZYR {

class BitmapFont;
class IRatioProvider;
class PanelDisplay;

// An HSI with two orange readouts in its face: the selected course and the DME distance
// or time, sampled every 1.5 s once powered for 5 s. It keeps the host's OBS items in step
// with the HSI's course source. Nothing is saved.
class AS399AHSI : public HSI, public IStateful
{
public:
    AS399AHSI(ISimAdapter& adapter, const IGyroDataSource& gyro, const IRatioProvider& power);
    void update(float dt) override;
    ~AS399AHSI() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    // While this source is at 0 the DME readout shows dashes.
    void set_dme_power_source(const IRatioProvider& source);
    // Panel pixels: x the left edge, y the top edge.
    void set_dme_distance_coordinates(int x, int y, int width, int height);
    void set_course_coordinates(int x, int y, int width, int height);
    void draw();

    float get_brightness() const;
    // The DME readout; -1 for dashes.
    float get_dme_readout() const;

private:
    void update_obs();
    void update_dme(float dt);

    const IRatioProvider& mPower;
    const IRatioProvider* mDmePower = nullptr;
    std::unique_ptr<BitmapFont> mFont;
    // The readouts, formatted again only when their numbers change.
    PanelText mCourseText;
    PanelText mDmeText;
    std::unique_ptr<PanelDisplay> mDisplay;
    int mDmeX = 0;
    int mDmeY = 0;
    int mDmeWidth = 0;
    int mDmeHeight = 0;
    int mCourseX = 0;
    int mCourseY = 0;
    int mCourseWidth = 0;
    int mCourseHeight = 0;
    float mCourse = 0.0f;
    float mDmeReadout = -1.0f;
    float mBrightness = 0.0f;
    float mDmeDistance = 0.0f;
    float mDmeTime = 0.0f;
    float mSampleTimer = 0.0f;
    float mPoweredTime = 0.0f;
};

} // namespace ZYR
