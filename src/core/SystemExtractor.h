#pragma once

#include <typeinfo>

#include "core/ISystemVisitable.h"
#include "core/ISystemVisitor.h"
#include "core/Log.h"

namespace ZYR {

// Finds the part of kind T inside a container; with several, the last one visited.
template <class T>
class SystemExtractor : public ISystemVisitor
{
public:
    explicit SystemExtractor(ISystemVisitable& container)
        : m_container(container)
    {
    }
    ~SystemExtractor() override = default;

    void visit(T& part) override { m_found = &part; }

    // The part found, or null (logged).
    T* extract()
    {
        m_found = nullptr;
        m_container.accept(*this);
        if (!m_found) {
            Log::log() << "SystemExtractor: Cannot find " << typeid(T).name() << std::endl;
        }
        return m_found;
    }

private:
    using ISystemVisitor::visit;

    ISystemVisitable& m_container;
    T* m_found = nullptr;
};

} // namespace ZYR
