#pragma once

#include <memory>

namespace ZYR {

class ChtPreHeaterEffect;
class Cylinders;
class EnginePreHeater;
class ISimAdapter;
class NacellesCover;
class OilPreHeaterEffect;
class OilSystem;

// The ground pre-heater's warmth on one piston engine, on its heads while the engine is off
// and in the state, and on its oil at run time and in the state. The engine model keeps it.
class EnginePreHeaterEffects
{
public:
    EnginePreHeaterEffects(ISimAdapter& adapter, const EnginePreHeater& preheater, Cylinders& cylinders, OilSystem& oil,
                           const NacellesCover& cover);
    ~EnginePreHeaterEffects();
    EnginePreHeaterEffects(const EnginePreHeaterEffects&) = delete;
    EnginePreHeaterEffects& operator=(const EnginePreHeaterEffects&) = delete;

private:
    std::unique_ptr<ChtPreHeaterEffect> mChtEffect;
    std::unique_ptr<OilPreHeaterEffect> mOilEffect;
};

} // namespace ZYR
