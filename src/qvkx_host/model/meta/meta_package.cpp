#include <qvkx_host/model/meta/meta_package.hpp>

namespace rz::zero::meta {

void AbstractMetaPackage::buildRootPackage(const Uuid& uuid, std::u16string uri,
                                           const std::function<void(const Package&)>& populate) {
    const std::scoped_lock lock(m_registry.getMutex());
    const Model::Thawer thawer = m_registry.getFreezer().thaw();

    if (const ModelElement earlier = m_registry.getModel()->findElement(uuid)) {
        if (const Package package = Package::cast(earlier))
            unregisterRootPackage(package->getUri());
        earlier->destroy();
    }

    Transaction transaction = m_registry.getModel()->beginTransaction();
    const Package root = makeUnfinished(uuid, std::move(uri), populate);
    transaction.commit();
    registerRootPackage(root);
}

Package AbstractMetaPackage::makeUnfinished(const Uuid& uuid, std::u16string uri,
                                            const std::function<void(const Package&)>& populate) {
    struct Unfinished {
        ~Unfinished() {
            for (const NamedElement& element : elements)
                element.get()->m_unfinished = false;
            builder.m_building = outer;
        }
        AbstractMetaPackage& builder;
        std::vector<NamedElement>* outer;
        std::vector<NamedElement> elements = {};
    } unfinished{*this, m_building};
    m_building = &unfinished.elements;

    const Package root = createPackage(u"", std::move(uri), uuid);
    root->setImportedPackageURIs({std::u16string(hostPackageUri)});
    populate(root);
    return root;
}

// What an element is created with needs no undo of its own.
template <class Handle>
Handle AbstractMetaPackage::createNamed(std::u16string name, const Uuid& uuid) {
    auto element = ModelElement::Impl::instantiate<Handle>(m_registry.getModel(), uuid);
    element->m_name = std::move(name);
    if (m_building) {
        m_building->push_back(element);
        element->m_unfinished = true;
    }
    return element;
}

Package AbstractMetaPackage::createPackage(std::u16string name, std::u16string uri, const Uuid& uuid) {
    auto package = createNamed<Package>(std::move(name), uuid);
    package->setUri(std::move(uri));
    return package;
}

Class AbstractMetaPackage::createClass(std::u16string name, bool isAbstract, const Uuid& uuid) {
    auto metaClass = createNamed<Class>(std::move(name), uuid);
    metaClass->setIsAbstract(isAbstract);
    return metaClass;
}

Property AbstractMetaPackage::createProperty(std::u16string name, ValueFlags flags, bool isComposite,
                                             const Uuid& uuid) {
    auto property = createNamed<Property>(std::move(name), uuid);
    property->m_valueFlags = flags;
    property->m_composite = isComposite;
    return property;
}

Operation AbstractMetaPackage::createOperation(std::u16string name, const Uuid& uuid) {
    return createNamed<Operation>(std::move(name), uuid);
}

Argument AbstractMetaPackage::createArgument(std::u16string name, const Uuid& uuid) {
    return createNamed<Argument>(std::move(name), uuid);
}

PrimitiveType AbstractMetaPackage::createPrimitiveType(std::u16string name, const Uuid& uuid) {
    return createNamed<PrimitiveType>(std::move(name), uuid);
}

Enum AbstractMetaPackage::createEnum(std::u16string name, const Uuid& uuid) {
    return createNamed<Enum>(std::move(name), uuid);
}

EnumLiteral AbstractMetaPackage::createEnumLiteral(std::u16string name, std::int32_t value,
                                                   const Uuid& uuid) {
    auto literal = createNamed<EnumLiteral>(std::move(name), uuid);
    literal->setValue(value);
    return literal;
}

void AbstractMetaPackage::setPropertyIndex(const Property& property, std::size_t index) {
    property->change(property->m_index, index);
}

void AbstractMetaPackage::setInvoker(const Operation& operation,
                                     std::unique_ptr<AbstractMethodInvoker> invoker) {
    operation->change(operation->m_invoker, std::move(invoker));
}

void AbstractMetaPackage::registerRootPackage(const Package& root) {
    const std::scoped_lock lock(m_registry.m_mutex);
    m_registry.m_rootPackages[root->getUri()] = root;
}

void AbstractMetaPackage::unregisterRootPackage(const std::u16string& uri) {
    const std::scoped_lock lock(m_registry.m_mutex);
    m_registry.m_rootPackages.erase(uri);
}

} // namespace rz::zero::meta
