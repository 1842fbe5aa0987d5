#pragma once

#include <memory>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"
#include "core/IMessageQueue.h"
#include "core/ISystemVisitor.h"

namespace ZYR {

// An engine model's life-cycle calls on the parts it owns; a part its variant did not build
// is null and skipped.
namespace OptionalParts {

template <class Part>
void enable(const std::unique_ptr<Part>& part)
{
    if (part) {
        part->on_enable();
    }
}

template <class Part>
void disable(const std::unique_ptr<Part>& part)
{
    if (part) {
        part->on_disable();
    }
}

template <class Part>
void save(const std::unique_ptr<Part>& part, IDataReceiver& receiver)
{
    if (part) {
        part->save_state(receiver);
    }
}

template <class Part>
void load(const std::unique_ptr<Part>& part, const IDataProvider& provider)
{
    if (part) {
        part->load_state(provider);
    }
}

template <class Part>
void visit(const std::unique_ptr<Part>& part, ISystemVisitor& visitor)
{
    if (part) {
        part->accept(visitor);
    }
}

template <class Part>
void step(const std::unique_ptr<Part>& part, float dt)
{
    if (part) {
        part->update(dt);
    }
}

// Adds the part's messenger side to the queue.
template <class Part>
void show(const std::unique_ptr<Part>& part, IMessageQueue& queue)
{
    if (part) {
        queue.add_messenger(*part);
    }
}

} // namespace OptionalParts
} // namespace ZYR
