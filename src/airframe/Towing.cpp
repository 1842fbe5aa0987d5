#include "airframe/Towing.h"

namespace ZYR {

Towing::Towing(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
}

Towing::~Towing() = default;

void Towing::end_towing() { mTowing = false; }

bool Towing::is_towing() const { return mTowing; }

void Towing::update(float) { }

int Towing::get_message(char*) const { return 0; }

int Towing::get_message_type() const { return 3; }

std::list<Position3D*> Towing::get_hotspot_positions_list() const { return mHotSpots; }

} // namespace ZYR
