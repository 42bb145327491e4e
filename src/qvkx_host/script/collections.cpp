#include <qvkx_host/script/collections.hpp>

#include <qvkx_host/model/collections/primitive_collection.hpp>
#include <qvkx_host/model/collections/reference_collection.hpp>
#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/registry.hpp>
#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/internal/host_classes.hpp>
#include <qvkx_host/script/marshaler_registry.hpp>
#include <qvkx_host/script/object.hpp>
#include <qvkx_host/script/package.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/text_array.hpp>

namespace qvkx::host {
namespace {

using namespace rz::zero;
using qi::MetaMarshalerRegistry;

/// The state of a collection's script object. The handle keeps the memory that the pointer points into.
struct LiveCollection {
    ModelElement owner;
    AbstractOwnedCollection* collection;
};

void checkLiveCollection(const vqArray* object) {
    if (!stateOf<LiveCollection>(object).owner)
        reportInvalidHandle();
}

/// For the members, which are only called on a collection that `checkLiveCollection` has let through.
template <class Collection>
Collection& collectionOf(const vqArray* object) {
    return static_cast<Collection&>(*stateOf<LiveCollection>(object).collection);
}

std::size_t extractIndex(const vqArray* array, std::size_t size) {
    const std::int32_t index = extractInt32(array);
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        reportException(rz0::messages::IndexOutOfRange(index, size));
    return static_cast<std::size_t>(index);
}

ArrayPtr createSize(std::size_t size) {
    return vqCreateNumericScalar(static_cast<double>(size));
}

/// A collection of elements, reached through its script object.
class Elements {
public:
    explicit Elements(const vqArray* object) : m_collection(collectionOf<ReferenceCollection>(object)) {}

    static constexpr const char* className = elementCollectionClassName;
    static constexpr const char* entryType = elementClassName;

    template <class View = GenericCollectionInterface>
    View& view() const {
        return static_cast<View&>(*m_collection.getGenericInterface());
    }

    meta::Class declared() const { return meta::Class::cast(m_collection.getCollectionType()); }
    ArrayPtr wrap(const std::vector<ModelElement>& elements) const {
        return wrapElementArray(elements, declared());
    }

    std::size_t size() const { return view().genericSize(); }
    ArrayPtr toArray() const { return wrap(m_collection.getAllValues()); }
    ArrayPtr at(std::size_t index) const {
        return wrapElement(view<GenericSequenceInterface>().genericAt(index), declared());
    }
    bool contains(const vqArray* entry) const {
        return view().genericContains(modelElementFromVqArray(entry));
    }
    void add(const vqArray* entries) const { change(entries, &GenericCollectionInterface::genericAdd); }
    void remove(const vqArray* entries) const { change(entries, &GenericCollectionInterface::genericRemove); }
    void clear() const { view().genericClear(); }

    ArrayPtr getByKey(const Value& key) const {
        if (view().isMapInterface())
            return wrapElement(view<GenericMapInterface>().genericGet(key), declared());
        return wrap(view<GenericMultimapInterface>().genericGet(key));
    }

private:
    void change(const vqArray* entries, void (GenericCollectionInterface::*step)(const ModelElement&)) const {
        AbstractOwnedCollection::Operation operation(m_collection);
        for (const ModelElement& element : unwrapElementArray(entries))
            (view().*step)(element);
        operation.commit();
    }

    ReferenceCollection& m_collection;
};

/// The same for a collection of plain values.
class Primitives {
public:
    explicit Primitives(const vqArray* object)
        : m_collection(collectionOf<AbstractPrimitiveCollection>(object)),
          m_marshaler(MetaMarshalerRegistry::getPropertyMarshaler(m_collection.getCollectionType())) {}

    static constexpr const char* className = primitiveCollectionClassName;
    static constexpr const char* entryType = ScriptType::any;

    std::size_t size() const { return m_collection.size(); }
    ArrayPtr toArray() const { return m_marshaler->fromCollection(m_collection); }
    ArrayPtr at(std::size_t index) const {
        return m_marshaler->scalarToVqArray(m_collection.getGenericInterface()->genericAt(index));
    }
    bool contains(const vqArray* entry) const {
        return m_collection.genericContains(m_marshaler->fromVqArray(entry));
    }
    void add(const vqArray* entries) const { change(entries, &AbstractPrimitiveCollection::genericAdd); }
    void remove(const vqArray* entries) const {
        change(entries, &AbstractPrimitiveCollection::genericRemove);
    }
    void clear() const { m_collection.clear(); }

private:
    void change(const vqArray* entries, void (AbstractPrimitiveCollection::*step)(const Value&)) const {
        AbstractOwnedCollection::Operation operation(m_collection);
        for (const Value& value : m_marshaler->toValueVector(entries))
            (m_collection.*step)(value);
        operation.commit();
    }

    AbstractPrimitiveCollection& m_collection;
    MetaMarshalerRegistry::Marshaler m_marshaler;
};

template <class Family>
ClassDefinition setClass() {
    const char* self = Family::className;
    const auto toArray = [](Inputs in) { return Family(in[0]).toArray(); };
    const auto contains = [](Inputs in) { return vqCreateLogicalScalar(Family(in[0]).contains(in[1])); };
    const auto changing = [](void (Family::*change)(const vqArray*) const) {
        return [change](Inputs in) {
            (Family(in[0]).*change)(in[1]);
            return Outputs();
        };
    };
    const auto clear = [](Inputs in) {
        Family(in[0]).clear();
        return Outputs();
    };
    return ClassDefinition(self)
        .requiresLive(checkLiveCollection)
        .property("Size", "double", [](const vqArray* object) { return createSize(Family(object).size()); })
        .method("toArray", toArray, Signature{Family::entryType, {self}})
        .method("contains", contains, Signature{ScriptType::logical, {self, Family::entryType}})
        .method("add", changing(&Family::add), Signature{ScriptType::none, {self, Family::entryType}})
        .method("remove", changing(&Family::remove), Signature{ScriptType::none, {self, Family::entryType}})
        .method("clear", clear, Signature{ScriptType::none, {self}});
}

template <class Family>
ClassDefinition sequenceClass(const char* self) {
    const auto at = [](Inputs in) {
        const Family sequence(in[0]);
        return sequence.at(extractIndex(in[1], sequence.size()));
    };
    return ClassDefinition(self)
        .inherits(Family::className)
        .method("at", at, Signature{Family::entryType, {self, ScriptType::int32}});
}

ClassDefinition keyedClass(const char* self) {
    const auto keys = [](Inputs in) {
        const auto& view = Elements(in[0]).view<GenericKeyedInterface>();
        return MetaMarshalerRegistry::getPropertyMarshaler(view.getQualifierType())
            ->fromValueVector(view.genericKeys());
    };
    const auto getByKey = [](Inputs in) {
        return Elements(in[0]).getByKey(Value::of(vqArrayToString_UTF16(in[1])));
    };
    return ClassDefinition(self)
        .inherits(Elements::className)
        .method("keys", keys, Signature{ScriptType::textList, {self}})
        .method("getByKey", getByKey, Signature{elementClassName, {self, ScriptType::text}});
}

const char* classNameOf(const AbstractOwnedCollection& collection) {
    if (const auto* primitives = dynamic_cast<const AbstractPrimitiveCollection*>(&collection)) {
        const bool isSequence = primitives->getKind() == AbstractPrimitiveCollection::Kind::Sequence;
        return isSequence ? "rz.zero.PrimitiveSequence" : Primitives::className;
    }
    const auto& view = *dynamic_cast<const ReferenceCollection&>(collection).getGenericInterface();
    if (view.isSequenceInterface())
        return "rz.zero.Sequence";
    if (view.isMapInterface())
        return "rz.zero.Map";
    return view.isMultimapInterface() ? "rz.zero.Multimap" : Elements::className;
}

} // namespace

ArrayPtr wrapCollection(AbstractOwnedCollection& collection) {
    const LiveCollection live{collection.getOwner(), &collection};
    if (live.owner.isEmpty())
        reportException(rz0::messages::InvalidValue());
    return brel::factory::basic::BindingRegistry::announce(
        &collection, brel::COSClass::require(classNameOf(collection)), live);
}

void addCollectionClasses(brel::COSPackage& package) {
    package.addClass("Set", setClass<Elements>);
    package.addClass("Sequence", [] { return sequenceClass<Elements>("rz.zero.Sequence"); });
    package.addClass("Map", [] { return keyedClass("rz.zero.Map"); });
    package.addClass("Multimap", [] { return keyedClass("rz.zero.Multimap"); });
    package.addClass("PrimitiveSet", setClass<Primitives>);
    package.addClass("PrimitiveSequence",
                     [] { return sequenceClass<Primitives>("rz.zero.PrimitiveSequence"); });
}

} // namespace qvkx::host
