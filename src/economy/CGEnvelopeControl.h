#pragma once
#include <string>
#include <vector>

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
    // A label's height: two labels whose baselines are closer on the same columns print
    // over each other.
    static constexpr int LABEL_HEIGHT = 15;
    // The host text's rows above and below its baseline.
    static constexpr int TEXT_ASCENT = 10;
    static constexpr int TEXT_DESCENT = 3;
    // The room a marker label's ground leaves beside its text.
    static constexpr int LABEL_MARGIN = 2;

    // Where a marker's label went in this frame: the next one keeps clear of it.
    struct PlacedLabel {
        bool drawn = false;
        int left = 0;
        int right = 0;
        int baseline = 0;
    };

    // A text as drawn, with its width.
    struct Text {
        std::string text;
        int width = 0;
    };

    // No enabled envelope or a span of nothing: only the frame can be drawn.
    bool has_scales() const;
    // The grid's figures, fixed with the scales: formatted and measured on the first draw
    // that shows them, then only drawn.
    void format_grid_labels();
    // A marker's label measured once.
    int label_width(const char* label);
    void draw_weight_grid();
    void draw_arm_grid();
    void draw_envelopes();
    void draw_warning();
    // The baseline for a label wanted at `wanted`, a label's height above or below the one
    // already placed: on the side its point lies, unless that leaves the plot.
    int clear_of(const PlacedLabel& placed, int wanted) const;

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
    PlacedLabel mPlacedLabel;
    bool mGridLabelsFormatted = false;
    // The labelled weight lines' figures and the arm lines' figures, bottom up and left to right.
    std::vector<std::string> mWeightLabels;
    std::vector<Text> mArmLabels;
    std::vector<Text> mMarkerLabels;
    // The warning for what was out of limits when it was last drawn.
    Text mWarning;
    int mWarningFor = -1;
};

} // namespace UI
} // namespace ZYR
