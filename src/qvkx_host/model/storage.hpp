#pragma once

#include <qvkx_host/model/model_element.hpp>

#include <boost/dynamic_bitset.hpp>

namespace rz::zero {

/// Which properties of one element have changed, by index. It holds a handle to the element's model.
class ModelElement::Impl::Changes {
public:
    static constexpr std::size_t containerIndex = 0;

    explicit Changes(const Impl& element);
    virtual ~Changes() = default;

    const boost::uuids::uuid& getUuid() const noexcept { return m_uuid; }
    const Model& getModel() const noexcept { return m_model; }
    const meta::Class& getMetaClass() const noexcept { return m_metaClass; }

    bool isChanged(std::size_t index) const noexcept { return index < m_changed.size() && m_changed[index]; }
    bool hasChanges() const noexcept { return m_changed.any(); }

protected:
    boost::dynamic_bitset<> m_changed;

private:
    boost::uuids::uuid m_uuid;
    Model m_model;
    meta::Class m_metaClass;
};

/// Changes, with the values from before them. This base keeps the old container; a class with properties adds
/// their old values. The transaction that keeps them owns the storage.
class ModelElement::Impl::Storage : public Changes {
public:
    using Changes::Changes;

    /// Marks a property as changed. The first time, it copies the present value from the element.
    void keep(const Impl& element, std::size_t index);

    /// Empty unless `containerIndex` has been marked.
    const ModelElement& getOldContainer() const noexcept { return m_container; }
    const meta::Property& getOldContainmentFeature() const noexcept { return m_containmentFeature; }
    void setOldContainer(ModelElement container, meta::Property feature);

    /// Takes the mark off whatever has its old value again.
    virtual void revertUnchanged(const Impl* element);

    /// Raises "NoOldValue" unless the property is marked, and within the tag's reach. The value of a
    /// collection or a host array must not outlive the storage.
    virtual Value getOldValue(const meta::Property& property, ReflectionPrivateTag tag = PUBLIC_ACCESS) const;

private:
    ModelElement m_container;
    meta::Property m_containmentFeature;
};

} // namespace rz::zero
