#pragma once
#include "core/Point.h"
#include "ui/Control.h"

namespace ZYR {

class WeightAndBalance;

namespace UI {

// The chart of the weight and balance window: the enabled envelopes over a weight and arm
// grid, a cross for the take-off and one for the landing loading, and a warning when
// either is out of limits. The models are read at every draw; the scales are fixed when
// the control is built. Both models must outlive it.
class CGEnvelopeControl : public Control
{
public:
    CGEnvelopeControl(IGraphicsAdapter& graphics_adapter, const WeightAndBalance& takeoff,
                      const WeightAndBalance& landing, unsigned x, unsigned y, unsigned width, unsigned height);

    void draw_gl(const Window& window) override;
    int get_top_from_weight(float weight) const;
    int get_left_from_cg(float arm) const;
    void draw_cg(const WeightAndBalance& model, const char* label);

    float get_axis_bottom_weight() const { return mAxisBottomWeight; }
    float get_axis_top_weight() const { return mAxisTopWeight; }
    float get_axis_left_arm() const { return mAxisLeftArm; }
    float get_axis_right_arm() const { return mAxisRightArm; }
    int get_weight_label_step() const { return mWeightLabelStep; }

private:
    // The arm figures' baseline above the control's drawn bottom.
    static constexpr int ARM_LABEL_RISE = 5;

    // No enabled envelope or a span of nothing: only the frame can be drawn.
    bool has_scales() const;
    void draw_weight_grid();
    void draw_arm_grid();
    void draw_envelopes();
    void draw_warning();

    int mYAxisMargin = 40;
    int mXAxisMargin = 15;
    int mLeft = -1;
    int mRight = -1;
    int mTop = -1;
    int mBottom = -1;
    bool mImperial;
    float mArmStep;
    float mWeightGridStep;
    int mWeightLabelStep;
    float mEmptyWeight;
    float mAxisBottomWeight = 100000.0f;
    float mAxisLeftArm;
    float mMaxArm;
    float mMaxTakeoffWeight;
    float mAxisTopWeight;
    float mAxisRightArm;
    const WeightAndBalance& mTakeoff;
    const WeightAndBalance& mLanding;
    Points mEnvelopePoints;
};

} // namespace UI
} // namespace ZYR
