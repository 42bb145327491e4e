#pragma once

#include <qvkx_host/model/model_element.hpp>

#include <vector>

namespace rz::zero {

/// The live elements of a model, by uuid: a hash table whose chains run through the elements themselves. So
/// an element needs no allocation to enter it, and an undo can put one back without failing.
class ElementIndex {
public:
    ElementIndex() = default;
    ElementIndex(ElementIndex&& other) noexcept
        : m_buckets(std::move(other.m_buckets)), m_size(std::exchange(other.m_size, 0)) {}
    ~ElementIndex();

    std::size_t size() const noexcept { return m_size; }

    /// Empty if no element has the uuid.
    ModelElement find(const boost::uuids::uuid& uuid) const noexcept;

    /// False, with nothing changed, if the element's uuid is taken.
    bool add(ModelElement element);

    /// The element must be in the index.
    ModelElement remove(const ModelElement::Impl& element) noexcept;

    /// Undoes a `remove`.
    void putBack(ModelElement element) noexcept;

    /// In no particular order. `visit` must leave the index alone.
    void forEach(auto visit) const {
        for (const ModelElement& first : m_buckets)
            for (ModelElement::Impl* element = first.get(); element; element = element->m_nextInIndex.get())
                visit(*element);
    }

private:
    std::size_t bucketOf(const boost::uuids::uuid& uuid) const noexcept;
    void link(ModelElement element) noexcept;
    static ModelElement unlink(ModelElement& link) noexcept;
    void grow();

    std::vector<ModelElement> m_buckets; ///< The first element of each chain.
    std::size_t m_size = 0;
};

} // namespace rz::zero
