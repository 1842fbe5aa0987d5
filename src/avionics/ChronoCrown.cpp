#include "avionics/ChronoCrown.h"

#include "avionics/PartSounds.h"
#include "avionics/RunningEngines.h"
#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "host/ISimAdapter.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

const char* const mCrownKey = "chrono.crown";

} // namespace

ChronoCrown::ChronoCrown(ISimAdapter& adapter, const ISimCamera& camera, float x, float y, float z)
    : Indicator(adapter)
    , m_camera(camera)
    , m_x(x)
    , m_y(y)
    , m_z(z)
{
}

ChronoCrown::~ChronoCrown() = default;

void ChronoCrown::accept(ISystemVisitor& visitor) { visitor.visit(*this); }

void ChronoCrown::update(float dt)
{
    Indicator::update(dt);
    ISimAdapter& adapter = get_adapter();
    if (!m_click_made) {
        m_click_made = true;
        m_click = PartSounds::create_named(adapter, "magneto_key.wav", EQUALIZER_INTERNAL);
        if (m_click) {
            m_click->set_base_gain(0.025f);
            m_click->set_position(m_camera, m_x, m_y, m_z);
            m_click->set_rolloff_start_distance(0.5f);
            m_click->set_rolloff_factor(2.0f);
        }
    }
    if (m_engine_count < 0) {
        m_engine_count = adapter.get_int(DataId::aircraft_engine_acf_num_engines);
    }
    if (m_click) {
        m_click->set_gain(RunningEngines::any(adapter, m_engine_count) ? 0.0f : 1.0f);
        if (m_position != m_previous && !m_click->is_playing()) {
            m_click->play(false);
        }
    }
    m_previous = m_position;
    if (m_click) {
        m_click->update(dt);
    }
}

void ChronoCrown::save_state(IDataReceiver& receiver) const
{
    Indicator::save_state(receiver);
    receiver.set_int(mCrownKey, m_position);
}

void ChronoCrown::load_state(const IDataProvider& provider)
{
    Indicator::load_state(provider);
    if (provider.has_key(mCrownKey)) {
        m_position = provider.get_int(mCrownKey);
        m_previous = m_position;
    }
}

int ChronoCrown::get_value() const { return m_position % 60; }
void ChronoCrown::set_value(int position) { m_position = position; }

} // namespace ZYR
