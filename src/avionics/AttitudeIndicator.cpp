#include "avionics/AttitudeIndicator.h"

#include <algorithm>
#include <cmath>

#include "avionics/IAttitudeDataSource.h"
#include "avionics/IGyroSpinProvider.h"
#include "core/Helpers.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/Random.h"
#include "core/System.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

float draw_within(int maximum)
{
    if (maximum <= 0) {
        return 0.0f;
    }
    const float drawn = static_cast<float>(static_cast<int>(Random::draw() % static_cast<unsigned>(maximum)))
                        - static_cast<float>(maximum / 2);
    return std::min(static_cast<float>(maximum), std::max(static_cast<float>(-maximum), drawn));
}

bool finite_key(const IDataProvider& provider, const std::string& key)
{
    return provider.has_key(key.c_str()) && std::isfinite(provider.get_double(key.c_str()));
}

} // namespace

AttitudeIndicator::AttitudeIndicator(ISimAdapter& adapter, unsigned number, const IGyroSpinProvider& gyro,
                                     const IAttitudeDataSource& source)
    : Indicator(adapter)
    , m_source(source)
    , m_gyro(gyro)
    , m_number(number)
{
    set_name(Helpers::format("Attitude indicator #%u", number + 1));
    draw_tumble_targets();
    m_pitch = m_tumble_pitch;
    m_roll = m_tumble_roll;
}

AttitudeIndicator::~AttitudeIndicator() = default;

void AttitudeIndicator::accept(ISystemVisitor& visitor) { visitor.visit(*this); }

void AttitudeIndicator::draw_tumble_targets()
{
    m_tumble_pitch = draw_within(m_max_spooldown_pitch);
    m_tumble_roll = draw_within(m_max_spooldown_roll);
}

void AttitudeIndicator::update(float dt)
{
    Indicator::update(dt);
    ISimAdapter& adapter = get_adapter();
    if (adapter.is_sim_paused()) {
        return;
    }
    const DataId failure = m_number == 0 ? DataId::operation_failures_rel_ss_ahz : DataId::operation_failures_rel_cop_ahz;
    if (adapter.get_int(failure) == 6) {
        return;
    }
    const float spin = m_gyro.get_gyro_speed_ratio();
    const float source_pitch = m_source.get_pitch();
    const float source_roll = m_source.get_roll();
    if (spin >= 0.99f && m_state == ERECT) {
        m_pitch = source_pitch;
        m_roll = source_roll;
        return;
    }
    if (spin <= 0.1f) {
        if (m_state != RUN_DOWN) {
            m_state = RUN_DOWN;
            draw_tumble_targets();
        }
        m_roll += (m_tumble_roll - m_roll) * dt * 0.002f;
        m_pitch += (m_tumble_pitch - m_pitch) * dt * 0.002f;
        return;
    }
    const int trend = m_gyro.get_gyro_speed_derivative_sign();
    if (trend > 0 && m_state != ERECTING) {
        m_state = ERECTING;
        m_roll_offset = m_roll - source_roll;
        m_pitch_offset = m_pitch - source_pitch;
        m_erection_time = 0.0f;
    } else if (trend < 0 && m_state != RUNNING_DOWN) {
        m_state = RUNNING_DOWN;
    }
    m_erection_time += spin * dt;
    m_roll = static_cast<float>(source_roll
                                + m_roll_offset * std::cos(static_cast<double>(m_erection_time) * m_roll_frequency * 1.1));
    m_pitch = static_cast<float>(source_pitch
                                 + m_pitch_offset * std::cos(static_cast<double>(m_erection_time) * m_pitch_frequency));
    // At most the whole offset a frame: a long frame settles it, never swings it wider.
    m_roll_offset -= m_roll_offset * std::min(1.0f, m_roll_damping * 6.0f * dt);
    m_pitch_offset -= m_pitch_offset * std::min(1.0f, m_pitch_damping * 6.0f * dt);
    if (std::fabs(m_roll_offset) < 0.1f && std::fabs(m_pitch_offset) < 0.1f && spin > 0.99f) {
        m_state = ERECT;
    }
}

std::string AttitudeIndicator::key(const char* item) const
{
    return Helpers::format("instruments.attitude.%u.%s", m_number, item);
}

void AttitudeIndicator::save_state(IDataReceiver& receiver) const
{
    Indicator::save_state(receiver);
    receiver.set_float(key("pitch").c_str(), m_pitch);
    receiver.set_float(key("roll").c_str(), m_roll);
    receiver.set_float(key("spooldownpitch").c_str(), m_tumble_pitch);
    receiver.set_float(key("spooldownroll").c_str(), m_tumble_roll);
    // In double: a float holds today's epoch seconds only to about two minutes.
    receiver.set_double(key("time").c_str(), System::wall_time());
}

void AttitudeIndicator::load_state(const IDataProvider& provider)
{
    Indicator::load_state(provider);
    if (finite_key(provider, key("pitch"))) {
        m_pitch = provider.get_float(key("pitch").c_str());
    }
    if (finite_key(provider, key("roll"))) {
        m_roll = provider.get_float(key("roll").c_str());
    }
    if (finite_key(provider, key("spooldownpitch"))) {
        m_tumble_pitch = Helpers::limit_between(provider.get_float(key("spooldownpitch").c_str()), -20.0f, 20.0f);
    }
    if (finite_key(provider, key("spooldownroll"))) {
        m_tumble_roll = Helpers::limit_between(provider.get_float(key("spooldownroll").c_str()), -60.0f, 60.0f);
    }
    if (finite_key(provider, key("time"))) {
        const double away_s = System::wall_time() - provider.get_double(key("time").c_str());
        // A clock set back runs no offline update.
        if (away_s > 0.0) {
            update(static_cast<float>(away_s));
            m_roll = Helpers::limit_between(m_roll, -60.0f, 60.0f);
            m_pitch = Helpers::limit_between(m_pitch, -20.0f, 20.0f);
        }
    }
}

void AttitudeIndicator::set_pitch_tumble_data(float damping, float frequency)
{
    m_pitch_damping = damping;
    m_pitch_frequency = frequency;
}

void AttitudeIndicator::set_roll_tumble_data(float damping, float frequency)
{
    m_roll_damping = damping;
    m_roll_frequency = frequency;
}

void AttitudeIndicator::set_max_spooldown_pitch(int degrees) { m_max_spooldown_pitch = degrees; }
void AttitudeIndicator::set_max_spooldown_roll(int degrees) { m_max_spooldown_roll = degrees; }
float AttitudeIndicator::get_pitch() const { return m_pitch; }
float AttitudeIndicator::get_roll() const { return m_roll; }
unsigned AttitudeIndicator::get_adi_number() const { return m_number; }
int AttitudeIndicator::get_state() const { return m_state; }
float AttitudeIndicator::get_tumble_pitch() const { return m_tumble_pitch; }
float AttitudeIndicator::get_tumble_roll() const { return m_tumble_roll; }

} // namespace ZYR
