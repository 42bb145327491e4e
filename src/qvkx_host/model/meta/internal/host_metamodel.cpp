#include <qvkx_host/model/meta/internal/host_metamodel.hpp>

#include <qvkx_host/model/builder.hpp>
#include <qvkx_host/model/meta/meta_package.hpp>
#include <qvkx_host/support/text.hpp>

namespace rz::zero::meta {
namespace {

/// An element of the base class itself: an identity, and nothing more.
class PlainElement final : public ModelElement::Impl {
public:
    const Class& getMetaClass() const override { return ModelElement::metaClass(); }
};

class PlainElementBuilder final : public ModelElement::Builder {
public:
    explicit PlainElementBuilder(const Model& model) : Builder(model, 0) {}

    static std::unique_ptr<Builder> make(const Model& model) {
        return std::make_unique<PlainElementBuilder>(model);
    }

    const Class& getMetaClass() const override { return ModelElement::metaClass(); }

private:
    ModelElement allocate() const override { return ModelElement::of(new PlainElement); }
    void assignValues(ModelElement::Impl&) override {}
    void cascadeCreation(ModelElement::Impl&) override {}
};

class HostMetaPackage : AbstractMetaPackage {
public:
    explicit HostMetaPackage(MetaRegistry& registry) : AbstractMetaPackage(registry), m_registry(registry) {}

    void build() {
        const Package root = createPackage(u"", std::u16string(hostPackageUri));
        const Package zero = addPackage(addPackage(root, u"rz"), u"zero");
        addPrimitiveTypes(root);
        addClass(zero, "Model", typeid(Model::Impl), {}, false);
        const Class element = addClass(zero, "ModelElement", typeid(ModelElement), {}, false);
        m_registry.registerType(element, nullptr, PlainElementBuilder::make);
        addMetaClasses(addPackage(zero, u"meta"), element);
        registerRootPackage(root);
    }

private:
    void addPrimitiveTypes(const Package& root) {
        const std::pair<std::string_view, const std::type_info&> types[] = {
            {"String", typeid(std::u16string)}, {"StdString", typeid(std::string)},
            {"Boolean", typeid(bool)},          {"Integer", typeid(std::int32_t)},
            {"VqArray", typeid(vqArray*)},      {"UUID", typeid(boost::uuids::uuid)}};
        for (const auto& [name, nativeType] : types) {
            const PrimitiveType type = createPrimitiveType(fl::i18n::toUtf16(name), {});
            type->setOwningPackage(root);
            m_registry.registerTypeNames(type, name, "", nativeType);
        }
    }

    void addMetaClasses(const Package& meta, const Class& element) {
        const Class named = addClass(meta, "NamedElement", typeid(NamedElement), element, true);
        const Class type = addClass(meta, "Type", typeid(Type), named, true);
        const Class typed = addClass(meta, "TypedElement", typeid(TypedElement), named, true);
        addClass(meta, "Package", typeid(Package), named, false);
        addClass(meta, "EnumLiteral", typeid(EnumLiteral), named, false);
        addClass(meta, "Class", typeid(Class), type, false);
        addClass(meta, "PrimitiveType", typeid(PrimitiveType), type, false);
        addClass(meta, "Enum", typeid(Enum), type, false);
        addClass(meta, "Property", typeid(Property), typed, false);
        addClass(meta, "Operation", typeid(Operation), typed, false);
        addClass(meta, "Argument", typeid(Argument), typed, false);
    }

    Package addPackage(const Package& parent, const std::u16string& name) {
        const Package package = createPackage(name, parent->getUri() + u'/' + name);
        package->setParentPackage(parent);
        return package;
    }

    Class addClass(const Package& package, std::string_view name, const std::type_info& nativeType,
                   const Class& superclass, bool isAbstract) {
        const Class metaClass = createClass(fl::i18n::toUtf16(name), isAbstract, {});
        metaClass->setOwningPackage(package);
        if (superclass)
            metaClass->setSuperclass(superclass);
        m_registry.registerTypeNames(metaClass, name, fl::i18n::toUtf8(metaClass->getQualifiedName()),
                                     nativeType);
        return metaClass;
    }

    MetaRegistry& m_registry;
};

} // namespace

void buildHostMetamodel(MetaRegistry& registry) {
    HostMetaPackage(registry).build();
}

} // namespace rz::zero::meta
