#pragma once

#include <qvkx_host/script/method.hpp>
#include <qvkx_host/values/object_array.hpp>

#include <any>
#include <cstdint>

/// \file
/// Script classes. The host has no scripting language: a class is written in C++, as callables over arrays.
///
/// \code
/// defineClass(ClassDefinition("demo.Counter")
///     .constructor([](Inputs) { return 0; })
///     .method("next", [](Inputs in) { return vqCreateNumericScalar(++stateOf<int>(in[0])); })
///     .staticMethod("describe", [](Inputs) { return vqCreateString("counts"); }));
///
/// ArrayPtr counter = call("demo.Counter");
/// ArrayPtr one = callMethod(counter, "next");
/// \endcode
///
/// A body returns one array, or `Outputs(first, second)`, or `Outputs()`. See object.hpp for the state of an
/// object, and call.hpp for calls.

namespace qvkx::host {

/// The base of classes whose objects may share an array with those of their siblings.
inline constexpr const char* heterogeneousClassName = "pelkor.mixin.Heterogeneous";

/// The base of the script classes that are adapters of the older kind.
inline constexpr const char* baseAdapterClassName = "Veltrane.internal.kxid.BaseAdapter";

/// What stands before and after the last dot. Without a dot, the first is empty.
std::pair<std::string_view, std::string_view> splitQualifiedName(std::string_view name) noexcept;

struct EnumerationMember {
    std::string name;
    std::int32_t value;
};

/// All that a class consists of. The functions each add one thing, and chain.
struct ClassDefinition {
    explicit ClassDefinition(std::string qualifiedName) : name(std::move(qualifiedName)) {}

    ClassDefinition& inherits(std::string superclass);

    /// What `makeState` returns becomes the state of the new object. Of several constructors, the first one
    /// that takes the number of inputs is called.
    ClassDefinition& constructor(std::function<std::any(Inputs)> makeState,
                                 std::optional<Signature> signature = {});

    /// A constructor whose body gives the whole object, for a class whose objects are not just a new state.
    ClassDefinition& factory(Method::Body makeObject, std::optional<Signature> signature = {});

    ClassDefinition& method(std::string name, Method::Body body, std::optional<Signature> signature = {});
    ClassDefinition& staticMethod(std::string name, Method::Body body,
                                  std::optional<Signature> signature = {});
    ClassDefinition& property(std::string name, ScriptType type, Property::Getter getter,
                              Property::Setter setter = {});

    /// The check that an object is alive, which raises "InvalidHandle" if it is not. Every instance method
    /// and property of the class and of its subclasses runs it on its object first.
    ClassDefinition& requiresLive(std::function<void(const vqArray* object)> check);

    /// The name without its package, which is also that of the constructors.
    std::string shortName() const;

    std::string name;
    std::string description;
    std::vector<std::string> superclasses;
    std::vector<Method> methods; ///< the constructors among them
    std::vector<Property> properties;
    std::vector<EnumerationMember> members;               ///< a class that has any is an enumeration
    std::function<void(const vqArray* object)> liveCheck; ///< if none, that of the first superclass with one
    bool hidden = false;
    bool abstract = false;
};

/// Makes a class known under its name, in place of any earlier one, whose objects keep the class they have.
/// Unless it is abstract, a class without a constructor gets one that takes no input, and takes its state
/// from such a constructor of a superclass. Missing packages are created; a missing superclass raises
/// `NoSuchClass`. The callables are kept for the life of the process.
const brel::COSClass& defineClass(ClassDefinition definition);

} // namespace qvkx::host

namespace brel {

/// A class that has been defined. It never changes and is never destroyed, so any thread may read it, and
/// callers may keep what they looked up in it.
class COSClass final : public qvkx::host::ObjectClass {
public:
    /// By qualified name, defining the class if this is its first use; null if there is none.
    static const COSClass* getClass(std::string_view name);

    /// The same, but raises `NoSuchClass`.
    static const COSClass& require(std::string_view name);

    /// The class of an object array. Any other array raises "InvalidHandle".
    static const COSClass& of(const vqArray* object);

    /// The class's own members and attributes.
    const qvkx::host::ClassDefinition& definition() const noexcept { return m_definition; }
    bool isEnumeration() const noexcept { return !m_definition.members.empty(); }

    /// Own or inherited, hidden or not; null if there is none. Constructors are not found.
    const qvkx::host::Method* findMethod(std::string_view name) const noexcept;
    const qvkx::host::Property* findProperty(std::string_view name) const noexcept;

    /// The first one that takes so many inputs; null if there is none.
    const qvkx::host::Method* findConstructor(std::size_t inputCount) const noexcept;

    /// `findMethod`, but raises `NoSuchMethod`.
    const qvkx::host::Method& requireMethod(std::string_view name) const;

    /// The names of the constructors, enumeration members, properties and methods that are not hidden, each
    /// once: the class's own, then the inherited ones.
    std::vector<std::string> visibleMembers() const;

    /// Raises `NoConstructor` for a class that has none.
    qvkx::host::ArrayPtr construct(qvkx::host::Inputs inputs) const;

private:
    friend class COSPackage;
    explicit COSClass(qvkx::host::ClassDefinition definition);

    qvkx::host::ClassDefinition m_definition;

    // The own ones first, then those inherited.
    std::vector<const qvkx::host::Method*> m_methods;
    std::vector<const qvkx::host::Property*> m_properties;
};

} // namespace brel
