/*
 * Plots weight against centre of gravity arm, with the envelopes as a filled outline and the two
 * loadings as crosses. The constructor fixes the units, axis ranges and grid steps; draw_gl then
 * takes the pixel edges from the window before anything is mapped or drawn. Grid, envelopes and
 * markers share the two mapping functions, which depend on those edges and ranges. Pixel rows grow
 * upward, so mTop is larger than mBottom. The grid figures are formatted once and later picked by
 * index, which ties the formatting loops to the drawing loops.
 */
#include "economy/CGEnvelopeControl.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralSettings.h"
#include "core/SettingsId.h"
#include "helpers/Helpers.h"
#include "helpers/Numbers.h"
#include "host/Color.h"
#include "host/IGraphicsAdapter.h"
#include "ui/Window.h"
#include "walkaround/WeightAndBalance.h"

namespace ZYR {
namespace UI {

namespace {

const Color mAxisColour(229.5f, 229.5f, 229.5f, 255.0f);
const Color mLabelledLineColour(229.5f, 229.5f, 229.5f, 153.0f);
const Color mLineColour(229.5f, 229.5f, 229.5f, 76.5f);
const Color mEnvelopeFill(Color::buttonBackgroundBlue.get_red(), Color::buttonBackgroundBlue.get_green(),
                          Color::buttonBackgroundBlue.get_blue(), 204.0f);
const Color mOutside(255.0f, 0.0f, 0.0f, 255.0f);
// The warning's orange-red at four fifths: white reads on it at 5.4:1, not 3.7:1.
const Color mWarningBox(204.0f, 41.0f, 0.0f, 255.0f);

} // namespace

// The scales come from the take-off model alone, and the landing marker is plotted on them too.
// The unit setting is read once here, so a later change does not reach a control already built.
CGEnvelopeControl::CGEnvelopeControl(IGraphicsAdapter& graphics_adapter, const WeightAndBalance& takeoff,
                                     const WeightAndBalance& landing, unsigned x, unsigned y, unsigned width,
                                     unsigned height)
    : Control(graphics_adapter, "", x, y, width, height)
    , mImperial(GeneralSettings::get_instance()->get_setting(SettingsId::imperialunits_on))
    , mTakeoff(takeoff)
    , mLanding(landing)
{
    // The axis bottom starts at 100000 from its initializer, so the first lighter point of an
    // enabled envelope replaces it.
    for (const auto& envelope : takeoff.cg_envelopes()) {
        if (!envelope->is_enabled()) {
            continue;
        }
        for (const CGRef& point : envelope->cgrefs()) {
            mAxisBottomWeight = std::min(mAxisBottomWeight, mImperial ? point.weight_lbs : point.weight_kg);
        }
    }
    if (mImperial) {
        mArmStep = 4.0f;
        mWeightGridStep = 25.0f;
        mEmptyWeight = takeoff.get_base_empty_lbs();
        mMaxTakeoffWeight = takeoff.get_mtow_lbs();
        // A wide range gets sparser figures: 5000 lbs over an empty weight of 2000 spans 3000,
        // more than 2500, so the labels stand 200 apart.
        mWeightLabelStep = mMaxTakeoffWeight - mEmptyWeight > 2500.0f ? 200 : 100;
        mMaxArm = takeoff.get_max_cg_arm_inches();
        mAxisRightArm = mMaxArm + 4.0f;
        // Rounding down after taking off the margin starts the axis on a whole inch: 82.3 becomes
        // 78.3, then 78.
        mAxisLeftArm = std::floor(takeoff.get_min_cg_arm_inches() - 4.0f);
    } else {
        mArmStep = 0.1f;
        mWeightGridStep = 10.0f;
        mMaxTakeoffWeight = takeoff.get_mtow_kg();
        mEmptyWeight = takeoff.get_base_empty_kg();
        mWeightLabelStep = mMaxTakeoffWeight - mEmptyWeight > 2000.0f ? 200 : 100;
        mMaxArm = takeoff.get_max_cg_arm_m();
        mAxisRightArm = mMaxArm + 0.1f;
        // Scaling by ten rounds down to a tenth of a metre: 2.37 becomes 23.7, then 23, then 2.3.
        mAxisLeftArm = std::floor(takeoff.get_min_cg_arm_m() * 10.0f) / 10.0f;
    }
    mAxisTopWeight = mMaxTakeoffWeight + static_cast<float>(mWeightLabelStep);
    // Whichever is lighter, the empty weight or the lowest envelope point, sets the bottom,
    // rounded down to tens: 1234 gives 1230.
    mAxisBottomWeight = std::floor(std::min(mEmptyWeight, mAxisBottomWeight) / 10.0f) * 10.0f;
}

bool CGEnvelopeControl::has_scales() const
{
    const float weight_span = mAxisTopWeight - mAxisBottomWeight;
    const float arm_span = mAxisRightArm - mAxisLeftArm;
    // The finite test matters to the grid loops: with an infinite top weight they would never
    // reach their end.
    return mTakeoff.any_envelope_enabled() && std::isfinite(weight_span) && std::isfinite(arm_span) &&
        weight_span > 0.0f && arm_span > 0.0f;
}

int CGEnvelopeControl::get_left_from_cg(float arm) const
{
    const int base = mLeft + mYAxisMargin;
    const float span = mAxisRightArm - mAxisLeftArm;
    // Written as a negated comparison so that a NaN span is caught as well; a test for span <= 0
    // would let it through.
    if (!(span > 0.0f) || !std::isfinite(arm)) {
        return base;
    }
    // With base 140, right edge 540 and an axis from 78 to 98, an arm of 88 lies halfway and gives
    // 140 + 200 = 340. Arms beyond the axis are not clamped, so callers must expect pixels outside
    // the plot.
    return base + static_cast<int>((arm - mAxisLeftArm) / span * static_cast<float>(mRight - base));
}

int CGEnvelopeControl::get_top_from_weight(float weight) const
{
    const int base = mBottom + mXAxisMargin;
    const float span = mAxisTopWeight - mAxisBottomWeight;
    if (!(span > 0.0f) || !std::isfinite(weight)) {
        return base;
    }
    return base + static_cast<int>((weight - mAxisBottomWeight) / span * static_cast<float>(mTop - base));
}

void CGEnvelopeControl::draw_gl(const Window& window)
{
    mLeft = window.get_x() + x();
    // The control's y() counts down from the window's top, while the pixel rows count up, hence
    // the subtraction.
    mTop = window.get_y() - 3 - y();
    mRight = mLeft + width();
    mBottom = mTop - height();
    graphics_adapter.set_graphics_state(0, 0, 0, 0, 1, 0, 0);
    graphics_adapter.draw_abs_rect(mLeft + mYAxisMargin, mTop, mRight, mBottom + mXAxisMargin, Color::panelBackground);
    graphics_adapter.draw_abs_line(
        {{static_cast<float>(mLeft + mYAxisMargin), static_cast<float>(mTop)},
         {static_cast<float>(mLeft + mYAxisMargin), static_cast<float>(mBottom + mXAxisMargin)},
         {static_cast<float>(mRight), static_cast<float>(mBottom + mXAxisMargin)}},
        mAxisColour, 1);
    if (!has_scales()) {
        return;
    }
    if (!mGridLabelsFormatted) {
        format_grid_labels();
    }
    draw_weight_grid();
    draw_arm_grid();
    draw_envelopes();
    // Forget the last frame's label before the first marker is drawn; otherwise the take-off label
    // would dodge a position that is no longer on screen.
    mPlacedLabel = PlacedLabel();
    draw_cg(mTakeoff, "Takeoff");
    draw_cg(mLanding, "Landing");
    draw_warning();
}

void CGEnvelopeControl::format_grid_labels()
{
    mGridLabelsFormatted = true;
    const float step = static_cast<float>(mWeightLabelStep);
    // Starting at the hundred at or below the bottom keeps lines on round weights. From 1230 the
    // walk begins at 1200; with a step of 25, 1200 and 1225 are skipped and 1250 is the first
    // line. With figures 200 apart, 1400 is the first one labelled.
    for (float w = mAxisBottomWeight - std::fmod(mAxisBottomWeight, 100.0f); w < mAxisTopWeight; w += mWeightGridStep) {
        if (w > mAxisBottomWeight && Helpers::float_eq(std::fmod(w, step), 0.0f)) {
            mWeightLabels.push_back(Helpers::format("%.0f", w));
        }
    }
    for (float a = mAxisLeftArm; a < mAxisRightArm; a += mArmStep) {
        // Inch lines start on a whole number and move by 4, so no decimals are lost. Metre lines
        // add 0.1 repeatedly, and one decimal hides the rounding that builds up.
        const std::string text = Helpers::format(mImperial ? "%.0f" : "%.1f", a);
        mArmLabels.push_back({text, measure(text)});
    }
}

int CGEnvelopeControl::label_width(const char* label)
{
    for (const Text& known : mMarkerLabels) {
        // Compares the text, not the pointer, so equal labels from different places share one
        // measurement.
        if (known.text == label) {
            return known.width;
        }
    }
    mMarkerLabels.push_back({label, measure(label)});
    return mMarkerLabels.back().width;
}

void CGEnvelopeControl::draw_weight_grid()
{
    const float step = static_cast<float>(mWeightLabelStep);
    std::size_t label = 0;
    // Start, step and label test must match format_grid_labels: the figures are taken in order,
    // and a difference would print them against the wrong lines.
    for (float w = mAxisBottomWeight - std::fmod(mAxisBottomWeight, 100.0f); w < mAxisTopWeight; w += mWeightGridStep) {
        if (!(w > mAxisBottomWeight)) {
            continue;
        }
        const bool labelled = Helpers::float_eq(std::fmod(w, step), 0.0f);
        const int y = get_top_from_weight(w);
        graphics_adapter.draw_abs_line(mLeft + mYAxisMargin, y, mRight, y, labelled ? mLabelledLineColour : mLineColour,
                                       1);
        if (labelled && label < mWeightLabels.size()) {
            graphics_adapter.draw_string(mWeightLabels[label++].c_str(), Color::white, mLeft, y - 3, 0);
        }
    }
}

void CGEnvelopeControl::draw_arm_grid()
{
    std::size_t label = 0;
    for (float a = mAxisLeftArm; a < mAxisRightArm && label < mArmLabels.size(); a += mArmStep) {
        const int x = get_left_from_cg(a);
        graphics_adapter.draw_abs_line(x, mTop, x, mBottom + mXAxisMargin, mLabelledLineColour, 1);
        // Centred on its line, raised off the bottom edge and kept from the right one: the
        // figures stay inside the control, under the plot.
        const Text& text = mArmLabels[label++];
        // Near the right edge the limit wins: a line at 530 with a text 30 wide would start at
        // 515, but an edge at 540 holds it at 510.
        const int tx = std::min(x - text.width / 2, mRight - text.width);
        graphics_adapter.draw_string(text.text.c_str(), Color::white, tx, mBottom + ARM_LABEL_RISE, 0);
    }
}

void CGEnvelopeControl::draw_envelopes()
{
    mEnvelopePoints.clear();
    for (const auto& envelope : mTakeoff.cg_envelopes()) {
        if (!envelope->is_enabled()) {
            continue;
        }
        for (const CGRef& point : envelope->cgrefs()) {
            float weight = mImperial ? point.weight_lbs : point.weight_kg;
            // Points at the empty weight are pulled down to the axis bottom, so the envelope
            // stands on the plot's floor instead of floating above it when the axis starts lower.
            if (std::fabs(weight - mEmptyWeight) <= 0.00001f) {
                weight = mAxisBottomWeight;
            }
            const int x = get_left_from_cg(mImperial ? point.arm_inches : point.arm_m);
            mEnvelopePoints.push_back({static_cast<float>(x), static_cast<float>(get_top_from_weight(weight))});
        }
    }
    if (mEnvelopePoints.empty()) {
        return;
    }
    graphics_adapter.draw_abs_poly(mEnvelopePoints, mEnvelopeFill);
    // The first point is repeated after the fill is drawn, so that the outline returns to where it
    // began.
    mEnvelopePoints.push_back(mEnvelopePoints.front());
    graphics_adapter.draw_abs_line(mEnvelopePoints, Color::white, 1);
}

void CGEnvelopeControl::draw_cg(const WeightAndBalance& model, const char* label)
{
    const int x = get_left_from_cg(mImperial ? model.get_cg_arm_inches() : model.get_cg_arm_m());
    // A marker on or past the control's edge is dropped together with its label, and mPlacedLabel
    // stays as it was.
    if (!(mLeft < x && x < mRight)) {
        return;
    }
    const int y = get_top_from_weight(mImperial ? model.get_tow_lbs() : model.get_tow_kg());
    if (!(mBottom < y && y < mTop)) {
        return;
    }
    const Color& colour = model.is_in_envelope() ? Color::white : mOutside;
    graphics_adapter.draw_abs_line(x - 4, y + 4, x + 4, y - 4, colour, 2);
    graphics_adapter.draw_abs_line(x + 4, y + 4, x - 4, y - 4, colour, 2);
    const int left = x + 7;
    const int right = left + label_width(label);
    int baseline = y - 3;
    // Points within a label's height of each other, no fuel burnt on the way for one: the
    // second label moves clear of the first rather than print over it.
    const PlacedLabel& placed = mPlacedLabel;
    // Labels collide when their column ranges overlap and their baselines are under 15 apart. With
    // the first at 300 and the second wanted at 292, the gap is 8, so the second moves to 285 if
    // the plot has room there.
    if (placed.drawn && left < placed.right && placed.left < right && std::abs(baseline - placed.baseline) < LABEL_HEIGHT) {
        baseline = clear_of(placed, baseline);
    }
    // On a ground of the plot's own colour: on the envelope, with the grid showing through
    // its fill, white read at 4.2:1 and less where lines cross; here it reads at 14:1.
    graphics_adapter.draw_abs_rect(left - LABEL_MARGIN, baseline + TEXT_ASCENT, right + LABEL_MARGIN,
                                   baseline - TEXT_DESCENT, Color::panelBackground);
    graphics_adapter.draw_string(label, Color::white, left, baseline, 0);
    mPlacedLabel = {true, left, right, baseline};
}

int CGEnvelopeControl::clear_of(const PlacedLabel& placed, int wanted) const
{
    const int below = placed.baseline - LABEL_HEIGHT;
    const int above = placed.baseline + LABEL_HEIGHT;
    // The fit is judged by the text's lowest and highest rows, not its baseline, so descenders
    // stay off the axis.
    const bool below_fits = below - TEXT_DESCENT >= mBottom + mXAxisMargin;
    const bool above_fits = above + TEXT_ASCENT <= mTop;
    if (wanted <= placed.baseline) {
        // If neither side has room, the label still goes to the side where its point lies.
        return below_fits || !above_fits ? below : above;
    }
    return above_fits || !below_fits ? above : below;
}

void CGEnvelopeControl::draw_warning()
{
    const bool takeoff_out = !mTakeoff.is_in_envelope();
    const bool landing_out = !mLanding.is_in_envelope();
    if (!takeoff_out && !landing_out) {
        return;
    }
    // One number names the case: 1 for take-off, 2 for landing, 3 for both. Text and width are
    // rebuilt when it changes, and the initial -1 matches none of them, so the first warning is
    // always formatted.
    const int out = (takeoff_out ? 1 : 0) + (landing_out ? 2 : 0);
    if (out != mWarningFor) {
        mWarningFor = out;
        mWarning.text = Helpers::format("Warning: %s%s%s Weight & Balance out of limits!", takeoff_out ? "Takeoff" : "",
                                        takeoff_out && landing_out ? " and " : "", landing_out ? "Landing" : "");
        mWarning.width = measure(mWarning.text);
    }
    const int t = mWarning.width;
    // Half of the spare width goes on the left: between 100 and 540, a text 240 wide starts at
    // 200, and its box runs from 190 to 450.
    const int cx = mLeft + (mRight - mLeft - t) / 2;
    graphics_adapter.draw_abs_rect(cx - 10, mBottom + 95, cx + t + 10, mBottom + 70, mWarningBox);
    graphics_adapter.draw_string(mWarning.text.c_str(), Color::white, cx, mBottom + 80, mRight - mLeft);
}

} // namespace UI
} // namespace ZYR
