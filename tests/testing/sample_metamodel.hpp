#pragma once

#include <qvkx_host/model/meta/meta_package.hpp>

#include <string>

namespace qvkx::test {

/// Builds a metamodel for element classes that a test writes by hand.
class SampleMetamodel : public rz::zero::meta::AbstractMetaPackage {
public:
    /// Calls `populate`, which adds to a package of this name. The same name gives the same root uuid.
    void build(const std::string& name, const std::function<void()>& populate) {
        const std::u16string wideName(name.begin(), name.end());
        buildRootPackage(host::nameBasedUuid({}, name), uriOf(wideName), [&](const auto& root) {
            m_package = createPackage(wideName, uriOf(wideName) + u"/package");
            m_package->setParentPackage(root);
            populate();
        });
    }

    static std::u16string uriOf(const std::u16string& name) { return u"test://" + name; }

    template <class Native, class Type>
    Type add(Type type, std::string_view codeName = "") {
        type->setOwningPackage(m_package);
        rz::zero::meta::MetaRegistry::getInstance()->registerTypeNames(type, codeName, "", typeid(Native));
        return type;
    }

    template <class Handle>
    rz::zero::meta::Class addClass(std::u16string name, std::string_view codeName = "") {
        auto metaClass = add<Handle>(createClass(std::move(name), false, {}), codeName);
        metaClass->setSuperclass(rz::zero::ModelElement::metaClass());
        return metaClass;
    }

    rz::zero::meta::Property addProperty(const rz::zero::meta::Class& owner, std::u16string name,
                                         const rz::zero::meta::Type& type, rz::zero::ValueFlags flags,
                                         bool isComposite = false) {
        auto property = createProperty(std::move(name), flags, isComposite, {});
        property->setType(type);
        property->setIsOrdered(flags == rz::zero::ValueFlags::List);
        property->setOwningType(owner);
        setPropertyIndex(property, owner->getStoredPropertyCount());
        return property;
    }

private:
    rz::zero::meta::Package m_package;
};

/// A proxy of class `T` in `model`.
template <class T>
T makeProxy(const rz::zero::Model& model, rz::zero::ProxyId id) {
    T proxy = T::create(model);
    proxy->convertToProxy(std::move(id));
    return proxy;
}

template <class T>
T makeProxy(const rz::zero::Model& model, const T& target) {
    return makeProxy<T>(model, target->getPersistentProxyId(target->getModel() == model));
}

} // namespace qvkx::test
