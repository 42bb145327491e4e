#pragma once

#include <qvkx_host/model/fwd.hpp>

#include <string>

/// One entity that an older adapter found: an element, and its identifier within the source. A host value
/// travels in a `kxid::Opaque`. The record does not keep the element's model alive; the adapter must.
class DiscoveredEntityInfo {
public:
    DiscoveredEntityInfo() = default;
    DiscoveredEntityInfo(rz::zero::ModelElement object, std::u16string id)
        : m_object(std::move(object)), m_id(std::move(id)) {}

    DiscoveredEntityInfo(const DiscoveredEntityInfo&) = default;
    DiscoveredEntityInfo(DiscoveredEntityInfo&&) = default;
    DiscoveredEntityInfo& operator=(const DiscoveredEntityInfo&) = default;
    DiscoveredEntityInfo& operator=(DiscoveredEntityInfo&&) = default;
    virtual ~DiscoveredEntityInfo();

    const rz::zero::ModelElement& getObject() const noexcept { return m_object; }
    void setObject(rz::zero::ModelElement object) noexcept { m_object = std::move(object); }

    const std::u16string& getId() const noexcept { return m_id; }
    void setId(std::u16string id) noexcept { m_id = std::move(id); }

    /// The qualified name of the element's class, such as "kxid.Opaque". Raises "InvalidValue" without one.
    std::u16string getEntityClass() const;

private:
    rz::zero::ModelElement m_object;
    std::u16string m_id;
};
