#pragma once

#include <qvkx_host/model/collections/generic_views.hpp>
#include <qvkx_host/model/collections/owned_collection.hpp>

namespace rz::zero {

/// A collection of elements of one class, told apart by identity. It keeps the other end in step: an element
/// that enters or leaves has its inverse property updated or, if there is none and the property is composite,
/// gets or loses the owner as its container.
///
/// Adding ignores empty and dead handles, and raises what `ModelElement::Impl::checkCompatibleModel` raises.
class ReferenceCollection : public AbstractOwnedCollection {
public:
    meta::Type getCollectionType() const final { return m_entryClass; }
    bool isComposite() const noexcept;

    /// Lives as long as the collection.
    virtual GenericCollectionInterface* getGenericInterface() const = 0;

    /// Without the proxies that stay unresolved.
    virtual std::vector<ModelElement> getAllValues() const = 0;

    /// Resolves nothing.
    virtual std::vector<ModelElement> getAllValuesAndProxies() const = 0;

    /// False for a proxy, and for an empty or dead handle.
    bool containsElement(const ModelElement& element) const;

    /// Both raise "CannotAddIncompatibleTypes" for a live element of another class.
    void genericAdd(const ModelElement& element);
    void genericRemove(const ModelElement& element);

    /// Clears the collection and destroys the elements that it held, as one operation.
    void destroyAllContents();

    /// @name Proxies
    /// One stays as it is if it names nothing, or an element that the collection may not hold. A detached
    /// collection resolves nothing. Resolving is not announced, but is undone like any change.
    /// @{
    void resolveAll() { resolveProxies(Reach::AnyModel); }
    void resolveLocal() { resolveProxies(Reach::OwnModel); }

    /// Puts `element` in the place of its proxy, and tells the other end. Only a sequence heeds the index.
    virtual void replaceProxy(const ModelElement& element, std::size_t index) = 0;

    /// Whether a proxy stood for `element`, which has then taken its place.
    virtual bool basicContainsProxyTo(const ModelElement& element) = 0;
    /// @}

    /// @name This end only
    /// For the owner, when the other end has changed or needs no word. Only the class is checked.
    /// @{
    virtual void basicAdd(const ModelElement& element) = 0;
    virtual void basicAddWithProxy(const ModelElement& element) { basicAdd(element); }

    /// The first occurrence, and every occurrence.
    virtual void basicRemove(const ModelElement& element) = 0;
    virtual void basicRemoveAll(const ModelElement& element) { basicRemove(element); }

    /// Keeps the proxies that wait apart from the entries.
    void basicClear();

    /// Drops those too. It works on a dead owner, and then does not throw.
    void basicClearAll();

    void basicCopyValues(const ReferenceCollection& other) { copyContents(other); }
    /// @}

protected:
    enum class Reach { OwnModel, AnyModel };

    /// `entryClass` must outlive the collection, as the answer of a `metaClass()` does.
    ReferenceCollection(const meta::Class& entryClass, ModelElement::Impl* owner, meta::Property property,
                        meta::Property inverse) noexcept
        : AbstractOwnedCollection(owner, std::move(property)),
          m_entryClass(entryClass),
          m_inverse(std::move(inverse)) {}

    const meta::Property& inverse() const noexcept { return m_inverse; }

    void checkClass(const ModelElement& element) const;
    void checkCompatibleModel(const ModelElement& element) const;

    /// False for an empty or dead handle; raises for another class.
    bool admit(const ModelElement& element) const;

    /// Whether the element names the owner and this property as its container.
    bool isChild(const ModelElement& element) const;

    /// Tell the other end that an element has entered, or has left for good.
    void attach(const ModelElement& element) const;
    void detach(const ModelElement& element) const;

    /// The element that may take the place of a proxy, or an empty handle.
    ModelElement resolveProxy(const ModelElement& proxy, Reach reach = Reach::AnyModel) const;

    /// Whether the element's end of the association holds the owner; true without an inverse property.
    bool refersBack(const ModelElement& element) const;

    virtual bool holds(const ModelElement& element) const = 0;

    /// Both are given live elements of the right class.
    virtual void add(const ModelElement& element) = 0;
    virtual void remove(const ModelElement& element) = 0;

    virtual void resolveProxies(Reach reach) = 0;

    /// Both just edit the contents and record their undo.
    virtual void dropEntries() = 0;
    virtual void dropWaitingProxies() {}

private:
    const meta::Class& m_entryClass;
    meta::Property m_inverse;
};

} // namespace rz::zero
